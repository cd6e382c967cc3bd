// Counted objects and the references to them. Anything that a script, a callback or a routine can hold is an
// Object, made with New and held through Ref. Counts are not atomic: objects belong to the main thread.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "base/types/type_of.h"

namespace vorn {

// What references point at in place of the object. It stays until the last of them has gone, so a destroyed
// object can be freed, with everything it holds, while references to it are still about.
class Life {
public:
    Object* Alive() const { return m_alive; }
    int Holders() const { return m_holders; }

    void Hold() { ++m_holders; }
    void Release() {
        if (--m_holders == 0) Expire();
    }
    void Watch() { ++m_watchers; }
    void Unwatch();

    [[noreturn]] static void ThrowEmpty(bool destroyed);

private:
    friend class Object;

    void Expire();
    void Free();

    Object* m_alive = nullptr;  // null from the moment the object is destroyed
    Object* m_owned = nullptr;  // what New allocated, until it is freed
    int m_holders = 0;
    int m_watchers = 1;  // the object itself is one
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const Type& GetType() const { return m_type ? *m_type : LookUpType(); }
    Life& GetLife() const { return *m_life; }
    bool IsDestroyed() const { return !m_life->Alive(); }
    virtual std::string ToString() const;

    // Runs in New, once the constructor has. A base that needs to know the final class hides it with its own.
    template <class Final>
    void OnCreated() {}

    static void Describe(Class<Object>& type);

protected:
    Object();
    explicit Object(const Type& type);

    // From here on every Ref to this object is empty.
    void MarkDestroyed() { m_life->m_alive = nullptr; }
    // Frees a destroyed object ahead of its last Ref. No frame of the call stack may still be using it.
    static void Free(Life& life) { life.Free(); }

private:
    template <class T, class... Args>
    friend Ref<T> New(Args&&... args);

    const Type& LookUpType() const;
    void Adopt(const Type& type);

    Life* m_life;
    const Type* m_type = nullptr;
};

template <class From, class To>
concept PointsTo = std::same_as<To, Object> || requires(From* from, To* to) {
    to = from;
};

// A counted reference. It is empty when it refers to nothing or to a destroyed object, and following an empty
// one throws. T may be incomplete until it is followed, and may be an interface that Objects implement.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : m_life(object ? &LifeOf(*object) : nullptr) {
        if (m_life) m_life->Hold();
    }
    template <class U>
    requires std::is_polymorphic_v<U> && std::derived_from<U, T> Ref(U& object) : Ref(&object) {}
    template <PointsTo<T> U>
    Ref(const Ref<U>& other) : Ref(Unchecked(other.GetLife())) {}

    Ref(const Ref& other) : Ref(Unchecked(other.m_life)) {}
    Ref(Ref&& other) noexcept : m_life(std::exchange(other.m_life, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(m_life, other.m_life);
        return *this;
    }
    ~Ref() {
        if (m_life) m_life->Release();
    }

    // For a caller that knows the life to be a T's.
    static Ref Unchecked(Life* life) {
        Ref ref;
        ref.m_life = life;
        if (life) life->Hold();
        return ref;
    }

    explicit operator bool() const { return m_life && m_life->Alive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) Life::ThrowEmpty(m_life != nullptr);
        return object;
    }

    // Null when empty. Like any plain pointer to an Object, it must not be kept past the end of the frame.
    T* Get() const {
        Object* object = m_life ? m_life->Alive() : nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }

    // The same object as a U, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return *this && dynamic_cast<U*>(m_life->Alive()) ? Ref<U>::Unchecked(m_life) : nullptr;
    }

    // The object's identity, which its destruction does not change.
    Life* GetLife() const { return m_life; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_life == other.GetLife();
    }
    bool operator==(const Object* object) const { return m_life == (object ? &object->GetLife() : nullptr); }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class U>
    static Life& LifeOf(U& object) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return object.GetLife();
        } else {
            return dynamic_cast<Object&>(object).GetLife();
        }
    }

    Life* m_life = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

// A reference that does not keep its object.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(const Ref<T>& ref) : WeakRef(ref.GetLife()) {}
    WeakRef(const WeakRef& other) : WeakRef(other.m_life) {}
    WeakRef& operator=(WeakRef other) noexcept {
        std::swap(m_life, other.m_life);
        return *this;
    }
    ~WeakRef() {
        if (m_life) m_life->Unwatch();
    }

    Ref<T> Lock() const { return m_life && m_life->Alive() ? Ref<T>::Unchecked(m_life) : nullptr; }

private:
    explicit WeakRef(Life* life) : m_life(life) {
        if (m_life) m_life->Watch();
    }

    Life* m_life = nullptr;
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    T* object = std::make_unique<T>(std::forward<Args>(args)...).release();
    object->Object::Adopt(TypeOf<T>());
    object->template OnCreated<T>();
    return object;
}

}  // namespace vorn

template <class T>
struct std::hash<vorn::Ref<T>> {
    std::size_t operator()(const vorn::Ref<T>& ref) const { return std::hash<void*>()(ref.GetLife()); }
};
