// The heap grown before a run's first step, and touched in part.
//
// A page of memory costs a page fault the first time it is written, and on
// some machines (virtual ones above all) a fault costs 10 us or more. The
// steps of a drill or of a figure the learner moves grow the heap a little at
// a time as the label engine's memory fills: a drill's new example touched
// some twenty new pages, and a crowded place of a moving figure some three
// hundred, a few milliseconds of its time. The heap is therefore grown ahead
// of the run and never given back, and its first part is touched at once, in
// large pages where the kernel gives them (one fault for 2 MB). The rest is
// left in small pages, touched only as the steps grow into it: in large
// pages, the memory resident would jump 2 MB at a time, at boundaries that
// fall differently at each start, and the kernel would fill in part-used
// ones in the background, so that the same run would take up to 2 MB more or
// less from one start to the next.
#include <malloc.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/backend.h"

namespace lesson::platform_detail {

namespace {

// The sanitizers bring allocators of their own, which these settings do not
// reach.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool glibc_allocator = false;
#else
constexpr bool glibc_allocator = true;
#endif

// How far the heap is grown ahead: a walk of the moving figure through
// every one of its places stays within it (the allocator takes blocks below
// 32 MB from the heap).
constexpr std::size_t heap_ahead = 30u << 20;
// The part touched at once, in large pages: 200 examples of a drill stay
// within it, and it adds little to the window's resident memory.
constexpr std::size_t heap_touched = 8u << 20;

constexpr std::uintptr_t small_page = 4096;
constexpr std::uintptr_t large_page = 2u << 20;

std::uintptr_t round_down(std::uintptr_t a, std::uintptr_t to) { return a & ~(to - 1); }
std::uintptr_t round_up(std::uintptr_t a, std::uintptr_t to) { return round_down(a + to - 1, to); }

}  // namespace

void keep_heap_ready() {
    if constexpr (!glibc_allocator) return;
    // Blocks up to 32 MB (the largest the allocator allows) come from the
    // heap rather than from mappings of their own, which are fresh pages
    // each time; and the heap is not given back to the system when its top
    // falls free, only to be touched anew.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // One block the size of the growth ahead, its first part touched, and
    // freed: it falls back into the heap's top, which stays.
    void* block = std::malloc(heap_ahead);
    if (!block) return;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block), touched_end = start + heap_touched;
    const std::uintptr_t large_from = round_up(start, large_page), large_to = round_down(touched_end, large_page);
    if (large_to > large_from)
        madvise(reinterpret_cast<void*>(large_from), large_to - large_from, MADV_HUGEPAGE);
    // Small pages for the rest, even where the kernel gives large ones
    // unasked.
    const std::uintptr_t small_from = round_up(touched_end, small_page);
    const std::uintptr_t small_to = round_down(start + heap_ahead, small_page);
    if (small_to > small_from)
        madvise(reinterpret_cast<void*>(small_from), small_to - small_from, MADV_NOHUGEPAGE);
    const std::uintptr_t from = round_up(start, small_page), to = round_down(touched_end, small_page);
    // Writing a byte of each page where the kernel cannot fill them in at
    // once (before Linux 5.14).
#ifdef MADV_POPULATE_WRITE
    if (madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) != 0)
#endif
        for (std::uintptr_t page = from; page < to; page += small_page) *reinterpret_cast<volatile char*>(page) = 0;
    std::free(block);
}

}  // namespace lesson::platform_detail
