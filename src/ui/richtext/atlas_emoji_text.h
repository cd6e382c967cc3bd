// A text that draws emoji from one atlas inside its own mesh. A code such as "#12" that the process-wide
// table lists is laid out as "%%", and the pair's two glyphs become one square whose uv1 points into the
// atlas; the "UI/EmojiText" shader draws such corners from its "_EmojiTex".
#pragma once

#include <unordered_map>

#include "content/asset.h"
#include "uikit/text/text.h"

namespace vorn::drux {

class EmojiTextConfig {
public:
    EmojiTextConfig() = delete;

    static constexpr std::string_view dataAssetPath = "Assets/3rdParty/EmojiText/Output/emoji.asset";
    // A cell's side in atlas pixels.
    static constexpr int EmojiSize = 64;
};

// One cell of the atlas, in its texture coordinates from the bottom left.
struct EmojiItemInfo {
    static void Describe(Class<EmojiItemInfo>& type);

    std::string key;
    float x = 0;
    float y = 0;
    float size = 0;
};

class EmojiTextAssets final : public DataAsset {
public:
    static void Describe(Class<EmojiTextAssets, DataAsset>& type);

    std::vector<EmojiItemInfo> Infos;
};

class EmojiText final : public Text {
public:
    static constexpr float ICON_SCALE_OF_DOUBLE_SYMBOLE = 0.7f;

    struct EmojiInfo {
        float x = 0, y = 0, size = 0;
    };

    // The text with each listed code outside markup as "%%". With rich text off the codes stay as written.
    std::string EmojiTextOf() const;
    float PreferredWidth() const override { return PreferredSizeOf(EmojiTextOf(), 0); }
    float PreferredHeight() const override { return PreferredSizeOf(EmojiTextOf(), 1); }

    // The table, made by the first text; empty when its asset could not be loaded.
    static const std::unordered_map<std::string, EmojiInfo>& Table();

    static void Describe(Class<EmojiText, Text>& type);

protected:
    void Awake() override;
    void PopulateMesh(VertexList& mesh) override;
    void UpdateMaterial() override;
    void OnFontTextureChanged() override;

private:
    // A listed code outside markup: where it stands in the text, and its cell.
    struct Code {
        std::size_t byte = 0, length = 0;
        int glyph = 0;
        const EmojiInfo* info = nullptr;
    };

    static std::optional<std::unordered_map<std::string, EmojiInfo>>& m_EmojiIndexDict();
    static void LoadTable();
    std::vector<Code> FindCodes() const;
    void AddEmoji(VertexList& mesh, const GlyphQuad& first, const EmojiInfo& info, float scaleFactor,
                  Vector3 shift);

    Quad m_TempVerts{};
    bool m_fontCallbackSuspended = false;
};

}  // namespace vorn::drux
