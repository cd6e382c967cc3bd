/*
 * Runs recorded commands at once and in order, each by the `Run` overload of its type. The
 * commands share the active target, the view that draws use, and the temporaries by the number of
 * their name. Names become textures only when a command needs them, so a temporary must be
 * borrowed before a step that clears, blits, draws to or publishes it.
 */
#include "graphics/pipeline/render_context.h"

#include "base/error.h"
#include "base/immortal.h"
#include "base/log.h"

namespace vorn {

namespace {

using Temporaries = std::vector<std::pair<int, Ref<RenderTexture>>>;

}  // namespace

RenderContext::RenderContext(RenderTexture& cameraTarget, const DrawQueue& visible, const RenderView& view)
    : m_cameraTarget(cameraTarget), m_visible(visible), m_view(view), m_cameraView(view) {
    // The list is reused from an earlier render at this nesting level, so without this
    // `HasPublished` would answer for that render's textures.
    m_published->clear();
}

RenderContext::~RenderContext() {
    for (const auto& [number, texture] : *m_temporaries) {
        Log::Warning("the temporary target \"{}\" was not released by the end of the camera",
                     PropertyId(number).Name());
        RenderTexture::GiveBack(texture);
    }
    // The vector outlives this context, and the next one at this nesting level must find it empty.
    m_temporaries->clear();
}

void RenderContext::ExecuteCommandBuffer(const CommandBuffer& commands) {
    for (const CommandBuffer::Command& command : commands.Commands()) {
        std::visit([this](const auto& step) { Run(step); }, command);
    }
}

RenderTexture& RenderContext::Resolve(const TargetName& target) {
    // The texture comes first because a name made from one keeps the camera target's number, -1.
    if (target.texture) return *target.texture;
    if (target.IsCameraTarget()) return m_cameraTarget;
    for (const auto& [number, texture] : *m_temporaries) {
        if (number == target.number) return *texture;
    }
    throw Error("no temporary target \"{}\" has been taken", PropertyId(target.number).Name());
}

Ref<RenderTexture> RenderContext::ResolveRef(const TargetName& target) {
    return &Resolve(target);
}

void RenderContext::DrawRenderers(const DrawFilter& filter) {
    RenderView view = m_view;
    view.target = &Resolve(m_active);
    // The camera's viewport fits only its own target; another target is drawn over its full size,
    // so a 512 by 256 temporary gets a viewport of 512 by 256.
    if (view.target != &m_cameraTarget) view.viewport = Rect::Between({}, view.target->Size());
    m_visible.Draw(view, filter);
}

void RenderContext::Run(const CommandBuffer::BorrowStep& command) {
    const auto taken = std::ranges::find(*m_temporaries, command.number, &Temporaries::value_type::first);
    if (taken != m_temporaries->end()) {
        // Borrowing a name again with an equal descriptor keeps the texture. A different
        // descriptor replaces it, so a name never has two entries and `Resolve` can stop at the
        // first match.
        if (taken->second->Descriptor() == command.descriptor) return;
        RenderTexture::GiveBack(taken->second);
        m_temporaries->erase(taken);
    }
    const Ref<RenderTexture> texture = RenderTexture::Borrow(command.descriptor);
    texture->SetFilter(command.filter);
    m_temporaries->emplace_back(command.number, texture);
}

void RenderContext::Run(const CommandBuffer::GiveBackStep& command) {
    const auto taken = std::ranges::find(*m_temporaries, command.number, &Temporaries::value_type::first);
    // Giving back a name that is not out does nothing, so a cleanup may run after its temporary
    // has already gone.
    if (taken == m_temporaries->end()) return;
    RenderTexture::GiveBack(taken->second);
    m_temporaries->erase(taken);
}

void RenderContext::Run(const CommandBuffer::ClearTarget& command) {
    if (!command.depth && !command.color) return;
    RenderTexture& target = Resolve(m_active);
    const PixelArea whole{0, 0, target.Width(), target.Height()};
    target.Clear(whole, command.color ? std::optional(command.background) : std::nullopt);
}

void RenderContext::Run(const CommandBuffer::BlitStep& command) {
    const Ref<RenderTexture> source = ResolveRef(command.source);
    const Ref<RenderTexture> destination = ResolveRef(command.destination);
    // Compares the resolved textures, not the names, so it also catches the camera's target named
    // once as such and once by its texture.
    if (source == destination) {
        const int number = command.source.number;
        throw Error("the target \"{}\" cannot be blitted onto itself",
                    number == TargetName::kCameraTarget ? source->Name() : PropertyId(number).Name());
    }
    // Offset first, then scale: the defaults give {0, 0, 1, 1}, the whole source, while a scale of
    // (1, -1) with an offset of (0, 1) turns it upside down.
    Graphics::BlitArea(source, {command.offset.x, command.offset.y, command.scale.x, command.scale.y},
                       *destination, Rect::Between({}, destination->Size()), command.material, command.pass);
    RenderTexture::SetActive(destination);
}

void RenderContext::Run(const CommandBuffer::SetGlobal& command) {
    if (const auto* vector = std::get_if<Vector4>(&command.value)) {
        Shader::Globals().SetVector(command.id, *vector);
    } else {
        // The name is resolved now, so borrowing it anew later does not change what the global
        // holds.
        Shader::Globals().SetTexture(command.id, ResolveRef(std::get<TargetName>(command.value)));
        if (!HasPublished(command.id)) m_published->push_back(command.id.Number());
    }
}

void RenderContext::Run(const CommandBuffer::SetViewProjection& command) {
    // `m_cameraView` stays untouched, which lets `ResetView` bring the camera's own matrices back.
    m_view.worldToView = command.view;
    m_view.projection = command.projection;
}

void RenderContext::Run(const CommandBuffer::SetMaterialValue& command) {
    if (command.material) command.material->SetVector(command.id, command.value);
}

}  // namespace vorn
