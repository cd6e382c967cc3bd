// The update screen: a progress bar, a message line and a dialog over an update run. It loads "Launcher" when
// the run succeeds.
#pragma once

#include "update/vorn_bundle_updater.h"

namespace vorn {

class Image;
class RawImage;
class RectTransform;
class Text;
class VornDoubleCheckPanel;

class VornUpdaterPanel final : public VornBundleUpdater {
public:
    // From the phone, after its start-up check: "0" starts a run, and "-1" says that a permission is missing.
    void onStartInit(std::string_view result);
    void checkAndStartUpdate() { Restart(); }

    // The progress markers, a fifth of the bar apart. Each goes out once.
    void traceT011A() { TraceMarker(0); }
    void traceT011B() { TraceMarker(1); }
    void traceT011C() { TraceMarker(2); }
    void traceT011D() { TraceMarker(3); }
    void traceT011E() { TraceMarker(4); }

    void Update() override;

    static void Describe(Class<VornUpdaterPanel, VornBundleUpdater>& type);

    Ref<Image> slider;
    Ref<RectTransform> sliderThumb;
    Ref<Text> progressMessageLabel;
    Ref<VornDoubleCheckPanel> doubleCheckPanel;

    // A template may set these, and the screen leaves them alone.
    Ref<RawImage> mainPageRawImage;
    Ref<SceneObject> topLeft;
    Ref<Text> appVersionLabel;
    Ref<Text> localVersionLabel;
    Ref<Text> RemoteVersionLabel;
    Ref<Text> groupLabel;
    bool topLeftEnable = true;

private:
    static constexpr std::array kMarkerProgress = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

    void Start() override;

    void OnError(const std::string& message) override;
    void OnUpdateAPK(const std::string& page) override;
    void OnServerMaintenance() override;
    void CallProgress(float progress) override;
    void CallMessage(const std::string& message) override;
    void CallSuccess(const std::string&, const std::string&) override;

    // The other button quits.
    void Offer(std::string_view titleKey, std::string content, Action<> ok);
    void TraceMarker(std::size_t marker);

    float currentProgress = 0;
    std::array<bool, kMarkerProgress.size()> traceFlags{};
};

}  // namespace vorn
