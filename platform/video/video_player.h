// Plays a video into a texture, with its sound, on unscaled time. The work is done in Update, so every
// callback comes in a later frame than the call that caused it. Disabling it stops it.
#pragma once

#include "graphics/texture_2d.h"
#include "scene/behaviour.h"

namespace vorn {

class VideoPlayback;

class VideoPlayer final : public Behaviour {
public:
    using EventHandler = Delegate<void(Ref<VideoPlayer>), "Engine.Video.VideoPlayer.EventHandler">;
    using ErrorHandler =
        Delegate<void(Ref<VideoPlayer>, std::string), "Engine.Video.VideoPlayer.ErrorHandler">;
    using TimeHandler = Delegate<void(Ref<VideoPlayer>, double), "Engine.Video.VideoPlayer.TimeHandler">;
    using FrameHandler =
        Delegate<void(Ref<VideoPlayer>, std::int64_t), "Engine.Video.VideoPlayer.FrameHandler">;

    VideoPlayer();
    ~VideoPlayer() override;

    // A file, or "<archive>!<entry>". Setting it stops the player.
    const std::string& Url() const { return m_url; }
    void SetUrl(std::string url);

    // Opens the video and shows its first picture, without playing.
    void Prepare();
    // From where it is; after the end, from the start.
    void Play();
    void Pause();
    // Closes the video. The texture keeps the last picture.
    void Stop();

    bool IsPrepared() const { return m_playback != nullptr; }
    bool IsPlaying() const { return m_state == State::Playing; }

    // The same one for every video. It takes the size of the pictures.
    Texture2D& GetTexture();

    // In seconds. Until it is prepared they are 0, and setting the time is an error.
    double CurrentTime() const;
    void SetCurrentTime(double seconds);
    double Length() const;
    double FrameRate() const;
    // The number of the picture in the texture, or -1.
    std::int64_t Frame() const;

    void Update() override;

    static void Describe(Class<VideoPlayer, Behaviour>& type);

    bool isLooping = false;
    float volume = 1;

    // `finished` comes at the end of every round.
    EventHandler prepared, started, finished;
    // The video cannot be opened or go on. The player has stopped.
    ErrorHandler errorReceived;
    // A frame took so long that the video was held back, to that time, to stay with its sound.
    TimeHandler heldBack;
    FrameHandler frameReady;

private:
    enum class State { Stopped, Paused, Starting, Playing };

    void OnDisable() override { Stop(); }

    void Open();
    void RunClock();
    void Present();
    void FinishRound();
    void Fail(std::string_view reason);

    std::string m_url;
    State m_state = State::Stopped;
    std::unique_ptr<VideoPlayback> m_playback;
    Ref<Texture2D> m_texture;
};

}  // namespace vorn
