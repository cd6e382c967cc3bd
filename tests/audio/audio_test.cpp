/*
 * Plays sounds from banks held in memory and judges them by the peak of the mix after each frame,
 * without listening to a device. The Sound fixture keeps a map of file names to contents, which
 * the bank loader reads through a callback, so a test can add, omit or spoil a file at will. The
 * device tests at the end do without the fixture: they choose a driver through the environment,
 * run in real time and shut the frame loop down so that the next test can open another device.
 */
#include "audio/audio.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include "audio/audio_output.h"
#include "audio/audio_stream.h"
#include "audio/sound_listener.h"
#include "base/files.h"
#include "scene/frame_loop.h"
#include "support/temporary_folder.h"
#include "support/test_sounds.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Peaks between the two limits count as neither heard nor silent, so a sound that is merely faint
// fails both kinds of check.
constexpr float kAudible = 0.1f;
constexpr float kSilent = 0.001f;

// A square wave on two channels.
void WriteOgg(const std::string& path, float seconds) {
    SF_INFO format{.samplerate = 44100, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::vector<float> samples(2 * static_cast<int>(seconds * 44100));
    // The samples of the two channels alternate, so 200 of them are 100 frames. A full wave takes
    // 200 frames, about 220 Hz at this rate.
    for (std::size_t index = 0; index < samples.size(); ++index) samples[index] = index / 200 % 2 ? 1 : -1;
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &format),
                                                           &sf_close);
    // Takes the number of single samples, not of frames. The file is closed as the function
    // returns, so the caller can read it back at once.
    sf_write_float(file.get(), samples.data(), std::ssize(samples));
}

class Sound : public testing::Test, public TestWorld {
protected:
    // The reader keeps a pointer to the fixture and may be called again after loading: samples
    // that were left out are fetched when a sound first starts. A name missing from the map reads
    // as a file that does not exist.
    void Load(const std::string& bank, bool loadSamples = true) {
        files["Test.bank"] = bank;
        Audio::LoadBank("Test", loadSamples, [this](const std::string& name) {
            return files.contains(name) ? std::optional(files[name]) : std::nullopt;
        });
    }

    // The mixer eases into a change, so the frame after it is the one to hear.
    static float Heard() {
        Step(2);
        return MixPeak();
    }

    std::map<std::string, std::string> files{{"short.wav", ToneWav(0.2f)},
                                             {"long.wav", ToneWav(3)},
                                             {"empty.wav", ToneWav(0)},
                                             {"bad.wav", "RIFF"}};
};

TEST_F(Sound, LastsAsLongAsItsFileAndIsGoneOnceReleased) {
    Load(R"({"events": {"Long": {"sound": "long.wav"}}})");
    const SoundInstance instance = Audio::CreateInstance("event:/Long");
    std::vector<SoundNotice> notices;
    instance.SetCallback([&](SoundNotice notice, SoundInstance, void*) {
        notices.push_back(notice);
        return SoundResult::Ok;
    });
    EXPECT_EQ(Heard(), 0);

    instance.Start();
    // Releasing a playing instance lets it finish. The handle stays valid until the sound has
    // ended.
    instance.Release();
    // Three seconds are 90 frames, so the sound must be heard in each of the first 89. The three
    // steps after that carry it past its end.
    for (int frame = 0; frame < 89; ++frame) {
        Step();
        ASSERT_GT(MixPeak(), kAudible) << frame;
    }
    EXPECT_TRUE(instance.IsValid());
    Step(3);

    EXPECT_LT(MixPeak(), kSilent);
    EXPECT_FALSE(instance.IsValid());
    EXPECT_EQ(instance.Start(), SoundResult::NotValid);
    // The Start on the handle that is no longer valid sends no further notice.
    EXPECT_THAT(notices, ElementsAre(SoundNotice::Started, SoundNotice::Stopped));
}

TEST_F(Sound, LoopsUntilItsBankIsUnloaded) {
    WriteOgg(folder / "loop.ogg", 0.2f);
    files["loop.ogg"] = ReadFile(folder / "loop.ogg");
    Load(R"({"events": {"Loop": {"sound": "loop.ogg", "loop": true},
                        "Nothing": {"sound": "empty.wav", "loop": true}}})");
    // A loop over a sound with no samples makes no progress, and must neither hang the mixer nor
    // disturb the other loop.
    Audio::PlayOneShot("event:/Nothing", Vector3());
    Audio::PlayOneShot("event:/Loop", Vector3());
    // Fifteen times the length of the file, so what is heard at the end can come only from
    // looping.
    StepSeconds(3);
    EXPECT_GT(MixPeak(), kAudible);

    Audio::UnloadBank("Test");
    EXPECT_LT(Heard(), kSilent);
    EXPECT_FALSE(Audio::CreateInstance("event:/Loop").IsValid());
}

TEST_F(Sound, FollowsAnObjectAroundTheListener) {
    Load(R"({"events": {"Hum": {"sound": "long.wav", "spatial": true, "maxDistance": 10}}})");
    // No listener exists yet, and the source is heard as if from the origin: at x = 1 it is on the
    // right.
    const Ref<SceneObject> source = SceneObject::Create("source");
    source->GetTransform().SetPosition({1, 0, 0});
    Audio::PlayOneShot("event:/Hum", *source);
    Step(2);
    EXPECT_GT(MixPeak(Ear::Right), 2 * MixPeak(Ear::Left));

    source->GetTransform().SetPosition({50, 0, 0});
    EXPECT_LT(Heard(), kSilent);

    // The sound outlives its object and stays where that last was, at x = 50. Ears at 51 therefore
    // have it one unit to their left.
    source->DestroyNow();
    SceneObject::Create("ears")->AddComponent<SoundListener>()->GetTransform().SetPosition({51, 0, 0});
    Step(2);
    EXPECT_GT(MixPeak(Ear::Left), 2 * MixPeak(Ear::Right));
}

TEST_F(Sound, MoreSoundsThanVoicesAreDropped) {
    Load(R"({"events": {"Click": {"sound": "short.wav"}}})");
    // All in one frame, so none has ended when the next begins. A sound lasts 0.2 seconds, and the
    // half second stepped below frees the voices again.
    for (int click = 0; click < 300; ++click) Audio::PlayOneShot("event:/Click", Vector3());
    EXPECT_THAT(log.Warnings(), testing::Contains(HasSubstr("too many sounds")));

    StepSeconds(0.5f);
    Audio::PlayOneShot("event:/Click", Vector3());
    EXPECT_GT(Heard(), kAudible);
}

TEST_F(Sound, ABadBankNamesItsFaultAndLoadsNothing) {
    const std::pair<const char*, const char*> kCases[] = {
        {R"({"events": )", "Test.bank: "},
        {R"({"events": {"A": {"sound": "short.wav", "volume": "loud"}}})", "Test.bank: events: A: volume: "},
        {R"({"events": {"A": {"sound": "short.wav", "lop": true}}})", "A: lop"},
        {R"({"events": {"A": {}}})", "\"sound\" is missing"},
        {R"({"events": {"A": {"sound": "gone.wav"}}})", "gone.wav: there is no such file"},
        {R"({"events": {"A": {"sound": "../short.wav"}}})", "outside the folder"},
        {R"({"events": {"A": {"sound": "bad.wav"}}})", "bad.wav: it is not a WAV or Ogg sound"},
    };
    // Each message must lead to the place of the fault. Every case uses the same bank name, which
    // works because a failed load leaves no events behind.
    for (const auto& [bank, fault] : kCases) {
        EXPECT_THAT([&] { Load(bank); }, ThrowsMessage<Error>(HasSubstr(fault)));
        EXPECT_EQ(Audio::FindEvent("event:/A"), nullptr);
    }
}

TEST_F(Sound, SamplesLeftOutAreReadAtTheFirstPlay) {
    Load(R"({"events": {"Late": {"sound": "late.wav"}}})", false);
    const SoundInstance instance = Audio::CreateInstance("event:/Late");
    // With the samples left out, the missing file is no fault of the bank. It shows as a failed
    // start, and the same instance can be started again once the file is there.
    EXPECT_EQ(instance.Start(), SoundResult::CannotPlay);

    files["late.wav"] = ToneWav(1);
    EXPECT_EQ(instance.Start(), SoundResult::Ok);
    EXPECT_GT(Heard(), kAudible);
}

TEST_F(Sound, AStreamPausesAndGoesOnAfterRunningDry) {
    AudioStream stream(8000, 1);
    // 1600 samples at 8000 a second are 0.2 seconds, or six frames.
    const std::vector<std::int16_t> fifthOfASecond(1600, 16000);
    stream.SetPaused(true);
    stream.Queue(fifthOfASecond);
    EXPECT_LT(Heard(), kSilent);
    EXPECT_DOUBLE_EQ(stream.QueuedSeconds(), 0.2);

    stream.SetPaused(false);
    Step(3);
    // Three frames have used up half of the queue. The two frames stepped while it was paused took
    // nothing from it.
    EXPECT_NEAR(stream.QueuedSeconds(), 0.1, 0.01);
    Step(6);
    EXPECT_EQ(stream.QueuedSeconds(), 0);

    // The stream needs no call to start it again after it has run empty; new samples are enough.
    stream.Queue(fifthOfASecond);
    EXPECT_GT(Heard(), kAudible);
}

// In real time. The mixer's "null" driver is a device that always opens, and "wave" one that cannot.
class SoundDevice : public testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(SoundDevice, PlaysInRealTimeWithOrWithoutOne) {
    const auto [driver, opens] = GetParam();
    // The mixer reads this when it starts up, so it has to be set before the stream brings the
    // mixer to life.
    setenv("ALSOFT_DRIVERS", driver, 1);
    AudioStream stream(8000, 1);
    stream.Queue(std::vector<std::int16_t>(400, 16000));
    // The 400 samples last 0.05 seconds. They must drain even when no device opens; the mix is
    // then made by the engine itself and LastMix has content.
    TestWorld::StepUntil([&] { return stream.QueuedSeconds() == 0; });
    EXPECT_EQ(AudioOutput::LastMix().empty(), opens);
    FrameLoop::Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Drivers, SoundDevice,
                         testing::Values(std::pair("null", true), std::pair("wave", false)),
                         [](const auto& info) { return info.param.first; });

// The mixer takes a "wave" device whose file fills up for one that has been unplugged.
TEST(UnpluggedSoundDevice, EndsALoopAndTakesNoOther) {
    const TemporaryFolder folder;
    setenv("ALSOFT_DRIVERS", "wave", 1);
    // Writes to /dev/full fail as on a full disk. Both variables must be set before the bank is
    // loaded, which starts the mixer.
    setenv("ALSOFT_CONF", folder.Write("mixer.conf", "[wave]\nfile = /dev/full\n").c_str(), 1);
    Audio::LoadBank("Test", true, [](const std::string& name) {
        return name == "Test.bank" ? R"({"events": {"Loop": {"sound": "tone.wav", "loop": true}}})"
                                   : ToneWav(0.2f);
    });
    const SoundInstance loop = Audio::CreateInstance("event:/Loop");
    // A loop does not end by itself, so the wait is over only if losing the device stops it. The
    // second round shows that Start still succeeds after the loss and that the loop comes to an
    // end again.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(loop.Start(), SoundResult::Ok);
        TestWorld::StepUntil([&] { return !loop.IsPlaying(); });
    }
    FrameLoop::Shutdown();
}

}  // namespace
}  // namespace vorn
