// A handle to one playing of a sound event. It may be copied freely, and is safe to use at any time: once the
// instance is gone, the handle is merely not valid.
#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "base/maths/vector.h"

namespace vorn {

class SceneObject;
class SoundInstance;
struct SoundEvent;

enum class SoundResult { Ok, NotValid, CannotPlay };
enum class SoundStopMode { FadeOut, Immediate };
enum class SoundNotice { Started, Stopped };

// Called on the main thread, late in the frame of the change. No notice has parameters so far.
using SoundCallback = Delegate<SoundResult(SoundNotice, SoundInstance, void*), "Engine.Audio.SoundCallback">;

class SoundInstance {
public:
    // One that is not valid.
    SoundInstance() = default;
    // It is not started. The event must outlive it.
    static SoundInstance Create(const SoundEvent& event);
    // The valid instances whose event matches, oldest first.
    static std::vector<SoundInstance> All(const std::function<bool(const SoundEvent&)>& matches);

    // Until it has been released and its sound has ended.
    bool IsValid() const;
    // Also while it fades out.
    bool IsPlaying() const;

    // From the beginning, also when it is playing.
    SoundResult Start() const;
    SoundResult Stop(SoundStopMode mode) const;
    SoundResult Release() const;

    SoundResult SetPosition(Vector3 position) const;
    // It stays where it was last when the object is destroyed.
    SoundResult Follow(SceneObject& object) const;
    SoundResult SetCallback(const SoundCallback& callback) const;

    bool operator==(const SoundInstance&) const = default;

    static void Describe(Class<SoundInstance>& type);

private:
    struct Table;

    explicit SoundInstance(std::int64_t id) : m_id(id) {}

    template <class Change>
    SoundResult Apply(const Change& change) const;

    std::int64_t m_id = 0;
};

}  // namespace vorn
