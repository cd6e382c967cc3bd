// The records of the rich-text tag language. A tag is "<t=TYPE,key=value,...>": after the angle brackets are
// dropped it splits at each "," into pieces and each piece at "=" into a key and a value, the first value of
// a key winning. TagData is what the emoji text lays out and hands to the scripts; PureTagData is what the
// emoji input field shows as plain text.
#pragma once

#include <optional>

#include "base/maths/vector.h"
#include "base/ordered_map.h"
#include "base/pattern.h"
#include "base/ref.h"
#include "base/types/class.h"

namespace vorn {

// The properties of a tag, in the order written.
using TagProperties = OrderedMap<std::string, std::string>;

// Reads the properties out of a whole tag, brackets included.
TagProperties ParseTagProperties(std::string_view matchText);
// Every tag of a text, as "<t=(.+?)>" finds them across line breaks.
const Pattern& TagPattern();

// What the two records read from their properties alike.
class TagFields {
public:
    static constexpr std::string_view KEY_T = "t";
    static constexpr std::string_view KEY_TYPE = "type";
    static constexpr std::string_view KEY_ID = "id";
    static constexpr std::string_view KEY_TEXT = "text";
    static constexpr std::string_view KEY_COLOR = "color";
    static constexpr std::string_view KEY_CONTENT = "content";
    static constexpr std::string_view TYPE_ICON = "icon";
    static constexpr std::string_view TYPE_EMOJI = "emoji";
    static constexpr std::string_view TYPE_BUTTON = "button";
    static constexpr std::string_view TYPE_LINK = "link";

    // -1 without one. An id that is not a decimal integer throws here.
    int Id() const;
    std::optional<std::string> Type() const { return Value(KEY_TYPE); }
    std::optional<std::string> Color() const { return Value(KEY_COLOR); }
    std::optional<std::string> Text() const { return Value(KEY_TEXT); }
    std::optional<std::string> Content() const { return Value(KEY_CONTENT); }
    std::optional<std::string> Value(std::string_view key) const;

    TagProperties PropDict;
    std::string MatchText;
    int StartIndex = 0;
    bool Valid = false;
    std::optional<std::string> PopulateText;
    int FontSize = 0;
    Vector3 StartPosition;
    Vector2 Size;
    // One rectangle (minX, minY, maxX, maxY) for each line of a link; none until the first.
    std::optional<std::vector<Vector4>> BoundList;

protected:
    TagFields(std::string matchText, int fontSize);
};

class TagData final : public Object, public TagFields {
public:
    static constexpr std::string_view KEY_UNDERLINE = "u";
    static constexpr std::string_view KEY_UNDERLINE_COLOR = "ucolor";
    static constexpr std::string_view KEY_UNDERLINE_HEIGHT = "uheight";
    static constexpr std::string_view TYPE_UNDERLINE = "underline";
    static constexpr float ICON_SCALE = 1.5f;
    static constexpr float EMOJI_SCALE = 1.5f;
    static constexpr float BUTTON_SCALE = 2;

    TagData(std::string param, int fontSize);

    std::string T() const { return Value(KEY_T).value_or(""); }
    bool HasUnderline() const { return Value(KEY_UNDERLINE) == "true"; }
    // 1 without one, and for one that is not a number.
    float UnderlineHeight() const;
    std::optional<std::string> UnderlineColor() const;
    bool UseQuad() const { return T() != TYPE_LINK; }
    // The glyphs that the tag's text shows: a link's visible ones, one for every other kind.
    int HostLength() const;
    int EndIndex() const { return StartIndex + HostLength(); }

    // Lowered so that an object higher than the text stands centred on its line.
    void SetStartPosition(Vector3 position);
    void AddBound(Vector4 bound);
    void ClearBound();

    static void Describe(Class<TagData>& type);
};

class PureTagData final : public Object, public TagFields {
public:
    PureTagData(std::string matchText, int fontSize);

    // The tags replaced by what they show.
    static std::string GetParsedText(std::string_view sourceString);

    std::string T;
    // In 16-bit units.
    int Length = 0;

    bool UseQuad() const { return T != TYPE_LINK; }
    int EndIndex() const { return StartIndex + Length; }
};

}  // namespace vorn
