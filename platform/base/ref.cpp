#include "base/ref.h"

#include "base/error.h"
#include "base/types/class.h"

namespace vorn {

void Life::Unwatch() {
    if (--m_watchers == 0 && m_holders == 0) delete this;
}

void Life::Expire() {
    Watch();
    Free();
    Unwatch();
}

void Life::Free() {
    if (!m_owned) return;
    m_alive = nullptr;
    delete std::exchange(m_owned, nullptr);
}

void Life::ThrowEmpty(bool destroyed) {
    throw Error(destroyed ? "the object has been destroyed" : "the reference is empty");
}

Object::Object() : m_life(std::make_unique<Life>().release()) {
    m_life->m_alive = this;
}

Object::Object(const Type& type) : Object() {
    m_type = &type;
}

Object::~Object() {
    MarkDestroyed();
    m_life->Unwatch();
}

std::string Object::ToString() const {
    return GetType().Name();
}

const Type& Object::LookUpType() const {
    const Type* type = Type::Find(typeid(*this));
    return type ? *type : TypeOf<Object>();
}

void Object::Adopt(const Type& type) {
    m_life->m_owned = this;
    if (!m_type) m_type = &type;
}

void Object::Describe(Class<Object>& type) {
    type.Method("GetType", &Object::GetType).Method("ToString", &Object::ToString);
}

const Described<Object> kObject("Base.Object");

}  // namespace vorn
