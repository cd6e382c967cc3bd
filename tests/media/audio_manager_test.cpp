/*
 * Plays sounds from small banks and judges the result by the peak of the mix, the log and the
 * events that can be found. Some tests launch a game with a bank inside it and drive the manager
 * from Lua. The others write banks and an index into the persistent data folder and then create
 * the manager, which loads them as it starts, so the files have to be written first.
 */
#include "media/audio_manager.h"

#include <gmock/gmock.h>

#include "audio/audio.h"
#include "audio/audio_output.h"
#include "base/files.h"
#include "net/byte_array.h"
#include "support/game_world.h"
#include "support/test_sounds.h"
#include "update/patcher_utils.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The two limits lie far apart, so a peak between them passes neither check and a half-faded sound
// cannot count as heard or as silent by chance.
constexpr float kAudible = 0.1f;
constexpr float kSilent = 0.001f;

class GameAudio : public testing::Test, public GameWorld {
protected:
    // Click plays once on a bus nested in Effects, while Theme loops on Music and fades for half a
    // second. The separate buses let a test silence one and still hear the other.
    void LaunchWithBanks() {
        Launch({{"audio/tone.wav", ToneWav(0.5f)}, {"audio/Main.bank", R"({"events": {
                    "UI/Click": {"sound": "tone.wav", "bus": "Effects/UI"},
                    "Theme": {"sound": "tone.wav", "bus": "Music", "loop": true, "fadeOut": 0.5}}})"}});
        Eval("audio, origin = AudioManager.Instance, Engine.Vector3.New(0, 0, 0)");
    }

    // The mixer eases into a change, so the frame after it is the one to hear.
    float HeardAfter(std::string_view chunk) const {
        Eval(chunk);
        Step(2);
        return MixPeak();
    }

    static void Download(const std::string& name, std::string_view bytes) {
        const std::string file = PatcherUtils::GetPersistentDataPath("audio/" + name).value();
        CreateFoldersFor(file);
        ReplaceFile(file, bytes);
    }

    // Each name is that of a bank with one event of the same name.
    static void DownloadBanks(int count, const std::vector<std::string>& names) {
        // The count is written apart from the names, so a test can announce more banks than the
        // index holds.
        ByteArray index;
        index.WriteInt(count);
        for (const std::string& name : names) {
            index.WriteUTF(name);
            Download(name + ".bank", fmt::format(R"({{"events": {{"{}": {{"sound": "tone.wav"}}}}}})", name));
        }
        Download("index.bank", index.Buffer());
        Download("tone.wav", ToneWav(0.1f));
    }

    static void CreateManager() { SceneObject::Create("GameManager")->AddComponent<AudioManager>(); }
};

TEST_F(GameAudio, OnlyTheBusesChangeWhatIsHeard) {
    LaunchWithBanks();
    Step();
    EXPECT_TRUE(AudioOutput::LastMix().empty());

    // Zero is given both to UpdateVolume and as the volume of the sound, and the click is still
    // heard at full strength.
    const float full = HeardAfter("audio:UpdateVolume(0, 0) audio:PlayOneShot('event:/UI/Click', 0, origin)");
    EXPECT_GT(full, kAudible);
    // Halving the parent bus halves what plays on Effects/UI. The name None belongs to no bus and
    // is passed over without an error.
    EXPECT_NEAR(HeardAfter("audio:SetVolumeByBus('Effects', 0.5) audio:SetVolumeByBus('None', 0)"), full / 2,
                0.01);
    EXPECT_LT(HeardAfter("audio:SetVolumeByBus('Effects/UI', 0)"), kSilent);
    EXPECT_GT(HeardAfter("audio:PlayOneShotAttached('event:/Theme', Engine.SceneObject.New('band'))"),
              kAudible);
    // Click's bus is stopped here while the theme goes on, so the sound heard is that of Music.
    EXPECT_GT(HeardAfter("audio:StopImmediateBus('Effects') audio:StopImmediateBus('None')"), kAudible);
    EXPECT_LT(HeardAfter("audio:StopImmediateBus('Music')"), kSilent);
}

TEST_F(GameAudio, StopFadeOutEndsEveryInstance) {
    LaunchWithBanks();
    // Three instances of one event play together, and each counts its own Stopped notice. The peak
    // is taken with the bus at half volume and is the measure for the fade below.
    const float full = HeardAfter(R"(
        themes, ended = {}, 0
        for index = 1, 3 do
            themes[index] = audio:GetSoundInstance("event:/Theme", origin)
            themes[index]:SetCallback(function(notice)
                if notice == Engine.Audio.SoundNotice.Stopped then ended = ended + 1 end
                return Engine.Audio.SoundResult.Ok
            end)
            themes[index]:Start()
        end
        audio:SetVolumeByBus("Music", 0.5)
    )");
    Eval("audio:StopFadeOut('event:/Theme')");
    StepSeconds(0.3f);
    // At 0.3 s of the 0.5 s fade the sound must be clearly lower but not gone. At 0.6 s the fade
    // is over.
    EXPECT_THAT(MixPeak(), testing::AllOf(testing::Gt(kAudible), testing::Lt(full * 0.7f)));

    StepSeconds(0.3f);
    EXPECT_LT(MixPeak(), kSilent);
    EXPECT_TRUE(Eval("return ended == 3 and not themes[1]:IsValid() and not themes[3]:IsValid()").As<bool>());
    // Stopped instances are no longer valid, but the event is still there. A new instance is valid
    // and silent until Start is called.
    EXPECT_TRUE(Eval(R"(local fresh = audio:GetSoundInstance("event:/Theme", origin)
                        return fresh:IsValid() and not fresh:IsPlaying())")
                    .As<bool>());
}

TEST_F(GameAudio, AnUnloadedBanksEventsGiveInstancesThatAreNotValid) {
    LaunchWithBanks();
    log.Clear();
    Eval("audio:UnloadBank('Main')");
    // The caller still gets an object on which IsValid can be asked, so a script need not test for
    // nil. The failure is logged once.
    EXPECT_FALSE(Eval("return audio:GetSoundInstance('event:/Theme', origin):IsValid()").As<bool>());
    EXPECT_THAT(log.Errors(), ElementsAre("AudioManager.PlayLongSound failed, sound path: event:/Theme"));

    EXPECT_THAT(ErrorOf("audio:LoadBank('Other', true)"), HasSubstr("Other.bank: there is no such file"));
    EXPECT_GT(HeardAfter("audio:LoadBank('Main', false) audio:PlayOneShot('event:/Theme', 1, origin)"),
              kAudible);
}

TEST_F(GameAudio, LoadingStopsAtACorruptBank) {
    DownloadBanks(3, {"First", "Corrupt", "Last"});
    // The file is overwritten after the index was written, so the index still lists it between the
    // other two.
    Download("Corrupt.bank", "\x01\x02");
    CreateManager();

    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Corrupt.bank")));
    EXPECT_NE(Audio::FindEvent("event:/First"), nullptr);
    // Banks load in the order of the index. The one before the corrupt bank stays usable and the
    // one after it is never reached.
    EXPECT_EQ(Audio::FindEvent("event:/Last"), nullptr);
}

TEST_F(GameAudio, AListThatIsMissingOrCutShortIsOneError) {
    Install({}, Shipping::Thin);
    // The first manager finds no index at all and logs that. The second reads an index that
    // announces two billion banks and holds one name.
    CreateManager();
    DownloadBanks(2000000000, {"First"});
    CreateManager();

    EXPECT_THAT(log.Errors(), ElementsAre("not found audio index !!!", HasSubstr("cut short")));
    // The bank that was listed is loaded before the end of the data is met, and the missing rest
    // gives one error, not one for each bank.
    EXPECT_NE(Audio::FindEvent("event:/First"), nullptr);
}

}  // namespace
}  // namespace vorn
