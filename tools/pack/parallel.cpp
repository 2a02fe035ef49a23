/*
 * Shares numbered items among the calling thread and as many extra threads as there are free
 * cores. All take the next index from one counter, and the first exception is kept until the
 * remaining items are done.
 */
#include "pack/parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace hall::pack {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    // Shared by all calls, nested ones included. The calling thread needs no permit, hence one
    // less.
    static std::counting_semaphore<> freeCores(std::max(1U, std::thread::hardware_concurrency()) - 1);

    std::atomic<size_t> next = 0;
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto workOnNext = [&] {
        const size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            const std::scoped_lock lock(failureLock);
            if (!failure) failure = std::current_exception();
        }
        return true;
    };

    // Look for free cores before every item: an outer loop gives its own back as it runs dry.
    std::vector<std::jthread> workers;
    do {
        // With three items and none begun, at most two workers start, as this thread takes one
        // itself.
        while (next + workers.size() + 1 < count && freeCores.try_acquire()) {
            workers.emplace_back([&] {
                while (workOnNext()) {
                }
                freeCores.release();
            });
        }
    } while (workOnNext());
    // Joins the threads, which use the locals above.
    workers.clear();

    if (failure) std::rethrow_exception(failure);
}

}  // namespace hall::pack
