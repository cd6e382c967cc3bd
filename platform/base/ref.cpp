#include "base/ref.h"

#include "base/error.h"
#include "base/immortal.h"
#include "base/types/class.h"

namespace vorn {
namespace {

// Freeing an object frees those that only it held, and a script can chain more of them than the C stack has
// room for. Beyond this depth they wait for the outermost call.
constexpr int kDeepestExpiry = 100;

struct PutOff : std::vector<Life*> {};

int s_expiring = 0;

}  // namespace

void Life::Unwatch() {
    if (--m_watchers == 0 && m_holders == 0) delete this;
}

void Life::Expire() {
    PutOff& putOff = Global<PutOff>();
    if (s_expiring == kDeepestExpiry) {
        Hold();
        return putOff.push_back(this);
    }
    ++s_expiring;
    Watch();
    Free();
    Unwatch();
    while (s_expiring == 1 && !putOff.empty()) {
        Life* next = putOff.back();
        putOff.pop_back();
        next->Release();
    }
    --s_expiring;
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
