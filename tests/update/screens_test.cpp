/*
 * Drives the splash and update scenes against a local update server and checks what shows: dialog
 * texts, bar pixels, the active scene and the progress marks sent to the phone. A test sets the
 * server's answers first, then loads a scene or sends a phone message, then steps frames until a
 * condition holds. The answers can change in the middle of a test, since a retry asks the server
 * again. The server is declared before the world, so it is destroyed after it.
 */
#include <gmock/gmock.h>

#include "base/settings.h"
#include "content/scene_loader.h"
#include "host/application.h"
#include "host/screen.h"
#include "phone/phone.h"
#include "phone/simulated/simulation.h"
#include "support/game_world.h"
#include "support/test_input.h"
#include "support/test_screen.h"
#include "support/update_server.h"
#include "uikit/canvas/canvas_group.h"
#include "uikit/drawing/image.h"
#include "uikit/text/text.h"
#include "update/screens/vorn_splash.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct UpdateScreen : testing::Test {
    UpdateScreen() {
        Settings::Override("update.test_endpoint", server.Url());
        // The published script sets the Lua global "launched", which the first test reads to see
        // that the downloaded script ran.
        server.Publish(
            Install({{"Lua/main.lua", "function main() launched = true end"}}, Shipping::Thin).content);
    }

    static Ref<SceneObject> InDialog(std::string_view name) {
        return SceneManager::Find(fmt::format("Dialog/Card/{}", name));
    }
    static std::string TextOf(const Ref<SceneObject>& label) {
        return label->GetComponent<Text>()->GetText();
    }

    // Its title, its body and the labels of its buttons.
    static std::vector<std::string> AwaitDialog() {
        TestWorld::StepUntil([] { return InDialog("Title") != nullptr; });
        // One more frame passes after the title can be found, and only then are the texts
        // collected.
        TestWorld::Step();
        std::vector<std::string> texts;
        for (const Ref<Text>& text : SceneManager::Find("Dialog")->GetComponentsInChildren<Text>()) {
            texts.push_back(text->GetText());
        }
        return texts;
    }

    // The progress markers' letters, and "-" for the start of a run.
    static std::string Markers() {
        std::string markers;
        for (const std::string& call : PhoneSimulation::Calls()) {
            // The character right after "T011" tells the marks apart: a closing quote means that
            // nothing follows, so T011" gives "-", while T011A gives "A".
            if (const std::size_t at = call.find("T011"); at != std::string::npos) {
                markers += call[at + 4] == '"' ? '-' : call[at + 4];
            }
        }
        return markers;
    }

    UpdateServer server;
    GameWorld world;
};

TEST_F(UpdateScreen, AfterMaintenanceAndAnErrorOkRetriesThroughToTheLauncher) {
    server.Answer(server.kRecordPath, server.Record("1.2", "1"));
    SceneLoader::Load("Splash");
    EXPECT_TRUE(Screen::NeverSleeps());
    EXPECT_THAT(AwaitDialog(), ElementsAre("Under maintenance", HasSubstr("servers"), "Quit", "OK"));

    // This answer has to be in place before the tap, because the tap starts the run that fetches
    // it.
    server.Answer(server.kRecordPath, "");
    TestInput::Tap(*InDialog("OK"));
    // The old dialog must be gone here, or the next AwaitDialog would return at once with the old
    // texts.
    EXPECT_FALSE(InDialog("OK"));
    EXPECT_THAT(AwaitDialog(), ElementsAre("Unable to update", HasSubstr("server's version"), "Quit", "OK"));

    server.Answer(server.kRecordPath, server.Record());
    TestInput::Tap(*InDialog("OK"));
    world.StepUntil([] { return SceneManager::ActiveScene().Name() == "Launcher"; });
    world.Step(2);
    EXPECT_TRUE(world.Eval("return launched").As<bool>());
    // Three runs started: maintenance, the error, and the one that went through. Only the last got
    // far enough to send letters.
    EXPECT_EQ(Markers(), "---ABCDE");
}

TEST_F(UpdateScreen, AnOutdatedPackageOffersItsPageOnceAndThenOnlyCloses) {
    server.Answer(server.kRecordPath, server.Record("1.3"));
    SceneLoader::Load("Update");
    EXPECT_THAT(AwaitDialog(), Contains(HasSubstr("new version")));
    const Ref<SceneObject> dialog = SceneManager::Find("Dialog");
    // The first tap opens the page and leaves the dialog up. The second closes it without opening
    // the page again, hence the single log line below.
    TestInput::Tap(*InDialog("OK"));
    world.Step();
    EXPECT_TRUE(dialog->ActiveFlag());
    TestInput::Tap(*InDialog("OK"));
    world.Step();
    EXPECT_FALSE(dialog->ActiveFlag());
    EXPECT_THAT(world.log.Lines(), Contains(HasSubstr(server.kPackagePage)).Times(1));
    EXPECT_FALSE(Application::QuitStatus());
}

TEST_F(UpdateScreen, ThePhoneReplacesTheRunOrRefusesPermission) {
    // With the list never answered, a run stays stuck after its second request and cannot finish
    // by itself.
    server.StaySilent(server.PathOf("bundlelist.binary"));
    SceneLoader::Load("Update");
    world.Step();
    Phone::SendMessage("Updater", "onStartInit", "0");
    Phone::SendMessage("Updater", "onStartInit", "7");
    world.StepUntil([&] { return server.Paths().size() == 2; });
    // The extra second gives a replaced run time to betray itself: had it gone on beside the new
    // one, the record would have been requested twice.
    world.StepSeconds(1);
    EXPECT_EQ(Markers(), "--");
    EXPECT_THAT(server.Paths(), Contains(server.kRecordPath).Times(1));

    Phone::SendMessage("Updater", "onStartInit", "-1");
    EXPECT_THAT(AwaitDialog(), ElementsAre("Permission needed", HasSubstr("permissions"), "OK"));
    // The dialog with one button has its own object for it, "SingleOK", apart from the "OK" of the
    // dialogs with two.
    TestInput::Tap(*InDialog("SingleOK"));
    EXPECT_EQ(Application::QuitStatus(), 0);
}

TEST_F(UpdateScreen, HalfTheProgressIsHalfABarAtAnySize) {
    server.Publish({{"1.ab", "1"}, {"2.ab", "2"}, {"3.ab", "3"}, {"4.ab", "4"}});
    // The fourth file never arrives, so the run stands still with three of four files done and the
    // bar can be examined at leisure.
    server.StaySilent(server.PathOf("4.ab"));
    SceneLoader::Load("Update");
    const Ref<Image> bar = SceneManager::Find("Bar")->GetComponent<Image>();
    world.StepUntil([&] { return bar->FillAmount() == 0.5f; });
    EXPECT_EQ(TextOf(SceneManager::Find("Message")), "Downloading  3/4(3 B/4 B)");
    EXPECT_EQ(Markers(), "-AB");

    for (const auto& [width, height] : {std::pair(540, 960), {1280, 720}}) {
        const TestScreen screen(width, height);
        world.Step(2);
        // The bar spans 12% to 88% of the width at 15% of the height. At 540x960, across 0.5 reads
        // pixel (270, 144); at 1280x720 it reads (640, 108).
        const auto isLit = [&, width = width, height = height](float across) {
            return screen.Pixel(RoundToInt(Lerp(0.12f, 0.88f, across) * width), RoundToInt(0.15f * height))
                       .r > 150;
        };
        for (const float across : {0.01f, 0.25f, 0.5f}) EXPECT_TRUE(isLit(across)) << across;
        for (const float across : {0.56f, 0.99f}) EXPECT_FALSE(isLit(across)) << across;
    }
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

TEST_F(UpdateScreen, TheSplashPicturesFadeInTurnBeforeTheUpdate) {
    SceneLoader::Load("Splash");
    const Ref<VornSplash> splash = SceneManager::FindComponent<VornSplash>();
    // Opening a scene in Single mode would otherwise destroy the splash object along with its
    // scene.
    splash->GetSceneObject().KeepAcrossScenes();
    world.StepUntil([] { return SceneManager::ActiveScene().Name() == "Update"; });
    // The test leaves "Update" so that the switch back to it at the end can be noticed.
    SceneManager::Open("Empty", LoadSceneMode::Single, {});

    const Ref<CanvasGroup> first = splash->splashImages[0];
    const Ref<CanvasGroup> second =
        RectTransform::Create("Second")->GetSceneObject().AddComponent<CanvasGroup>();
    splash->splashImages.push_back(second);
    splash->splashStayTime = splash->splashFadeTime = 1;
    splash->askUseSdkPanel->SetActive(true);
    splash->OnClickDontUseSdk();
    EXPECT_FALSE(splash->askUseSdkPanel->ActiveFlag());

    // Half a second puts each sample in the middle of a one-second phase: first stays, first fades
    // out, second fades in, second stays, second fades out. That makes five seconds, so at 5.5 the
    // scene has changed.
    world.StepSeconds(0.5f);
    for (const Vector2 alphas : {Vector2{1, 0}, {0.5f, 0}, {0, 0.5f}, {0, 1}, {0, 0.5f}}) {
        EXPECT_NEAR(first->Alpha(), alphas.x, 0.2);
        EXPECT_NEAR(second->Alpha(), alphas.y, 0.2);
        EXPECT_EQ(SceneManager::ActiveScene().Name(), "Empty");
        world.StepSeconds(1);
    }
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Update");
}

}  // namespace
}  // namespace vorn
