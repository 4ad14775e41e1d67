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

}  // namespace lumo
