#pragma once

namespace lumo {

/// Hands the memory that has been freed back to the system, on a thread of its own, so that what a page held stops
/// counting as the app's. The allocator keeps freed memory for later, and so keeps much of it resident, spread among
/// the blocks still in use. Does nothing while it is at it already.
void returnFreedMemory();

/// Has each large block, such as a picture's pixels, mapped apart from the rest, so that freeing it hands it back to
/// the system at once. Otherwise the allocator raises that bound whenever such a block is freed, and decoded pictures
/// soon come from its heaps, which keep them resident when freed.
void mapLargeBlocksApart();

}  // namespace lumo
