/*
 * Draws a text whose tags become scene objects laid over its mesh. SetText has Parse swap the tags
 * for display text and key each one to a drawn glyph; PopulateMesh then builds the mesh and
 * MarkTags reads off where those glyphs landed. Once _isDirty and _populated are both set, Update
 * starts CreateTags, which a frame later returns the old objects and places new ones, handing each
 * to a script callback if one is set. The objects come from four pools that all these texts share.
 */
#include "ui/richtext/emoji_text.h"

#include "base/immortal.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "core/helpers/transform_ex.h"
#include "resources/pool.h"
#include "ui/buttons/button_helper.h"
#include "ui/graphics/localization.h"
#include "ui/richtext/hot_area.h"
#include "ui/richtext/meshed_text.h"
#include "ui/screens/ui_event_cleaner.h"
#include "uikit/controls/button.h"
#include "uikit/drawing/image.h"
#include "uikit/drawing/raw_image.h"
#include "uikit/rect_transform.h"
#include "uikit/text/markup.h"

namespace vorn {
namespace {

// MarkTags neither draws nor counts a narrower quad. Its count has to agree with the one TagKeys
// makes through Draws, or tags would land on the wrong glyphs.
constexpr float kLeastGlyphWidth = 0.01f;
constexpr Color kDefaultUnderline{0, 1, 0, 1};

// A tag's object on the text: its place is measured from the text's bottom left corner.
void PutOn(RectTransform& rect, Transform& text, Vector2 size, Vector3 position) {
    // An object from a pool may still carry the transform of its last use, so scale, rotation,
    // pivot and anchors are all set again, not just size and position.
    rect.SetParent(Ref(&text), false);
    rect.SetLocalScale({1, 1, 1});
    rect.SetLocalRotation({});
    rect.SetPivot({});
    rect.SetAnchors({}, {});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition3D(position);
}

// The blank templates of the four pools: a rectangle of 100 at its parent's bottom left corner.
Ref<SceneObject> MakeTemplate(std::string name) {
    const Ref<RectTransform> rect = RectTransform::Create(std::move(name));
    rect->SetAnchors({}, {});
    rect->SetSizeDelta({100, 100});
    return rect->GetSceneObject();
}

// Target is the graphic the button works through: Image for buttons, HotArea for links. It is
// added first because the button needs it as its target.
template <class Target>
void MakeButton(SceneObject& object) {
    const Ref<Target> target = object.AddComponent<Target>();
    object.AddComponent<Button>()->SetTargetGraphic(target);
    object.AddComponent<ButtonHelper>()->checkLongPress = true;
}

// A pool that a script has made already keeps its own template; it is given as it is, whatever stands in for
// the template.
Ref<ObjectPool> SharedPool(std::string_view name, const std::function<void(SceneObject&)>& furnish,
                           SceneObject& asker) {
    const std::string poolName = fmt::format("EMOJI_{}", ToUpper(name));
    if (Pool::HasPool(poolName)) return Pool::Create(poolName, asker);
    const Ref<SceneObject> prefab = MakeTemplate(std::string(name));
    furnish(*prefab);
    return Pool::Create(poolName, *prefab, 0, false);
}

bool Draws(UnitKind kind) {
    return kind == UnitKind::Glyph || kind == UnitKind::Trail || kind == UnitKind::Box;
}

// The result holds the lowest corner in x and y and the highest in z and w. The start values are
// inverted extremes, so the first corner replaces them all: corners from (2, 1) to (8, 5) give {2,
// 1, 8, 5}.
Vector4 BoundsOf(const Quad& quad) {
    Vector4 bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vertex& corner : quad) {
        bounds = {std::min(bounds.x, corner.position.x), std::min(bounds.y, corner.position.y),
                  std::max(bounds.z, corner.position.x), std::max(bounds.w, corner.position.y)};
    }
    return bounds;
}

// Gives each tag the place, among the glyphs that the toolkit really draws, where what it shows begins.
class TagKeys {
public:
    // The unit is an offset in the display text. Tags must come in ascending order, since Assign
    // walks the list once with a single index.
    void Expect(const Ref<TagData>& tag, int unit) { m_pending.push_back({tag, unit}); }

    template <class Add>
    void Assign(std::string_view text, const TextSettings& settings, const Add& add) {
        if (m_pending.empty()) return;
        ReadMarkup(text, settings, m_units);
        std::size_t next = 0;
        int drawn = 0;
        for (int unit = 0; unit < static_cast<int>(m_units.size()); ++unit) {
            // Runs before the unit itself is counted, so a tag gets the index of the first drawn
            // glyph at or after its place. With units glyph, undrawn, glyph and a tag expected at
            // unit 2, the key is 1.
            for (; next < m_pending.size() && m_pending[next].unit <= unit; ++next)
                add(m_pending[next].tag, drawn);
            if (Draws(m_units[static_cast<std::size_t>(unit)].kind)) ++drawn;
        }
        // Tags at the very end of the text have no unit to meet and get the total count as their
        // key.
        for (; next < m_pending.size(); ++next) add(m_pending[next].tag, drawn);
        m_pending.clear();
    }

private:
    struct Pending {
        Ref<TagData> tag;
        int unit;
    };

    std::vector<Pending> m_pending;
    std::vector<TextUnit> m_units;
};

}  // namespace

int EmojiText::GetMeshedTextLength(const std::optional<std::string>& input) {
    return input ? MeshedTextLength(*input) : 0;
}

// Parses without a text component, so the tags are made with a font size of 0. StartIndex here
// counts UTF-16 units of the result, while the tags made by SetText count drawn glyphs.
std::optional<std::string> EmojiText::GetParsedText(const std::optional<std::string>& sourceString,
                                                    const TagsCallback& tagsCall) {
    List<Ref<TagData>> tags;
    // Null and empty come back as they were, and the callback still runs, with an empty list.
    if (!sourceString || sourceString->empty()) {
        if (tagsCall) tagsCall(tags);
        return sourceString;
    }
    const std::string_view source = *sourceString;
    const std::vector<std::string_view> matches = TagPattern().Matches(source);
    std::string result;
    std::size_t end = 0;
    int length = 0;
    for (const std::string_view match : matches) {
        const auto start = static_cast<std::size_t>(match.data() - source.data());
        result += source.substr(end, start - end);
        length += Utf16Length(source.substr(end, start - end));
        const auto tag = New<TagData>(std::string(match), 0);
        tag->StartIndex = length;
        tags.Add(tag);
        if (tag->PopulateText) {
            result += *tag->PopulateText;
            length += Utf16Length(*tag->PopulateText);
        }
        end = start + match.size();
    }
    if (tagsCall) tagsCall(tags);
    return matches.empty() ? sourceString : std::optional(result.append(source.substr(end)));
}

void EmojiText::SetText(std::string text) {
    // The same text at the same size would make the same objects again.
    if (_lastSize == FontSize() && text == _lastText) return;
    _lastText = text;
    _lastSize = FontSize();
    // A routine that has yet to run would read this text's tags before their glyphs are found.
    if (m_creating) std::exchange(m_creating, nullptr)->Stop();
    m_text = Parse(std::move(text));
    // Objects wait for a mesh made from the new text: clearing _populated keeps Update from acting
    // on the positions of the old one.
    _isDirty = true;
    _populated = false;
    SetVerticesDirty();
    SetLayoutDirty();
}

void EmojiText::CreateEmoji(const Ref<TagData>& tagData) {
    if (!tagData) throw Error("CreateEmoji needs a tag");
    const Ref<ObjectPool>& pool = SharedPools().emoji;
    if (!pool) return;
    _showEmojis.push_back(Place(*pool, tagData->Size, tagData->StartPosition));
    if (onCreateEmoji) onCreateEmoji(_showEmojis.back(), tagData);
}

void EmojiText::Awake() {
    Text::Awake();
    MakePools();
}

void EmojiText::Update() {
    // A change of font size is noticed by polling here. The tags were made for the old size, so
    // the source text is parsed again; a _lastSize of -1 skips the check.
    if (_lastSize != -1 && _lastSize != FontSize()) SetText(_lastText);
    if (!_isDirty || !_populated) return;
    _isDirty = _populated = false;
    // This further rebuild sets _populated again, but _isDirty stays false, so it does not start a
    // second routine.
    SetVerticesDirty();
    m_creating = StartRoutine(CreateTags());
}

void EmojiText::OnDestroy() {
    Text::OnDestroy();
    onCreateIcon = onCreateButton = onCreateEmoji = onCreateLink = nullptr;
}

// Generating glyphs can itself change the font texture. While PopulateMesh runs the call is
// ignored, so that a rebuild is not asked for from within the one under way.
void EmojiText::OnFontTextureChanged() {
    if (!m_fontCallbackSuspended) Text::OnFontTextureChanged();
}

EmojiText::Pools& EmojiText::SharedPools() {
    static Immortal<Pools> pools;
    return *pools;
}

void EmojiText::MakePools() {
    Pools& pools = SharedPools();
    SceneObject& self = GetSceneObject();
    const auto image = [](SceneObject& object) { object.AddComponent<Image>(); };
    // Each pool is tested on its own, so one that is still empty is tried again when the next text
    // awakes.
    if (!pools.icon) pools.icon = SharedPool(TagData::TYPE_ICON, image, self);
    if (!pools.button) pools.button = SharedPool(TagData::TYPE_BUTTON, MakeButton<Image>, self);
    if (!pools.emoji)
        pools.emoji = SharedPool(
            TagData::TYPE_EMOJI, [](SceneObject&) {}, self);
    if (!pools.link) pools.link = SharedPool(TagData::TYPE_LINK, MakeButton<HotArea>, self);
}

std::string EmojiText::Parse(std::string source) {
    // No-break spaces keep lines from breaking at them. The swap comes before the matching, so
    // spaces inside tags change too, while _lastText keeps the text as given.
    if (Localization::GetLocale() == Localization::LocaleZh) source = ReplaceAll(source, " ", "\u00A0");
    _tagDict.clear();
    m_tags.clear();
    const std::vector<std::string_view> matches = TagPattern().Matches(source);
    if (matches.empty()) return source;

    // One instance serves every text. It holds tags only between Expect and the Assign below,
    // which empties it, so no other Parse may run in between.
    static Immortal<TagKeys> keys;
    std::string result;
    result.reserve(source.size() + matches.size() * 32);
    std::size_t end = 0;
    int units = 0;
    for (const std::string_view match : matches) {
        const auto start = static_cast<std::size_t>(match.data() - source.data());
        const std::string_view segment = std::string_view(source).substr(end, start - end);
        result += segment;
        units += Utf16Length(segment);
        const auto tag = New<TagData>(std::string(match), FontSize());
        keys->Expect(tag, units);
        if (tag->PopulateText) {
            result += *tag->PopulateText;
            units += Utf16Length(*tag->PopulateText);
        }
        end = start + match.size();
    }
    result += std::string_view(source).substr(end);
    // Keys can be found only once the whole display text is known, because markup in it takes up
    // units without drawing anything.
    keys->Assign(result, GenerationSettings(GetRectTransform().GetRect().Size()),
                 [this](const Ref<TagData>& tag, int key) { AddTag(tag, key); });
    return result;
}

// Only a tag that shows a glyph is found by its key: one of an unknown kind shows nothing, and a link without
// a visible character leaves its key to what follows.
void EmojiText::AddTag(const Ref<TagData>& tag, int key) {
    tag->StartIndex = key;
    // Every tag is listed here, even one that gets no key below. Such a tag is not marked valid by
    // MarkTags, and CreateTags logs it and moves on.
    m_tags.push_back(tag);
    const std::string type = tag->T();
    const bool placeholder =
        type == TagData::TYPE_ICON || type == TagData::TYPE_EMOJI || type == TagData::TYPE_BUTTON;
    if (placeholder || (type == TagData::TYPE_LINK && tag->HostLength() > 0)) _tagDict[key] = tag;
}

void EmojiText::PopulateMesh(VertexList& mesh) {
    m_fontCallbackSuspended = true;
    const ScopeExit resume([this] { m_fontCallbackSuspended = false; });
    const TextSettings settings = GenerationSettings(GetRectTransform().GetRect().Size());
    Generator().Populate(m_text, settings);
    // Even an empty text is populated, so that the objects of the text before it go back to their pools.
    _populated = true;
    MarkTags(Generator().Quads(), mesh);
}

void EmojiText::MarkTags(std::span<const GlyphQuad> quads, VertexList& mesh) {
    // Only a tag whose glyph turns up among the quads becomes valid again, so one whose glyph was
    // not generated gets no object.
    for (const Ref<TagData>& tag : m_tags) tag->Valid = false;
    const float scaleFactor = PixelsPerUnit();
    const Vector3 shift = ToVector3(PixelAdjustPoint({}));
    // Vertices are measured from the pivot, tag objects from the bottom left corner. In a 200 by
    // 40 rectangle with its pivot in the middle the offset is (100, 20), so a glyph at x = -90 is
    // placed at 10.
    const Vector2 offset = GetRectTransform().GetRect().Size() * GetRectTransform().Pivot();
    mesh.Reserve(4 * static_cast<int>(quads.size()));

    LinkWalk link;
    int glyph = 0;
    for (const GlyphQuad& quad : quads) {
        if (quad.area.width < kLeastGlyphWidth) continue;
        _tempVerts = quad.Corners();
        for (Vertex& corner : _tempVerts) corner.position = corner.position / scaleFactor + shift;
        const Vector4 bounds = BoundsOf(_tempVerts);
        // Comes before the lookup, so the open link takes in its glyph before another tag can
        // start. A finished link stays in the walk but fails the index test.
        if (link.tag && glyph < link.tag->EndIndex()) ExtendLink(link, glyph, bounds, offset);
        if (const auto found = _tagDict.find(glyph); found != _tagDict.end()) {
            TagData& tag = *found->second;
            tag.Valid = true;
            if (tag.UseQuad()) {
                // The placeholder keeps its quad and its place in the count, but with all corners
                // at one texture point the glyph's shape is not drawn.
                for (Vertex& corner : _tempVerts) corner.uv0 = {};
                tag.SetStartPosition({offset.x + bounds.x, offset.y + bounds.y, 0});
            } else {
                // The same tag is measured again on each rebuild of the mesh; without this its
                // boxes would pile up and PlaceLink would make duplicates.
                tag.ClearBound();
                link = LinkWalk{found->second, bounds, bounds.y};
                // A link of one glyph ends where it starts and would not reach the closing step in
                // ExtendLink.
                if (glyph == tag.EndIndex() - 1) CloseLink(link, offset);
            }
        }
        mesh.AddQuad(_tempVerts);
        ++glyph;
    }
}

// Grows the link's box glyph by glyph, with one box per line. After a glyph with its bottom at 20,
// one with its top at 18 starts a new box, while one from 18 to 30 widens the current one.
void EmojiText::ExtendLink(LinkWalk& link, int glyph, Vector4 bounds, Vector2 offset) {
    if (!link.open) {
        link.open = bounds;
    } else if (link.previousBottom > bounds.w) {
        // Wholly below the glyph before it: the link goes on in the next line.
        CloseLink(link, offset);
        link.open = bounds;
    } else {
        link.open = Vector4{std::min(link.open->x, bounds.x), std::min(link.open->y, bounds.y),
                            std::max(link.open->z, bounds.z), std::max(link.open->w, bounds.w)};
    }
    link.previousBottom = bounds.y;
    if (glyph == link.tag->EndIndex() - 1) CloseLink(link, offset);
}

// Taking the box out of the walk means a second call adds nothing. The stored box is measured from
// the text's bottom left corner, as Place expects.
void EmojiText::CloseLink(LinkWalk& link, Vector2 offset) {
    if (!link.open) return;
    const Vector4 open = *std::exchange(link.open, std::nullopt);
    link.tag->AddBound({open.x + offset.x, open.y + offset.y, open.z + offset.x, open.w + offset.y});
}

Routine EmojiText::CreateTags() {
    co_await NextFrame();
    RecycleAll();
    const Ref<EmojiText> self(this);
    // A copy is walked because a handler that sets the text clears m_tags. A handler may also
    // destroy the text, hence the test of self before each tag.
    for (const Ref<TagData>& tag : std::vector(m_tags)) {
        if (!self) co_return;
        if (!tag->Valid) {
            Log::Warning("Create Tag Invalid {}", tag->MatchText);
            continue;
        }
        // A script that fails on one tag leaves the others theirs.
        try {
            Create(tag);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

// Whatever is not a link, emoji or button is placed as an icon. Unknown kinds do not get here from
// CreateTags, since AddTag gives them no key and they stay invalid.
void EmojiText::Create(const Ref<TagData>& tag) {
    const Pools& pools = SharedPools();
    const std::string type = tag->T();
    if (type == TagData::TYPE_LINK) return PlaceLink(tag);
    if (type == TagData::TYPE_EMOJI) return CreateEmoji(tag);
    const bool button = type == TagData::TYPE_BUTTON;
    const Ref<ObjectPool>& pool = button ? pools.button : pools.icon;
    if (!pool) return;
    const Ref<SceneObject> object = Place(*pool, tag->Size, tag->StartPosition);
    (button ? _showButtons : _showIcons).push_back(object);
    if (button) {
        if (const Ref<HotArea> hot = object->GetComponentInChildren<HotArea>(Include::Inactive)) {
            hot->SetEnabled(static_cast<bool>(onCreateButton));
        }
        if (onCreateButton) onCreateButton(object, tag);
    } else if (onCreateIcon) {
        onCreateIcon(object, tag);
    }
}

Ref<SceneObject> EmojiText::Place(ObjectPool& pool, Vector2 size, Vector3 position) {
    const Ref<SceneObject> object = pool.Fetch();
    // A template without a rectangle is only parented; size and position are not applied to it.
    if (RectTransform* rect = RectTransform::Of(*object)) {
        PutOn(*rect, GetTransform(), size, position);
    } else {
        object->GetTransform().SetParent(Ref(&GetTransform()), false);
    }
    return object;
}

void EmojiText::PlaceLink(const Ref<TagData>& tag) {
    if (!tag->BoundList || tag->BoundList->empty()) {
        Log::Warning("can not find bounds in {}", tag->MatchText);
        return;
    }
    const Ref<ObjectPool>& pool = SharedPools().link;
    if (!pool) return;
    // Each line of the link gets its own object and its own onCreateLink call. A box {10, 0, 60,
    // 20} gives a size of 50 by 20 at (10, 0). The list is copied because a rebuild set off by a
    // handler would clear it.
    for (const Vector4 bound : std::vector(*tag->BoundList)) {
        const Ref<SceneObject> object =
            Place(*pool, {bound.z - bound.x, bound.w - bound.y}, {bound.x, bound.y, 0});
        _showLinks.push_back(object);
        if (const Ref<HotArea> hot = object->GetComponentInChildren<HotArea>(Include::Inactive)) {
            hot->SetEnabled(static_cast<bool>(onCreateLink));
        }
        Underline(*object, *tag);
        if (onCreateLink) onCreateLink(object, tag);
    }
}

// The line is a child that stays with the pooled link object, so it is looked up before one is
// made, and switched off when the next tag has no underline.
void EmojiText::Underline(SceneObject& link, const TagData& tag) {
    Ref<SceneObject> line = link.FindChild(TagData::TYPE_UNDERLINE);
    if (!tag.HasUnderline()) {
        if (line) line->SetActive(false);
        return;
    }
    if (!line) {
        const Ref<RectTransform> rect = RectTransform::Create(std::string(TagData::TYPE_UNDERLINE));
        RectTransformEx::SetParentFull(rect, Ref(&link.GetTransform()));
        line = rect->GetSceneObject();
    }
    Ref<RawImage> image = line->GetComponent<RawImage>();
    if (!image) image = line->AddComponent<RawImage>();
    if (RectTransform* rect = RectTransform::Of(*line)) {
        const float height = tag.UnderlineHeight();
        // Anchored along the bottom edge, the line is as wide as the link. A height of 2 moves it
        // down by 2.
        rect->SetAnchors({0, 0}, {1, 0});
        rect->SetAnchoredPosition({0, -height});
        rect->SetSizeDelta({0, height});
    }
    const std::optional<std::string> color = tag.UnderlineColor();
    // Without a colour the line is green; a colour that cannot be parsed gives a fully transparent
    // one.
    image->SetColor(color ? Color::Parse(*color).value_or(Color{0, 0, 0, 0}) : kDefaultUnderline);
    line->SetActive(true);
}

// Buttons lose their listeners as links do, so that one taken again does not run another tag's handler.
void EmojiText::RecycleAll() {
    const Pools& pools = SharedPools();
    const auto giveBack = [](std::vector<Ref<SceneObject>>& shown, const Ref<ObjectPool>& pool, bool clean) {
        // The list is emptied before its objects are handed back. Objects already destroyed are
        // skipped, and without a pool the object is destroyed instead.
        for (const Ref<SceneObject>& object : std::exchange(shown, {})) {
            if (!object) continue;
            if (clean) UIEventCleaner::RemoveButton(*object);
            if (pool) {
                pool->Recycle(object);
            } else {
                object->Destroy();
            }
        }
    };
    giveBack(_showIcons, pools.icon, false);
    giveBack(_showButtons, pools.button, true);
    giveBack(_showEmojis, pools.emoji, false);
    giveBack(_showLinks, pools.link, true);
}

void EmojiText::Describe(Class<EmojiText, Text>& type) {
    type.Function("GetMeshedTextLength", &EmojiText::GetMeshedTextLength, Names("input"))
        .Function("GetParsedText", &EmojiText::GetParsedText, Names("sourceString", "tagsCall"))
        .Method("CreateEmoji", &EmojiText::CreateEmoji, Names("tagData"))
        .Field("onCreateIcon", &EmojiText::onCreateIcon)
        .Field("onCreateButton", &EmojiText::onCreateButton)
        .Field("onCreateEmoji", &EmojiText::onCreateEmoji)
        .Field("onCreateLink", &EmojiText::onCreateLink)
        .Property("text", &EmojiText::GetText,
                  [](EmojiText& self, std::optional<std::string> text) { self.SetText(text.value_or("")); })
        // A copy parses the text as it was given, since the one shown has lost its tags.
        .Stored(
            "_lastText", [](EmojiText& self) { return self._lastText; },
            [](EmojiText& self, std::string text) { self.SetText(std::move(text)); });
}

const Described<EmojiText> kEmojiText("GameApp.EmojiText.EmojiText");

}  // namespace vorn
