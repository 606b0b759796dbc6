/*
 * Replaces the global operator new and delete for the whole program, so that two readings of one
 * counter tell how often the code between allocated.
 */
#include <cstdlib>
#include <new>

#include "bench/bench.hpp"

namespace {

std::size_t allocations = 0;

}  // namespace

std::size_t heap_allocations() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
