/*
 * Turns shader text into a named asset, finds shaders by name and compiles their passes on demand.
 * The constructor parses the directives. Program then compiles one pass for one keyword mask and
 * keeps the result, even a failed one, under that pair. Warming up fills the same cache ahead of
 * the first draw.
 */
#include "graphics/shader.h"

#include <ranges>

#include "base/immortal.h"
#include "base/log.h"
#include "base/types/class.h"
#include "content/importer.h"
#include "content/resources.h"

namespace vorn {
namespace {

// Bit n stands for the nth keyword: with the keywords FOG and GLOW, a mask of 2 gives only
// "#define GLOW 1". The parser's limit of 64 keywords keeps the shift within the mask's width.
std::string MacrosFor(std::span<const PropertyId> keywords, std::uint64_t mask) {
    std::string macros;
    for (std::size_t bit = 0; bit < keywords.size(); ++bit) {
        if (mask >> bit & 1) macros += fmt::format("#define {} 1\n", keywords[bit].Name());
    }
    return macros;
}

void ImportShader(Import& import) {
    import.Add(New<Shader>(import.Bytes()));
}

}  // namespace

Shader::Shader(std::string_view text) : m_source(ShaderSource::Parse(text)) {
    SetName(m_source.name);
}

Ref<Shader> Shader::Find(std::string_view name) {
    const std::vector<Ref<Asset>> loaded = FindAll(TypeOf<Shader>());
    // Searched from the back, so of several loaded shaders with one name the last in the list
    // wins.
    for (const Ref<Asset>& shader : loaded | std::views::reverse) {
        if (shader->Name() == name) return shader.As<Shader>();
    }
    return Resources::Load<Shader>(fmt::format("Shaders/{}", name));
}

Shader& Shader::Require(std::string_view name) {
    Shader* shader = Find(name).Get();
    if (!shader) throw Error("there is no shader \"{}\"", name);
    return *shader;
}

PropertyBlock& Shader::Globals() {
    static Immortal<Ref<PropertyBlock>> globals(New<PropertyBlock>());
    return **globals;
}

void Shader::WarmUpAll() {
    for (const Ref<Asset>& asset : FindAll(TypeOf<Shader>())) {
        Shader& shader = *asset.As<Shader>();
        for (int pass = 0; pass < shader.PassCount(); ++pass) {
            // When the plain variant does not compile, the pass's other variants are skipped, so
            // one mistake is not logged again for each keyword.
            if (!shader.Program(pass, 0)) continue;
            for (std::size_t bit = 0; bit < shader.m_source.keywords.size(); ++bit) {
                // Called for its effect on the cache. Keywords are tried singly: three of them
                // make 4 programs for a pass, not all 8 combinations.
                shader.Program(pass, std::uint64_t{1} << bit);
            }
        }
    }
}

namespace {

// The names of "uniform [precision] samplerX name;" declarations, in order.
void AddSamplers(std::string_view code, std::vector<std::string>& names) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < code.size();) {
        const std::size_t start = code.find_first_not_of(" \t\r\n;", at);
        if (start == std::string_view::npos) break;
        // Stopping at "[" takes the size off an array, so "_Maps[4]" gives the word "_Maps". The
        // min turns a search that finds nothing into the end of the code.
        const std::size_t end = std::min(code.find_first_of(" \t\r\n;[", start), code.size());
        words.push_back(code.substr(start, end - start));
        at = end + 1;
    }
    for (std::size_t index = 0; index < words.size(); ++index) {
        if (words[index] != "uniform") continue;
        std::size_t type = index + 1;
        if (type < words.size() &&
            (words[type] == "lowp" || words[type] == "mediump" || words[type] == "highp")) {
            ++type;
        }
        if (type + 1 >= words.size() || !words[type].starts_with("sampler")) continue;
        const std::string name(words[type + 1]);
        // A sampler declared in both stages, or in several passes, is listed once, at its first
        // place.
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
}

}  // namespace

const std::vector<std::string>& Shader::TextureProperties() const {
    // Worked out once from the text, without compiling, so samplers in branches that a keyword
    // turns off are listed too. The source does not change after construction, so the list stays
    // right.
    if (!m_textureProperties) {
        std::vector<std::string>& names = m_textureProperties.emplace();
        for (const ShaderSource::Pass& pass : m_source.passes) {
            AddSamplers(pass.vertex, names);
            AddSamplers(pass.fragment, names);
        }
    }
    return *m_textureProperties;
}

const ShaderProgram* Shader::Program(int pass, std::uint64_t keywords) {
    // A new entry starts as null and stays so when compiling throws. Later calls then find it and
    // return null without compiling or logging again.
    const auto [entry, isNew] = m_programs.try_emplace({pass, keywords});
    if (isNew) {
        const ShaderSource::Pass& code = m_source.passes.at(pass);
        try {
            entry->second = std::make_unique<ShaderProgram>(code.vertex, code.fragment,
                                                            MacrosFor(m_source.keywords, keywords));
        } catch (const Error& error) {
            Log::Error("Pass {} of the shader \"{}\" does not compile: {}", pass, Name(), error.what());
        }
    }
    // The shader owns the program and drops no entry while it lives, so the pointer lasts as long
    // as the shader.
    return entry->second.get();
}

void Shader::Describe(Class<Shader, Asset>& type) {
    type.Function("Find", &Find, Names("name"))
        .Function(
            "PropertyNumber", [](std::string_view name) { return PropertyId(name).Number(); }, Names("name"))
        .Function("WarmUpAll", &WarmUpAll)
        .Variable("globals", &Globals)
        .Property("passCount", &Shader::PassCount)
        .Property("textureProperties", &Shader::TextureProperties);
}

const Described<Shader> kShader("Engine.Shader");
const Importer kShaders({".shader"}, &ImportShader);

}  // namespace vorn
