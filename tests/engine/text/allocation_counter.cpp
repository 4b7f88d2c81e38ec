/*
 * Replaces the global new and delete for the whole program it is linked into, counting allocations
 * per thread and leaving the memory itself to malloc and free.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

void* Allocate(size_t size) {
    ++allocations;
    // malloc(0) may return null without having failed, while operator new must not return null, so
    // an empty request asks for one byte.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

}  // namespace

size_t AllocationCounter::Count() { return allocations; }

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
