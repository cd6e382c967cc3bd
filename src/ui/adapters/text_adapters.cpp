/*
 * Adapts text and image displays through small components that work independently of each other.
 * Each looks up the display on its own object in Awake or Start and then drives it. Where that
 * display is missing they mostly leave things alone, but setting a world text without its mesh
 * throws. Strings are walked by code point, not by byte, both for measuring and for revealing. The
 * icon set is the one piece of state that instances share.
 */
#include "ui/adapters/text_adapters.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/log.h"
#include "base/text.h"
#include "core/game_manager.h"
#include "distance_text/sprite_set.h"
#include "distance_text/text_mesh.h"
#include "distance_text/ui_text.h"
#include "graphics/renderer.h"
#include "graphics/texture.h"
#include "luahost/lua_helper.h"
#include "resources/res_manager.h"
#include "uikit/drawing/raw_image.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

// Counts code points, so a character of several bytes counts once. The view is a copy, and
// shortening it leaves the caller's text alone.
int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCodePoint(text);
    return count;
}

// Steps over count characters, then keeps the bytes that were passed, so a character is never cut
// in half. For "aéb" in UTF-8 and a count of 2, one of four bytes remains and the first three are
// returned. A count past the end gives the whole text, and zero gives an empty one.
std::string FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (int taken = 0; taken < count && !rest.empty(); ++taken) TakeCodePoint(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace

std::string WorldTextAdapter::GetText() const {
    return m_textMesh ? m_textMesh->GetText() : std::string();
}

// Awake must have found the mesh before this is called. A null string counts as empty, which
// measures 0 and stays at the preferred size.
void WorldTextAdapter::SetTextEx(const std::optional<std::string>& str) {
    if (!m_textMesh) throw Error("WorldTextAdapter on {} has no text mesh", GetSceneObject().Name());
    const std::string text = str.value_or("");
    m_textMesh->SetText(text);
    m_textMesh->SetFontSize(preferFontSize);

    Font& font = *m_textMesh->GetFont();
    int sum = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t character = TakeCodePoint(rest);
        // A character the font lacks is logged and adds no width, but it stays in the text that
        // was set.
        if (!font.HasCharacter(character)) {
            std::string missing;
            AppendCodePoint(missing, character);
            Log::Error(missing);
            continue;
        }
        // Widths are asked for at the preferred size, whatever size an earlier call ended with.
        // Each is cut to a whole number before it is added, so 7.9 counts as 7.
        sum += static_cast<int>(font.Advance({character, preferFontSize, m_textMesh->GetFontStyle()}));
    }
    // A sum of 400 against a budget of 300 gives 40 * 300 / 400 = 30, and a sum of 12000 gives 1,
    // which is raised to the least size of 2. The multiplication must come first, as 300 / 400 in
    // whole numbers is 0.
    const int size = sum > maxLen ? std::max(preferFontSize * maxLen / sum, minFontSize) : preferFontSize;
    m_textMesh->SetFontSize(size);
}

void WorldTextAdapter::SetOutline(Color c) {
    // The field is set even when there is no block to carry the colour to the renderer.
    m_Outline = c;
    if (!m_block) return;
    m_block->SetColor(m_outlineId, c);
    if (m_renderer) m_renderer->SetPropertyBlock(m_block);
}

void WorldTextAdapter::Awake() {
    m_textMesh = GetComponent<distance_text::TextMesh>();
    if (!m_renderer) m_renderer = GetComponent<Renderer>();
    if (!m_block && m_renderer) {
        m_block = New<PropertyBlock>();
        // The block begins with what the renderer already has, so that handing it back in
        // SetOutline keeps the other properties.
        m_renderer->GetPropertyBlock(*m_block);
    }
}

void WorldTextHelper::Start() {
    const Ref<distance_text::TextMesh> text = GetComponent<distance_text::TextMesh>();
    // Without a game manager to look the name up, the mesh keeps the text it has.
    if (text && type == TextType::Static && GameManager::Instance()) {
        text->SetText(GameManager::Instance()->GetStringByName(textName));
    }
}

// Returns a reference to the slot itself, so that an assignment in Awake fills it for every later
// adapter.
Ref<distance_text::SpriteSet>& UIDistanceTextAdapter::SharedIcons() {
    static Immortal<Ref<distance_text::SpriteSet>> icons;
    return *icons;
}

void UIDistanceTextAdapter::Awake() {
    Ref<distance_text::SpriteSet>& icons = SharedIcons();
    if (!icons) {
        const Ref<ResManager> resources = LuaHelper::GetResManager();
        // The load is synchronous and its result is read from the returned request, so the
        // callback has nothing to do.
        const auto request =
            resources
                ? resources->SyncLoadAsset(kRichIcons, nullptr, [](Ref<AsyncLoadResult>, std::string_view) {})
                : nullptr;
        if (request) icons = request->m_oAssetObject.As<distance_text::SpriteSet>();
    }
    const Ref<distance_text::UIText> text = GetComponent<distance_text::UIText>();
    if (!text) return;
    text->SetSpriteSet(icons);
    // Only the first child is looked at for a sub mesh, and the count is tested so that
    // GetChild(0) has a child to return.
    if (text->GetTransform().ChildCount() == 0) return;
    if (const Ref<distance_text::UISubMesh> sub =
            text->GetTransform().GetChild(0).GetSceneObject().GetComponent<distance_text::UISubMesh>()) {
        sub->spriteAsset = icons;
    }
}

// Calling this while a text is being written starts over with the new one. An empty text still
// finishes through Update, one interval later, and so still calls the callback.
void UITypewriter::StartWriter(const std::optional<std::string>& totalString) {
    m_totalString = totalString.value_or("");
    m_totalLength = CharacterCount(m_totalString);
    Show("");
    m_position = 0;
    m_elapsed = 0;
    m_writing = true;
}

// Position and elapsed time can stay as they are, because StartWriter resets them.
void UITypewriter::FinishWriter() {
    Show(m_totalString);
    m_writing = false;
}

void UITypewriter::Awake() {
    m_text = GetComponent<Text>();
}

void UITypewriter::Update() {
    if (!m_writing) return;
    m_elapsed += Time::DeltaTime();
    if (m_elapsed < charsPerSecond) return;
    // Time beyond the interval is dropped, and an update reveals at most one character. At 0.2
    // seconds and frames of 0.15, one appears every second frame, or every 0.3 seconds.
    m_elapsed = 0;
    ++m_position;
    Show(FirstCharacters(m_totalString, m_position));
    if (m_position >= m_totalLength) Finish();
}

void UITypewriter::OnDestroy() {
    // Lets go of the callback, and with it of whatever it captured.
    onPlayFinish = nullptr;
}

void UITypewriter::Show(std::string text) {
    if (m_text) m_text->SetText(std::move(text));
}

void UITypewriter::Finish() {
    // The state is settled before the callback runs, so the callback may call StartWriter for a
    // next text without having it undone here.
    m_writing = false;
    m_elapsed = 0;
    m_position = 0;
    Show(m_totalString);
    if (onPlayFinish) onPlayFinish();
}

// The image may be gone by the time its texture arrives; then the texture waits for nobody.
void RawImageHelper::Start() {
    m_rawImage = GetComponent<RawImage>();
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<ResManager> resources = LuaHelper::GetResManager();
    if (!isLocaleImage || defaultLocalePath.empty() || !game || !resources) return;
    // For the locale "en", "title_cn" becomes "title_en". A path without "_cn" is loaded as it
    // stands.
    const std::string path = ReplaceAll(defaultLocalePath, "_cn", "_" + game->locale());
    // A weak reference, so that a pending load does not keep the helper alive.
    const WeakRef<RawImageHelper> self(Ref<RawImageHelper>(this));
    resources->AsyncLoadAsset(path, &TypeOf<Texture>(),
                              [self](Ref<AsyncLoadResult> request, std::string_view) {
                                  const Ref<RawImageHelper> helper = self.Lock();
                                  if (!helper || !helper->m_rawImage) return;
                                  helper->m_rawImage->SetTexture(request->m_oAssetObject.As<Texture>());
                                  // The native size depends on the texture, so it is applied after
                                  // the texture is set.
                                  if (helper->setNativeSize) helper->m_rawImage->SetNativeSize();
                              });
}

void WorldTextAdapter::Describe(Class<WorldTextAdapter, Behaviour>& type) {
    type.Method("SetOutline", &WorldTextAdapter::SetOutline, Names("c"))
        .Field("preferFontSize", &WorldTextAdapter::preferFontSize, Stored)
        .Field("minFontSize", &WorldTextAdapter::minFontSize, Stored)
        .Field("maxLen", &WorldTextAdapter::maxLen, Stored)
        .Field("m_Outline", &WorldTextAdapter::m_Outline, Stored)
        .Property("text", &WorldTextAdapter::GetText, &WorldTextAdapter::SetText)
        .Message("SetTextEx", &WorldTextAdapter::SetTextEx);
}

void WorldTextHelper::Describe(Class<WorldTextHelper, Behaviour>& type) {
    type.Stored("type", &WorldTextHelper::type).Stored("textName", &WorldTextHelper::textName);
}

// Nothing to describe: the icon path is a constant and the icons are shared.
void UIDistanceTextAdapter::Describe(Class<UIDistanceTextAdapter, Behaviour>&) {}

// RegisterOnFinish holds a single callback, and a second registration replaces the first.
void UITypewriter::Describe(Class<UITypewriter, Behaviour>& type) {
    type.Method("StartWriter", &UITypewriter::StartWriter, Names("totalString"))
        .Method("FinishWriter", &UITypewriter::FinishWriter)
        .Method("RegisterOnFinish", &UITypewriter::RegisterOnFinish, Names("onFinish"))
        .Field("charsPerSecond", &UITypewriter::charsPerSecond, Stored);
}

void RawImageHelper::Describe(Class<RawImageHelper, Behaviour>& type) {
    type.Stored("isLocaleImage", &RawImageHelper::isLocaleImage)
        .Stored("defaultLocalePath", &RawImageHelper::defaultLocalePath)
        .Stored("setNativeSize", &RawImageHelper::setNativeSize);
}

const Described<WorldTextAdapter> kWorldTextAdapter("WorldTextAdapter");
const Described<WorldTextHelper> kWorldTextHelper("WorldTextHelper");
// A new text type needs a name here and handling in Start, which acts on Static alone.
const DescribedEnum<WorldTextHelper::TextType> kWorldTextType("WorldTextHelper.TextType",
                                                              {{"Static",
                                                                WorldTextHelper::TextType::Static}});
const Described<UIDistanceTextAdapter> kUIDistanceTextAdapter("UIDistanceTextAdapter");
const Described<UITypewriter> kUITypewriter("UITypewriter");
const Described<RawImageHelper> kRawImageHelper("RawImageHelper");

}  // namespace vorn
