#include "update/screens/vorn_updater_panel.h"

#include "base/game_time.h"
#include "base/types/class.h"
#include "content/scene_loader.h"
#include "host/application.h"
#include "sdk/publisher/wembo_trace_api.h"
#include "sdk/wembo_sdk.h"
#include "uikit/drawing/image.h"
#include "uikit/drawing/raw_image.h"
#include "uikit/text/text.h"
#include "update/screens/vorn_double_check_panel.h"

namespace vorn {
namespace {

// The bar covers this many times its distance from the progress in a second, and jumps the last bit.
constexpr float kCatchUpRate = 10;
constexpr float kJumpDistance = 0.01f;

void Quit() {
    Application::Quit();
}

}  // namespace

void VornUpdaterPanel::Start() {
    WemboSDK::init();
    doubleCheckPanel->GetSceneObject().SetActive(false);
    Restart();
}

void VornUpdaterPanel::onStartInit(std::string_view result) {
    Log::Info("onStartInit: {}", result);
    if (result == "0") {
        Restart();
    } else if (result == "-1") {
        doubleCheckPanel->SetBtnText(Localized("BTN_OK"));
        doubleCheckPanel->Show(Localized("PERMISSION_TITLE"), Localized("PERMISSION_CONTENT"), &Quit);
    }
}

void VornUpdaterPanel::Update() {
    const float fill = slider->FillAmount();
    const bool jumps = currentProgress - fill <= kJumpDistance;
    slider->SetFillAmount(jumps ? currentProgress
                                : Lerp(fill, currentProgress, Time::DeltaTime() * kCatchUpRate));

    const float halfWidth = slider->GetRectTransform().GetRect().width / 2;
    sliderThumb->SetAnchoredPosition({Lerp(-halfWidth, halfWidth, slider->FillAmount()), 0});
}

void VornUpdaterPanel::CallProgress(float progress) {
    currentProgress = progress;
    for (std::size_t marker = 0; marker < kMarkerProgress.size(); ++marker) {
        if (progress >= kMarkerProgress[marker]) TraceMarker(marker);
    }
}

void VornUpdaterPanel::TraceMarker(std::size_t marker) {
    if (!std::exchange(traceFlags[marker], true)) {
        WemboTraceApi::traceKey(fmt::format("T011{}", "ABCDE"[marker]));
    }
}

void VornUpdaterPanel::CallMessage(const std::string& message) {
    progressMessageLabel->SetText(message);
}

void VornUpdaterPanel::CallSuccess(const std::string&, const std::string&) {
    currentProgress = 1;
    slider->SetFillAmount(1);
    SceneLoader::Load("Launcher");
}

void VornUpdaterPanel::OnError(const std::string& message) {
    Offer("TITLE_UPDATE_ERROR", message, {this, &VornUpdaterPanel::checkAndStartUpdate});
}

void VornUpdaterPanel::OnServerMaintenance() {
    Offer("SERVER_MAINTENANCE_TITLE", Localized("SERVER_MAINTENANCE_CONTENT"),
          {this, &VornUpdaterPanel::checkAndStartUpdate});
}

void VornUpdaterPanel::OnUpdateAPK(const std::string& page) {
    // There is no way on but the new package, so the dialog stays; its OK is spent, and closes it.
    const auto openPage = [this, page] {
        Application::OpenURL(page);
        doubleCheckPanel->GetSceneObject().SetActive(true);
    };
    Offer("TITLE_UPDATE_ERROR", Localized("UPDATE_APK"), {this, openPage});
}

void VornUpdaterPanel::Offer(std::string_view titleKey, std::string content, Action<> ok) {
    doubleCheckPanel->SetBtnText(Localized("BTN_OK"), Localized("BTN_CANCEL"));
    doubleCheckPanel->Show(Localized(titleKey), std::move(content), std::move(ok), &Quit);
}

void VornUpdaterPanel::Describe(Class<VornUpdaterPanel, VornBundleUpdater>& type) {
    using Self = VornUpdaterPanel;
    type.Message("onStartInit", &Self::onStartInit)
        .Message("checkAndStartUpdate", &Self::checkAndStartUpdate)
        .Message("traceT011A", &Self::traceT011A)
        .Message("traceT011B", &Self::traceT011B)
        .Message("traceT011C", &Self::traceT011C)
        .Message("traceT011D", &Self::traceT011D)
        .Message("traceT011E", &Self::traceT011E)
        .Stored("slider", &Self::slider)
        .Stored("sliderThumb", &Self::sliderThumb)
        .Stored("progressMessageLabel", &Self::progressMessageLabel)
        .Stored("doubleCheckPanel", &Self::doubleCheckPanel)
        .Stored("mainPageRawImage", &Self::mainPageRawImage)
        .Stored("topLeft", &Self::topLeft)
        .Stored("appVersionLabel", &Self::appVersionLabel)
        .Stored("localVersionLabel", &Self::localVersionLabel)
        .Stored("RemoteVersionLabel", &Self::RemoteVersionLabel)
        .Stored("groupLabel", &Self::groupLabel)
        .Stored("topLeftEnable", &Self::topLeftEnable);
}

const Described<VornUpdaterPanel> kVornUpdaterPanel("VornUpdaterPanel");

}  // namespace vorn
