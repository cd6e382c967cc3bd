// The blocks of native memory that a pool is made of, and their address ranges.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vorn {

class PoolPage {
public:
    // Room for `capacity` elements of `size` bytes. The alignment is a power of two.
    PoolPage(int size, int align, int capacity);

    void* Ptr() const { return m_ptr.get(); }
    void Dispose() { m_ptr.reset(); }

private:
    std::unique_ptr<void, void (*)(void*)> m_ptr;
};

// Half-open.
struct PageRange {
    PageRange(const void* pointer, int size, int capacity)
        : startAddr(reinterpret_cast<std::intptr_t>(pointer)),
          endAddr(startAddr + std::int64_t{size} * capacity) {}

    std::int64_t startAddr;
    std::int64_t endAddr;
};

struct ExtensionUnsafeMethods {
    using PageRanges = std::shared_ptr<std::vector<PageRange>>;

    // The address is good while the handle is kept and the list does not grow.
    static PageRange* ArrayItems(const PageRanges& list, std::shared_ptr<void>* gcHandle) {
        *gcHandle = list;
        return list->data();
    }
};

}  // namespace vorn
