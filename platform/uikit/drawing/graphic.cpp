/*
 * Marks what has changed in a graphic, rebuilds its mesh and material when asked, tests pointer
 * hits and fades its tint. The dirty setters set flags and request a Geometry rebuild; Rebuild
 * clears the flags and hands the results to the canvas renderer. Enabling, a new parent or a
 * changed canvas all go through JoinCanvas, which marks everything again. Fades run as a routine
 * on the renderer's tint and share m_fadeTarget with the methods that start and stop them.
 */
#include "uikit/drawing/graphic.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "graphics/camera.h"
#include "uikit/canvas/canvas.h"
#include "uikit/canvas/canvas_group.h"
#include "uikit/drawing/masks.h"
#include "uikit/drawing/mesh_effect.h"
#include "uikit/layout/layout.h"

namespace vorn {
namespace {

struct SharedMaterial {
    Ref<Material> material;
};

// Asks the filters on the object, then those on each parent, until one refuses. The climb ends at
// the root or at an enabled canvas that overrides sorting, whose own filters are still asked. A
// graphic that is not maskable passes over filters that are masks.
bool FiltersAccept(const SceneObject& object, Vector2 screenPoint, const Ref<Camera>& camera, bool maskable) {
    bool accepted = true;
    ForEachEnabled<RaycastFilter>(object, [&](RaycastFilter& filter) {
        if (accepted && (maskable || !dynamic_cast<MaskBase*>(&filter))) {
            accepted = filter.AcceptsHit(screenPoint, camera);
        }
    });
    if (!accepted) return false;
    const Canvas* canvas = FindEnabled<Canvas>(object);
    const Ref<SceneObject> above = canvas && canvas->OverrideSorting() ? nullptr : object.Parent();
    return !above || FiltersAccept(*above, screenPoint, camera, maskable);
}

}  // namespace

const Ref<Material>& Graphic::DefaultMaterial() {
    Ref<Material>& material = Global<SharedMaterial>().material;
    // Made at the first use, and again if the material or its shader is gone.
    if (!material || !material->GetShader()) material = New<Material>(Shader::Require("UI/Default"));
    return material;
}

void Graphic::SetMaterial(const Ref<Material>& material) {
    if (Assign(m_material, material)) SetMaterialDirty();
}

Ref<Texture> Graphic::MainTexture() const {
    return nullptr;
}

void Graphic::SetMaskable(bool maskable) {
    // Neither mesh nor material depends on this, so no part is marked dirty.
    if (Assign(m_maskable, maskable)) m_renderer->InvalidateCanvas();
}

Ref<Canvas> Graphic::GetCanvas() const {
    return Canvas::Around(GetSceneObject());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetMaterialDirty();
    SetVerticesDirty();
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) Layout::MarkForRebuild(GetRectTransform());
}

void Graphic::SetVerticesDirty() {
    // Nothing is lost by returning here, because OnEnable marks everything through JoinCanvas.
    if (!IsActiveAndEnabled()) return;
    m_verticesDirty = true;
    RequestRebuild(RebuildStep::Geometry);
    verticesDirtied();
}

void Graphic::SetMaterialDirty() {
    m_materialDirty = true;
    RequestRebuild(RebuildStep::Geometry);
}

bool Graphic::HitTest(Vector2 screenPoint, const Ref<Camera>& camera) const {
    // FiltersAccept climbs the parents, so it comes last, once the other tests have passed.
    return raycastTarget && IsActiveAndEnabled() &&
           GetRectTransform().ContainsScreenPoint(screenPoint, camera) &&
           CanvasGroup::EffectOn(GetSceneObject()).blocksRaycasts &&
           FiltersAccept(GetSceneObject(), screenPoint, camera, m_maskable);
}

// Goes to screen space, rounds to the nearest whole pixel (10.4 to 10, 10.5 to 11) and comes back.
// The point stays as it was on a world canvas, or if there is no way back from the screen.
Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas || !canvas->PixelPerfect() || canvas->GetRenderMode() == RenderMode::World) return point;
    const RectTransform& rect = GetRectTransform();
    const Ref<Camera> camera = canvas->EventCamera();
    const Vector2 pixel = RectTransform::WorldToScreenPoint(rect.TransformPoint(ToVector3(point)), camera);
    return rect.LocalPointFromScreen({std::floor(pixel.x + 0.5f), std::floor(pixel.y + 0.5f)}, camera)
        .value_or(point);
}

Rect Graphic::PixelAdjustedRect() const {
    const Rect& rect = GetRectTransform().GetRect();
    const Vector2 min = PixelAdjustPoint(rect.Min()), max = PixelAdjustPoint(rect.Max());
    // If neither corner moved, the rectangle is returned as it is, with no rounding from
    // rebuilding it out of its corners.
    return min == rect.Min() && max == rect.Max() ? rect : Rect::Between(min, max);
}

void Graphic::CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha) {
    // Must come first, as it clears m_fadeTarget, which is set again below. The tint stays where
    // the old fade had brought it, and the new one starts from there.
    StopFade();
    if (!useAlpha) target.a = m_renderer->Alpha();
    // Without a positive duration, or while inactive, the tint is set at once and no routine
    // starts.
    if (!(seconds > 0) || !IsActiveAndEnabled()) return m_renderer->SetColor(target);
    m_fadeTarget = target;
    m_fade = StartRoutine(Fade(seconds, ignoreTimeScale));
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    // Takes the red, green and blue of the present tint as the target, so a colour fade in
    // progress stops where it stands.
    CrossFadeColor(m_renderer->GetColor().WithAlpha(alpha), seconds, ignoreTimeScale, true);
}

void Graphic::Rebuild(RebuildStep step) {
    if (step != RebuildStep::Geometry) return;
    // Each flag is cleared before its update runs, so a mark made during the update is not lost.
    if (std::exchange(m_materialDirty, false)) UpdateMaterial();
    if (std::exchange(m_verticesDirty, false)) UpdateGeometry();
}

void Graphic::OnRectChanged() {
    SetVerticesDirty();
}

void Graphic::OnCanvasChanged() {
    JoinCanvas();
}

void Graphic::PopulateMesh(VertexList& mesh) {
    mesh.AddQuad(PixelAdjustedRect(), Color32::From(m_color), {0, 0, 1, 1});
}

void Graphic::UpdateGeometry() {
    VertexList& mesh = m_renderer->EditMesh();
    // Cleared before the size check, so a rectangle of negative size draws nothing instead of its
    // old mesh.
    mesh.Clear();
    const Rect& rect = GetRectTransform().GetRect();
    if (rect.width < 0 || rect.height < 0) return;
    PopulateMesh(mesh);
    const SceneObject& object = GetSceneObject();
    // Effects run in the order of the components, each on the mesh the one before it left. A
    // disabled effect takes part only if it says that it acts while disabled.
    for (std::size_t index = 1; index < object.Components().size(); ++index) {
        Component* component = object.Components()[index].Get();
        auto* effect = dynamic_cast<MeshEffect*>(component);
        if (effect && (IsEnabled(*component) || effect->ActsWhileDisabled())) effect->ModifyMesh(mesh);
    }
}

void Graphic::UpdateMaterial() {
    // Fetched in a statement of its own so that MainTexture runs before GetMaterial; C++ leaves
    // the order of arguments open.
    const Ref<Texture> texture = MainTexture();
    m_renderer->SetMaterial(GetMaterial(), texture);
}

void Graphic::OnEnable() {
    JoinCanvas();
}

void Graphic::OnDisable() {
    // A fade that is cut short must not leave its tint half way.
    if (m_fadeTarget) m_renderer->SetColor(*m_fadeTarget);
    // Only after the tint has been set, since this clears the target.
    StopFade();
    m_renderer->SetCanvas(nullptr);
    // Called directly because SetLayoutDirty does nothing for a graphic that is not active and
    // enabled.
    Layout::MarkForRebuild(GetRectTransform());
}

void Graphic::OnParentChanged() {
    // One that is inactive joins its canvas in OnEnable.
    if (IsActiveAndEnabled()) JoinCanvas();
}

void Graphic::SetOwnSize(Vector2 size) {
    RectTransform& rect = GetRectTransform();
    // With the anchors in one point the parent's size no longer counts, and the size delta alone
    // gives the size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
    SetAllDirty();
}

// Needs m_fadeTarget to be set for as long as it runs.
Routine Graphic::Fade(float seconds, bool ignoreTimeScale) {
    const Color start = m_renderer->GetColor();
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        m_renderer->SetColor(Lerp(start, *m_fadeTarget, elapsed / seconds));
    }
    // Lands exactly on the target, as the last step can overshoot: 0.1 seconds in frames of 0.04
    // ends at 0.12 / 0.1 = 1.2. Emptying the target tells OnDisable that no fade is left to
    // finish.
    m_renderer->SetColor(*std::exchange(m_fadeTarget, std::nullopt));
}

void Graphic::StopFade() {
    // The routine stays in m_fade after it has run out, so Stop may be called on a finished one.
    if (m_fade) std::exchange(m_fade, nullptr)->Stop();
    m_fadeTarget.reset();
}

void Graphic::JoinCanvas() {
    // The canvas is set before the marking, so the rebuild that follows is for the new one.
    m_renderer->SetCanvas(GetCanvas());
    SetAllDirty();
}

// The defaults belong to the last parameters: CrossFadeColor with just a target and seconds
// follows scaled time and fades alpha too.
void Graphic::Describe(Class<Graphic, Widget>& type) {
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor, Stored)
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial, Stored)
        .Field("raycastTarget", &Graphic::raycastTarget, Stored)
        .Property("maskable", &Graphic::Maskable, &Graphic::SetMaskable, Stored)
        .Property("mainTexture", &Graphic::MainTexture)
        .Property("canvas", &Graphic::GetCanvas)
        .Property("canvasRenderer", &Graphic::GetCanvasRenderer)
        .Variable("defaultMaterial", &Graphic::DefaultMaterial)
        .Method("SetAllDirty", &Graphic::SetAllDirty)
        .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
        .Method("SetNativeSize", &Graphic::SetNativeSize)
        .Method("HitTest", &Graphic::HitTest, Names("screenPoint", "camera"), Defaults(nullptr))
        .Method("CrossFadeColor", &Graphic::CrossFadeColor,
                Names("target", "seconds", "ignoreTimeScale", "useAlpha"), Defaults(false, true))
        .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha, Names("alpha", "seconds", "ignoreTimeScale"),
                Defaults(false));
}

const Described<Graphic> kGraphic("Engine.UI.Graphic");

}  // namespace vorn
