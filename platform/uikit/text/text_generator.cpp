/*
 * Lays text out through Paragraphs and turns the visible lines into quads, caret positions and
 * line records. Populate returns early when the input and the font's texture version are those of
 * its last run; otherwise LayOut fills the shared workspace and Place reads it. Measuring uses the
 * same LayOut but remembers its input and answer for each axis apart, so it leaves the placed
 * results alone. A derived generator changes the outcome through Extension, BeginQuads, ImageOf
 * and TextureVersion.
 */
#include "uikit/text/text_generator.h"

#include "base/immortal.h"
#include "uikit/text/paragraphs.h"

namespace vorn {
namespace {

// One layout is made at a time, so all generators share its memory.
struct Workspace {
    Paragraphs paragraphs;
    // Counts the layouts made for measuring as well as those for placing.
    int layouts = 0;
};

Font& FontOf(const TextSettings& settings) {
    return settings.font ? *settings.font : *Font::Default();
}

std::span<const Paragraphs::Line> VisibleLines(const Paragraphs& paragraphs, const TextSettings& settings) {
    std::span<const Paragraphs::Line> lines = paragraphs.Lines();
    if (settings.verticalOverflow == VerticalOverflow::Overflow) return lines;
    // Rounding keeps a line that misses by a fraction: a room of 39.9998 becomes 40, so a line
    // ending at 40 stays.
    const float room = std::round(settings.extents.y * settings.scaleFactor);
    while (lines.size() > 1 && lines.back().offset + lines.back().Height() > room) {
        lines = lines.first(lines.size() - 1);
    }
    return lines;
}

// Makes room for what comes, and lets go of what a much longer text before it needed.
template <class T>
void Refill(std::vector<T>& items, std::size_t count) {
    if (items.capacity() > 2 * count + 64) items = {};
    items.clear();
    items.reserve(count);
}

// What Place makes: a quad for each unit but U+0020 of the visible lines, and a character for each and one
// more.
std::pair<std::size_t, std::size_t> CountPlaced(std::span<const Paragraphs::Line> lines,
                                                std::span<const TextUnit> units) {
    // These counts must follow what Place pushes, since the vectors are reserved from them. The
    // extra character is the caret behind the last unit.
    std::size_t quads = 0, characters = 1;
    for (const Paragraphs::Line& line : lines) {
        characters += line.end - line.start;
        quads += std::ranges::count_if(units.subspan(line.start, line.end - line.start),
                                       [](const TextUnit& unit) { return unit.glyph.character != U' '; });
    }
    return {quads, characters};
}

}  // namespace

Quad GlyphQuad::Corners() const {
    Quad corners;
    // The y axis points up, so the top corners have a y of 1. An area from (10, 20) of size (8,
    // 12) gives (10, 32) as its first corner.
    for (int at = 0; const Vector2 corner : {Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}}) {
        corners[at++] = {.position = ToVector3(area.Min() + area.Size() * corner),
                         .color = color,
                         .uv0 = uv.Min() + uv.Size() * corner};
    }
    return corners;
}

void TextGenerator::AddQuad(std::vector<GlyphQuad>& quads, Vector2 pen, const GlyphImage& image,
                            Color32 color) {
    // The image's area is relative to the pen: a pen at (100, -12) and an area starting at (1, -3)
    // put the quad's lower left corner at (101, -15).
    const Vector2 corner = pen + image.area.Min();
    quads.push_back({Rect{corner.x, corner.y, image.area.width, image.area.height}, image.uv, color});
}

std::vector<Vertex> TextGenerator::Vertices() const {
    std::vector<Vertex> vertices;
    vertices.reserve(m_quads.size() * 4);
    for (const GlyphQuad& quad : m_quads) {
        const Quad corners = quad.Corners();
        vertices.insert(vertices.end(), corners.begin(), corners.end());
    }
    return vertices;
}

namespace {

// The generator's spans point into vectors that the next Place refills, so scripts are given
// copies.
template <class T>
std::vector<T> Copy(std::span<const T> items) {
    return {items.begin(), items.end()};
}

}  // namespace

void TextGenerator::Populate(std::string_view text, const TextSettings& settings) {
    Font& font = FontOf(settings);
    // Replace has to come first because it also stores the input. With the tests swapped, a
    // changed texture would skip it, and the new input would go unrecorded.
    if (!m_populated.Replace(text, settings) && m_textureVersion == TextureVersion(font)) return;

    const Paragraphs& paragraphs = LayOut(text, settings);
    // A glyph that rebuilds the texture moves those before it, or drops them.
    do {
        // The version is read before placing, so that a change made by Place itself shows in the
        // loop's test. The layout is kept, and Place clears its results at each pass.
        m_textureVersion = TextureVersion(font);
        Place(paragraphs, settings);
    } while (m_textureVersion != TextureVersion(font));
}

float TextGenerator::PreferredWidth(std::string_view text, TextSettings settings) {
    // The settings are this function's own copy, so the caller's overflow mode is untouched.
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    return Preferred(0, text, settings);
}

float TextGenerator::PreferredHeight(std::string_view text, TextSettings settings) {
    return Preferred(1, text, settings);
}

int TextGenerator::LayoutCount() {
    return Global<Workspace>().layouts;
}

void TextGenerator::Forget() {
    // This empties the optional settings, which then equal no real ones, so even an empty text
    // counts as new input.
    m_populated = {};
    m_measured = {};
}

GlyphImage TextGenerator::ImageOf(const TextUnit& unit, Vector2, Font& font) {
    const auto height = static_cast<float>(unit.glyph.size);
    if (unit.kind == UnitKind::Glyph) {
        // A glyph without ink has no width here and falls through to a blank quad.
        if (const GlyphImage image = font.Glyph(unit.glyph); image.area.width > 0) return image;
    }
    // A blank quad is at least a pixel wide: an advance of 0.4 gives 1.
    const float width = std::max(unit.advance, 1.0f);
    if (unit.kind == UnitKind::Box && unit.boxHeight > 0) {
        return {Rect{0, HangingBoxBottom(unit, font.Metrics(unit.glyph.size)), width, unit.boxHeight}};
    }
    // With an advance of 5 and a size of 14, an inkless glyph gets a blank of 5 by 14. Kinds not
    // named here get an empty rectangle, but still a quad.
    const bool hasWidth =
        unit.kind == UnitKind::Glyph || unit.kind == UnitKind::Trail || unit.kind == UnitKind::Box;
    return {hasWidth ? Rect{0, 0, width, height} : Rect()};
}

int TextGenerator::TextureVersion(Font& font) const {
    return font.TextureVersion();
}

// The result is overwritten by the next layout of any generator. An override of BeginQuads or
// ImageOf must therefore not lay out or measure a text, as Place is still reading the paragraphs.
const Paragraphs& TextGenerator::LayOut(std::string_view text, const TextSettings& settings) const {
    Workspace& workspace = Global<Workspace>();
    ++workspace.layouts;
    workspace.paragraphs.LayOut(text, settings, FontOf(settings), Extension());
    return workspace.paragraphs;
}

bool TextGenerator::Input::Replace(std::string_view newText, const TextSettings& newSettings) {
    if (settings == newSettings && text == newText) return false;
    text = newText;
    settings = newSettings;
    return true;
}

void TextGenerator::Place(const Paragraphs& paragraphs, const TextSettings& settings) {
    const std::span<const Paragraphs::Line> lines = VisibleLines(paragraphs, settings);
    const auto [quads, characters] = CountPlaced(lines, paragraphs.Units());
    Refill(m_quads, quads);
    Refill(m_characters, characters);
    Refill(m_lines, lines.size());
    // The results are already empty here, so an override that keeps data of its own for the quads
    // can reset it at each pass.
    BeginQuads(settings);

    const Vector2 room = settings.extents * settings.scaleFactor;
    const float spareHeight = room.y - lines.back().offset - lines.back().Height();
    const float top = room.y * (1 - settings.pivot.y) - spareHeight * AlignmentAlong(1, settings.alignment);
    Font& font = FontOf(settings);

    Vector2 cursor;
    for (const Paragraphs::Line& line : lines) {
        const float left =
            (room.x - line.width) * AlignmentAlong(0, settings.alignment) - room.x * settings.pivot.x;
        // The offset is subtracted after rounding, so the distance between lines does not vary
        // with the rectangle's size.
        cursor = {std::round(left), std::round(top) - line.offset};
        m_lines.push_back({line.start, cursor.y, line.Height()});
        for (const TextUnit& unit : paragraphs.Units().subspan(line.start, line.end - line.start)) {
            m_characters.push_back({cursor, unit.advance});
            // The pen is rounded but the cursor keeps its fraction, so errors do not add up:
            // advances of 7.4 put pens at 0, 7, 15 and 22. Subtracting the ascent takes the pen
            // from the line's top to the baseline.
            const Vector2 pen{std::round(cursor.x), cursor.y - line.metrics.ascent};
            // Quad and character indexes part at the first space: in "a b" the last letter is
            // character 2 but quad 1.
            if (unit.glyph.character != U' ') {
                AddQuad(m_quads, pen, ImageOf(unit, pen, font), unit.color);
            }
            cursor.x += unit.advance;
        }
    }
    m_characters.push_back({cursor});
}

float TextGenerator::Preferred(int axis, std::string_view text, TextSettings& settings) {
    // What cannot change the answer must not spoil the memory of it.
    const bool wraps = settings.horizontalOverflow == HorizontalOverflow::Wrap;
    settings.extents = {wraps ? settings.extents.x : 0, 0};
    settings.color = kWhite;
    // Each axis has its own remembered input, so asking for width and height in turn does not
    // force a new layout each time.
    if (m_measured[axis].Replace(text, settings)) m_preferred[axis] = LayOut(text, settings).Size()[axis];
    return m_preferred[axis];
}

void TextSettings::Describe(Class<TextSettings>& type) {
    type.Constructor<>()
        .Field("font", &TextSettings::font)
        .Field("fontSize", &TextSettings::fontSize)
        .Field("fontStyle", &TextSettings::fontStyle)
        .Field("color", &TextSettings::color)
        .Field("lineSpacing", &TextSettings::lineSpacing)
        .Field("richText", &TextSettings::richText)
        .Field("alignment", &TextSettings::alignment)
        .Field("horizontalOverflow", &TextSettings::horizontalOverflow)
        .Field("verticalOverflow", &TextSettings::verticalOverflow)
        .Field("extents", &TextSettings::extents)
        .Field("pivot", &TextSettings::pivot)
        .Field("scaleFactor", &TextSettings::scaleFactor);
}

// Read-only, as scripts hold copies and a write would not move the caret.
void TextCharacter::Describe(Class<TextCharacter>& type) {
    type.ReadOnly("cursorPosition", &TextCharacter::cursorPosition).ReadOnly("width", &TextCharacter::width);
}

void TextLine::Describe(Class<TextLine>& type) {
    type.ReadOnly("start", &TextLine::start)
        .ReadOnly("top", &TextLine::top)
        .ReadOnly("height", &TextLine::height);
}

// Before the first Populate the lists are empty, and visibleCharacterCount is 0 and not -1.
void TextGenerator::Describe(Class<TextGenerator>& type) {
    type.Constructor<>()
        .Method("Populate", &TextGenerator::Populate, Names("text", "settings"))
        .Method("GetPreferredWidth", &TextGenerator::PreferredWidth, Names("text", "settings"))
        .Method("GetPreferredHeight", &TextGenerator::PreferredHeight, Names("text", "settings"))
        .Property("vertices", &TextGenerator::Vertices)
        .Property("characters", [](TextGenerator& self) { return Copy(self.Characters()); })
        .Property("lines", [](TextGenerator& self) { return Copy(self.Lines()); })
        .Property("visibleCharacterCount", &TextGenerator::VisibleCharacterCount)
        .Property("lineCount", [](TextGenerator& self) { return static_cast<int>(self.Lines().size()); });
}

const Described<TextSettings> kTextSettings("Engine.TextSettings");
const Described<TextCharacter> kTextCharacter("Engine.TextCharacter");
const Described<TextLine> kTextLine("Engine.TextLine");
const Described<TextGenerator> kTextGenerator("Engine.TextGenerator");
const DescribedEnum<HorizontalOverflow> kHorizontalOverflow("Engine.HorizontalOverflow",
                                                            {{"Wrap", HorizontalOverflow::Wrap},
                                                             {"Overflow", HorizontalOverflow::Overflow}});
const DescribedEnum<VerticalOverflow> kVerticalOverflow("Engine.VerticalOverflow",
                                                        {{"Truncate", VerticalOverflow::Truncate},
                                                         {"Overflow", VerticalOverflow::Overflow}});

}  // namespace vorn
