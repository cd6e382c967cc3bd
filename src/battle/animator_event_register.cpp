/*
 * Marks the start and end of an animator's clips with events and reports them to Lua. `OnEnable`
 * adds the events and records under each key what it stands for, `OnClipEvent` turns a fired key
 * back into that record, and `OnDisable` takes the events out again. The records stay until the
 * next enabling, since `OnDisable` needs them to recognise its own events.
 */
#include "battle/animator_event_register.h"

#include "base/types/class.h"
#include "battle/animation_clip_event_manager.h"
#include "luahost/lua_helper.h"
#include "luahost/lua_manager.h"

namespace vorn {
namespace {

// Serves as the function name in the clips and as the name of the broadcast. The message
// registered in `Describe` must be spelled the same.
constexpr const char* kOnClipEvent = "OnClipEvent";

}  // namespace

std::string AnimatorEventRegister::AnimatorClipEventData::ToString() const {
    return fmt::format("AnimatorClipEventData({}, {})", Name, Type == EventType::Start ? "Start" : "End");
}

void AnimatorEventRegister::OnEnable() {
    eventDatas.clear();
    luaManager = LuaHelper::GetLuaManager();
    animator = GetComponent<Animator>();
    if (!animator) return;

    runtimeAnimatorController = animator->Controller();
    if (runtimeAnimatorController) {
        clips = runtimeAnimatorController->AnimationClips();
        for (const Ref<AnimationClip>& clip : *clips) {
            // Clips are changed in place, so a clip listed twice gets its pair once: the second
            // visit finds events there.
            if (!clip || !clip->Events().empty()) continue;
            AddEvent(clip, EventType::Start, 0);
            AddEvent(clip, EventType::End, clip->Length());
        }
    }
    animator->Rebind();
    if (luaManager) {
        const Variant arguments[] = {"OnMainCharEnable", animator};
        Brocast(false, arguments);
    }
}

void AnimatorEventRegister::AddEvent(const Ref<AnimationClip>& clip, EventType type, float time) {
    // Drawn from the same counter as the callback keys, so the two kinds do not collide in a clip.
    // Start and end get a key each.
    const int key = AnimationClipEventManager::NewKey();
    clip->AddEvent({.time = time, .functionName = kOnClipEvent, .intParameter = key});
    eventDatas.emplace(key, New<AnimatorClipEventData>(clip->Name(), type, clip));
}

void AnimatorEventRegister::OnClipEvent(int key) {
    const auto found = eventDatas.find(key);
    // A key that this object did not hand out, such as one from another register sharing the clip,
    // is ignored.
    if (found == eventDatas.end() || !luaManager) return;
    const Variant arguments[] = {kOnClipEvent, found->second};
    Brocast(false, arguments);
}

// Only the pair that it gave each clip goes, so that the clip's own events and those that scripts added stay.
void AnimatorEventRegister::OnDisable() {
    if (clips) {
        for (const Ref<AnimationClip>& clip : *clips) {
            if (!clip) continue;
            std::vector<AnimationEvent> kept;
            std::ranges::copy_if(clip->Events(), std::back_inserter(kept), [&](const AnimationEvent& event) {
                // Name and key must both match for an event to go. An "OnClipEvent" with a key
                // unknown here stays.
                return event.functionName != kOnClipEvent || !eventDatas.contains(event.intParameter);
            });
            // A clip that lost nothing is left untouched.
            if (kept.size() != clip->Events().size()) clip->SetEvents(std::move(kept));
        }
    }
    if (luaManager) {
        // Unlike the enabling, this broadcast carries no animator.
        const Variant arguments[] = {"OnMainCharDisable"};
        Brocast(false, arguments);
    }
}

void AnimatorEventRegister::AnimatorClipEventData::Describe(Class<AnimatorClipEventData>& type) {
    type.Constructor<std::string, EventType, Ref<AnimationClip>>(Names("name", "type", "clip"))
        .Field("Name", &AnimatorClipEventData::Name)
        .Field("Type", &AnimatorClipEventData::Type)
        .Field("Clip", &AnimatorClipEventData::Clip);
}

void AnimatorEventRegister::Describe(Class<AnimatorEventRegister, Behaviour>& type) {
    type.Message("OnClipEvent", &AnimatorEventRegister::OnClipEvent);
}

const Described<AnimatorEventRegister> kAnimatorEventRegister("AnimatorEventRegister");
const Described<AnimatorEventRegister::AnimatorClipEventData> kAnimatorClipEventData(
    "AnimatorEventRegister.AnimatorClipEventData");
// Gives scripts the enum's values under the names that `ToString` prints too.
const DescribedEnum<AnimatorEventRegister::EventType> kEventType(
    "AnimatorEventRegister.EventType",
    {{"Start", AnimatorEventRegister::EventType::Start}, {"End", AnimatorEventRegister::EventType::End}});

}  // namespace vorn
