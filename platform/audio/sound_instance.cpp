#include "audio/sound_instance.h"

#include <map>

#include "audio/sound_playback.h"
#include "base/game_time.h"
#include "base/immortal.h"
#include "base/types/class.h"
#include "scene/frame_loop.h"
#include "scene/scene_object.h"

namespace vorn {
namespace {

struct Instance {
    Vector3 Locate() { return position = followed ? followed->GetTransform().Position() : position; }
    bool IsOver() const { return released && !playback; }

    SoundInstance handle;
    const SoundEvent* event;
    Vector3 position;
    Ref<SceneObject> followed;
    SoundCallback callback;
    std::unique_ptr<SoundPlayback> playback;
    bool released = false;
};

}  // namespace

struct SoundInstance::Table {
    Table() {
        FrameLoop::At(Slot::Sounds) += [this] { Advance(); };
        FrameLoop::At(Slot::EndSounds) += [this] {
            instances.clear();
            notices.clear();
        };
    }

    Instance* Find(std::int64_t id) {
        const auto found = instances.find(id);
        return found == instances.end() ? nullptr : &found->second;
    }

    // Callbacks wait until the table is at rest, because they may start and release instances.
    void Notify(const Instance& instance, SoundNotice notice) {
        if (!instance.callback) return;
        notices.push_back([callback = instance.callback, notice, handle = instance.handle] {
            callback(notice, handle, nullptr);
        });
    }

    void Silence(Instance& instance) {
        if (std::exchange(instance.playback, nullptr)) Notify(instance, SoundNotice::Stopped);
    }

    void Advance() {
        for (auto& [id, instance] : instances) {
            if (instance.playback &&
                !instance.playback->Advance(Time::UnscaledDeltaTime(), instance.Locate())) {
                Silence(instance);
            }
        }
        std::erase_if(instances, [](const auto& entry) { return entry.second.IsOver(); });
        for (const std::function<void()>& notice : std::exchange(notices, {})) Guarded(notice);
    }

    std::map<std::int64_t, Instance> instances;
    std::vector<std::function<void()>> notices;
    std::int64_t lastId = 0;
};

SoundInstance SoundInstance::Create(const SoundEvent& event) {
    Table& table = Global<Table>();
    const SoundInstance handle(++table.lastId);
    table.instances.emplace(handle.m_id, Instance{handle, &event});
    return handle;
}

std::vector<SoundInstance> SoundInstance::All(const std::function<bool(const SoundEvent&)>& matches) {
    std::vector<SoundInstance> found;
    for (const auto& [id, instance] : Global<Table>().instances) {
        if (matches(*instance.event)) found.push_back(instance.handle);
    }
    return found;
}

bool SoundInstance::IsValid() const {
    return Global<Table>().Find(m_id) != nullptr;
}

bool SoundInstance::IsPlaying() const {
    const Instance* instance = Global<Table>().Find(m_id);
    return instance && instance->playback;
}

template <class Change>
SoundResult SoundInstance::Apply(const Change& change) const {
    Table& table = Global<Table>();
    Instance* instance = table.Find(m_id);
    if (!instance) return SoundResult::NotValid;
    change(*instance);
    if (instance->IsOver()) table.instances.erase(m_id);
    return SoundResult::Ok;
}

SoundResult SoundInstance::Start() const {
    try {
        return Apply([](Instance& instance) {
            instance.playback = std::make_unique<SoundPlayback>(*instance.event, instance.Locate());
            Global<Table>().Notify(instance, SoundNotice::Started);
        });
    } catch (const std::exception& exception) {
        Log::Warning("A sound cannot be played: {}", exception.what());
        return SoundResult::CannotPlay;
    }
}

SoundResult SoundInstance::Stop(SoundStopMode mode) const {
    return Apply([&](Instance& instance) {
        if (mode == SoundStopMode::Immediate) Global<Table>().Silence(instance);
        if (instance.playback) instance.playback->FadeOut();
    });
}

SoundResult SoundInstance::Release() const {
    return Apply([](Instance& instance) { instance.released = true; });
}

SoundResult SoundInstance::SetPosition(Vector3 position) const {
    return Apply([&](Instance& instance) {
        instance.position = position;
        instance.followed = nullptr;
    });
}

SoundResult SoundInstance::Follow(SceneObject& object) const {
    return Apply([&](Instance& instance) { instance.followed = object; });
}

SoundResult SoundInstance::SetCallback(const SoundCallback& callback) const {
    return Apply([&](Instance& instance) { instance.callback = callback; });
}

void SoundInstance::Describe(Class<SoundInstance>& type) {
    type.Method("IsValid", &SoundInstance::IsValid)
        .Method("IsPlaying", &SoundInstance::IsPlaying)
        .Method("Start", &SoundInstance::Start)
        .Method("Stop", &SoundInstance::Stop, Names("mode"), Defaults(SoundStopMode::FadeOut))
        .Method("Release", &SoundInstance::Release)
        .Method("SetPosition", &SoundInstance::SetPosition, Names("position"))
        .Method("Follow", &SoundInstance::Follow, Names("object"))
        .Method("SetCallback", &SoundInstance::SetCallback, Names("callback"));
}

const Described<SoundInstance> kSoundInstance("Engine.Audio.SoundInstance");
const DescribedEnum<SoundResult> kSoundResult("Engine.Audio.SoundResult",
                                              {{"Ok", SoundResult::Ok},
                                               {"NotValid", SoundResult::NotValid},
                                               {"CannotPlay", SoundResult::CannotPlay}});
const DescribedEnum<SoundStopMode> kSoundStopMode("Engine.Audio.SoundStopMode",
                                                  {{"FadeOut", SoundStopMode::FadeOut},
                                                   {"Immediate", SoundStopMode::Immediate}});
const DescribedEnum<SoundNotice> kSoundNotice("Engine.Audio.SoundNotice",
                                              {{"Started", SoundNotice::Started},
                                               {"Stopped", SoundNotice::Stopped}});

}  // namespace vorn
