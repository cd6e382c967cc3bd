/*
 * Turns the text of a tag into a record: the constructors read the properties once into PropDict,
 * and the accessors look them up there on each call. TagData derives from its type and font size
 * the markup that stands in the line, a quad or a coloured run; its position and rectangles are
 * filled in afterwards through SetStartPosition and AddBound. PureTagData derives plain text
 * instead, and its GetParsedText joins those texts with the stretches between the tags. The
 * description at the end gives the TagData record to the scripts.
 */
#include "ui/richtext/tag_data.h"

#include <fmt/format.h>

#include "base/immortal.h"
#include "base/log.h"
#include "base/text.h"
#include "base/types/collections.h"
#include "ui/richtext/meshed_text.h"

namespace vorn {

// "<t=link,text=Go,text=No>" gives t = link and text = Go. Angle brackets are dropped wherever
// they stand, a piece without "=" is left out, and of "a=b=c" only a = b is kept, so a value can
// hold neither "," nor "=".
TagProperties ParseTagProperties(std::string_view matchText) {
    std::string inner;
    std::ranges::copy_if(matchText, std::back_inserter(inner), [](char c) { return c != '<' && c != '>'; });
    TagProperties properties;
    for (const std::string& piece : Split(inner, ',')) {
        const std::vector<std::string> parts = Split(piece, '=');
        if (parts.size() >= 2) properties.TryAdd(parts[0], parts[1]);
    }
    return properties;
}

const Pattern& TagPattern() {
    // Built on the first call and shared from then on. The lazy match ends a tag at the first ">"
    // after at least one character, so two tags in a row stay two matches.
    static Immortal<Pattern> pattern("(?s)<t=(.+?)>");
    return *pattern;
}

// PropDict is declared before MatchText, so the text is parsed before it is moved from. Swapping
// the two members in the class would parse a moved-from string.
TagFields::TagFields(std::string matchText, int fontSize)
    : PropDict(ParseTagProperties(matchText)), MatchText(std::move(matchText)), FontSize(fontSize) {}

// Keeps a key that is missing (nullopt) apart from one written with an empty value.
std::optional<std::string> TagFields::Value(std::string_view key) const {
    const std::string* value = PropDict.Find(std::string(key));
    return value ? std::optional(*value) : std::nullopt;
}

int TagFields::Id() const {
    const std::optional<std::string> id = Value(KEY_ID);
    if (!id) return -1;
    const std::optional<int> number = ParseNumber<int>(*id);
    if (!number) throw Error("the id \"{}\" of the tag {} is not a whole number", *id, MatchText);
    return *number;
}

// At font size 20 an icon or emoji gets the Size (30, 30) and a button (40, 20). A type that
// matches no branch leaves PopulateText without a value, so it has to be tested before use.
TagData::TagData(std::string param, int fontSize) : TagFields(std::move(param), fontSize) {
    const std::string type = T();
    const auto size = static_cast<float>(fontSize);
    if (type == TYPE_ICON || type == TYPE_EMOJI) {
        PopulateText = fmt::format("<quad Size={} Width={}>", fontSize, ICON_SCALE);
        Size = Vector2(ICON_SCALE, ICON_SCALE) * size;
    } else if (type == TYPE_BUTTON) {
        PopulateText = fmt::format("<quad Size={}, Width={}>", fontSize, BUTTON_SCALE);
        Size = Vector2(BUTTON_SCALE, 1) * size;
    } else if (type == TYPE_LINK) {
        // The tag gives its colour without the "#": color=FF0000,text=Go becomes
        // "<color=#FF0000>Go</color>". Size is not set here, as a link is measured by its
        // rectangles.
        PopulateText = fmt::format("<color=#{}>{}</color>", Color().value_or(""), Text().value_or(""));
    }
}

float TagData::UnderlineHeight() const {
    const std::optional<std::string> height = Value(KEY_UNDERLINE_HEIGHT);
    return height ? ParseNumber<float>(*height).value_or(1) : 1;
}

// The "#" is added here too, so ucolor=00FF00 comes back as "#00FF00"; without the key there is no
// value, not a bare "#".
std::optional<std::string> TagData::UnderlineColor() const {
    const std::optional<std::string> color = Value(KEY_UNDERLINE_COLOR);
    return color ? std::optional("#" + *color) : std::nullopt;
}

// The link text "Go on" counts 4, as its space has no glyph. EndIndex adds this to StartIndex and
// so is one past the last glyph.
int TagData::HostLength() const {
    return UseQuad() ? 1 : MeshedTextLength(Text().value_or(""));
}

// The drop is half of what the object is higher than the font, plus 2. At font size 20 an icon is
// 30 high and goes down by (30 - 20) * 0.5 + 2 = 7, a button is 20 high and goes down by 2.
void TagData::SetStartPosition(Vector3 position) {
    StartPosition = {position.x, position.y - ((Size.y - static_cast<float>(FontSize)) * 0.5f + 2),
                     position.z};
}

void TagData::AddBound(Vector4 bound) {
    if (!BoundList) BoundList.emplace();
    BoundList->push_back(bound);
}

// The list stays present but empty, so after a clear the scripts read an empty list and not null.
void TagData::ClearBound() {
    if (BoundList) BoundList->clear();
}

PureTagData::PureTagData(std::string matchText, int fontSize)
    : TagFields(std::move(matchText), fontSize), T(Value(KEY_T).value_or("")) {
    // Only a link has a text of its own; any other tag is shown as it was written, so that it comes back.
    PopulateText = T == TYPE_LINK ? "\"" + Text().value_or("") + "\"" : MatchText;
    Log::Info("{}", *PopulateText);
    // Measured on the shown text, so the quotation marks of a link count: text=Go shows 4 units.
    Length = Utf16Length(*PopulateText);
}

// "ab<t=link,text=Go>c" becomes ab"Go"c, while "ab<t=icon,id=3>c" comes back unchanged.
std::string PureTagData::GetParsedText(std::string_view sourceString) {
    const std::vector<std::string_view> tags = TagPattern().Matches(sourceString);
    if (tags.empty()) return std::string(sourceString);
    std::string result;
    std::size_t end = 0;
    int length = 0;
    for (const std::string_view tag : tags) {
        // The offset is the distance between two pointers, which holds only because the matches
        // are views into sourceString itself. Matches over a copy would break it.
        const std::size_t start = static_cast<std::size_t>(tag.data() - sourceString.data());
        const std::string_view segment = sourceString.substr(end, start - end);
        result += segment;
        length += Utf16Length(segment);
        PureTagData record(std::string(tag), 0);
        record.StartIndex = length;
        result += *record.PopulateText;
        length += record.Length;
        end = start + tag.size();
    }
    // What follows the last tag; when the text ends with that tag, end equals its size and this
    // adds nothing.
    return result.append(sourceString.substr(end));
}

void TagData::Describe(Class<TagData>& type) {
    using Self = TagData;
    type.Method("SetStartPosition", &Self::SetStartPosition, Names("pos"))
        .Method("AddBound", &Self::AddBound, Names("bound"))
        .Method("ClearBound", &Self::ClearBound)
        .Constructor<std::string, int>(Names("param", "fontSize"))
        .Constant("ICON_SCALE", ICON_SCALE)
        .Constant("EMOJI_SCALE", EMOJI_SCALE)
        .Constant("BUTTON_SCALE", BUTTON_SCALE)
        .Constant("TYPE_UNDERLINE", std::string(TYPE_UNDERLINE))
        .Constant("TYPE_ICON", std::string(TYPE_ICON))
        .Constant("TYPE_EMOJI", std::string(TYPE_EMOJI))
        .Constant("TYPE_BUTTON", std::string(TYPE_BUTTON))
        .Constant("TYPE_LINK", std::string(TYPE_LINK))
        .Constant("KEY_TYPE", std::string(KEY_TYPE))
        .Constant("KEY_T", std::string(KEY_T))
        .Constant("KEY_ID", std::string(KEY_ID))
        .Constant("KEY_TEXT", std::string(KEY_TEXT))
        .Constant("KEY_COLOR", std::string(KEY_COLOR))
        .Constant("KEY_CONTENT", std::string(KEY_CONTENT))
        .Constant("KEY_UNDERLINE", std::string(KEY_UNDERLINE))
        .Constant("KEY_UNDERLINE_COLOR", std::string(KEY_UNDERLINE_COLOR))
        .Constant("KEY_UNDERLINE_HEIGHT", std::string(KEY_UNDERLINE_HEIGHT))
        .Property("PopulateText", [](Self& self) { return self.PopulateText; })
        .Field("StartPosition", &Self::StartPosition)
        .Property("Size", [](Self& self) { return self.Size; })
        .Property("FontSize", [](Self& self) { return self.FontSize; })
        .Property("PropDict",
                  [](Self& self) {
                      // The scripts get a new map on each read, so what they change in it does not
                      // reach the tag.
                      Map<std::string, std::string> map;
                      for (const auto& [key, value] : self.PropDict) map.Add(key, value);
                      return map;
                  })
        .Property("T", &Self::T)
        .Property("Id", &Self::Id)
        .Property("Type", &Self::Type)
        .Property("Color", &Self::Color)
        .Property("Text", &Self::Text)
        .Property("Content", &Self::Content)
        .Property("HasUnderline", &Self::HasUnderline)
        .Property("UnderlineHeight", &Self::UnderlineHeight)
        .Property("UnderlineColor", &Self::UnderlineColor)
        .Property("UseQuad", &Self::UseQuad)
        .Property("EndIndex", &Self::EndIndex)
        .Field("Valid", &Self::Valid)
        .Property("HostLength", &Self::HostLength)
        .Property("BoundList",
                  [](Self& self) {
                      // Null tells that no rectangle was ever added, an empty list that they were
                      // cleared.
                      if (!self.BoundList) return List<Vector4>(nullptr);
                      List<Vector4> list;
                      for (const Vector4& bound : *self.BoundList) list.Add(bound);
                      return list;
                  })
        .Field("StartIndex", &Self::StartIndex)
        .Field("MatchText", &Self::MatchText);
}

const Described<TagData> kTagData("GameApp.EmojiText.TagData");

}  // namespace vorn
