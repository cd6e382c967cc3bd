/*
 * Looks up the text beside it once in Awake, which the other methods then rely on. OnEnable writes
 * the localised string, and a listener on verticesDirtied replaces plain spaces whenever the text
 * is dirtied.
 */
#include "ui/richtext/text_helper.h"

#include "base/text.h"
#include "base/types/class.h"
#include "core/game_manager.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

}  // namespace

void TextHelper::Awake() {
    _text = GetComponent<Text>();
    if (!_text || !isNoBreakingSpace) return;
    _text->verticesDirtied += Action<>(this, &TextHelper::KeepSpacesTogether);
    // The listener hears only later changes, so the text that is already there is treated at once.
    KeepSpacesTogether();
}

void TextHelper::OnEnable() {
    if (_text && type == TextType::Static && GameManager::Instance()) {
        _text->SetText(GameManager::Instance()->GetStringByName(textName));
    }
}

void TextHelper::OnDestroy() {
    if (_text) _text->verticesDirtied -= Action<>(this, &TextHelper::KeepSpacesTogether);
}

// The search also ends the recursion: if SetText dirties the vertices and so calls this again, no
// plain space is left and nothing more is set.
void TextHelper::KeepSpacesTogether() {
    if (_text && _text->GetText().find(' ') != std::string::npos) {
        _text->SetText(ReplaceAll(_text->GetText(), " ", kNoBreakSpace));
    }
}

void TextHelper::Describe(Class<TextHelper, Behaviour>& type) {
    type.Stored("type", &TextHelper::type)
        .Stored("textName", &TextHelper::textName)
        .Stored("isNoBreakingSpace", &TextHelper::isNoBreakingSpace);
}

const Described<TextHelper> kTextHelper("GameApp.EmojiText.TextHelper");
const DescribedEnum<TextHelper::TextType> kTextHelperType("GameApp.EmojiText.TextHelper.TextType",
                                                          {{"Static", TextHelper::TextType::Static}});

}  // namespace vorn
