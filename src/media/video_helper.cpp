/*
 * Resolves a video name to a path and hands it to the player component that GetComponent finds. A
 * name stored with the object takes the same route in Awake as one that a caller sets later.
 */
#include "media/video_helper.h"

#include "base/files.h"
#include "base/text.h"
#include "base/types/class.h"
#include "host/application.h"
#include "resources/res_utils.h"

namespace vorn {
namespace {

std::string LocationOf(std::string_view name) {
    // Only the folder is lower-cased: "Intro.mp4" becomes "video/Intro.mp4", so the name must
    // match the case of the file.
    const std::string relative = fmt::format("{}{}", ToLower(VideoHelper::VIDEO_DIR), name);
    if (const ResUtils::Path downloaded = ResUtils::GetDataFilePath(relative);
        downloaded && IsFile(*downloaded)) {
        return *downloaded;
    }
    return fmt::format("{}/{}/{}", Application::ShippedFolder(), ResUtils::GetRuntimePlatformString(),
                       relative);
}

}  // namespace

void VideoHelper::SetVideoName(std::string name) {
    m_VideoName = std::move(name);
    m_url = LocationOf(m_VideoName);
    Player()->SetUrl(m_url);
}

void VideoHelper::Play() {
    // The path stays empty until SetVideoName has run, and until then this does nothing.
    if (!m_url.empty()) Player()->Play();
}

const Ref<VideoPlayer>& VideoHelper::Player() {
    // Looked up on first use and kept. A failed lookup is tried again at the next call.
    if (!m_Player) m_Player = GetComponent<VideoPlayer>();
    return m_Player;
}

void VideoHelper::Awake() {
    if (m_VideoName.empty()) return;
    SetVideoName(m_VideoName);
    if (m_AutoPlay) Play();
}

void VideoHelper::Describe(Class<VideoHelper, Behaviour>& type) {
    type.Method("SetVideoName", &VideoHelper::SetVideoName, Names("name"))
        .Method("Play", &VideoHelper::Play)
        .Field("m_VideoName", &VideoHelper::m_VideoName, Stored)
        .Field("m_AutoPlay", &VideoHelper::m_AutoPlay, Stored);
}

const Described<VideoHelper> kVideoHelper("VideoHelper");

}  // namespace vorn
