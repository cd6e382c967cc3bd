/*
 * Plays a short clip of four grey pictures and checks the picture, the sound and the order of the
 * events. The constructor attaches Lua handlers that print the events, so the log serves as the
 * record that the tests compare. Time advances with the world's steps, and at the usual step a
 * picture lasts three frames.
 */
#include "video/video_player.h"

#include "base/game_time.h"
#include "support/script_world.h"
#include "support/test_sounds.h"
#include "support/test_video.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class VideoPlaying : public testing::Test {
protected:
    VideoPlaying() {
        player->SetUrl(world.folder.Write("clip.mp4", video));
        world.SetGlobal("player", player);
        world.Eval(R"(
            for _, event in ipairs {"prepared", "started", "finished"} do
                player[event] = player[event] + function() print(event) end
            end
            player.frameReady = player.frameReady + function(_, frame) print("frame " .. tonumber(frame)) end
            player.errorReceived = player.errorReceived + function(_, message) print(message) end
            player.heldBack = player.heldBack + function(_, time) print("held at " .. time) end)");
        // Several tests compare the whole log, so it has to start empty.
        world.log.Clear();
    }

    // Red, green and blue are equal in a grey, so one channel is enough.
    int Grey() const { return player->GetTexture().GetPixel32(33, 28).g; }

    ScriptWorld world;
    const std::string video = GreyVideo({60, 120, 180, 240});
    const Ref<VideoPlayer> player = SceneObject::Create("Video")->AddComponent<VideoPlayer>();
};

TEST_F(VideoPlaying, ShowsEachPictureInItsTimeWithSound) {
    player->Play();
    world.Step();
    // Each turn takes three frames and looks at the picture in the first and the third of them, so
    // a change that comes too early or too late is caught.
    for (const int grey : {60, 120, 180, 240}) {
        EXPECT_NEAR(Grey(), grey, 6);
        EXPECT_LT(player->GetTexture().GetPixel32(0, 2).g, 10);
        world.Step(2);
        EXPECT_NEAR(Grey(), grey, 6);
        EXPECT_GT(MixPeak(), 0.1f);
        world.Step();
    }
    world.StepSeconds(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_LT(MixPeak(), 0.001f);
    EXPECT_THAT(world.log.Lines(),
                ElementsAre("prepared", "started", "frame 0", "frame 1", "frame 2", "frame 3", "finished"));

    // Playing again after the end starts from the first picture.
    player->Play();
    world.Step();
    EXPECT_NEAR(Grey(), 60, 6);
}

TEST_F(VideoPlaying, PausesSeeksAndLoops) {
    player->isLooping = true;
    player->Play();
    // The first three frames show picture 0 and the fourth shows picture 1, where the pause then
    // holds it.
    world.Step(4);
    player->Pause();
    world.StepSeconds(1);
    EXPECT_EQ(player->Frame(), 1);
    EXPECT_LT(MixPeak(), 0.001f);

    // Pictures last 0.1 seconds, so 0.35 falls in the fourth, grey 240. The seek takes effect
    // while paused.
    player->SetCurrentTime(0.35);
    world.Step();
    EXPECT_NEAR(Grey(), 240, 6);

    // From 0.35, four frames pass the end at 0.4 and land in picture 0 of the next round.
    player->Play();
    world.Step(4);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 0);
    EXPECT_GT(MixPeak(), 0.1f);
}

TEST_F(VideoPlaying, ALongFrameHoldsItBack) {
    // A step of one second would skip the whole clip. The player moves on by 0.25 instead, which
    // is picture 2, and reports that through heldBack.
    Time::UseFixedStep(1);
    player->Play();
    world.Step(2);
    EXPECT_THAT(world.log.Lines(), ElementsAre("prepared", "started", "frame 0", "held at 0.25", "frame 2"));
}

TEST_F(VideoPlaying, AnyCallbackMayStopOrDestroyIt) {
    for (const char* event : {"prepared", "started", "finished"}) {
        // The handler is kept in a global because the same function value is needed to remove it
        // afterwards.
        world.Eval(fmt::format("stop = function() player:Stop() end; player.{0} = player.{0} + stop", event));
        player->Play();
        world.StepSeconds(1);
        EXPECT_FALSE(player->IsPrepared()) << event;
        world.Eval(fmt::format("player.{0} = player.{0} - stop", event));
    }
    // The player is destroyed in the middle of its own update and must not touch itself after the
    // callback.
    world.Eval("player.frameReady = player.frameReady + function() Engine.Object.DestroyNow(player) end");
    player->Play();
    world.Step(2);
    EXPECT_FALSE(player);
    EXPECT_THAT(world.log.Errors(), ElementsAre());
}

TEST_F(VideoPlaying, WhatIsNoVideoIsReported) {
    // The last file is a playlist that names clip.mp4, which does exist beside it. It has to be
    // refused all the same, not followed.
    for (const std::string& url :
         {world.folder / "missing.mp4", world.folder.Write("cut.mp4", video.substr(0, 300)),
          world.folder.Write("list.mp4", "ffconcat version 1.0\nfile clip.mp4\n")}) {
        world.log.Clear();
        player->SetUrl(url);
        player->Play();
        world.Step(3);
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_THAT(world.log.Lines(), ElementsAre(AllOf(HasSubstr("Cannot play"), HasSubstr(url))));
        EXPECT_EQ(world.log.Errors(), world.log.Lines());
    }
}

TEST_F(VideoPlaying, DamageInTheMiddleDoesNotKeepItFromEnding) {
    std::string damaged = video;
    // The damage stops before the four bytes ahead of "moov", which hold that box's size, so the
    // index stays readable and only the data before it suffers.
    for (std::size_t at = 300; at < damaged.find("moov") - 4; at += 7) damaged[at] = '\xFF';
    player->SetUrl(world.folder.Write("damaged.mp4", damaged));
    player->Play();
    world.StepSeconds(2);
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace vorn
