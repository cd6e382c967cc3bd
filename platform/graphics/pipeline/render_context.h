// Where a camera's command buffers run: it knows the camera's colour target, what it sees and the temporaries
// that its buffers have taken by name. Commands run as they are submitted, in order.
#pragma once

#include "base/immortal.h"
#include "graphics/drawable.h"
#include "graphics/pipeline/command_buffer.h"

namespace vorn {

// Sorts by the key and keeps the order of ties, without the buffer that std::stable_sort takes: the lists of
// a frame are short, and a steady frame allocates nothing.
template <class T, class Key>
void SortKeepingTies(std::vector<T>& items, Key key) {
    for (std::size_t next = 1; next < items.size(); ++next) {
        for (std::size_t at = next; at > 0 && key(items[at]) < key(items[at - 1]); --at) {
            std::swap(items[at], items[at - 1]);
        }
    }
}

// The T of one level of nesting, kept from one use to the next for its memory: a camera may render another
// inside its own frame, and each needs its own.
template <class T>
class Nesting {
public:
    Nesting() : m_item(Open()) {}
    ~Nesting() { --Global<Levels>().open; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    T& operator*() const { return m_item; }
    T* operator->() const { return &m_item; }

private:
    struct Levels {
        std::vector<std::unique_ptr<T>> items;
        std::size_t open = 0;
    };

    static T& Open() {
        Levels& levels = Global<Levels>();
        if (levels.open == levels.items.size()) levels.items.push_back(std::make_unique<T>());
        return *levels.items[levels.open++];
    }

    T& m_item;
};

class RenderContext {
public:
    RenderContext(RenderTexture& cameraTarget, const DrawQueue& visible, const RenderView& view);
    // Gives back every temporary that is still out, which is logged.
    ~RenderContext();

    void ExecuteCommandBuffer(const CommandBuffer& commands);
    // Commands have run by the time they are submitted, so this only marks the end of a pass's work.
    void Submit() {}

    // The texture that the identifier stands for. Throws for a temporary that has not been taken.
    RenderTexture& Resolve(const TargetName& target);
    Ref<RenderTexture> ResolveRef(const TargetName& target);
    RenderTexture& CameraTarget() { return m_cameraTarget; }
    // Draws the visible renderers that the filter takes into the active target.
    void DrawRenderers(const DrawFilter& filter);
    void SetTarget(const TargetName& target) { m_active = target; }
    // The camera's own view and projection again, as each pass starts.
    void ResetView() { m_view = m_cameraView; }
    // Whether a buffer has set that global to a texture during this render.
    bool HasPublished(PropertyId id) const {
        return std::ranges::find(*m_published, id.Number()) != m_published->end();
    }

private:
    void Run(const CommandBuffer::BorrowStep& command);
    void Run(const CommandBuffer::GiveBackStep& command);
    void Run(const CommandBuffer::SetTarget& command) { m_active = command.target; }
    void Run(const CommandBuffer::ClearTarget& command);
    void Run(const CommandBuffer::BlitStep& command);
    void Run(const CommandBuffer::DiscardTarget& command) { Resolve(command.target).DiscardContents(); }
    void Run(const CommandBuffer::SetGlobal& command);
    void Run(const CommandBuffer::SetMaterialValue& command);
    void Run(const CommandBuffer::DrawRenderers& command) { DrawRenderers(command.filter); }
    void Run(const CommandBuffer::SetViewProjection& command);

    RenderTexture& m_cameraTarget;
    const DrawQueue& m_visible;
    RenderView m_view, m_cameraView;
    TargetName m_active;
    Nesting<std::vector<std::pair<int, Ref<RenderTexture>>>> m_temporaries;
    Nesting<std::vector<int>> m_published;
};

}  // namespace vorn
