/*
 * Tests the component that corrects interface colours on chosen devices by giving images another
 * material or switching on a shader keyword. The fixture builds a canvas of grey images, whose
 * names decide how each is treated; a test installs a configuration and then adds the component,
 * which does its work at that moment. The decision itself, by chip name first and API level
 * second, is tested apart from the canvas. Broken configurations must log an error and leave the
 * plain image as it was.
 */
#include "ui/kit/ui_color_calibration.h"

#include "base/settings.h"
#include "content/resources.h"
#include "host/device.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"
#include "uikit/drawing/image.h"
#include "uikit/drawing/raw_image.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::HasSubstr;

using Config = UIColorCalibration::Config;

// A canvas of grey images: a plain one, raw images named for a target, an effect, and both.
class Calibration : public testing::Test {
protected:
    Calibration() {
        plain = Named<Image>("c", {0, 0, 16, 16});
        target = Named<RawImage>("a_rt", {16, 0, 16, 16});
        effect = Named<RawImage>("b_vfx", {32, 0, 16, 16});
        both = Named<RawImage>("d_rt_vfx", {48, 0, 16, 16});
    }

    template <class T>
    Ref<T> Named(std::string name, Rect area) {
        const Ref<T> widget = AddWidget<T>(*canvas, area);
        widget->GetSceneObject().SetName(std::move(name));
        widget->SetColor(Color{0.2f, 0.2f, 0.2f, 1});
        return widget;
    }

    // Has to come before Calibrate(), which reads the configuration.
    static void Configure(std::string_view json) {
        InstallUnchecked({{"Resources/ui-color-calibration-config.json", std::string(json)}});
    }

public:
    // Public because ExpectRefused() below is no member; for the same reason it is handed the log
    // and the plain image. Images have to exist before the call.
    Ref<UIColorCalibration> Calibrate() const {
        return canvas->GetSceneObject().AddComponent<UIColorCalibration>();
    }

protected:
    ScriptWorld world;
    TestScreen screen{64, 16};
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    Ref<Image> plain;
    Ref<RawImage> target, effect, both;
};

TEST_F(Calibration, AMatchingChipBrightensTheImagesAndLeavesTheTargetsAlone) {
    // A fragment of this machine's own chip, among odd characters and an empty entry.
    const std::string chip = Device::GraphicsName().substr(0, 3);
    // Doubled braces come out single and the {} takes the chip. With SDK at 0 the level corrects
    // nothing, so the match alone must do it.
    Configure(fmt::format(
        R"({{"gpuNameList": ["", "Adreno (TM) 5*0", "{}"], "SDK": 0, "shouldExcludeRT": true}})", chip));
    world.Step();
    const int before = screen.Pixel(8, 8).r;
    const Ref<UIColorCalibration> calibration = Calibrate();
    const Ref<Material> gamma = Resources::Load<Material>("UI-Gamma");
    EXPECT_EQ(calibration->gammaMat, gamma);
    EXPECT_EQ(plain->GetMaterial(), gamma);
    EXPECT_EQ(target->GetMaterial(), Graphic::DefaultMaterial());
    // The effect's keyword lands on the material that it draws with, the shared default.
    EXPECT_EQ(effect->GetMaterial(), Graphic::DefaultMaterial());
    EXPECT_TRUE(effect->GetMaterial()->IsKeywordEnabled("GAMMA_COLOR_SPACE"));
    EXPECT_NE(both->GetMaterial(), gamma);
    world.Step();
    TestScreen::Keep("calibration.png");
    // 0.2 encoded is about 0.48.
    EXPECT_EQ(before, 51);
    EXPECT_NEAR(screen.Pixel(8, 8).r, 124, 2);
    // The target covers x from 16 to 32 and stays at 0.2 * 255 = 51.
    EXPECT_EQ(screen.Pixel(24, 8).r, 51);

    // What is added later is not corrected.
    const Ref<Image> later = Named<Image>("later", {0, 0, 4, 4});
    EXPECT_NE(later->GetMaterial(), gamma);
}

TEST_F(Calibration, WithoutExclusionARawImageNamedForBothGetsTheKeyword) {
    // No chip is listed, so the level of 99 has to let the device through.
    Configure(R"({"gpuNameList": [], "SDK": 99, "shouldExcludeRT": false})");
    Calibrate();
    EXPECT_EQ(target->GetMaterial(), Resources::Load<Material>("UI-Gamma"));
    // The effect's name wins over the target's here: the image keeps the default material and gets
    // the keyword.
    EXPECT_EQ(both->GetMaterial(), Graphic::DefaultMaterial());
    EXPECT_TRUE(both->GetMaterial()->IsKeywordEnabled("GAMMA_COLOR_SPACE"));
}

TEST_F(Calibration, TheApiLevelDecidesWhenNoChipMatches) {
    Settings::Override("phone.sdk_int", "24");
    EXPECT_EQ(UIColorCalibration::GetSDKInt(), 24);
    struct Case {
        std::vector<std::string> chips;
        int sdk;
        std::string_view device;
        int level;
        bool corrected, asked;
    };
    const Case cases[] = {
        {{""}, 0, "Mali-G52 MC2", 30, false, true},           // an empty entry never matches
        {{"Mali"}, 0, "Mali-G52 MC2", 30, true, false},       // a chip is enough, and no level is asked
        {{"mali"}, 0, "Mali-G52 MC2", 30, false, true},       // by case
        {{"(TM) 5"}, 0, "Adreno (TM) 505", 30, true, false},  // plainly, not as a pattern
        {{}, 25, "Other", 25, true, true},
        {{}, 25, "Other", 26, false, true},
        {{}, 0, "Other", 1, false, true},  // 0 corrects no device
    };
    for (const Case& test : cases) {
        bool asked = false;
        // The level comes as a function, so that the cases can see whether it was asked for at
        // all. The comparison includes the limit: with 25, a device at 25 is corrected and one at
        // 26 is not.
        const bool corrected =
            UIColorCalibration::NeedsCorrection({test.chips, test.sdk, true}, test.device, [&] {
                asked = true;
                return test.level;
            });
        EXPECT_EQ(corrected, test.corrected) << test.device << " " << test.level;
        EXPECT_EQ(asked, test.asked) << test.device << " " << test.level;
    }
}

// Loaded once in a process, so one case to a test.
void ExpectRefused(Calibration& test, LogCapture& log, const Ref<Image>& plain, std::string_view key) {
    test.Calibrate();
    // ASSERT, since back() below needs an entry; a failure leaves this helper but not the calling
    // test.
    ASSERT_EQ(log.Errors().size(), 1);
    EXPECT_THAT(log.Errors().back(), HasSubstr("ui-color-calibration-config"));
    EXPECT_THAT(log.Errors().back(), HasSubstr(key));
    EXPECT_EQ(plain->GetMaterial(), Graphic::DefaultMaterial());
}

TEST_F(Calibration, AMisspeltKeyIsAnErrorThatChangesNothing) {
    // The SDK entry is valid, yet the unknown key refuses the configuration as a whole.
    Configure(R"({"gpuNames": ["Mali"], "SDK": 25})");
    ExpectRefused(*this, world.log, plain, "gpuNames");
}

TEST_F(Calibration, AValueOfTheWrongKindIsAnErrorThatChangesNothing) {
    Configure(R"({"gpuNameList": [], "SDK": "many"})");
    ExpectRefused(*this, world.log, plain, "SDK");
}

}  // namespace
}  // namespace vorn
