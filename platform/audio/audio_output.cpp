/*
 * Opens the mixer on a device or as a loopback that renders into memory, and brings it up to date
 * once a frame. Acquire makes the one shared output and hooks FinishFrame into the frame loop,
 * which applies the listener and, for the loopback, renders the time that has passed. The listener
 * is kept apart from the output, so it can be set before there is one. At the end of audio the
 * hook goes and the global pointer is let go, but the output lives on while a stream still holds
 * it.
 */
#include "audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/settings.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

// After a longer stall the rest is left out, as a device would have run dry.
constexpr float kLongestMixSeconds = 1;

struct OutputState {
    std::shared_ptr<AudioOutput> output;
    Vector3 position;
    Vector3 forward = kForward;
    Vector3 up = kUp;
};

// With a fixed step, game time does not pass at a device's pace.
bool WantsDevice() {
    return Settings::Choice<bool>("audio.output", {{"device", true}, {"none", false}}) &&
           !Time::HasFixedStep();
}

// OpenAL takes the orientation as six floats, forward and then up. Each vector has its z turned
// round, so facing (0, 0, 1) becomes (0, 0, -1).
void ApplyListener(const OutputState& state) {
    const auto [x, y, z] = ToMixerSpace(state.position);
    const Vector3 forward = ToMixerSpace(state.forward);
    const Vector3 up = ToMixerSpace(state.up);
    const float orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, x, y, z);
    alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace

AudioOutput::AudioOutput() {
    // The mix serves both when no device is wanted and when one fails to open.
    if (!WantsDevice() || !OpenDevice()) OpenMix();
    // The distances that AudioStream::Place sets have their meaning from this model: gain falls in
    // a straight line between the two.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    ApplyListener(Global<OutputState>());
}

AudioOutput::~AudioOutput() {
    // A context must not be current when it is destroyed. The members then go in reverse order,
    // the context before its device.
    alcMakeContextCurrent(nullptr);
}

std::shared_ptr<AudioOutput> AudioOutput::Acquire() {
    std::shared_ptr<AudioOutput>& output = Global<OutputState>().output;
    if (!output) {
        output = std::make_shared<AudioOutput>();
        // FinishFrame uses the output without a check, so it is hooked in after the output is set
        // and taken out before it is reset.
        FrameLoop::At(Slot::AudioMix) += &FinishFrame;
        FrameLoop::At(Slot::EndAudio) += [] {
            FrameLoop::At(Slot::AudioMix) -= &FinishFrame;
            Global<OutputState>().output.reset();
        };
    }
    return output;
}

// The span points into a buffer that the next mix resizes and overwrites, so copy whatever has to
// last longer.
std::span<const float> AudioOutput::LastMix() {
    const std::shared_ptr<AudioOutput>& output = Global<OutputState>().output;
    return output ? output->m_mix : std::span<const float>();
}

// Heard from the next FinishFrame on, or as soon as an output opens.
void AudioOutput::SetListener(Vector3 position, Vector3 forward, Vector3 up) {
    OutputState& state = Global<OutputState>();
    state.position = position;
    state.forward = forward;
    state.up = up;
}

void AudioOutput::FinishFrame() {
    const OutputState& state = Global<OutputState>();
    // Before the mix, so that this frame's samples are heard from the listener's present place.
    ApplyListener(state);
    if (state.output->m_mixing) state.output->Mix(std::min(Time::UnscaledDeltaTime(), kLongestMixSeconds));
}

bool AudioOutput::OpenDevice() {
    return Use(alcOpenDevice(nullptr), nullptr);
}

void AudioOutput::OpenMix() {
    // Pairs of a key and its value, ended by a zero. Mix counts on stereo floats at this rate.
    constexpr int kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               kMixRate,
                               0};
    m_mixing = Use(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    if (!m_mixing) throw Error("the sound mixer cannot be started");
}

bool AudioOutput::Use(ALCdevice* device, const int* attributes) {
    if (!device) return false;
    // Owned before the context is tried, so a device whose context fails is still closed.
    m_device.reset(device, &alcCloseDevice);
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) return false;
    m_context.reset(context, &alcDestroyContext);
    return alcMakeContextCurrent(context);
}

void AudioOutput::Mix(float seconds) {
    m_owedFrames += static_cast<double>(seconds) * kMixRate;
    const int frames = static_cast<int>(m_owedFrames);
    m_owedFrames -= frames;
    // Two floats a frame. When no whole frame is owed, the mix is left empty.
    m_mix.resize(2 * frames);
    if (frames > 0) alcRenderSamplesSOFT(m_device.get(), m_mix.data(), frames);
}

}  // namespace vorn
