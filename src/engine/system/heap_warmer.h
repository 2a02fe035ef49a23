#pragma once

#include <memory>
#include <thread>

namespace hall {

/// The system is slow to hand out memory that a process has never touched: for a picture, slower than unpacking it.
/// While a warmer lives, another thread touches as much as the first screen needs. The heap then has that memory ready,
/// and from now on keeps what one screen frees for the next.
class HeapWarmer {
public:
    HeapWarmer();

private:
    std::unique_ptr<char[]> block_;
    std::jthread toucher_;  // After the block, so that it ends first.
};

}  // namespace hall
