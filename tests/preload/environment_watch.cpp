// Loaded into a program ahead of the C library, this says on its error stream whenever the program changes its
// environment after it has started a thread: another thread may be reading the environment at that moment.

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<bool> threadStarted{false};

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void Check(const char* change, const char* name) {
    if (threadStarted) std::fprintf(stderr, "environment watch: %s %s while another thread runs\n", change, name);
}

__attribute__((constructor)) void Start() { std::fprintf(stderr, "environment watch: on\n"); }

}  // namespace

extern "C" {

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* argument) {
    static const auto next =
        Next<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
    threadStarted = true;
    return next(thread, attributes, start, argument);
}

int setenv(const char* name, const char* value, int overwrite) {
    static const auto next = Next<int (*)(const char*, const char*, int)>("setenv");
    Check("setenv", name);
    return next(name, value, overwrite);
}

int unsetenv(const char* name) {
    static const auto next = Next<int (*)(const char*)>("unsetenv");
    Check("unsetenv", name);
    return next(name);
}

int putenv(char* text) {
    static const auto next = Next<int (*)(char*)>("putenv");
    Check("putenv", text);
    return next(text);
}
}
