/*
 * Allocates a page's aligned block, which is released with free.
 */
#include "core/native/pool_page.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "base/error.h"

namespace vorn {
namespace {

void* Allocate(int size, int align, int capacity) {
    void* block = nullptr;
    // Negative counts are refused before the casts to size_t would turn them huge. posix_memalign
    // needs at least pointer alignment, so on 64 bits an align of 4 becomes 8.
    if (size < 0 || capacity < 0 || align <= 0 || !std::has_single_bit<unsigned>(align) ||
        posix_memalign(&block, std::max<std::size_t>(align, sizeof block),
                       static_cast<std::size_t>(size) * capacity) != 0) {
        throw Error("cannot allocate {} elements of {} bytes, aligned to {}", capacity, size, align);
    }
    return block;
}

}  // namespace

PoolPage::PoolPage(int size, int align, int capacity) : m_ptr(Allocate(size, align, capacity), &std::free) {}

}  // namespace vorn
