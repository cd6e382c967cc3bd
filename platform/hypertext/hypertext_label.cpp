/*
 * Turns pattern matches in a text into links that are coloured and can be clicked. FindLinks
 * rebuilds m_found, sorted by position and free of overlaps, whenever the rules or the text
 * change, and marks the mesh for rebuilding. PopulateMesh then tints the links' quads, and
 * OnPointerClick asks LinkAt which link was hit. Each Found points at its Rule, so rules live
 * behind unique_ptr, which keeps their addresses when the vector grows, and removing one has to be
 * followed by FindLinks.
 */
#include "hypertext/hypertext_label.h"

#include "base/text.h"
#include "base/types/class.h"

namespace vorn::hypertext {
namespace {

// Where each byte of UTF-8 text stands in 16-bit units, counted as ToUtf16 counts them; one more for the end.
std::vector<int> UnitsAt(std::string_view text) {
    std::vector<int> units(text.size() + 1);
    int unit = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        const char32_t character = TakeCodePoint(rest);
        // The range reaches one element past the character, which the next round or the line after
        // the loop overwrites. For "aé" followed by an emoji the result is 0, 1, 1, 2, 2, 2, 2 and
        // 4 for the end.
        std::fill(units.begin() + at, units.end() - rest.size(), unit);
        unit += character > 0xFFFF ? 2 : 1;
    }
    units.back() = unit;
    return units;
}

}  // namespace

void HypertextLabel::AddLink(const std::string& pattern, const Action<std::string>& onClick) {
    // Compiled before anything is removed, so an invalid expression throws with the rules
    // untouched.
    Pattern compiled(pattern);
    // A pattern that is added again moves to the end, behind the other rules where matches
    // overlap.
    RemoveLink(pattern);
    m_rules.push_back(std::make_unique<Rule>(Rule{pattern, std::move(compiled), onClick}));
    try {
        FindLinks(m_rules.back().get());
    } catch (const Error&) {
        m_rules.pop_back();
        // The failed search ended before it marked the mesh, so the links are found again without
        // the new rule.
        FindLinks();
        throw;
    }
}

void HypertextLabel::RemoveLink(const std::string& pattern) {
    if (std::erase_if(m_rules, [&](const auto& rule) { return rule->expression == pattern; }) > 0)
        FindLinks();
}

void HypertextLabel::ClearLinks() {
    m_rules.clear();
    FindLinks();
}

Array<HypertextLink> HypertextLabel::GetLinks() const {
    std::vector<HypertextLink> links;
    for (const Found& found : m_found) links.push_back(found.link);
    return Array<HypertextLink>(links);
}

void HypertextLabel::SetText(std::string text) {
    // Compared before the text is moved away. Setting the same text again does not repeat the
    // search.
    const bool changed = text != m_text;
    Text::SetText(std::move(text));
    if (changed) FindLinks();
}

void HypertextLabel::OnPointerClick(PointerEvent& event) {
    const std::optional<Vector2> point =
        GetRectTransform().LocalPointFromScreen(event.position, event.pressHit.camera);
    if (!point) return;
    // The point is in the rectangle's local units, while LinkAt compares in the generator's
    // pixels.
    const Found* found = LinkAt(*point * PixelsPerUnit());
    if (!found) return;
    // The callback may change the links, and so what `found` points at.
    const Action<std::string> onClick = found->rule->onClick;
    const std::string text = found->link.text;
    onClick.InvokeGuarded(text);
}

// Links take the link colour, keeping the glyphs' own opacity. Each unit of the visible lines has a quad,
// but for U+0020.
void HypertextLabel::PopulateMesh(VertexList& mesh) {
    Text::PopulateMesh(mesh);
    if (m_found.empty()) return;
    const std::u16string units = ToUtf16(m_text);
    // The smaller count keeps the index within units below.
    const int visible = std::min<int>(Generator().VisibleCharacterCount(), static_cast<int>(units.size()));
    std::span<Vertex> vertices = mesh.Vertices();
    auto link = m_found.begin();
    std::size_t quad = 0;
    for (int unit = 0; unit < visible && quad * 4 + 4 <= vertices.size(); ++unit) {
        // A space passes without using up a quad: in "a b" the units 0 and 2 own quads 0 and 1.
        if (units[unit] == u' ') continue;
        while (link != m_found.end() && link->link.start + link->link.length <= unit) ++link;
        if (link != m_found.end() && link->link.start <= unit) {
            for (Vertex& corner : vertices.subspan(quad * 4, 4)) {
                const Color32 tint = Color32::From(linkColor);
                // The product is computed as int, so 255 * 255 does not overflow. A tint of 128 on
                // a corner of 128 gives 64.
                corner.color = {tint.r, tint.g, tint.b,
                                static_cast<std::uint8_t>(tint.a * corner.color.a / 255)};
            }
        }
        ++quad;
    }
}

// Goes through the rules in the order they were added and merges each one's matches into m_found,
// so earlier rules win. A throw for `adding` leaves the links of the rules before it, and the
// caller has to search again.
void HypertextLabel::FindLinks(const Rule* adding) {
    m_found.clear();
    const std::vector<int> units = UnitsAt(m_text);
    std::vector<Found> matches, merged;
    for (const auto& rule : m_rules) {
        matches.clear();
        try {
            FindMatches(*rule, units, matches);
        } catch (const Error& error) {
            const Error named("the link pattern \"{}\" cannot be matched against the text of \"{}\": {}",
                              rule->expression, GetSceneObject().Name(), error.what());
            if (rule.get() == adding) throw named;
            Log::Error("{}", named.what());
            continue;
        }
        if (matches.empty()) continue;
        // Both lists run in the order of the text, so one pass merges them. A link already found wins over
        // any match that overlaps it.
        merged.clear();
        auto kept = m_found.begin();
        // With links at 0 to 4 and 10 to 12, a match at 2 to 6 overlaps the first and is dropped.
        // One at 6 to 9 first moves the link 0 to 4 across and then follows it, as 10 is not
        // before 9.
        for (Found& match : matches) {
            const int start = match.link.start, end = start + match.link.length;
            for (; kept != m_found.end() && kept->link.start + kept->link.length <= start; ++kept) {
                merged.push_back(std::move(*kept));
            }
            if (kept == m_found.end() || kept->link.start >= end) merged.push_back(std::move(match));
        }
        // Links after the last match have not been moved yet.
        std::move(kept, m_found.end(), std::back_inserter(merged));
        m_found.swap(merged);
    }
    SetVerticesDirty();
}

void HypertextLabel::FindMatches(const Rule& rule, std::span<const int> units,
                                 std::vector<Found>& matches) const {
    const std::string_view text = m_text;
    for (const std::string_view match : rule.pattern.Matches(text)) {
        // The matches are views into m_text, so the difference of the pointers is the byte offset.
        // In "é ab" the match "ab" covers bytes 3 to 5, which are units 2 to 4. A match at the
        // very end reads the extra last element of units.
        const std::size_t start = match.data() - text.data(), end = start + match.size();
        matches.push_back({{std::string(match), units[start], units[end] - units[start]}, &rule});
    }
}

// Tests character by character, not one box per link, so a link broken over two lines is hit on
// both but not in the space beside them. Characters that are not visible are left out.
const HypertextLabel::Found* HypertextLabel::LinkAt(Vector2 pixels) const {
    const TextGenerator& generator = Generator();
    const std::span<const TextCharacter> characters = generator.Characters();
    const std::span<const TextLine> lines = generator.Lines();
    const int visible = generator.VisibleCharacterCount();
    for (const Found& found : m_found) {
        for (int unit = found.link.start; unit < found.link.start + found.link.length && unit < visible;
             ++unit) {
            // Finds the first line that starts after the unit; the one before it holds the unit.
            // With lines starting at 0 and 10, unit 10 belongs to the second.
            const auto line = std::ranges::upper_bound(lines, unit, {}, &TextLine::start);
            if (line == lines.begin()) continue;
            const TextLine& standing = *std::prev(line);
            const TextCharacter& character = characters[unit];
            // The right edge is excluded, so a point where two characters meet counts for the
            // second only.
            const bool across = pixels.x >= character.cursorPosition.x &&
                                pixels.x < character.cursorPosition.x + character.width;
            // y grows upwards, so a line reaches from its top down to top - height.
            const bool along = pixels.y <= standing.top && pixels.y > standing.top - standing.height;
            if (across && along) return &found;
        }
    }
    return nullptr;
}

void HypertextLink::Describe(Class<HypertextLink>& type) {
    type.ReadOnly("text", &HypertextLink::text)
        .ReadOnly("start", &HypertextLink::start)
        .ReadOnly("length", &HypertextLink::length);
}

void HypertextLabel::Describe(Class<HypertextLabel, Text>& type) {
    type.Method("AddLink", &HypertextLabel::AddLink, Names("pattern", "onClick"))
        .Method("RemoveLink", &HypertextLabel::RemoveLink, Names("pattern"))
        .Method("ClearLinks", &HypertextLabel::ClearLinks)
        .Method("GetLinks", &HypertextLabel::GetLinks)
        .Property(
            "linkColor", [](HypertextLabel& self) { return self.linkColor; },
            [](HypertextLabel& self, Color color) {
                self.linkColor = color;
                // The colour is written into the vertices, so a new one shows only after the mesh
                // is built again.
                self.SetVerticesDirty();
            },
            Stored);
}

const Described<HypertextLabel> kHypertextLabel("Hypertext.HypertextLabel");
const Described<HypertextLink> kHypertextLink("Hypertext.HypertextLink");

}  // namespace vorn::hypertext
