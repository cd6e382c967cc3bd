// GLSL ES 3.00 in numbered passes. A pass is compiled when it is first drawn, once for each set of keywords.
#pragma once

#include <map>
#include <memory>

#include "graphics/shader_program.h"
#include "graphics/shader_source.h"

namespace vorn {

class Shader final : public Asset {
public:
    // Takes its name from the text. Throws when the directives are wrong; the GLSL is not looked at yet.
    explicit Shader(std::string_view text);

    // A loaded shader of that name, else the shipped resource "Shaders/<name>", else none.
    static Ref<Shader> Find(std::string_view name);
    // Likewise, for one that must be there.
    static Shader& Require(std::string_view name);
    // What every draw sees, behind its material.
    static PropertyBlock& Globals();
    // Compiles each pass of every loaded shader, without keywords and with each one.
    static void WarmUpAll();

    const ShaderSource& Source() const { return m_source; }
    int PassCount() const { return static_cast<int>(m_source.passes.size()); }
    // The names of the textures that its passes sample, in the order they are first declared.
    const std::vector<std::string>& TextureProperties() const;

    // Bit n of the mask is the source's nth keyword. Null when it does not compile, which is logged once.
    const ShaderProgram* Program(int pass, std::uint64_t keywords);

    static void Describe(Class<Shader, Asset>& type);

private:
    ShaderSource m_source;
    mutable std::optional<std::vector<std::string>> m_textureProperties;
    std::map<std::pair<int, std::uint64_t>, std::unique_ptr<ShaderProgram>> m_programs;
};

}  // namespace vorn
