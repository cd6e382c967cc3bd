// A text whose tags become objects that the scripts fill: "<t=icon,...>", "<t=emoji,...>" and
// "<t=button,...>" leave a blank placeholder in the line, "<t=link,text=...>" a coloured run. A frame after
// the text is laid out each tag gets a pooled object over its place (a link one for each of its lines),
// handed to the callback of its kind with the tag's record.
#pragma once

#include <unordered_map>

#include "base/types/collections.h"
#include "scene/event.h"
#include "ui/richtext/tag_data.h"
#include "uikit/text/text.h"

namespace vorn {

class ObjectPool;

class EmojiText final : public Text {
public:
    using CreateCallback = Action<Ref<SceneObject>, Ref<TagData>>;
    using TagsCallback = Listener<List<Ref<TagData>>>;

    // The visible glyphs of a plain text: its 16-bit units without the white space of the mesh.
    static int GetMeshedTextLength(const std::optional<std::string>& input);
    // The tags replaced by what they show, each record's StartIndex the character where that begins.
    static std::optional<std::string> GetParsedText(const std::optional<std::string>& sourceString,
                                                    const TagsCallback& tagsCall);

    // The text as given, with its tags.
    void SetText(std::string text) override;
    void CreateEmoji(const Ref<TagData>& tagData);

    static void Describe(Class<EmojiText, Text>& type);

    CreateCallback onCreateIcon;
    CreateCallback onCreateButton;
    CreateCallback onCreateEmoji;
    CreateCallback onCreateLink;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void PopulateMesh(VertexList& mesh) override;
    void OnFontTextureChanged() override;

private:
    struct Pools {
        Ref<ObjectPool> icon, button, emoji, link;
    };
    // Where a link's rectangle stands while its glyphs are walked.
    struct LinkWalk {
        Ref<TagData> tag;
        std::optional<Vector4> open;
        float previousBottom = std::numeric_limits<float>::max();
    };

    static Pools& SharedPools();
    void MakePools();

    std::string Parse(std::string source);
    void AddTag(const Ref<TagData>& tag, int key);
    void MarkTags(std::span<const GlyphQuad> kept, VertexList& mesh);
    static void ExtendLink(LinkWalk& link, int glyph, Vector4 bounds, Vector2 offset);
    static void CloseLink(LinkWalk& link, Vector2 offset);

    Routine CreateTags();
    void Create(const Ref<TagData>& tag);
    Ref<SceneObject> Place(ObjectPool& pool, Vector2 size, Vector3 position);
    void PlaceLink(const Ref<TagData>& tag);
    static void Underline(SceneObject& link, const TagData& tag);
    void RecycleAll();

    std::vector<Ref<SceneObject>> _showIcons;
    std::vector<Ref<SceneObject>> _showButtons;
    std::vector<Ref<SceneObject>> _showLinks;
    std::vector<Ref<SceneObject>> _showEmojis;
    // The tags that hold a glyph, by the glyph's place among those drawn.
    std::unordered_map<int, Ref<TagData>> _tagDict;
    // Every tag of the text, in its order.
    std::vector<Ref<TagData>> m_tags;
    std::string _lastText;
    int _lastSize = -1;
    bool _isDirty = false;
    bool _populated = false;
    bool m_fontCallbackSuspended = false;
    Ref<RunningRoutine> m_creating;
    Quad _tempVerts{};
};

}  // namespace vorn
