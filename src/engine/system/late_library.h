#pragma once

namespace hall {

/// A shared library that is loaded when it is needed, and then stays. Some bring dozens of others with them, which the
/// first frame would have to wait for if the program were linked against them.
class LateLibrary {
public:
    explicit LateLibrary(const char* file);

    /// False when the library, or a function that was asked for, is missing. Then none of them may be called.
    bool IsWhole() const { return isWhole_; }

protected:
    void* Find(const char* name);

private:
    void* handle_;
    bool isWhole_ = true;
};

/// In a class derived from `LateLibrary`: a member that is called like the library's function of the same name.
#define HALL_LATE_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))

}  // namespace hall
