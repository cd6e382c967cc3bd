/*
 * Takes engine objects from a request to destroy them to the freeing of their memory. Destroy only
 * lists an object, DestroyNow takes it apart at once, and both end in Retire, which puts it out of
 * reach. FinishDestruction carries out what is due and then frees all that has been retired.
 */
#include "scene/engine_object.h"

#include <map>

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/types/class.h"
#include "scene/cloning.h"
#include "scene/scene_manager.h"

namespace vorn {
namespace {

struct Destruction {
    std::vector<Ref<EngineObject>> due;
    // Keyed by the game time at which each is due, so the earliest stands first and equal times
    // can share a key.
    std::multimap<double, Ref<EngineObject>> delayed;
    std::vector<Ref<EngineObject>> retired;
};

int s_lastInstanceId = 0;

}  // namespace

// Raised before use, so the first object gets 1.
EngineObject::EngineObject(std::string name) : m_name(std::move(name)), m_instanceId(++s_lastInstanceId) {}

void EngineObject::Destroy(float delay) {
    CheckDestroyable();
    if (delay > 0) {
        // At time 10 with a delay of 2.5, the object goes in the first FinishDestruction at 12.5
        // or later.
        Global<Destruction>().delayed.emplace(Time::PreciseNow() + delay, this);
    } else {
        Global<Destruction>().due.emplace_back(this);
    }
}

void EngineObject::DestroyNow() {
    CheckDestroyable();
    // Dismantle can run hooks that call DestroyNow again; the second call ends here.
    if (!BeginDestruction()) return;
    // Holds the object in case Dismantle drops the last other Ref to it.
    const Ref<EngineObject> keep(this);
    Dismantle();
    // Comes last, since every Ref to the object is empty from then on.
    Retire();
}

std::string EngineObject::ToString() const {
    return fmt::format("{} ({})", Name(), GetType().Name());
}

void EngineObject::Retire() {
    if (IsDestroyed()) return;
    m_beingDestroyed = true;
    Global<Destruction>().retired.emplace_back(this);
    MarkDestroyed();
}

void EngineObject::FinishDestruction() {
    auto& [due, delayed, retired] = Global<Destruction>();
    while (!delayed.empty() && delayed.begin()->first <= Time::PreciseNow()) {
        due.push_back(delayed.extract(delayed.begin()).mapped());
    }
    // By index: each destruction, and each destructor, may add to its list.
    for (std::size_t index = 0; index < due.size(); ++index) {
        // An object listed twice is destroyed once: by the second entry its Ref is empty.
        if (EngineObject* object = due[index].Get()) object->DestroyNow();
    }
    due.clear();
    // The Refs no longer give the object, so it is freed through its life record.
    for (std::size_t index = 0; index < retired.size(); ++index) Free(*retired[index].GetLife());
    retired.clear();
}

void EngineObject::Describe(Class<EngineObject>& type) {
    using Held = const Ref<EngineObject>&;
    type.Property("name", &EngineObject::Name, &EngineObject::SetName)
        .Method("InstanceId", &EngineObject::InstanceId)
        .Function(
            "IsAlive", [](Held object) { return static_cast<bool>(object); }, Names("object"))
        .Function(
            "Destroy",
            [](Held object, float delay) {
                if (object) object->Destroy(delay);
            },
            Names("object", "delay"), Defaults(0))
        .Function(
            "DestroyNow",
            [](Held object) {
                if (object) object->DestroyNow();
            },
            Names("object"))
        .Function(
            "KeepAcrossScenes", [](SceneObject& object) { object.KeepAcrossScenes(); }, Names("object"))
        .Function("Instantiate", &Instantiate<EngineObject>,
                  Names("original", "parent", "worldPositionStays"), Defaults(nullptr, false))
        .Function("Instantiate", &InstantiateAt<EngineObject>,
                  Names("original", "position", "rotation", "parent"), Defaults(nullptr))
        .Function(
            "FindOfType", [](const Type& wanted) { return SceneManager::FindComponent(wanted); },
            Names("type"))
        .Function(
            "FindAllOfType", [](const Type& wanted) { return SceneManager::FindComponents(wanted); },
            Names("type"));
}

const Described<EngineObject> kEngineObject("Engine.Object");

}  // namespace vorn
