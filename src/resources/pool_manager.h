// Stacks of plain objects for reuse, one for each class. It neither resets nor limits what it is given.
#pragma once

#include <unordered_map>
#include <vector>

#include "base/immortal.h"
#include "base/ref.h"

namespace vorn {

class PoolManager {
public:
    static PoolManager& Instance() { return Global<PoolManager>(); }

    // The last that was returned as a T, else a new one.
    template <class T>
    Ref<T> Get() {
        std::vector<Ref<Object>>& stack = m_GenericPool[&TypeOf<T>()];
        if (stack.empty()) return New<T>();
        const auto object = Ref<T>::Unchecked(stack.back().GetLife());
        stack.pop_back();
        return object;
    }

    template <class T>
    void Return(const Ref<T>& object) {
        m_GenericPool[&TypeOf<T>()].push_back(object);
    }

private:
    std::unordered_map<const Type*, std::vector<Ref<Object>>> m_GenericPool;
};

}  // namespace vorn
