/*
 * Runs a VideoHelper beside a VideoPlayer on one object and checks which file the player is given
 * and whether it plays. Create installs a video and a prefab, instantiates it, publishes the
 * helper as a script global and steps the world. The tests then drive the helper through script
 * and read the result from the player's URL, state and pixels.
 */
#include "media/video_helper.h"

#include "base/files.h"
#include "content/resources.h"
#include "host/application.h"
#include "resources/res_utils.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_video.h"

namespace vorn {
namespace {

class VideoHelping : public testing::Test {
protected:
    // Gives the player, a frame after the helper has been created with these stored members.
    Ref<VideoPlayer> Create(std::string_view members) {
        // The members go into the prefab unquoted, so they must be a whole JSON object; "{}"
        // leaves the helper's fields at their defaults.
        Install({{"video/intro.mp4", GreyVideo({50, 100})},
                 {"Resources/Movie.prefab",
                  fmt::format(R"({{"components": {{"VideoHelper": {}, "VideoPlayer": {{}}}}}})", members)}});
        const Ref<SceneObject> movie = Instantiate(*Resources::Load<SceneObject>("Movie"));
        world.SetGlobal("helper", movie->GetComponent<VideoHelper>());
        world.Step(2);
        return movie->GetComponent<VideoPlayer>();
    }

    static int GreyOf(VideoPlayer& player) { return player.GetTexture().GetPixel32(10, 28).g; }

    ScriptWorld world;
};

TEST_F(VideoHelping, PlaysTheShippedVideoUntilOneIsDownloaded) {
    const Ref<VideoPlayer> player = Create(R"({"m_VideoName": "intro.mp4"})");
    EXPECT_EQ(player->Url(), Application::DataPath() + "!assets/android/video/intro.mp4");
    EXPECT_NEAR(GreyOf(*player), 50, 6);
    world.Step(3);
    EXPECT_NEAR(GreyOf(*player), 100, 6);

    // The same relative path now exists under the data path too, and that copy is expected to win
    // over the shipped one. Grey 200 tells it from 50 and 100.
    const std::string downloaded = *ResUtils::GetDataFilePath("video/intro.mp4");
    CreateFoldersFor(downloaded);
    ReplaceFile(downloaded, GreyVideo({200}));
    world.Eval("helper:SetVideoName('intro.mp4'); helper:Play()");
    world.Step();
    EXPECT_EQ(player->Url(), downloaded);
    EXPECT_NEAR(GreyOf(*player), 200, 6);
}

TEST_F(VideoHelping, WithoutANameItWaitsForOne) {
    const Ref<VideoPlayer> player = Create("{}");
    world.Eval("helper:Play()");
    world.Step();
    world.Eval("helper:SetVideoName('intro.mp4')");
    world.Step();
    // Auto-play is on by default, as the first test shows, yet a name that arrives later does not
    // start playback by itself.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(world.log.Errors().empty());

    world.Eval("helper:Play()");
    world.Step();
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VideoHelping, WithoutAutoPlayItOnlySetsTheLocationInTheNamesOwnCase) {
    const Ref<VideoPlayer> player = Create(R"({"m_VideoName": "Intro.MP4", "m_AutoPlay": false})");
    EXPECT_THAT(player->Url(), testing::EndsWith("/video/Intro.MP4"));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(world.log.Errors().empty());
}

}  // namespace
}  // namespace vorn
