/*
 * Draws text in which codes such as "#12" appear as pictures from an atlas. FindCodes locates the
 * codes that the shared table lists, PopulateMesh has the generator lay the text out with a
 * two-character placeholder for each, and AddEmoji puts one textured square where the
 * placeholder's two quads would be. The table is loaded once for all instances and must exist
 * before FindCodes is called.
 */
#include "ui/richtext/atlas_emoji_text.h"

#include "base/immortal.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "graphics/material.h"
#include "graphics/shader.h"
#include "luahost/lua_helper.h"
#include "resources/res_manager.h"
#include "uikit/text/markup.h"

namespace vorn::drux {
namespace {

// Must stay two characters without a space: FindCodes counts on two, and PopulateMesh replaces two
// quads for each code.
constexpr std::string_view kPair = "%%";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

const Ref<Material>& EmojiMaterial() {
    static Immortal<Ref<Material>> material;
    if (!*material) *material = New<Material>(Shader::Require("UI/EmojiText"));
    return *material;
}

}  // namespace

// An empty optional means not loaded yet, which differs from a loaded table without entries.
std::optional<std::unordered_map<std::string, EmojiText::EmojiInfo>>& EmojiText::m_EmojiIndexDict() {
    static Immortal<std::optional<std::unordered_map<std::string, EmojiInfo>>> table;
    return *table;
}

const std::unordered_map<std::string, EmojiText::EmojiInfo>& EmojiText::Table() {
    LoadTable();
    return *m_EmojiIndexDict();
}

void EmojiText::LoadTable() {
    auto& table = m_EmojiIndexDict();
    if (table) return;
    // Filled in before the asset is requested, so a missing asset leaves an empty table. The error
    // is then logged once, and later calls return early.
    table.emplace();
    const Ref<ResManager> resources = LuaHelper::GetResManager();
    const auto request = resources ? resources->SyncLoadAsset(EmojiTextConfig::dataAssetPath) : nullptr;
    const Ref<EmojiTextAssets> assets = request ? request->m_oAssetObject.As<EmojiTextAssets>() : nullptr;
    if (!assets) {
        Log::Error("Emoji Assets Missing!  {}", EmojiTextConfig::dataAssetPath);
        return;
    }
    for (const EmojiItemInfo& info : assets->Infos) {
        if (!table->emplace(info.key, EmojiInfo{info.x, info.y, info.size}).second) {
            throw Error("the emoji table {} lists {} twice", EmojiTextConfig::dataAssetPath, info.key);
        }
    }
}

void EmojiText::Awake() {
    Text::Awake();
    LoadTable();
}

// Each "#" and the whole run of digits after it that the table lists, unless markup holds it. The glyph is
// the place of the pair's first quad among the generator's, which have none for U+0020.
std::vector<EmojiText::Code> EmojiText::FindCodes() const {
    // Callers check first that the table exists, since it is read here without a test. The codes
    // point into the table's entries, which stay in place because the table is not changed after
    // loading.
    std::vector<Code> codes;
    if (!RichText() || m_text.find('#') == std::string::npos) return codes;
    const auto& table = *m_EmojiIndexDict();
    static Immortal<std::vector<TextUnit>> units;
    ReadMarkup(m_text, GenerationSettings(GetRectTransform().GetRect().Size()), *units);

    // Here unit counts UTF-16 units of the source, spaces the blanks so far, and shrink the
    // characters lost to placeholders. In "a #12 #12", with "#12" listed, the codes get glyphs 2 -
    // 0 - 1 = 1 and 6 - 1 - 2 = 3, matching the quads of "a %% %%".
    int unit = 0, spaces = 0, shrink = 0;
    for (std::size_t at = 0; at < m_text.size();) {
        const char c = m_text[at];
        const auto index = static_cast<std::size_t>(unit);
        if (c == '#' && index < units->size() && (*units)[index].kind != UnitKind::Hidden) {
            std::size_t end = at + 1;
            while (end < m_text.size() && IsDigit(m_text[end])) ++end;
            const auto length = static_cast<int>(end - at);
            // The digits are looked up as a whole: "#123" is not read as "#12" followed by a 3. A
            // lone "#" is no code.
            const auto found = length > 1 ? table.find(m_text.substr(at, end - at)) : table.end();
            if (found != table.end()) {
                codes.push_back({at, end - at, unit - shrink - spaces, &found->second});
                shrink += length - 2;
            }
            unit += length;
            at = end;
            continue;
        }
        if (c == ' ') ++spaces;
        std::string_view rest = std::string_view(m_text).substr(at);
        const std::size_t before = rest.size();
        // A code point above 0xFFFF takes two UTF-16 units, which keeps the count in step with the
        // markup units.
        unit += TakeCodePoint(rest) > 0xFFFF ? 2 : 1;
        at += before - rest.size();
    }
    return codes;
}

std::string EmojiText::EmojiTextOf() const {
    if (!m_EmojiIndexDict()) return m_text;
    const std::vector<Code> codes = FindCodes();
    if (codes.empty()) return m_text;
    std::string text;
    std::size_t from = 0;
    for (const Code& code : codes) {
        // Copies the text since the last code and then the placeholder, so "hi #12!" becomes "hi
        // %%!".
        text.append(m_text, from, code.byte - from).append(kPair);
        from = code.byte + code.length;
    }
    return text.append(m_text, from);
}

void EmojiText::PopulateMesh(VertexList& mesh) {
    // Laying out text can itself change the font texture, so the callback is ignored meanwhile.
    // The scope guard lifts this on the early return and on an exception too.
    m_fontCallbackSuspended = true;
    const ScopeExit resume([this] { m_fontCallbackSuspended = false; });
    const std::vector<Code> codes = m_EmojiIndexDict() ? FindCodes() : std::vector<Code>();
    std::string shown;
    std::size_t from = 0;
    for (const Code& code : codes) {
        shown.append(m_text, from, code.byte - from).append(kPair);
        from = code.byte + code.length;
    }
    shown.append(m_text, from);

    Generator().Populate(shown, GenerationSettings(GetRectTransform().GetRect().Size()));
    const std::span<const GlyphQuad> quads = Generator().Quads();
    if (quads.empty()) return;
    const float scaleFactor = PixelsPerUnit();
    const Vector3 shift = ToVector3(PixelAdjustPoint({}));
    mesh.Reserve(4 * static_cast<int>(quads.size()));
    // One pass is enough, because the codes come in rising order of glyph.
    auto code = codes.begin();
    for (std::size_t quad = 0; quad < quads.size(); ++quad) {
        while (code != codes.end() && code->glyph < static_cast<int>(quad)) ++code;
        // Both quads of the pair must be there; if the text was cut off after the first, it is
        // drawn as an ordinary glyph.
        if (code != codes.end() && code->glyph == static_cast<int>(quad) && quad + 1 < quads.size()) {
            AddEmoji(mesh, quads[quad], *code->info, scaleFactor, shift);
            ++quad;
            continue;
        }
        m_TempVerts = quads[quad].Corners();
        for (Vertex& corner : m_TempVerts) corner.position = corner.position / scaleFactor + shift;
        mesh.AddQuad(m_TempVerts);
    }
}

// A square of 0.7 of the pair's width, a little right of the first glyph and centred on its box, whose uv1 is
// the cell shrunk by half an atlas pixel on each side.
void EmojiText::AddEmoji(VertexList& mesh, const GlyphQuad& first, const EmojiInfo& info, float scaleFactor,
                         Vector3 shift) {
    const Quad glyph = first.Corners();
    const Vertex &topLeft = glyph[0], &topRight = glyph[1], &bottomRight = glyph[2], &bottomLeft = glyph[3];
    const float w = topRight.position.x - topLeft.position.x;
    const float h = topRight.position.y - bottomRight.position.y;
    // For a glyph 10 wide and 12 high, the side is 14, e is 1 and d is 4.2. The square then runs
    // from 4.2 to 18.2 across and reaches 1 beyond the box above and below. A box taller than the
    // side makes e negative and draws the corners in.
    const float side = 2 * w * ICON_SCALE_OF_DOUBLE_SYMBOLE;
    const float e = (side - h) * 0.5f;
    const float d = 0.3f * side;
    // The margin keeps texture filtering at the edge from picking up the neighbouring cell.
    const float inset = info.size / static_cast<float>(EmojiTextConfig::EmojiSize) * 0.5f;
    const std::array<std::pair<const Vertex*, Vector2>, 4> corners{{
        {&bottomLeft, {d, -e}},
        {&bottomRight, {side + d - w, -e}},
        {&topRight, {side + d - w, e}},
        {&topLeft, {d, e}},
    }};
    // Listed in the same order as the corners above, from bottom left round to top left, since the
    // loop pairs them by index.
    const std::array<Vector2, 4> cell{Vector2{info.x + inset, info.y + inset},
                                      Vector2{info.x + info.size - inset, info.y + inset},
                                      Vector2{info.x + info.size - inset, info.y + info.size - inset},
                                      Vector2{info.x + inset, info.y + info.size - inset}};
    for (int at = 0; at < 4; ++at) {
        Vertex corner = *corners[at].first;
        // The corner offsets are in the generator's pixels, so they are added before the division
        // by the scale factor.
        corner.position = (corner.position + ToVector3(corners[at].second)) / scaleFactor + shift;
        corner.uv1 = cell[at];
        m_TempVerts[at] = corner;
    }
    mesh.AddQuad(m_TempVerts);
}

void EmojiText::UpdateMaterial() {
    const Ref<Material>& own = GetMaterial();
    // A material set on purpose is kept; the default one is replaced by the emoji material, which
    // all instances share.
    GetCanvasRenderer().SetMaterial(own == DefaultMaterial() ? EmojiMaterial() : own, MainTexture());
}

void EmojiText::OnFontTextureChanged() {
    if (!m_fontCallbackSuspended) Text::OnFontTextureChanged();
}

void EmojiItemInfo::Describe(Class<EmojiItemInfo>& type) {
    type.Field("key", &EmojiItemInfo::key, Stored)
        .Field("x", &EmojiItemInfo::x, Stored)
        .Field("y", &EmojiItemInfo::y, Stored)
        .Field("size", &EmojiItemInfo::size, Stored);
}

void EmojiTextAssets::Describe(Class<EmojiTextAssets, DataAsset>& type) {
    type.Stored("Infos", &EmojiTextAssets::Infos);
}

void EmojiText::Describe(Class<EmojiText, Text>& type) {
    type.Property("preferredWidth", &EmojiText::PreferredWidth)
        .Property("preferredHeight", &EmojiText::PreferredHeight);
}

const Described<EmojiItemInfo> kEmojiItemInfo("Drux.EmojiItemInfo");
const Described<EmojiTextAssets> kEmojiTextAssets("Drux.EmojiTextAssets");
const Described<EmojiText> kEmojiText("Drux.EmojiText");

}  // namespace vorn::drux
