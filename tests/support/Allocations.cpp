/*
 * Counts heap allocations for each thread, through a malloc hook under the address sanitizer and
 * through a replaced global `operator new` elsewhere.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int allocations = 0;

}  // namespace

#if __has_feature(address_sanitizer)

#include <sanitizer/allocator_interface.h>

// The sanitizer has its own `operator new`, whose checks a replacement would lose.
[[maybe_unused]] static const int IS_HOOKED = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, size_t) { ++allocations; }, [](const volatile void*) {});

#else

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

#endif

// Takes a difference and resets nothing, so calls may nest: an inner count leaves the outer one
// intact.
int Testing::CountAllocations(const std::function<void()>& work) {
    const int before = allocations;
    work();
    return allocations - before;
}
