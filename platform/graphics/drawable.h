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
};

class DrawQueue {
public:
    // Null for the overlay, whose world is the screen in pixels.
    const Camera* GetCamera() const { return m_camera; }
    void Add(const DrawOrder& order, const DrawCall& call);

    // Depth and stencil are as the caller left them. A draw that fails is logged.
    void Collect(const Camera* camera);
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

    const Camera* m_camera = nullptr;
    std::vector<DrawCall> m_calls;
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
