// Where sound goes: the sound device, or, when there is none to use, a mix that keeps step with the frames
// and is heard by nobody. Sounds take as long there as they would on a device.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/maths/vector.h"

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace vorn {

class AudioOutput {
public:
    static constexpr int kMixRate = 48000;

    AudioOutput();
    ~AudioOutput();

    // The output is opened for its first user, because opening a device is slow.
    static std::shared_ptr<AudioOutput> Acquire();

    // The last frame's samples, left and right in turn. Empty on a device, and before the first sound.
    static std::span<const float> LastMix();

    // From where placed sounds are heard. At first it is the origin, facing along z.
    static void SetListener(Vector3 position, Vector3 forward, Vector3 up);

private:
    static void FinishFrame();

    bool OpenDevice();
    void OpenMix();
    bool Use(ALCdevice_struct* device, const int* attributes);
    void Mix(float seconds);

    std::shared_ptr<ALCdevice_struct> m_device;
    std::shared_ptr<ALCcontext_struct> m_context;
    bool m_mixing = false;
    double m_owedFrames = 0;
    std::vector<float> m_mix;
};

// The mixer's space is right-handed.
constexpr Vector3 ToMixerSpace(Vector3 vector) {
    return {vector.x, vector.y, -vector.z};
}

}  // namespace vorn
