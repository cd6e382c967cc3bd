/*
 * Parses shader text line by line into passes, render state, tags and keywords. A line that starts
 * with a known directive changes the parser's state, and every other line is GLSL for the current
 * stage or stages. What comes before the first #pass is gathered apart and copied into each pass.
 * Errors in a line are thrown again with its number, and the checks on the whole come last.
 */
#include "graphics/shader_source.h"

#include "base/error.h"
#include "base/text.h"
#include "graphics/render_state.h"
#include "graphics/texture_2d.h"

namespace vorn {
namespace {

constexpr std::string_view kDepthOnly = "DepthOnly";

// Each keyword takes one bit of the 64-bit mask that selects a program.
constexpr std::size_t kMostKeywords = 64;

using Words = std::span<const std::string>;

std::vector<std::string> WordsOf(std::string_view line) {
    // The comment is cut off before splitting. Tabs count as spaces, and the empty words that runs
    // of spaces leave are erased.
    std::vector<std::string> words = Split(ReplaceAll(Trim(line.substr(0, line.find("//"))), "\t", " "), ' ');
    std::erase(words, "");
    return words;
}

// The words that a property of the render state takes, in the order of their numbers.
std::vector<std::string> ChoicesOf(PropertyId id) {
    if (id == RenderState::kSourceBlend || id == RenderState::kDestinationBlend) {
        return WordsOf(
            "Zero One DstColor SrcColor OneMinusDstColor SrcAlpha OneMinusSrcColor DstAlpha OneMinusDstAlpha "
            "SrcAlphaSaturate OneMinusSrcAlpha");
    }
    if (id == RenderState::kDepthTest || id == RenderState::kStencilCompare) {
        return WordsOf("Disabled Never Less Equal LessEqual Greater NotEqual GreaterEqual Always");
    }
    if (id == RenderState::kStencilOperation) return WordsOf("Keep Zero Replace Increment Decrement Invert");
    // Any property not named above takes "Off On", so "On" reads as 1 for it.
    return WordsOf(id == RenderState::kCull ? "Off Front Back" : "Off On");
}

// A number is taken as it is, and a word becomes its position among the choices: "Back" gives 2
// for culling, "LessEqual" gives 4 for the depth test.
float NumberOf(PropertyId id, const std::string& word) {
    if (const auto number = ParseNumber<float>(word)) return *number;
    const std::vector<std::string> choices = ChoicesOf(id);
    const auto choice = std::ranges::find(choices, word);
    if (choice == choices.end()) throw Error("\"{}\" is no value of {}", word, id.Name());
    return static_cast<float>(choice - choices.begin());
}

void ReadProperty(Words words, ShaderProperties& properties) {
    if (words.size() < 2 || words.size() > 1 + Vector4::kSize) {
        throw Error("a property is a name and 1 to 4 values");
    }
    const PropertyId id = words[0];
    if (words[1] == "white") return properties.SetTexture(id, Texture2D::White());
    if (words[1] == "black") return properties.SetTexture(id, Texture2D::Black());
    Vector4 value;
    // "_Color 1 0.5 0 1" sets x to 1, y to 0.5, z to 0 and w to 1. The check on the count above
    // keeps the axis below 4.
    for (int axis = 0; const std::string& word : words.subspan(1)) value[axis++] = NumberOf(id, word);
    properties.SetVector(id, value);
}

class Parser {
public:
    void Read(std::string_view line) {
        const std::vector<std::string> words = WordsOf(line);
        const bool ours = !words.empty() && Obey(words[0], Words(words).subspan(1));
        // A directive leaves an empty line behind, which keeps the line count. The code is added
        // after the directive is obeyed, so the line of a #pass counts towards the pass it begins.
        AddCode(ours ? "" : line);
    }

    // Moves the result out, so it is called once, after the last line.
    ShaderSource Finish() {
        if (m_source.name.empty()) throw Error("the shader has no #shader line to name it");
        if (m_source.passes.empty()) throw Error("the shader has no #pass");
        return std::move(m_source);
    }

private:
    enum class Section { Both, Vertex, Fragment };

    // False when the line is not one of our directives.
    bool Obey(std::string_view directive, Words words) {
        if (directive == "#shader") {
            m_source.name = fmt::to_string(fmt::join(words, " "));
        } else if (directive == "#queue") {
            ReadQueue(words);
        } else if (directive == "#keywords") {
            // Several #keywords lines add up, and the order across them decides each keyword's
            // bit.
            m_source.keywords.insert(m_source.keywords.end(), words.begin(), words.end());
            if (m_source.keywords.size() > kMostKeywords) {
                throw Error("a shader has at most {} keywords", kMostKeywords);
            }
        } else if (directive == "#default") {
            ReadProperty(words, m_source.defaults);
        } else if (directive == "#fixed") {
            // Before the first #pass this reaches every pass. A pass that fixes the same property
            // again replaces the common value for itself alone.
            ReadProperty(words, Current().fixed);
        } else if (directive == "#tag") {
            // A tag belongs to the shader before the first #pass and to the latest pass after it.
            if (words.empty() || words.size() > 2) throw Error("#tag takes a name and, if it likes, a value");
            (m_source.passes.empty() ? m_source.tags : m_source.passes.back().tags)
                .emplace_back(words[0], words.size() == 2 ? words[1] : "");
        } else if (directive == "#pass") {
            BeginPass(fmt::to_string(fmt::join(words, " ")));
        } else if (directive == "#vertex" || directive == "#fragment") {
            m_section = directive == "#vertex" ? Section::Vertex : Section::Fragment;
        } else {
            // Lines such as #if and #define come through here and are left to the GLSL compiler.
            return false;
        }
        return true;
    }

    void ReadQueue(Words words) {
        const auto queue = words.size() == 1 ? ParseNumber<int>(words[0]) : std::nullopt;
        if (!queue) throw Error("#queue takes a whole number");
        m_source.queue = *queue;
    }

    // Each stage keeps a line for every line of the file, so that the compiler's messages point into that.
    void BeginPass(std::string name) {
        const std::string earlierPasses(m_linesOfPasses, '\n');
        m_source.passes.push_back({std::move(name), m_common.fixed, m_common.vertex + earlierPasses,
                                   m_common.fragment + earlierPasses});
        // Code after #pass goes to both stages until a #vertex or #fragment line chooses one.
        m_section = Section::Both;
    }

    void AddCode(std::string_view line) {
        // The stage that a line is not meant for gets an empty line instead, so both stay equally
        // long.
        Current().vertex.append(m_section == Section::Fragment ? "" : line) += '\n';
        Current().fragment.append(m_section == Section::Vertex ? "" : line) += '\n';
        if (!m_source.passes.empty()) ++m_linesOfPasses;
    }

    ShaderSource::Pass& Current() { return m_source.passes.empty() ? m_common : m_source.passes.back(); }

    ShaderSource m_source;
    // Complete once the first pass begins, since Current no longer returns it after that.
    ShaderSource::Pass m_common;
    Section m_section = Section::Both;
    int m_linesOfPasses = 0;
};

}  // namespace

// A tag without a value gives an empty string, while a tag that is absent gives nothing.
std::optional<std::string> ShaderSource::Tag(std::string_view tag) const {
    const auto found = std::ranges::find(tags, tag, &Tags::value_type::first);
    return found == tags.end() ? std::nullopt : std::optional(found->second);
}

// A pass matches by its name or by having the tag, whatever the tag's value. The lowest number
// wins, and -1 means none.
int ShaderSource::TaggedPass(std::string_view tag) const {
    for (int pass = 0; pass < static_cast<int>(passes.size()); ++pass) {
        const Tags& own = passes[pass].tags;
        if (passes[pass].name == tag || std::ranges::find(own, tag, &Tags::value_type::first) != own.end()) {
            return pass;
        }
    }
    return -1;
}

bool ShaderSource::DrawsInColour(int pass) const {
    const auto isDepthOnly = [](const Pass& candidate) {
        return candidate.name == kDepthOnly ||
               std::ranges::find(candidate.tags, kDepthOnly, &Tags::value_type::first) !=
                   candidate.tags.end();
    };
    // A depth-only pass counts as colour only when the shader has no other kind. Beside an
    // ordinary pass it gives false, and alone it gives true. The pass must be a valid index.
    return !isDepthOnly(passes[pass]) || std::ranges::all_of(passes, isDepthOnly);
}

ShaderSource ShaderSource::Parse(std::string_view text) {
    Parser parser;
    for (int number = 1; const std::string& line : Split(text, '\n')) {
        try {
            parser.Read(line);
        } catch (const Error& error) {
            throw Error("line {}: {}", number, error.what());
        }
        ++number;
    }
    // What Finish finds wrong concerns the whole text, so it carries no line number.
    return parser.Finish();
}

}  // namespace vorn
