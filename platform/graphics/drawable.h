// How things get into a frame. Each camera, and after them the overlay, asks every shown Drawable for its
// draws, sorts them and draws them.
#pragma once

#include "graphics/graphics.h"

namespace vorn {

class Camera;
struct DrawFilter;

// Opaque queues come first; then lower sorting layers and orders, lower queues, and among the transparent the
// farther, among the opaque the nearer. Draws that tie stay in the order they were added.
struct DrawOrder {
    int sortingLayer = 0;
    int sortingOrder = 0;
    int queue = ShaderSource::kTransparentQueue;
    float distance = 0;
    // Of the scene object that draws: lights and projectors choose by it.
    int layer = 0;
};

// A shader that a camera draws with in place of its renderers' own. With a tag, a renderer draws with the
// first of its passes whose value of the tag, or else the shader's, is the value that the renderer's material
// gives the tag (its own first, then its shader's); a renderer without the tag, or whose value no pass
// shares, is not drawn. Without a tag every renderer draws with all its passes. The values stay the
// material's.
struct Replacement {
    Shader* shader = nullptr;
    std::string tag;

    // The pass for that material: DrawCall::kAllPasses, a pass, or nullopt when it is not drawn.
    std::optional<int> PassFor(const Material& material) const;
};

class DrawQueue;

// What draws over the draws of the others once they are all in a queue, such as a projector.
class Projection {
public:
    Projection(const Projection&) = delete;
    Projection& operator=(const Projection&) = delete;

    // Adds its draws for those already in the queue. It must not run scripts, or show or hide anything.
    virtual void Project(DrawQueue& queue) = 0;

protected:
    Projection() = default;
    ~Projection() { SetProjecting(false); }

    void SetProjecting(bool projecting);

private:
    bool m_projecting = false;
};

class DrawQueue {
public:
    // Null for the overlay, whose world is the screen in pixels.
    const Camera* GetCamera() const { return m_camera; }
    void Add(const DrawOrder& order, const DrawCall& call);

    // Depth and stencil are as the caller left them. A draw that fails is logged. With a replacement, the
    // draws are those it gives.
    void Collect(const Camera* camera, const Replacement* replacement = nullptr);
    // What has been added, in the order it was added.
    std::size_t Count() const { return m_calls.size(); }
    const DrawCall& CallAt(std::size_t index) const { return m_calls[index]; }
    const DrawOrder& OrderAt(std::size_t index) const { return m_orders[index]; }
    // The opaque draws whose layer is in the mask, each with its own shader's pass of that name or tag, in
    // their order; those without one are left out.
    void DrawOpaquePass(const RenderView& view, std::string_view pass, int layerMask) const;
    void Draw(const RenderView& view) const;
    // Only the draws that the filter takes, in the same order.
    void Draw(const RenderView& view, const DrawFilter& filter) const;
    // The opaque draws, then the others.
    void DrawOpaque(const RenderView& view) const;
    void DrawTransparent(const RenderView& view) const;

private:
    struct Place {
        DrawOrder order;
        int index;
    };

    void Replace(const Replacement& replacement);

    const Camera* m_camera = nullptr;
    std::vector<DrawCall> m_calls;
    std::vector<DrawOrder> m_orders;
    std::vector<Place> m_places;
};

class Drawable {
public:
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    // Adds what that camera, or the overlay, sees of it. It must not run scripts, or show or hide anything.
    virtual void Enqueue(DrawQueue& queue) = 0;

protected:
    Drawable() = default;
    ~Drawable() { SetShown(false); }

    // They are asked in the order they were shown.
    void SetShown(bool shown);

private:
    std::uint64_t m_shownAs = 0;
};

}  // namespace vorn
