// Draws the graphics on and below its object, in the order of the hierarchy.
//
// A root canvas lies over the screen, before a camera, or in the world. A nested one follows its root, and is
// drawn with the canvas above it unless it overrides the sorting. Disabling a canvas hides all below it.
#pragma once

#include "base/delegate.h"
#include "uikit/widget.h"

namespace vorn {

class Batcher;
class Graphic;
struct DrawOrder;

enum class RenderMode { ScreenOverlay, ScreenCamera, World };

class Canvas final : public Widget {
public:
    using RenderCallback = Delegate<void(), "Engine.Canvas.RenderCallback">;

    Canvas();
    ~Canvas() override;

    // The nearest canvas on or above the object, enabled or not.
    static Ref<Canvas> Around(Ref<SceneObject> object);
    // The enabled ones, in the order they were enabled. Good until one is enabled or disabled.
    static std::span<const Ref<Canvas>> All();

    bool IsRoot() const { return !Parent(); }
    Canvas& Root() const;
    // The one that draws this one's graphics: the nearest that is a root or overrides the sorting.
    Canvas& SortingCanvas() const;

    // These are the root's, whichever canvas is asked.
    RenderMode GetRenderMode() const { return Root().m_renderMode; }
    void SetRenderMode(RenderMode mode);
    const Ref<Camera>& WorldCamera() const { return Root().m_worldCamera; }
    void SetWorldCamera(const Ref<Camera>& camera);
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance);
    // Pixels to a canvas unit.
    float ScaleFactor() const { return Root().m_scaleFactor; }
    void SetScaleFactor(float factor);
    // A sprite of this many pixels per unit has one pixel to a canvas unit.
    float ReferencePixelsPerUnit() const { return Root().m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels);
    bool PixelPerfect() const { return Root().m_pixelPerfect; }
    void SetPixelPerfect(bool pixelPerfect);

    // A camera canvas that lacks its camera is an overlay too.
    bool IsOverlay() const;
    // The camera for screen points: none for an overlay, and the main one for a world canvas that names none.
    Ref<Camera> EventCamera() const;
    // In pixels: the screen, or what its camera covers.
    Rect PixelRect() const;

    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrides);
    // Its own; those of SortingCanvas are the ones in force. A higher layer, then a higher order, is on top.
    int SortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(int layer) { m_sortingLayer = layer; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    DrawOrder OrderFor(const Camera* camera) const;
    // Of two canvases on one camera, or two overlays.
    bool IsDrawnBefore(const Canvas& other) const;

    // The enabled graphics of SortingCanvas, bottom first. Those of this very canvas name it in GetCanvas.
    // Good until the next call.
    std::span<const Ref<Graphic>> Graphics();

    // Something that it draws has changed.
    void Invalidate();
    // The draw calls that SortingCanvas takes.
    int BatchCount();

    // Called in every frame, just before the canvas rebuild.
    static RenderCallback& WillRender();
    // Does now what waits for the canvas rebuild.
    static void RebuildCanvases();
    // Puts each root canvas that a camera draws before that camera as it stands now, as the rebuild does, so
    // that one that moved while it drew, as a shaken camera does, is hit where it was drawn.
    static void FollowCameras();

    static void Describe(Class<Canvas, Widget>& type);

    // Kept for content that sets it: every vertex channel reaches the shaders.
    int shaderChannels = 0;

private:
    friend class Batcher;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { AnnounceChange(); }
    void OnParentChanged() override { AnnounceChange(); }

    Ref<Canvas> Parent() const;
    bool IsVisible() const;
    // Whether the canvas that draws an object's parent goes on into the object.
    static bool Reaches(const SceneObject& object);
    void AnnounceChange();
    void FitToScreen();
    void FollowCamera();
    void SnapGraphics();
    void CollectGraphics(const SceneObject& object);

    RenderMode m_renderMode = RenderMode::ScreenOverlay;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100;
    float m_scaleFactor = 1;
    float m_referencePixelsPerUnit = 100;
    bool m_pixelPerfect = false;
    bool m_overrideSorting = false;
    int m_sortingLayer = 0;
    int m_sortingOrder = 0;

    // Each invalidation is a new version, and what is derived from the hierarchy knows which it was made
    // from.
    std::uint64_t m_version = 1;
    std::uint64_t m_graphicsVersion = 0;
    std::uint64_t m_snappedVersion = 0;
    std::vector<Ref<Graphic>> m_graphics;
    std::unique_ptr<Batcher> m_batcher;
};

}  // namespace vorn
