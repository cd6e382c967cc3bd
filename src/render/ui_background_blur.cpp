/*
 * Gives UI images a still of what chosen cameras see, blurred or plain, to stand behind other
 * interface. Each component turns its image transparent, renders the cameras one by one into an
 * off-screen target, and then shows that target. UIBackgroundBlur and UISnapShot draw into the
 * shared UI target of PostProcessingUtils, while UIBackgroundBluFixed creates and releases its
 * own. PostProcessingUI::UIBlur does the filtering with two materials loaded on demand, and
 * CameraCaches remembers the cameras that it has found.
 */
#include "render/ui_background_blur.h"

#include "base/log.h"
#include "base/scope_exit.h"
#include "base/types/class.h"
#include "content/resources.h"
#include "host/input.h"
#include "render/post_processing_utils.h"
#include "scene/scene_manager.h"
#include "uikit/drawing/raw_image.h"

namespace vorn {
namespace {

// The first has an alpha of 0 and hides the image until a picture is ready; the second tints the
// finished picture to half its brightness.
constexpr Color kInitColor{1, 1, 1, 0}, kTinyColor{0.5f, 0.5f, 0.5f, 1};
// Eight iterations make four halvings and four doublings, the longest chain that UIBlur runs.
constexpr int kMostIterations = 8;
// Indices of passes in the bloom material's shader; they must agree with the order of the passes
// there.
constexpr int kDownPass = 2, kUpPass = 3;
// An interpolation of 0.1 gives a blur radius of 0.1 * 0.05 = 0.005.
constexpr float kRadiusPerInterpolation = 0.05f;
// A shift and not a divisor: 2 makes each side a quarter.
constexpr int kDownsample = 2;

const PropertyId& HalfTargetTexelSize() {
    static const PropertyId id("_HalfTargetTexelSize");
    return id;
}
const PropertyId& Threshold() {
    static const PropertyId id("_Threshold");
    return id;
}
const PropertyId& BloomParams() {
    static const PropertyId id("_BloomParams");
    return id;
}

// Repeated halving can bring a side down to 0, so each is held to at least 1. The caller has to
// give the target back.
Ref<RenderTexture> BorrowLike(const RenderTexture& source, int width, int height) {
    const Ref<RenderTexture> target =
        RenderTexture::Borrow(std::max(width, 1), std::max(height, 1), 0, source.Format());
    target->SetFilter(FilterMode::Bilinear);
    return target;
}

// Into the given target in place of its own, once.
void RenderInto(Camera& camera, const Ref<RenderTexture>& target) {
    const Ref<RenderTexture> own = camera.targetTexture;
    // Without this a Render that throws would leave the camera drawing into the off-screen target
    // from then on.
    const ScopeExit restored([&] { camera.targetTexture = own; });
    camera.targetTexture = target;
    camera.Render();
}

Ref<Camera> CameraOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<Camera>() : nullptr;
}

// Searches only while the cache is empty. A miss is not remembered, so the next call searches
// again.
Ref<Camera> Refresh(Ref<Camera>& cache, std::string_view tag) {
    if (!cache) cache = CameraOf(SceneManager::FindWithTag(tag));
    return cache;
}

// Reports a missing image but adds one, so that the callers can go on with it.
Ref<RawImage> RawImageOn(Behaviour& component) {
    Ref<RawImage> image = component.GetSceneObject().GetComponent<RawImage>();
    if (!image) {
        Log::Error("Gameobject with BackgroundBlur Component should have RawImage Component");
        image = component.GetSceneObject().AddComponent<RawImage>();
    }
    return image;
}

// The scene UI, character, battle and UI cameras, in that order, each that exists and is switched on. False
// when none rendered.
bool RenderFour(CameraCaches& cameras, const Ref<RenderTexture>& target, bool sceneUI, bool character,
                bool battle, bool ui) {
    bool rendered = false;
    // The cameras share one target, so a later one draws over what the earlier ones left. One that
    // is missing or switched off is passed over and does not count as rendered.
    const auto render = [&](const Ref<Camera>& camera, bool on) {
        if (!camera || !on) return;
        RenderInto(*camera, target);
        rendered = true;
    };
    render(cameras.SceneUICamera(), sceneUI);
    render(cameras.CharacterCamera(), character);
    render(cameras.BattleCamera(), battle);
    render(cameras.UICamera(), ui);
    return rendered;
}

}  // namespace

Ref<Camera> CameraCaches::UICamera() {
    return Refresh(m_UICamera, "UICamera");
}

Ref<Camera> CameraCaches::MainCamera() {
    return Refresh(m_MainCamera, Camera::kMainTag);
}

Ref<Camera> CameraCaches::SceneUICamera() {
    return Refresh(m_SceneUICamera, "SceneUICamera");
}

Ref<Camera> CameraCaches::CharacterCamera() {
    return Refresh(m_CharacterCamera, "CharacterCamera");
}

// Looks by tag and by path, and the object at the path wins if both have a camera.
Ref<Camera> CameraCaches::BattleCamera() {
    if (m_BattleCamera) return m_BattleCamera;
    const Ref<Camera> byTag = CameraOf(SceneManager::FindWithTag("BattleCamera"));
    const Ref<Camera> byPath = CameraOf(SceneManager::Find("Scene Root/Battle Camera"));
    m_BattleCamera = byPath ? byPath : byTag;
    return m_BattleCamera;
}

// Subscribes once for each instance, so the first call's withScene holds for good and later values
// are ignored. The handler captures this, so the object must live as long as the event can fire.
void CameraCaches::HookSceneChanges(bool withScene) {
    if (std::exchange(m_hooked, true)) return;
    SceneManager::activeSceneChanged += [this, withScene](Scene, Scene) {
        Refresh(m_UICamera, "UICamera");
        if (!withScene) return;
        Refresh(m_SceneUICamera, "SceneUICamera");
        Refresh(m_CharacterCamera, "CharacterCamera");
        Refresh(m_BattleCamera, "BattleCamera");
    };
}

// Loads only what is absent, so repeated calls are cheap once both are there. Each missing
// material is reported by itself before the result is false.
bool PostProcessingUI::InitResource() {
    if (!downSampleMaterial) downSampleMaterial = Resources::Load<Material>("Materials/UIDownsample");
    if (!bloomMaterial) bloomMaterial = Resources::Load<Material>("Materials/UIBloom");
    if (!downSampleMaterial) {
        Log::Error("UIDownsample material not found (UIDownsample.mat), Please check resources");
    }
    if (!bloomMaterial) Log::Error("UIBloom mat not found (UIBloom.mat), Please check resources");
    return downSampleMaterial && bloomMaterial;
}

// Lets go of both materials; the next InitResource loads them again.
void PostProcessingUI::ClearLoadData() {
    downSampleMaterial = nullptr;
    bloomMaterial = nullptr;
}

// Reduces the source, halves it step by step, and doubles it back up with a growing radius. Source
// and destination may be the same target: the source is read only in the first copy, and the
// destination is written only in the last.
void PostProcessingUI::UIBlur(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination,
                              float blurRadius, int blurIterations, int downsample) {
    Log::Info("UIBlur 11");
    if (!source) return;
    if (!InitResource()) {
        // Without the materials the picture passes through unblurred; when both are one target it
        // is already in place.
        if (source != destination) Graphics::Blit(source, destination);
        return;
    }
    // Keeps the shift within what is defined for an int. By 2, a 1920 x 1080 source becomes 480 x
    // 270.
    const int shift = std::clamp(downsample, 0, 30);
    const int w = std::max(source->Width() >> shift, 1), h = std::max(source->Height() >> shift, 1);
    downSampleMaterial->SetVector(HalfTargetTexelSize(), {0.5f / w, 0.5f / h, 0, 0});
    Shader::Globals().SetVector(Threshold(), {0, 0, 0, 0});

    // The guard below refers to this variable and not to its first value, so it returns whichever
    // target is current at the end.
    Ref<RenderTexture> cur = BorrowLike(*source, w, h);
    // A shader that lacks a pass throws, and what is on loan still goes back.
    const ScopeExit giveBack([&] { RenderTexture::GiveBack(cur); });
    source->SetFilter(FilterMode::Bilinear);
    Graphics::Blit(source, cur, downSampleMaterial);

    // Half the iterations go down and half go up, so 5 counts as 4. Below 2 only the first
    // reduction softens the picture.
    const int n = std::min(blurIterations, kMostIterations);
    if (n >= 2) {
        const int half = n / 2;
        int f = 1;
        for (int step = 0; step < half; ++step) {
            // The divisor runs through 2, 4, 8 and 16 at eight iterations: 480 x 270 becomes 240 x
            // 135, 120 x 67, 60 x 33 and 30 x 16.
            f *= 2;
            bloomMaterial->SetVector(HalfTargetTexelSize(), {f * 0.5f / w, f * 0.5f / h, 0, 0});
            Ref<RenderTexture> next = BorrowLike(*source, w / f, h / f);
            Graphics::Blit(cur, next, bloomMaterial, kDownPass);
            // The old target is returned only after the copy has read it, and cur moves on in the
            // same statement, so the guard cannot return it twice.
            RenderTexture::GiveBack(std::exchange(cur, next));
        }
        const float aspect = static_cast<float>(source->Height()) / static_cast<float>(source->Width());
        for (int i = 1; i <= half; ++i) {
            // Grows with each step up to half of blurRadius: for 0.005 and n = 8 it runs from
            // 0.000625 to 0.0025.
            const float r = i * blurRadius / n;
            // The first two values are the last two scaled by height over width, 0.5625 for 1920 x
            // 1080. Texture coordinates run from 0 to 1 on both axes, so a horizontal distance
            // needs that factor to cover as many pixels as a vertical one.
            bloomMaterial->SetVector(BloomParams(), {aspect * r / 2, aspect * r, r / 2, r});
            // Undoes one halving for each step, so the last target is w x h again.
            f /= 2;
            Ref<RenderTexture> next = BorrowLike(*source, w / f, h / f);
            Graphics::Blit(cur, next, bloomMaterial, kUpPass);
            RenderTexture::GiveBack(std::exchange(cur, next));
        }
    }
    Graphics::Blit(cur, destination);
}

// Looks the image up on first use and throws without one, where the other two components add it.
RawImage& UIBackgroundBlur::Image() {
    if (!m_image) m_image = GetSceneObject().GetComponent<RawImage>();
    if (!m_image) throw Error("UIBackgroundBlur on \"{}\" has no RawImage", GetSceneObject().Name());
    return *m_image;
}

void UIBackgroundBlur::OnEnable() {
    s_cameras.HookSceneChanges(false);
    MakePicture();
}

// If the shared target is already in use, its picture is shown as it stands, with no new drawing
// and no reference taken. Otherwise the main and UI cameras draw into it, and it is blurred in
// place.
void UIBackgroundBlur::MakePicture() {
    RawImage& image = Image();
    image.SetColor(kInitColor);
    m_UseRender = false;
    const Ref<RenderTexture> target = PostProcessingUtils::GetUITargetIfNullCreate();
    if (!PostProcessingUtils::UITargetUsing()) {
        if (const Ref<Camera> main = s_cameras.MainCamera(); main && enableMainCamera) {
            Log::Info("MainCamera");
            RenderInto(*main, target);
            m_UseRender = true;
        }
        if (const Ref<Camera> ui = s_cameras.UICamera(); ui && enableUICamera) {
            Log::Info("UICamera");
            RenderInto(*ui, target);
            m_UseRender = true;
        }
        // Nothing was drawn: the image stays transparent and no reference is taken.
        if (!m_UseRender) return;
        // m_UseRender is true from here on and stands for this one reference, which OnDisable
        // gives back.
        PostProcessingUtils::AddUITargetRef();
        PostProcessingUI::UIBlur(target, target, interpolation * kRadiusPerInterpolation, iterations,
                                 kDownsample);
    }
    image.SetTexture(target);
    image.SetColor(kWhite);
    image.SetEnabled(true);
}

void UIBackgroundBlur::Update() {
    if (!Input::GetKeyDown(KeyCode::Space)) return;
    PostProcessingUtils::ReleaseUITarget();
    MakePicture();
}

// The reference goes back whatever the image shows now, so that a cleared image cannot keep it for ever.
void UIBackgroundBlur::OnDisable() {
    if (std::exchange(m_UseRender, false)) PostProcessingUtils::ReleaseUITarget();
    if (m_image && m_image->GetTexture()) m_image->SetTexture(nullptr);
}

void UIBackgroundBluFixed::Awake() {
    if (!image) image = RawImageOn(*this);
}

void UIBackgroundBluFixed::OnEnable() {
    s_cameras.HookSceneChanges(true);
    if (enableCharacterCamera || enableUICamera || enableSceneUICamera) MakePicture();
}

// With bUpdate set the picture is drawn anew every frame, otherwise only on enabling.
void UIBackgroundBluFixed::Update() {
    if (bUpdate) MakePicture();
}

// Draws into a new target each time, and the old one stays in m_Target until the new one is ready.
void UIBackgroundBluFixed::MakePicture() {
    // Replaces any stored value, so the radius passed to the blur is 0.1 * 0.05 = 0.005.
    interpolation = 0.1f;
    image->SetColor(kInitColor);
    const Ref<RenderTexture> target = PostProcessingUtils::CreateRenderTarget();
    if (!RenderFour(s_cameras, target, enableSceneUICamera, enableCharacterCamera, enableBattleCamera,
                    enableUICamera)) {
        // No camera drew, so the new target goes back at once; m_Target is untouched, and the
        // image stays transparent.
        PostProcessingUtils::ReleaseRT(target);
        return;
    }
    if (useblur) {
        PostProcessingUI::UIBlur(target, target, interpolation * kRadiusPerInterpolation, iterations,
                                 kDownsample);
    }
    // Only the target that it made goes back: the image may show one that it was given.
    if (m_Target) PostProcessingUtils::ReleaseRT(m_Target);
    m_Target = target;
    image->SetTexture(target);
    image->SetColor(kTinyColor);
}

void UIBackgroundBluFixed::OnDisable() {
    // The exchange clears the field, so disabling twice releases the target once.
    if (m_Target) PostProcessingUtils::ReleaseRT(std::exchange(m_Target, nullptr));
    if (image && image->GetTexture()) image->SetTexture(nullptr);
}

void UISnapShot::Awake() {
    if (!image) image = RawImageOn(*this);
}

void UISnapShot::OnEnable() {
    s_cameras.HookSceneChanges(true);
    if (enableCharacterCamera || enableUICamera || enableSceneUICamera) MakePicture();
}

void UISnapShot::Update() {
    if (bUpdate) MakePicture();
}

// Shows the cameras' picture without a blur. It takes no reference to the shared target, so
// OnDisable has only the image's texture to clear.
void UISnapShot::MakePicture() {
    image->SetColor(kInitColor);
    const Ref<RenderTexture> target = PostProcessingUtils::GetUITargetIfNullCreate();
    if (!RenderFour(s_cameras, target, enableSceneUICamera, enableCharacterCamera, enableBattleCamera,
                    enableUICamera)) {
        // The image keeps its alpha of 0 when no camera drew.
        return;
    }
    image->SetTexture(target);
    image->SetColor(kTinyColor);
}

void UISnapShot::OnDisable() {
    if (image && image->GetTexture()) image->SetTexture(nullptr);
}

void PostProcessingUI::Describe(Class<PostProcessingUI>& type) {
    type.Function("UIBlur", &UIBlur,
                  Names("source", "destination", "blurRadius", "blurIterations", "downsample"))
        .Function("InitResource", &InitResource)
        .Function("ClearLoadData", &ClearLoadData);
}

void UIBackgroundBlur::Describe(Class<UIBackgroundBlur, Behaviour>& type) {
    type.Field("interpolation", &UIBackgroundBlur::interpolation, Stored)
        .Field("iterations", &UIBackgroundBlur::iterations, Stored)
        .Field("enableSceneUICamera", &UIBackgroundBlur::enableSceneUICamera, Stored)
        .Field("enableCharacterCamera", &UIBackgroundBlur::enableCharacterCamera, Stored)
        .Field("enableMainCamera", &UIBackgroundBlur::enableMainCamera, Stored)
        .Field("enableUICamera", &UIBackgroundBlur::enableUICamera, Stored)
        .Variable("UICamera", &UICamera)
        .Variable("MainCamera", &MainCamera);
}

// m_Target is listed without Stored, since MakePicture creates it at run time.
void UIBackgroundBluFixed::Describe(Class<UIBackgroundBluFixed, Behaviour>& type) {
    type.Field("interpolation", &UIBackgroundBluFixed::interpolation, Stored)
        .Field("iterations", &UIBackgroundBluFixed::iterations, Stored)
        .Field("enableSceneUICamera", &UIBackgroundBluFixed::enableSceneUICamera, Stored)
        .Field("enableCharacterCamera", &UIBackgroundBluFixed::enableCharacterCamera, Stored)
        .Field("enableUICamera", &UIBackgroundBluFixed::enableUICamera, Stored)
        .Field("enableBattleCamera", &UIBackgroundBluFixed::enableBattleCamera, Stored)
        .Field("useblur", &UIBackgroundBluFixed::useblur, Stored)
        .Field("bUpdate", &UIBackgroundBluFixed::bUpdate, Stored)
        .Field("image", &UIBackgroundBluFixed::image, Stored)
        .Field("m_Target", &UIBackgroundBluFixed::m_Target);
}

void UISnapShot::Describe(Class<UISnapShot, Behaviour>& type) {
    type.Field("enableSceneUICamera", &UISnapShot::enableSceneUICamera, Stored)
        .Field("enableCharacterCamera", &UISnapShot::enableCharacterCamera, Stored)
        .Field("enableUICamera", &UISnapShot::enableUICamera, Stored)
        .Field("enableBattleCamera", &UISnapShot::enableBattleCamera, Stored)
        .Field("bUpdate", &UISnapShot::bUpdate, Stored)
        .Field("image", &UISnapShot::image, Stored);
}

const Described<PostProcessingUI> kPostProcessingUI("PostProcessingUI");
const Described<UIBackgroundBlur> kUIBackgroundBlur("UIBackgroundBlur");
const Described<UIBackgroundBluFixed> kUIBackgroundBluFixed("UIBackgroundBluFixed");
const Described<UISnapShot> kUISnapShot("UISnapShot");

}  // namespace vorn
