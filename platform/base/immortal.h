// Process-wide state that is never destroyed, so that no destructor at exit can find it gone.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace vorn {

template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) {
        std::construct_at(&m_value, std::forward<Args>(args)...);
    }
    ~Immortal() {}

    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    union {
        T m_value;
    };
};

// The one T of the process, made on first use. Give it a type of your own, private to the file that uses it.
template <class T>
T& Global() {
    static Immortal<T> instance;
    return *instance;
}

}  // namespace vorn
