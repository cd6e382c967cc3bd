// Gives the video player beside it a video by name: the downloaded copy when there is one, else the shipped
// one.
#pragma once

#include "video/video_player.h"

namespace vorn {

class VideoHelper final : public Behaviour {
public:
    static constexpr std::string_view VIDEO_DIR = "Video/";

    // The name has its extension. It does not start the player.
    void SetVideoName(std::string name);
    void Play();

    const Ref<VideoPlayer>& Player();

    static void Describe(Class<VideoHelper, Behaviour>& type);

    std::string m_VideoName;
    bool m_AutoPlay = true;

private:
    void Awake() override;

    Ref<VideoPlayer> m_Player;
    std::string m_url;
};

}  // namespace vorn
