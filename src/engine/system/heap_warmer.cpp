#include "engine/system/heap_warmer.h"

#include <malloc.h>

namespace hall {
namespace {

constexpr int kWarmBytes = 24 << 20;
/// This much of the heap may lie unused before it is given back.
constexpr int kKeptBytes = 32 << 20;
/// A block this large that finds no room in the heap is mapped apart. Otherwise large pictures would leave large holes.
constexpr int kApartBytes = 512 << 10;
constexpr int kPageBytes = 4096;

}  // namespace

HeapWarmer::HeapWarmer() {
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    block_ = std::make_unique_for_overwrite<char[]>(kWarmBytes);
    mallopt(M_MMAP_THRESHOLD, kApartBytes);
    toucher_ = std::jthread([bytes = static_cast<volatile char*>(block_.get())](const std::stop_token& stop) {
        for (int at = 0; at < kWarmBytes && !stop.stop_requested(); at += kPageBytes) bytes[at] = 0;
    });
}

}  // namespace hall
