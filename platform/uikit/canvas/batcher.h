// Merges the graphics of a canvas into one mesh, in the space of the root canvas, and draws that in as few
// calls as it can. It does so again only when the canvas has been invalidated.
#pragma once

#include "graphics/drawable.h"
#include "uikit/canvas/canvas_group.h"

namespace vorn {

class Graphic;
class VertexList;

class Batcher final : Drawable {
public:
    explicit Batcher(Canvas& canvas) : m_canvas(canvas) {}

    using Drawable::SetShown;

    int Count();

private:
    // A mask that keeps its stencil is closed after everything else that the camera draws.
    enum class Role { Plain, OpenMask, OpenHiddenMask, CloseMask, CloseMaskLast };

    // What the graphics of one batch have in common.
    struct Look {
        bool operator==(const Look&) const = default;

        Ref<Material> material;
        Ref<Texture> texture;
        int maskDepth = 0;
        Role role = Role::Plain;
    };

    struct Batch {
        Look look;
        Bounds bounds;
        std::vector<int> indices;
        IndexRange range;
        ShaderProperties overrides;
    };

    // What an object inherits from those above it.
    struct Inherited {
        CanvasGroup::Effect groups;
        int maskDepth = 0;
        std::optional<Rect> clip;
    };

    void Enqueue(DrawQueue& queue) override;
    bool IsSeenBy(const Camera* camera) const;

    void Refresh();
    void AddObject(const SceneObject& object, Inherited inherited);
    void AddGraphic(Graphic& graphic, Inherited inherited, Role role);
    // Appends the graphic's vertices that triangles on the screen use, and gives those triangles' indices,
    // from the first vertex appended.
    std::span<const int> AppendOnScreen(const VertexList& source, const Matrix4x4& toCanvas, Color tint,
                                        std::vector<Vertex>& vertices);
    Matrix4x4 ToCanvas(RectTransform& rect);
    Rect ClipOf(RectTransform& rect, const std::optional<Rect>& outer);
    Batch& BatchFor(const Look& look, const Bounds& bounds);
    static void SetOverrides(Batch& batch);

    Canvas& m_canvas;
    std::uint64_t m_version = 0;
    Matrix4x4 m_worldToCanvas;
    // In the root canvas's space, for an overlay.
    std::optional<Rect> m_screen;
    Ref<Mesh> m_mesh;
    // Those beyond the count are kept for their memory.
    std::vector<Batch> m_batches;
    int m_count = 0;
    // The placed vertices of a graphic that a clip cuts.
    std::vector<Vertex> m_placed;
    // Where each vertex of a graphic went, and the indices of the triangles that stay.
    std::vector<int> m_moved, m_kept;
};

}  // namespace vorn
