// A list of drawing steps that a render pass records and the render context then runs: temporaries by name,
// the target, clears, blits, global values, material values between blits, the view and projection, and draws
// of the visible renderers.
// Buffers come from a pool by name, and go back to it empty; their memory is kept.
#pragma once

#include <variant>

#include "graphics/graphics.h"

namespace vorn {

// A target that a buffer names: the camera's target (-1), a temporary by the number of its name, or a
// texture.
struct TargetName {
    static constexpr int kCameraTarget = -1;

    TargetName() = default;
    TargetName(PropertyId name) : number(name.Number()) {}
    TargetName(const Ref<RenderTexture>& target) : texture(target) {}
    static TargetName OfNumber(int number) {
        TargetName identifier;
        identifier.number = number;
        return identifier;
    }

    bool IsCameraTarget() const { return number == kCameraTarget && !texture; }
    bool operator==(const TargetName&) const = default;

    int number = kCameraTarget;
    Ref<RenderTexture> texture;
};

// A temporary's name as a handle; it starts as the camera's target.
struct TemporaryTarget {
    static TemporaryTarget CameraTarget() { return {}; }

    void Init(std::string_view name) { id = PropertyId(name).Number(); }
    TargetName Target() const { return TargetName::OfNumber(id); }
    bool operator==(const TemporaryTarget&) const = default;

    int id = TargetName::kCameraTarget;
};

// Which of a camera's visible renderers a draw takes, and how it draws them.
struct DrawFilter {
    static constexpr int kEveryQueue = 1 << 20;

    int lowestQueue = 0, highestQueue = kEveryQueue;
    // The renderers whose shader has a pass with this tag, through that pass alone; every one when empty.
    std::string shaderTag;
    // Draws them instead of their own materials, through its first pass.
    Ref<Material> overrideMaterial;
};

class CommandBuffer final : public Object {
public:
    struct BorrowStep {
        int number;
        RenderTextureDescriptor descriptor;
        FilterMode filter;
    };
    struct GiveBackStep {
        int number;
    };
    struct SetTarget {
        TargetName target;
    };
    struct ClearTarget {
        bool depth, color;
        Color background;
    };
    struct BlitStep {
        TargetName source, destination;
        Ref<Material> material;  // none for a plain copy
        int pass;
        Vector2 scale{1, 1}, offset;  // of the source's texture coordinates
    };
    struct DiscardTarget {
        TargetName target;
    };
    struct SetGlobal {
        PropertyId id;
        std::variant<Vector4, TargetName> value;
    };
    struct SetMaterialValue {
        Ref<Material> material;
        PropertyId id;
        Vector4 value;
    };
    struct DrawRenderers {
        DrawFilter filter;
    };
    struct SetViewProjection {
        Matrix4x4 view, projection;
    };
    using Command = std::variant<BorrowStep, GiveBackStep, SetTarget, ClearTarget, BlitStep, DiscardTarget,
                                 SetGlobal, SetMaterialValue, DrawRenderers, SetViewProjection>;

    CommandBuffer() = default;
    explicit CommandBuffer(std::string name) : m_name(std::move(name)) {}

    // One of the pool's, empty. Give it back with Release.
    static Ref<CommandBuffer> Get(std::string_view name);
    static void Release(const Ref<CommandBuffer>& buffer);

    const std::string& Name() const { return m_name; }
    const std::vector<Command>& Commands() const { return m_commands; }
    // Keeps the memory.
    void Clear() { m_commands.clear(); }

    void BorrowTemporary(PropertyId name, const RenderTextureDescriptor& descriptor,
                         FilterMode filter = FilterMode::Bilinear);
    void BorrowTemporary(PropertyId name, int width, int height, int depthBits = 0,
                         FilterMode filter = FilterMode::Bilinear,
                         RenderFormat format = RenderFormat::RGBA32);
    void GiveBackTemporary(PropertyId name) { m_commands.emplace_back(GiveBackStep{name.Number()}); }
    void SetRenderTarget(const TargetName& target) { m_commands.emplace_back(SetTarget{target}); }
    void ClearRenderTarget(bool depth, bool color, Color background) {
        m_commands.emplace_back(ClearTarget{depth, color, background});
    }
    // A plain copy without a material, every pass of it without a pass, else that pass. Sizes may differ.
    void Blit(const TargetName& source, const TargetName& destination,
              const Ref<Material>& material = nullptr, int pass = DrawCall::kAllPasses) {
        m_commands.emplace_back(BlitStep{source, destination, material, pass});
    }
    // A copy of the source's texture coordinates scaled, then moved.
    void Blit(const TargetName& source, const TargetName& destination, Vector2 scale, Vector2 offset) {
        m_commands.emplace_back(BlitStep{source, destination, nullptr, DrawCall::kAllPasses, scale, offset});
    }
    void DiscardContents(const TargetName& target) { m_commands.emplace_back(DiscardTarget{target}); }
    void SetGlobalFloat(PropertyId id, float value) {
        m_commands.emplace_back(SetGlobal{id, Vector4{value}});
    }
    void SetGlobalVector(PropertyId id, Vector4 value) { m_commands.emplace_back(SetGlobal{id, value}); }
    void SetGlobalTexture(PropertyId id, const TargetName& target) {
        m_commands.emplace_back(SetGlobal{id, target});
    }
    // Set when the buffer runs, so each blit can see its own value.
    void SetMaterialFloat(const Ref<Material>& material, PropertyId id, float value) {
        m_commands.emplace_back(SetMaterialValue{material, id, Vector4{value}});
    }
    void DrawVisibleRenderers(const DrawFilter& filter) { m_commands.emplace_back(DrawRenderers{filter}); }
    // How the draws after it see the world, until the camera's pass ends: from the world to the view, and
    // from the view to clip space.
    void SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection) {
        m_commands.emplace_back(SetViewProjection{view, projection});
    }

    static void Describe(Class<CommandBuffer, Object>& type);

private:
    std::string m_name;
    std::vector<Command> m_commands;
};

}  // namespace vorn
