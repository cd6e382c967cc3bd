/*
 * Works out canvas and rectangle settings from the screen's size and a canvas scaler's reference
 * resolution. The two fitters do so once, in Awake and in Start, so a later change of the screen
 * needs another call of SetMatch or UpdateScale. Without a scaler they change nothing.
 */
#include "ui/kit/screen_fitters.h"

#include "base/types/class.h"
#include "graphics/pipeline/renderer_feature.h"
#include "host/screen.h"
#include "uikit/canvas/canvas_scaler.h"

namespace vorn {

// The screen's shape is taken in whole numbers, as the designs were tuned with: every portrait screen is 0
// and every landscape one at least 1.
void CanvasMatchHandler::SetMatch() const {
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    if (!scaler) return;
    const Vector2 reference = scaler->referenceResolution;
    // Whole-number division: 1920 by 1080 gives 1, 2560 by 1080 gives 2. The max keeps a height of
    // 0 from dividing by zero.
    const int screenShape = Screen::Width() / std::max(Screen::Height(), 1);
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = reference.x / reference.y <= static_cast<float>(screenShape) ? 0 : 1;
}

void RectScaleBySameRadio::UpdateScale() const {
    const Ref<CanvasScaler> scaler = GetSceneObject().GetComponentInParent<CanvasScaler>();
    if (!scaler) return;
    const float reference = scaler->referenceResolution.x / scaler->referenceResolution.y;
    const float screen =
        static_cast<float>(Screen::Width()) / static_cast<float>(std::max(Screen::Height(), 1));
    // Written as a negation to catch NaN, from 0 / 0, as well; the second test catches a reference
    // height of 0.
    if (!(reference > 0) || !std::isfinite(reference)) return;
    // The larger ratio goes over the smaller, so the factor is not below 1. For a 1920 by 1080
    // reference, a 2400 by 1080 screen gives 1.25 and a 1440 by 1080 one about 1.33.
    GetTransform().SetLocalScale(Vector3{1, 1, 1} *
                                 (reference <= screen ? screen / reference : reference / screen));
}

void TestToggleRenderFeature::Describe(Class<TestToggleRenderFeature, Behaviour>& type) {
    type.Field("renderer", &TestToggleRenderFeature::renderer, Stored)
        .Field("feature", &TestToggleRenderFeature::feature, Stored);
}

Rect SafeAreaHelper::GetSafeArea() {
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void SafeAreaHelper::Describe(Class<SafeAreaHelper>& type) {
    type.Function("GetSafeArea", &SafeAreaHelper::GetSafeArea).Constructor<>();
}

const Described<CanvasMatchHandler> kCanvasMatchHandler("CanvasMatchHandler");
const Described<RectScaleBySameRadio> kRectScaleBySameRadio("RectScaleBySameRadio");
const Described<UIAutoFitScreen> kUIAutoFitScreen("UIAutoFitScreen");
const Described<TestToggleRenderFeature> kTestToggleRenderFeature("TestToggleRenderFeature");
const Described<SafeAreaHelper> kSafeAreaHelper("SafeAreaHelper");

}  // namespace vorn
