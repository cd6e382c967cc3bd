/*
 * Keeps every enabled canvas fitted to its screen or camera, and tells which canvas draws which
 * graphics and in what order. A change raises version numbers, and the graphics list and the
 * snapping to whole pixels are made again only when their recorded version differs. Each frame the
 * willRender callback runs first, then the root canvases are scaled and fitted, the waiting
 * rebuilds run, and pixel-perfect canvases are snapped last. Canvases find each other by climbing
 * the hierarchy, so no links between them are stored.
 */
#include "uikit/canvas/canvas.h"

#include "base/immortal.h"
#include "base/types/class.h"
#include "graphics/camera.h"
#include "host/screen.h"
#include "scene/frame_loop.h"
#include "uikit/canvas/batcher.h"
#include "uikit/canvas/canvas_scaler.h"
#include "uikit/drawing/graphic.h"
#include "uikit/rebuilds.h"

namespace vorn {
namespace {

// The lower limit keeps the scale factor above zero, because FitToScreen divides by it: a factor
// of 0 becomes 0.001.
constexpr float kLeastScale = 0.001f, kMostScale = 1000;

struct Canvases {
    std::vector<Ref<Canvas>> enabled;
    Canvas::RenderCallback willRender;
};

// Passes over the object's first component and over empty or dying ones. A disabled canvas is
// still returned, so callers that care must test for that themselves.
Canvas* CanvasOn(const SceneObject& object) {
    for (const Ref<Component>& component : object.Components().subspan(1)) {
        const bool isCanvas = component && component->GetType() == TypeOf<Canvas>();
        if (isCanvas && !component->IsBeingDestroyed()) return static_cast<Canvas*>(component.Get());
    }
    return nullptr;
}

// By index, because the work may run hooks that enable and disable canvases.
void ForEachCanvas(auto work) {
    for (std::size_t index = 0; index < Canvas::All().size(); ++index) {
        Guarded([&] { work(*Canvas::All()[index]); });
    }
}

// The callback goes first so that what its handlers change is still picked up by this frame's
// rebuild.
void PrepareFrame() {
    Canvas::WillRender().InvokeGuarded();
    Canvas::RebuildCanvases();
}

// The comma expression does the hooking while statics are initialised; the value true only gives
// the constant something to hold.
const bool kHooked = (FrameLoop::At(Slot::CanvasPlaces) += &Canvas::FollowCameras,
                      FrameLoop::At(Slot::Canvases) += &PrepareFrame, true);
// A camera rendered on its own, outside the frame, draws the canvases as they stand.
const bool kBroughtUpToDate = (Camera::s_bringUpToDate = &Canvas::RebuildCanvases, true);

}  // namespace

Canvas::Canvas() : m_batcher(std::make_unique<Batcher>(*this)) {}

// Defined here because the header only declares Batcher, and unique_ptr needs the whole type to
// delete it.
Canvas::~Canvas() = default;

Ref<Canvas> Canvas::Around(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        if (Canvas* canvas = CanvasOn(*object)) return canvas;
    }
    return nullptr;
}

std::span<const Ref<Canvas>> Canvas::All() {
    return Global<Canvases>().enabled;
}

// A disabled canvas above still counts as a parent, so disabling a root does not turn the canvases
// below it into roots.
Canvas& Canvas::Root() const {
    const Ref<Canvas> parent = Parent();
    return parent ? parent->Root() : const_cast<Canvas&>(*this);
}

Canvas& Canvas::SortingCanvas() const {
    const Ref<Canvas> parent = m_overrideSorting ? nullptr : Parent();
    return parent ? parent->SortingCanvas() : const_cast<Canvas&>(*this);
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (Assign(m_renderMode, mode)) AnnounceChange();
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
    if (Assign(m_worldCamera, camera)) AnnounceChange();
}

// The distance affects only where a root stands and how it is scaled, so a new fit is enough and
// no version is raised.
void Canvas::SetPlaneDistance(float distance) {
    if (Assign(m_planeDistance, distance)) FitToScreen();
}

void Canvas::SetScaleFactor(float factor) {
    if (Assign(m_scaleFactor, Clamp(factor, kLeastScale, kMostScale))) AnnounceChange();
}

void Canvas::SetReferencePixelsPerUnit(float pixels) {
    if (Assign(m_referencePixelsPerUnit, Clamp(pixels, kLeastScale, kInfinity))) AnnounceChange();
}

void Canvas::SetPixelPerfect(bool pixelPerfect) {
    if (Assign(m_pixelPerfect, pixelPerfect)) AnnounceChange();
}

bool Canvas::IsOverlay() const {
    const Canvas& root = Root();
    return root.m_renderMode != RenderMode::World &&
           !(root.m_renderMode == RenderMode::ScreenCamera && root.m_worldCamera);
}

Ref<Camera> Canvas::EventCamera() const {
    if (IsOverlay()) return nullptr;
    return WorldCamera() ? WorldCamera() : Camera::Main();
}

Rect Canvas::PixelRect() const {
    return !IsOverlay() && WorldCamera() ? WorldCamera()->PixelRect() : Rect::Between({}, Screen::Size());
}

void Canvas::SetOverrideSorting(bool overrides) {
    if (Assign(m_overrideSorting, overrides)) AnnounceChange();
}

// Layer and distance come from the root, the sorting values from the sorting canvas. The distance
// is measured along the camera's forward axis: with the camera at the origin looking along z, a
// root at (3, 0, 10) is at 10.
DrawOrder Canvas::OrderFor(const Camera* camera) const {
    const Canvas& sorting = SortingCanvas();
    DrawOrder order{.sortingLayer = sorting.m_sortingLayer,
                    .sortingOrder = sorting.m_sortingOrder,
                    .layer = Root().GetSceneObject().Layer()};
    if (camera) {
        const Transform& eye = camera->GetTransform();
        order.distance = Dot(Root().GetTransform().Position() - eye.Position(), eye.Forward());
    }
    return order;
}

// The distance is negated so that the farther canvas comes first: 10 and 5 compare as -10 and -5.
// On a tie, the sorting canvas enabled earlier comes first, and one that is not enabled gets the
// end of the list. Two canvases with the same sorting canvas are equal, so neither is before the
// other.
bool Canvas::IsDrawnBefore(const Canvas& other) const {
    const auto key = [](const Canvas& canvas) {
        const DrawOrder order = canvas.OrderFor(canvas.EventCamera().Get());
        const auto place = std::find(All().begin(), All().end(), &canvas.SortingCanvas());
        return std::tuple(order.sortingLayer, order.sortingOrder, -order.distance, place);
    };
    return key(*this) < key(other);
}

// The list belongs to the sorting canvas and is shared by the canvases it draws. Its version
// starts at 0 and the canvas's at 1, so the first call collects. A hidden canvas gets an empty
// list.
std::span<const Ref<Graphic>> Canvas::Graphics() {
    Canvas& sorting = SortingCanvas();
    if (Assign(sorting.m_graphicsVersion, sorting.m_version)) {
        sorting.m_graphics.clear();
        if (sorting.IsVisible()) sorting.CollectGraphics(sorting.GetSceneObject());
    }
    return sorting.m_graphics;
}

void Canvas::Invalidate() {
    ++SortingCanvas().m_version;
}

int Canvas::BatchCount() {
    return SortingCanvas().m_batcher->Count();
}

Canvas::RenderCallback& Canvas::WillRender() {
    return Global<Canvases>().willRender;
}

// Fitting comes before the rebuilds so that they see the final size of the root, and the scaler
// before the fit because the fit uses the scale factor. Snapping needs the rebuilt result, so it
// has a pass of its own.
void Canvas::RebuildCanvases() {
    ForEachCanvas([](Canvas& canvas) {
        if (!canvas.IsRoot()) return;
        if (const auto* scaler = FindEnabled<CanvasScaler>(canvas.GetSceneObject())) scaler->Apply(canvas);
        canvas.FitToScreen();
    });
    Rebuilds::Run();
    ForEachCanvas([](Canvas& canvas) { canvas.SnapGraphics(); });
}

void Canvas::FollowCameras() {
    ForEachCanvas([](Canvas& canvas) { canvas.FollowCamera(); });
}

void Canvas::OnEnable() {
    Global<Canvases>().enabled.emplace_back(this);
    m_batcher->SetShown(true);
    AnnounceChange();
}

void Canvas::OnDisable() {
    std::erase(Global<Canvases>().enabled, this);
    m_batcher->SetShown(false);
    AnnounceChange();
}

Ref<Canvas> Canvas::Parent() const {
    return Around(GetSceneObject().Parent());
}

bool Canvas::IsVisible() const {
    const Ref<Canvas> parent = Parent();
    return IsActiveAndEnabled() && (!parent || parent->IsVisible());
}

// A disabled nested canvas hides its whole branch, and one that overrides the sorting collects its
// branch itself.
bool Canvas::Reaches(const SceneObject& object) {
    const Canvas* nested = CanvasOn(object);
    return object.ActiveInHierarchy() &&
           (!nested || (nested->IsActiveAndEnabled() && !nested->m_overrideSorting));
}

// The canvas raises its own version first because it may be missing from the list, as after
// OnDisable. All others follow, since the change may have moved graphics from one sorting canvas
// to another. Being raised twice does no harm: versions are only compared for equality.
void Canvas::AnnounceChange() {
    ++m_version;
    if (!GetSceneObject().ActiveInHierarchy()) return;
    for (const Ref<Canvas>& canvas : All()) ++canvas->m_version;
    FitToScreen();
    Broadcast(&Widget::OnCanvasChanged);
}

void Canvas::FitToScreen() {
    if (!IsActiveAndEnabled() || !IsRoot() || m_renderMode == RenderMode::World) return;
    // At least one pixel each way, because the height is a divisor below.
    const Vector2 pixels = Max(PixelRect().Size(), {1, 1});
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors({}, {});
    rect.SetPivot({0.5f, 0.5f});
    // With both anchors at one point the size delta is the size itself. A 1920 by 1080 screen at
    // factor 2 gives 960 by 540 units, centred on pixel (960, 540).
    rect.SetSizeDelta(pixels / m_scaleFactor);

    float scale = m_scaleFactor;
    if (IsOverlay()) {
        rect.SetPosition(ToVector3(pixels / 2));
        rect.SetRotation({});
    } else {
        // Makes the canvas fill the camera's height at the plane. With a half height of 50, 1080
        // pixels and factor 2, the scale is 2 * 50 * 2 / 1080, about 0.185, and 540 units then
        // span 100.
        scale *= m_worldCamera->HalfHeightAt(m_planeDistance) * 2 / pixels.y;
        FollowCamera();
    }
    const Ref<Transform> parent = rect.Parent();
    // Divides out the parent's scale so that the world scale comes to the wanted one: 2 below a
    // parent of 4 becomes 0.5. An axis that the parent flattens to 0 keeps the wanted value.
    rect.SetLocalScale(
        Combine(Uniform<Vector3>(scale), parent ? parent->WorldScale() : Uniform<Vector3>(1),
                [](float wanted, float above) { return above == 0 ? wanted : wanted / above; }));
}

void Canvas::FollowCamera() {
    // Past these tests the root has a camera, since a camera canvas without one counts as an
    // overlay.
    if (!IsActiveAndEnabled() || !IsRoot() || m_renderMode == RenderMode::World || IsOverlay()) return;
    const Transform& eye = m_worldCamera->GetTransform();
    RectTransform& rect = GetRectTransform();
    rect.SetPosition(eye.Position() + eye.Forward() * m_planeDistance);
    rect.SetRotation(eye.Rotation());
}

// What has moved by a fraction of a pixel needs new vertices to be on whole pixels again.
void Canvas::SnapGraphics() {
    if (m_snappedVersion == m_version || !PixelPerfect() || &SortingCanvas() != this) return;
    m_snappedVersion = m_version;
    const std::span<const Ref<Graphic>> graphics = Graphics();
    // Walks a copy, because the list may be collected anew while vertices are being marked.
    for (const Ref<Graphic>& graphic : std::vector(graphics.begin(), graphics.end())) {
        if (graphic) graphic->SetVerticesDirty();
    }
    Rebuilds::Run();
    // The rebuild just run can raise the version itself. Taking it again here keeps the snapping
    // from setting itself off in the next frame.
    m_snappedVersion = m_version;
}

// An object's own graphics go before its children's, which gives the bottom-first order. The
// starting object is not put to Reaches, which would refuse a canvas that overrides the sorting.
void Canvas::CollectGraphics(const SceneObject& object) {
    ForEachEnabled<Graphic>(object, [&](Graphic& graphic) { m_graphics.emplace_back(graphic); });
    for (const Ref<SceneObject>& child : object.Children().Items()) {
        if (Reaches(*child)) CollectGraphics(*child);
    }
}

void Canvas::Describe(Class<Canvas, Widget>& type) {
    type.Property("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode, Stored)
        .Property("worldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera, Stored)
        .Property("planeDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance, Stored)
        .Property("scaleFactor", &Canvas::ScaleFactor, &Canvas::SetScaleFactor, Stored)
        .Property("referencePixelsPerUnit", &Canvas::ReferencePixelsPerUnit,
                  &Canvas::SetReferencePixelsPerUnit, Stored)
        .Property("pixelPerfect", &Canvas::PixelPerfect, &Canvas::SetPixelPerfect, Stored)
        .Property("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting, Stored)
        .Property("sortingLayer", &Canvas::SortingLayer, &Canvas::SetSortingLayer, Stored)
        .Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder, Stored)
        .Field("shaderChannels", &Canvas::shaderChannels, Stored)
        .Property("isRootCanvas", &Canvas::IsRoot)
        .Property("rootCanvas", &Canvas::Root)
        .Property("pixelRect", &Canvas::PixelRect)
        .Property("batchCount", &Canvas::BatchCount)
        .StaticEvent("willRender", &WillRender())
        .Function("RebuildCanvases", &Canvas::RebuildCanvases);
}

const Described<Canvas> kCanvas("Engine.Canvas");
const DescribedEnum<RenderMode> kRenderMode("Engine.RenderMode",
                                            {{"ScreenOverlay", RenderMode::ScreenOverlay},
                                             {"ScreenCamera", RenderMode::ScreenCamera},
                                             {"World", RenderMode::World}});

}  // namespace vorn
