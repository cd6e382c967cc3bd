// The setup of a 2D skeleton, read from a ".skeleton" file: bones, slots, skins of region and mesh
// attachments cut from the sprites of one atlas, the draw order, and animations of timelines. docs/content.md
// gives the format. Everything is checked when the file is imported, so a skeleton that loads can be posed
// and drawn.
#pragma once

#include "content/asset.h"
#include "graphics/sprite_atlas.h"

namespace vorn::skeleton {

struct BoneData {
    static void Describe(Class<BoneData>& type);

    std::string name;
    std::optional<std::string> parent;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float length = 0;
    // Filled when the file is read.
    int parentIndex = -1;
};

struct SlotData {
    static void Describe(Class<SlotData>& type);

    std::string name;
    std::string bone;
    Color color = kWhite;
    // What it shows in the setup pose; none for nothing.
    std::optional<std::string> attachment;
    int boneIndex = 0;
};

enum class AttachmentType { Region, Mesh };

// A region is a rectangle of a sprite, placed in its bone's space; a mesh cuts triangles of it.
struct AttachmentData {
    static void Describe(Class<AttachmentData>& type);

    std::string slot;
    std::string name;
    AttachmentType type = AttachmentType::Region;
    // The sprite of the atlas; the attachment's own name when it is not given.
    std::optional<std::string> sprite;
    Color color = kWhite;
    // A region's centre, turn and size; without a size it is the sprite's, in pixels.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    std::optional<float> width, height;
    // A mesh's corners in its bone's space, their places in the sprite from 0 to 1, and three to a triangle.
    std::vector<Vector2> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    // Filled when the file is read.
    Ref<Sprite> region;
};

struct SkinData {
    static void Describe(Class<SkinData>& type);

    std::string name;
    std::vector<AttachmentData> attachments;
};

// Keys of the timelines. A value that lies between two keys is interpolated in a straight line, unless the
// earlier key is stepped.
struct AngleKey {
    static void Describe(Class<AngleKey>& type);
    float time = 0, angle = 0;
    bool stepped = false;
};

struct PairKey {
    static void Describe(Class<PairKey>& type);
    float time = 0, x = 0, y = 0;
    bool stepped = false;
};

struct ColorKey {
    static void Describe(Class<ColorKey>& type);
    float time = 0;
    Color color = kWhite;
    bool stepped = false;
};

struct AttachmentKey {
    static void Describe(Class<AttachmentKey>& type);
    float time = 0;
    std::optional<std::string> name;
};

// The slots from back to front, every one of them once.
struct DrawOrderKey {
    static void Describe(Class<DrawOrderKey>& type);
    float time = 0;
    std::vector<std::string> order;
    std::vector<int> indexes;
};

// An event that an animation raises when it passes the time, with values for the handlers.
struct EventKey {
    static void Describe(Class<EventKey>& type);
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct BoneTimelines {
    static void Describe(Class<BoneTimelines>& type);
    std::string bone;
    std::vector<AngleKey> rotate;
    std::vector<PairKey> translate, scale;
    int boneIndex = 0;
};

struct SlotTimelines {
    static void Describe(Class<SlotTimelines>& type);
    std::string slot;
    std::vector<ColorKey> color;
    std::vector<AttachmentKey> attachment;
    int slotIndex = 0;
};

struct AnimationData {
    static void Describe(Class<AnimationData>& type);

    std::string name;
    // The time of its last key unless it is given.
    std::optional<float> duration;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<DrawOrderKey> drawOrder;
    std::vector<EventKey> events;
};

// The seconds that a change from one animation to another takes.
struct MixData {
    static void Describe(Class<MixData>& type);
    std::string from, to;
    float duration = 0;
};

// What a ".skeleton" file holds.
struct SkeletonFile {
    static void Describe(Class<SkeletonFile>& type);

    Ref<SpriteAtlas> atlas;
    // Skeleton units, which are the atlas's pixels, to one unit of the scene.
    float pixelsPerUnit = 100;
    float defaultMix = 0;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;
    std::vector<AnimationData> animations;
    std::vector<MixData> mixes;
};

class SkeletonData final : public Asset {
public:
    SkeletonData() = default;
    // Checks the setup and ties its names together; throws, naming the key, for what does not fit.
    explicit SkeletonData(SkeletonFile file);

    const SkeletonFile& File() const { return m_file; }
    const std::vector<BoneData>& Bones() const { return m_file.bones; }
    const std::vector<SlotData>& Slots() const { return m_file.slots; }
    const Ref<SpriteAtlas>& Atlas() const { return m_file.atlas; }
    float PixelsPerUnit() const { return m_file.pixelsPerUnit; }

    // -1 or null for a name that it does not have.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    const AnimationData* FindAnimation(std::string_view name) const;
    // The attachment of that name for the slot, in the skin or else in the skin "default".
    const AttachmentData* FindAttachment(const SkinData* skin, int slot, std::string_view name) const;
    std::vector<std::string> AnimationNames() const;
    float Duration(const AnimationData& animation) const;
    float MixDuration(std::string_view from, std::string_view to) const;

    std::int64_t MemorySize() const override;

    static void Describe(Class<SkeletonData, Asset>& type);

private:
    void TieBones();
    void TieSlots();
    void TieSkins();
    void TieSetupAttachments();
    void TieAnimations();
    void TieAnimation(AnimationData& animation);
    bool AnySkinHas(std::string_view slot, std::string_view attachment) const;

    SkeletonFile m_file;
    std::unordered_map<std::string, float> m_durations;
};

}  // namespace vorn::skeleton
