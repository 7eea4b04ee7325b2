#include "startup.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

// Linux 5.14 and later; older kernels refuse it, which costs nothing.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace {

// About what the heap holds once the window is up (1.9 MB measured).
constexpr std::size_t kStartupHeapBytes = 2 << 20;
// Blocks up to this size come from the heap instead of mappings of their own,
// so that the decoded images (about 1 MB each) reuse memory already mapped in.
constexpr int kLargestHeapBlock = 4 << 20;
// Free memory at the heap's end that is kept rather than given back.
constexpr int kKeptFreeBytes = 4 << 20;

} // namespace

void selectSoftwareRenderingOnOldWindows() {}

void suppressCriticalErrorBoxes() {}

// Every fresh page of memory costs a page fault when first written; on
// virtual machines that is over 10 microseconds each, about 1000 of them at
// start-up. Mapping the heap's pages in one call instead takes well under a
// millisecond, and the heap then holds what start-up needs at about the same
// resident size. The heap is the main thread's: the threads that read fonts
// and decode images at the same time keep arenas of their own, so that none
// of them waits for another's lock on every allocation.
void prepareStartupHeap()
{
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);

    void *block = std::malloc(kStartupHeapBytes);
    if (!block)
        return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = (std::uintptr_t(block) + page - 1) & ~(page - 1);
    const auto end = (std::uintptr_t(block) + kStartupHeapBytes) & ~(page - 1);
    madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
    // Freed, the block stays at the heap's end for the allocations to come.
    std::free(block);
}

// Parsing fontconfig's dozens of configuration files and listing every font
// take a few milliseconds. FcInit() is safe on any thread and done once per
// process, and Qt's font database is thread-safe and filled once: the first
// text measured later finds both ready.
StartupWork readFontConfigurationInBackground()
{
    return StartupWork(std::thread([] {
        FcInit();
        QFontDatabase().families();
    }));
}
