#include "engine/platform/Memory.h"

#include <future>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumo {

void returnFreedMemory() {
#if defined(__GLIBC__)
    // Walking every arena takes some milliseconds; the frame goes on meanwhile.
    static std::future<void> returning;
    if (returning.valid() && returning.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    returning = std::async(std::launch::async, [] { ::malloc_trim(0); });
#endif
}

void mapLargeBlocksApart() {
#if defined(__GLIBC__)
    // The allocator's own first bound; setting it keeps it there.
    constexpr int kLargeBlock = 128 << 10;
    ::mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace lumo
