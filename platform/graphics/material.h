// A shader with values for its properties.
#pragma once

#include "graphics/shader.h"

namespace vorn {

class Material final : public Asset, public ShaderProperties {
public:
    // Without a shader it draws nothing.
    Material() = default;
    explicit Material(Shader& shader);

    // Under the same name.
    Ref<Material> Copy() const;

    const Ref<Shader>& GetShader() const { return m_shader; }
    void SetShader(const Ref<Shader>& shader) { m_shader = shader; }
    int PassCount() const { return m_shader ? m_shader->PassCount() : 0; }
    // -1 when no pass has that name.
    int FindPass(std::string_view name) const;

    // The shader's, until it is set to 0 or more.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { m_queue = queue; }

    // The material's own value of a tag comes before its shader's; an empty value takes its own back.
    void SetOverrideTag(std::string_view tag, std::string_view value);
    // The fallback when neither has the tag.
    std::string GetTag(std::string_view tag, std::string_view fallback = {}) const;

    static void Describe(Class<Material, Asset>& type);

private:
    const Setting* FindDefault(PropertyId id) const override;

    Ref<Shader> m_shader;
    int m_queue = -1;
    ShaderSource::Tags m_tags;
};

}  // namespace vorn
