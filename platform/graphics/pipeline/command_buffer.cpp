/*
 * Keeps released command buffers in a shared pool and records requests for temporary render
 * textures. Get takes a buffer out of the pool or makes one, the caller fills it, and Release
 * empties it and puts it back. The Borrow methods draw and allocate nothing themselves: they only
 * append a step to the buffer's commands.
 */
#include "graphics/pipeline/command_buffer.h"

#include "base/immortal.h"
#include "base/types/class.h"
#include "graphics/describe_properties.h"

namespace vorn {
namespace {

struct BufferPool {
    std::vector<Ref<CommandBuffer>> spare;
};

}  // namespace

Ref<CommandBuffer> CommandBuffer::Get(std::string_view name) {
    std::vector<Ref<CommandBuffer>>& spare = Global<BufferPool>().spare;
    // Only a spare of exactly this name is reused, so a name made up anew for each call would add
    // to the pool without end.
    const auto named = std::ranges::find(spare, name, &CommandBuffer::Name);
    if (named == spare.end()) return New<CommandBuffer>(std::string(name));
    // Takes its own reference before the erase, which destroys the one in the pool and invalidates
    // the iterator.
    const Ref<CommandBuffer> buffer = *named;
    spare.erase(named);
    return buffer;
}

void CommandBuffer::Release(const Ref<CommandBuffer>& buffer) {
    if (!buffer) return;
    // Clearing happens here, not in Get, so a spare holds on to no commands while it waits.
    buffer->Clear();
    std::vector<Ref<CommandBuffer>>& spare = Global<BufferPool>().spare;
    // Without this check, releasing a buffer twice would list it twice, and two later calls of Get
    // would share it.
    if (std::ranges::find(spare, buffer) == spare.end()) spare.push_back(buffer);
}

void CommandBuffer::BorrowTemporary(PropertyId name, const RenderTextureDescriptor& descriptor,
                                    FilterMode filter) {
    RenderTextureDescriptor within = descriptor;
    // Sizes found by halving can reach 0: 1 / 2 is 0 in integers, and is recorded as 1.
    within.width = std::max(within.width, 1);
    within.height = std::max(within.height, 1);
    m_commands.emplace_back(BorrowStep{name.Number(), within, filter});
}

void CommandBuffer::BorrowTemporary(PropertyId name, int width, int height, int depthBits, FilterMode filter,
                                    RenderFormat format) {
    // Goes through the other overload, so the lower limit on the size holds here too.
    BorrowTemporary(name, {.width = width, .height = height, .depthBits = depthBits, .format = format},
                    filter);
}

void CommandBuffer::Describe(Class<CommandBuffer, Object>& type) {
    type.Constructor<std::string>(Names("name"))
        .Function("Get", &Get, Names("name"))
        .Function("Release", &Release, Names("buffer"))
        .Method("Clear", &CommandBuffer::Clear)
        .Method("GiveBackTemporary", &CommandBuffer::GiveBackTemporary, Names("name"))
        .Method("SetGlobalFloat", &CommandBuffer::SetGlobalFloat, Names("id", "value"))
        .Method("SetGlobalVector", &CommandBuffer::SetGlobalVector, Names("id", "value"))
        .Method("SetViewProjectionMatrices", &CommandBuffer::SetViewProjectionMatrices,
                Names("view", "projection"))
        .Property("name", &CommandBuffer::Name)
        .Property("count",
                  [](const CommandBuffer& buffer) { return static_cast<int>(buffer.Commands().size()); });
}

const Described<CommandBuffer> kCommandBuffer("Engine.CommandBuffer");

}  // namespace vorn
