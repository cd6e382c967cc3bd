#include "update/screens/vorn_splash.h"

#include "base/game_time.h"
#include "base/types/class.h"
#include "content/scene_loader.h"
#include "host/screen.h"
#include "uikit/canvas/canvas_group.h"

namespace vorn {
namespace {

constexpr const char* kNextScene = "Update";

}  // namespace

bool VornSplash::SplashFadeOperation::IsOver() {
    if (splashObject->Alpha() == toAlpha) return true;
    if (flipTime > fadeTime || fadeTime <= 0) {
        splashObject->SetAlpha(toAlpha);
        return true;
    }
    splashObject->SetAlpha(Lerp(fromAlpha, toAlpha, flipTime / fadeTime));
    flipTime += Time::DeltaTime();
    return false;
}

void VornSplash::Awake() {
    startFrom = "Splash";
    Screen::SetNeverSleeps(true);
    Log::Info("Started from the splash scene");
    fromSplashScene = true;
    SceneLoader::LoadAsync(kNextScene);
}

void VornSplash::OnClickUseSDK() {
    askUseSdkPanel->SetActive(false);
    StartRoutine(ExcuteSplashPipeline());
}

Routine VornSplash::ExcuteSplashPipeline() {
    const std::vector<Ref<CanvasGroup>> pictures = splashImages;
    for (const Ref<CanvasGroup>& picture : pictures) picture->SetAlpha(picture == pictures.front() ? 1 : 0);
    for (const Ref<CanvasGroup>& picture : pictures) {
        co_await SplashFadeOperation(picture, 0, 1, splashFadeTime);
        co_await WaitSeconds(splashStayTime);
        co_await SplashFadeOperation(picture, 1, 0, splashFadeTime);
    }
    co_await SceneLoader::LoadAsync(kNextScene);
}

void VornSplash::Describe(Class<VornSplash, Behaviour>& type) {
    type.Message("OnClickUseSDK", &VornSplash::OnClickUseSDK)
        .Message("OnClickDontUseSdk", &VornSplash::OnClickDontUseSdk)
        .Stored("splashStayTime", &VornSplash::splashStayTime)
        .Stored("splashFadeTime", &VornSplash::splashFadeTime)
        .Stored("splashImages", &VornSplash::splashImages)
        .Stored("askUseSdkPanel", &VornSplash::askUseSdkPanel);
}

const Described<VornSplash> kVornSplash("Vorn3.VornSplash");

}  // namespace vorn
