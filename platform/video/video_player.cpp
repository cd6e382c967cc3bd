/*
 * Turns calls into a state that Update acts on. Play and Prepare only set m_state; the next Update
 * opens the file, runs the clock, presents sound and picture, and checks for the end. Stop, and
 * with it SetUrl, closes the playback at once. An Error caught in Update goes to Fail, which stops
 * the player and reports it.
 */
#include "video/video_player.h"

#include "base/game_time.h"
#include "base/types/class.h"
#include "content/paths.h"
#include "video/video_playback.h"

namespace vorn {

// Defined here because the header only declares VideoPlayback, and unique_ptr needs the full type
// to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string url) {
    Stop();
    m_url = std::move(url);
}

void VideoPlayer::Prepare() {
    if (m_state == State::Stopped) m_state = State::Paused;
}

void VideoPlayer::Play() {
    // This holds from Stopped too, where one Update then opens the video and starts it.
    if (!IsPlaying()) m_state = State::Starting;
}

void VideoPlayer::Pause() {
    if (m_state != State::Stopped) m_state = State::Paused;
    if (m_playback) m_playback->PauseSound();
}

void VideoPlayer::Stop() {
    m_state = State::Stopped;
    m_playback.reset();
}

Texture2D& VideoPlayer::GetTexture() {
    if (!m_texture) {
        m_texture = New<Texture2D>(1, 1);
        m_texture->SetName("Video");
    }
    return *m_texture;
}

double VideoPlayer::CurrentTime() const {
    return m_playback ? m_playback->Now() : 0;
}

void VideoPlayer::SetCurrentTime(double seconds) {
    if (!m_playback) throw Error("the video is not prepared");
    m_playback->Seek(seconds);
}

double VideoPlayer::Length() const {
    return m_playback ? m_playback->Length() : 0;
}

double VideoPlayer::FrameRate() const {
    return m_playback ? m_playback->FrameRate() : 0;
}

std::int64_t VideoPlayer::Frame() const {
    return m_playback ? m_playback->Frame() : -1;
}

// Each step ends in a callback, which may stop the player or give it another video.
void VideoPlayer::Update() {
    try {
        if (!m_playback && m_state != State::Stopped) Open();
        if (m_playback) RunClock();
        if (m_playback) Present();
        // Playing is entered only with an open playback, and Stop clears both, so IsPlaying also
        // guards the pointer here.
        if (IsPlaying() && m_playback->HasEnded()) FinishRound();
    } catch (const Error& error) {
        Fail(error.what());
    }
}

void VideoPlayer::Open() {
    // Both tracks share this one copy of the file. If the constructor throws, m_playback stays
    // null.
    m_playback = std::make_unique<VideoPlayback>(std::make_shared<const std::string>(ReadPath(m_url)));
    prepared.InvokeGuarded(this);
}

void VideoPlayer::RunClock() {
    // The clock does not move in this step, so play begins with the picture due at the time it
    // starts from. A player resting at its end goes back to 0.
    if (m_state == State::Starting) {
        if (m_playback->HasEnded()) m_playback->Seek(0);
        m_state = State::Playing;
        started.InvokeGuarded(this);
    } else if (IsPlaying()) {
        const double step = Time::UnscaledDeltaTime();
        // A step of 0.4 s moves the clock by 0.25; the other 0.15 s is dropped, not caught up.
        m_playback->Advance(std::min(step, VideoPlayback::kLongestStep));
        if (step > VideoPlayback::kLongestStep) heldBack.InvokeGuarded(this, CurrentTime());
    }
}

void VideoPlayer::Present() {
    if (IsPlaying()) m_playback->Sound(volume);
    // Runs while paused too, which is how Prepare and a seek get their picture.
    if (m_playback->Show(GetTexture())) frameReady.InvokeGuarded(this, Frame());
}

void VideoPlayer::FinishRound() {
    if (isLooping) {
        m_playback->Seek(0);
    } else {
        // The playback stays open at its end, and the next Play rewinds it in RunClock.
        m_state = State::Paused;
    }
    finished.InvokeGuarded(this);
    // The first picture follows the last without a pause.
    if (IsPlaying()) Present();
}

void VideoPlayer::Fail(std::string_view reason) {
    // Comes before the callback, so a handler that sets another url or calls Play is not undone.
    Stop();
    const std::string message = fmt::format("Cannot play the video \"{}\": {}", m_url, reason);
    Log::Error(message);
    errorReceived.InvokeGuarded(this, message);
}

void VideoPlayer::Describe(Class<VideoPlayer, Behaviour>& type) {
    type.Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop)
        .Property("url", &VideoPlayer::Url, &VideoPlayer::SetUrl, Stored)
        .Field("isLooping", &VideoPlayer::isLooping, Stored)
        .Field("volume", &VideoPlayer::volume, Stored)
        .Property("isPrepared", &VideoPlayer::IsPrepared)
        .Property("isPlaying", &VideoPlayer::IsPlaying)
        .Property("texture", &VideoPlayer::GetTexture)
        .Property("time", &VideoPlayer::CurrentTime, &VideoPlayer::SetCurrentTime)
        .Property("length", &VideoPlayer::Length)
        .Property("frameRate", &VideoPlayer::FrameRate)
        .Property("frame", &VideoPlayer::Frame)
        .Event("prepared", &VideoPlayer::prepared)
        .Event("started", &VideoPlayer::started)
        .Event("finished", &VideoPlayer::finished)
        .Event("errorReceived", &VideoPlayer::errorReceived)
        .Event("heldBack", &VideoPlayer::heldBack)
        .Event("frameReady", &VideoPlayer::frameReady);
}

const Described<VideoPlayer> kVideoPlayer("Engine.Video.VideoPlayer");

}  // namespace vorn
