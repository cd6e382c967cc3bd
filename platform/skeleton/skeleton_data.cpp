/*
 * Checks a skeleton file as it is loaded and resolves the names in it to indexes and atlas
 * sprites. The constructor ties the parts in the order they depend on each other: slots look up
 * bones, skins look up slots, and the setup attachments and animations look through the skins. The
 * first mistake throws with the path of the entry at fault, so data that fails is never handed
 * out. The lookups return pointers into the lists held here, which nothing in them changes later.
 * The descriptions at the end give the fields their names and leave out what the ties derive.
 */
#include "skeleton/skeleton_data.h"

#include "base/types/class.h"
#include "content/importer.h"

namespace vorn::skeleton {
namespace {

// Gives the first match in list order, or -1 for none; the Find methods and the check for twins
// rest on both.
template <class T>
int IndexNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// An item is a repeat when the first one of its name is not itself. For the names a, b, a the item
// at 2 finds 0, and the error names index 2.
template <class T>
void RefuseTwins(const std::vector<T>& items, std::string_view key, std::string_view what) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (IndexNamed(items, items[index].name) != static_cast<int>(index)) {
            throw Error("{}[{}].name: there are two {}s named \"{}\"", key, index, what, items[index].name);
        }
    }
}

// Checks one timeline and returns its last key's time, or 0 for an empty one. Equal times pass: 0,
// 0.5, 0.5, 1 gives 1, while 0, 1, 0.5 throws at index 2. As the count starts from 0, a negative
// first time throws too. NaN needs the finite check, because no comparison with it is true.
template <class Key>
float LastTime(const std::vector<Key>& keys, std::string_view place) {
    float last = 0;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (!std::isfinite(keys[index].time) || keys[index].time < last) {
            throw Error("{}[{}]: the keys' times must rise from 0", place, index);
        }
        last = keys[index].time;
    }
    return last;
}

// The constructor checks the file before Add is called, so a file that fails adds nothing to the
// import.
void ImportSkeleton(Import& import) {
    import.Add(New<SkeletonData>(import.Read<SkeletonFile>()));
}

}  // namespace

SkeletonData::SkeletonData(SkeletonFile file) : m_file(std::move(file)) {
    if (!m_file.atlas) throw Error("atlas: the skeleton needs the atlas of its sprites");
    // Written as a negation so that NaN is refused along with 0 and negative values.
    if (!(m_file.pixelsPerUnit > 0)) throw Error("pixelsPerUnit: it must be above 0");
    TieBones();
    TieSlots();
    TieSkins();
    TieSetupAttachments();
    TieAnimations();
}

// Works in two passes, since following a bone's ancestors needs the parent indexes of the others
// to be set. The first pass accepts a parent anywhere in the list, so that a missing parent and a
// misplaced one get different errors.
void SkeletonData::TieBones() {
    std::vector<BoneData>& bones = m_file.bones;
    if (bones.empty()) throw Error("bones: a skeleton has at least its root bone");
    RefuseTwins(bones, "bones", "bone");
    for (std::size_t index = 0; index < bones.size(); ++index) {
        BoneData& bone = bones[index];
        if (!bone.parent) continue;
        bone.parentIndex = IndexNamed(bones, *bone.parent);
        if (bone.parentIndex < 0) {
            throw Error("bones[{}].parent: there is no bone \"{}\"", index, *bone.parent);
        }
    }
    // Parents are posed before their children, so a bone may only hang from one that comes before it. Any
    // other order is either a cycle or a file that lists the bones out of order.
    for (std::size_t index = 0; index < bones.size(); ++index) {
        // A chain without a cycle has fewer links than there are bones, so more steps than bones
        // means that the walk is going round. With two bones that are each other's parent, the
        // third step throws; without the count the loop would not end.
        std::size_t steps = 0;
        for (int at = bones[index].parentIndex; at >= 0; at = bones[at].parentIndex) {
            if (++steps > bones.size()) {
                throw Error("bones[{}].parent: the bone \"{}\" is its own ancestor", index,
                            bones[index].name);
            }
        }
        // A parent at the same index or later is refused, which UpdateWorldTransform depends on. A
        // cycle has such a link as well, but the walk above has already reported it as a cycle, so
        // what gets here is merely out of order.
        if (bones[index].parentIndex >= static_cast<int>(index)) {
            throw Error("bones[{}].parent: \"{}\" must come before its child \"{}\"", index,
                        bones[bones[index].parentIndex].name, bones[index].name);
        }
    }
}

// The bone may stand anywhere in the list, as no order is asked of slots and bones.
void SkeletonData::TieSlots() {
    RefuseTwins(m_file.slots, "slots", "slot");
    for (std::size_t index = 0; index < m_file.slots.size(); ++index) {
        SlotData& slot = m_file.slots[index];
        slot.boneIndex = FindBone(slot.bone);
        if (slot.boneIndex < 0) throw Error("slots[{}].bone: there is no bone \"{}\"", index, slot.bone);
    }
}

void SkeletonData::TieSkins() {
    RefuseTwins(m_file.skins, "skins", "skin");
    for (std::size_t skin = 0; skin < m_file.skins.size(); ++skin) {
        std::vector<AttachmentData>& attachments = m_file.skins[skin].attachments;
        for (std::size_t index = 0; index < attachments.size(); ++index) {
            AttachmentData& attachment = attachments[index];
            const std::string place = fmt::format("skins[{}].attachments[{}]", skin, index);
            if (FindSlot(attachment.slot) < 0) {
                throw Error("{}.slot: there is no slot \"{}\"", place, attachment.slot);
            }
            // An attachment without a sprite of its own uses the region that has its name. The
            // value is a temporary, which the reference keeps alive to the end of the loop's body.
            const std::string& sprite = attachment.sprite.value_or(attachment.name);
            attachment.region = m_file.atlas->GetSprite(sprite);
            if (!attachment.region) {
                throw Error("{}.sprite: the atlas \"{}\" has no region \"{}\"", place, m_file.atlas->Name(),
                            sprite);
            }
            // Regions are compared with the page of the atlas's first sprite, so a skeleton whose
            // regions all lie on some other page is refused as well. One page lets a skeleton be
            // drawn with a single texture.
            if (attachment.region->GetTexture() != m_file.atlas->GetSprites().front()->GetTexture()) {
                throw Error("{}.sprite: the skeleton's regions must lie on one page of its atlas", place);
            }
            // The checks below concern meshes; a region's vertices, uvs and triangles are not
            // looked at.
            if (attachment.type != AttachmentType::Mesh) continue;
            if (attachment.uvs.size() != attachment.vertices.size()) {
                throw Error("{}.uvs: a mesh has one for each of its vertices", place);
            }
            if (attachment.triangles.size() % 3 != 0) {
                throw Error("{}.triangles: there are three indexes to a triangle", place);
            }
            // With 4 vertices the corners may be 0 to 3. A mesh with no triangles passes.
            for (const int corner : attachment.triangles) {
                if (corner < 0 || corner >= std::ssize(attachment.vertices)) {
                    throw Error("{}.triangles: {} names no vertex", place, corner);
                }
            }
        }
    }
}

// Has to follow TieSkins, which settles that the attachments' slots and sprites exist. The skin
// can change while the skeleton is in use, so it is enough here that one skin can fill the slot.
void SkeletonData::TieSetupAttachments() {
    for (std::size_t index = 0; index < m_file.slots.size(); ++index) {
        const SlotData& slot = m_file.slots[index];
        if (slot.attachment && !AnySkinHas(slot.name, *slot.attachment)) {
            throw Error("slots[{}].attachment: no skin has an attachment \"{}\" for the slot \"{}\"", index,
                        *slot.attachment, slot.name);
        }
    }
}

// Skins may differ in what they hold, so a name counts if any skin has it for the slot.
bool SkeletonData::AnySkinHas(std::string_view slot, std::string_view attachment) const {
    return std::ranges::any_of(m_file.skins, [&](const SkinData& skin) {
        return std::ranges::any_of(skin.attachments, [&](const AttachmentData& in) {
            return in.slot == slot && in.name == attachment;
        });
    });
}

void SkeletonData::TieAnimations() {
    RefuseTwins(m_file.animations, "animations", "animation");
    for (std::size_t index = 0; index < m_file.animations.size(); ++index) {
        // The inner errors know their place within the animation and not which animation it is.
        // The prefix completes the path: "slots[1].color[2]: ..." becomes
        // "animations[0].slots[1].color[2]: ...".
        try {
            TieAnimation(m_file.animations[index]);
        } catch (const std::exception& exception) {
            throw Error("animations[{}].{}", index, exception.what());
        }
    }
    // Both ends of a mix must exist. A pair listed twice is not refused; MixDuration takes the
    // first.
    for (std::size_t index = 0; index < m_file.mixes.size(); ++index) {
        const MixData& mix = m_file.mixes[index];
        for (const std::string* name : {&mix.from, &mix.to}) {
            if (!FindAnimation(*name)) throw Error("mixes[{}]: there is no animation \"{}\"", index, *name);
        }
    }
}

// Fills in the bone, slot and draw order indexes, checks the timelines, and gathers the latest key
// time for use when the file gives no duration.
void SkeletonData::TieAnimation(AnimationData& animation) {
    float last = 0;
    for (std::size_t index = 0; index < animation.bones.size(); ++index) {
        BoneTimelines& timelines = animation.bones[index];
        const std::string place = fmt::format("bones[{}]", index);
        timelines.boneIndex = FindBone(timelines.bone);
        if (timelines.boneIndex < 0) throw Error("{}.bone: there is no bone \"{}\"", place, timelines.bone);
        // LastTime must run even when the file gives a duration, since it is what checks the keys.
        // With rotation ending at 1.2, translation at 0.8 and no scale keys, the latest time is
        // 1.2.
        last = std::max({last, LastTime(timelines.rotate, place + ".rotate"),
                         LastTime(timelines.translate, place + ".translate"),
                         LastTime(timelines.scale, place + ".scale")});
    }
    for (std::size_t index = 0; index < animation.slots.size(); ++index) {
        SlotTimelines& timelines = animation.slots[index];
        const std::string place = fmt::format("slots[{}]", index);
        timelines.slotIndex = FindSlot(timelines.slot);
        if (timelines.slotIndex < 0) throw Error("{}.slot: there is no slot \"{}\"", place, timelines.slot);
        last = std::max({last, LastTime(timelines.color, place + ".color"),
                         LastTime(timelines.attachment, place + ".attachment")});
        // A key without a name has nothing to look up. One with a name passes if some skin has it
        // for this slot, though the skin in use may not.
        for (std::size_t key = 0; key < timelines.attachment.size(); ++key) {
            const std::optional<std::string>& name = timelines.attachment[key].name;
            if (name && !AnySkinHas(timelines.slot, *name)) {
                throw Error("{}.attachment[{}]: no skin has an attachment \"{}\" for the slot \"{}\"", place,
                            key, *name, timelines.slot);
            }
        }
    }
    // These count towards the length too: an event at 2 seconds makes an animation whose bones
    // stop at 1.5 last for 2, unless the file gives a duration.
    last = std::max({last, LastTime(animation.drawOrder, "drawOrder"), LastTime(animation.events, "events")});
    for (std::size_t index = 0; index < animation.drawOrder.size(); ++index) {
        DrawOrderKey& key = animation.drawOrder[index];
        key.indexes.clear();
        // Turns names into slot indexes. With slots a, b, c the order c, a, b becomes 2, 0, 1.
        for (const std::string& name : key.order) {
            const int slot = FindSlot(name);
            if (slot < 0 || std::ranges::find(key.indexes, slot) != key.indexes.end()) {
                throw Error("drawOrder[{}].order: \"{}\" is no slot, or is there twice", index, name);
            }
            key.indexes.push_back(slot);
        }
        // With unknown and repeated names refused above, the right count proves that each slot is
        // there once. The order c, a of three slots fails here.
        if (key.indexes.size() != m_file.slots.size()) {
            throw Error("drawOrder[{}].order: it must list every slot once", index);
        }
    }
    // The negation refuses NaN as well; 0 is allowed.
    if (animation.duration && !(*animation.duration >= 0)) throw Error("duration: it must not be below 0");
    // A duration from the file wins even if it is shorter than the last key's time. Names can
    // serve as keys because twins were refused before.
    m_durations[animation.name] = animation.duration.value_or(last);
}

int SkeletonData::FindBone(std::string_view name) const {
    return IndexNamed(m_file.bones, name);
}

int SkeletonData::FindSlot(std::string_view name) const {
    return IndexNamed(m_file.slots, name);
}

// The pointer leads into this data's own list, so it must not be kept longer than the data.
const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    const int index = IndexNamed(m_file.skins, name);
    return index < 0 ? nullptr : &m_file.skins[index];
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = IndexNamed(m_file.animations, name);
    return index < 0 ? nullptr : &m_file.animations[index];
}

// Searches the given skin first and then the one named "default", so a skin needs to hold just
// what it changes. If it lacks a slot's attachment, the default's one of that name is used. Where
// one skin has the same slot and name twice, the first is taken, and null means that neither skin
// has it.
const AttachmentData* SkeletonData::FindAttachment(const SkinData* skin, int slot,
                                                   std::string_view name) const {
    // A slot index out of range throws here, and a negative one does too, as it turns into a huge
    // unsigned value.
    const std::string& slotName = m_file.slots.at(slot).name;
    // A null skin is passed over, as is a missing default, which a file need not have.
    for (const SkinData* in : {skin, FindSkin("default")}) {
        if (!in) continue;
        for (const AttachmentData& attachment : in->attachments) {
            if (attachment.slot == slotName && attachment.name == name) return &attachment;
        }
    }
    return nullptr;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    for (const AnimationData& animation : m_file.animations) names.push_back(animation.name);
    return names;
}

// Looks the length up by name, and throws for an animation whose name this data lacks.
float SkeletonData::Duration(const AnimationData& animation) const {
    return m_durations.at(animation.name);
}

// The pair has a direction: a mix from walk to run says nothing of run to walk, which gets the
// default mix unless it is listed as well.
float SkeletonData::MixDuration(std::string_view from, std::string_view to) const {
    for (const MixData& mix : m_file.mixes) {
        if (mix.from == from && mix.to == to) return mix.duration;
    }
    return m_file.defaultMix;
}

// An estimate that counts the attachments' geometry, with two Vector2 to a vertex for its position
// and its uv. With a Vector2 of 8 bytes and an int of 4, a mesh of 4 vertices and 2 triangles adds
// 4 * 2 * 8 + 6 * 4 = 88 bytes. Names, keys and the atlas are left out.
std::int64_t SkeletonData::MemorySize() const {
    std::int64_t size = sizeof(*this);
    for (const SkinData& skin : m_file.skins) {
        for (const AttachmentData& attachment : skin.attachments) {
            size += std::ssize(attachment.vertices) * 2 * sizeof(Vector2) +
                    std::ssize(attachment.triangles) * sizeof(int);
        }
    }
    return size;
}

// parentIndex is not described, since TieBones works it out from the parent's name.
void BoneData::Describe(Class<BoneData>& type) {
    type.Field("name", &BoneData::name, Stored)
        .Field("parent", &BoneData::parent, Stored)
        .Field("x", &BoneData::x, Stored)
        .Field("y", &BoneData::y, Stored)
        .Field("rotation", &BoneData::rotation, Stored)
        .Field("scaleX", &BoneData::scaleX, Stored)
        .Field("scaleY", &BoneData::scaleY, Stored)
        .Field("length", &BoneData::length, Stored);
}

// The bone is stored by name; boneIndex comes from TieSlots.
void SlotData::Describe(Class<SlotData>& type) {
    type.Field("name", &SlotData::name, Stored)
        .Field("bone", &SlotData::bone, Stored)
        .Field("color", &SlotData::color, Stored)
        .Field("attachment", &SlotData::attachment, Stored);
}

// Both types of attachment share these fields. The region is left out, because TieSkins fetches it
// from the atlas.
void AttachmentData::Describe(Class<AttachmentData>& type) {
    type.Field("slot", &AttachmentData::slot, Stored)
        .Field("name", &AttachmentData::name, Stored)
        .Field("type", &AttachmentData::type, Stored)
        .Field("sprite", &AttachmentData::sprite, Stored)
        .Field("color", &AttachmentData::color, Stored)
        .Field("x", &AttachmentData::x, Stored)
        .Field("y", &AttachmentData::y, Stored)
        .Field("rotation", &AttachmentData::rotation, Stored)
        .Field("scaleX", &AttachmentData::scaleX, Stored)
        .Field("scaleY", &AttachmentData::scaleY, Stored)
        .Field("width", &AttachmentData::width, Stored)
        .Field("height", &AttachmentData::height, Stored)
        .Field("vertices", &AttachmentData::vertices, Stored)
        .Field("uvs", &AttachmentData::uvs, Stored)
        .Field("triangles", &AttachmentData::triangles, Stored);
}

void SkinData::Describe(Class<SkinData>& type) {
    type.Field("name", &SkinData::name, Stored).Field("attachments", &SkinData::attachments, Stored);
}

void AngleKey::Describe(Class<AngleKey>& type) {
    type.Field("time", &AngleKey::time, Stored)
        .Field("angle", &AngleKey::angle, Stored)
        .Field("stepped", &AngleKey::stepped, Stored);
}

void PairKey::Describe(Class<PairKey>& type) {
    type.Field("time", &PairKey::time, Stored)
        .Field("x", &PairKey::x, Stored)
        .Field("y", &PairKey::y, Stored)
        .Field("stepped", &PairKey::stepped, Stored);
}

void ColorKey::Describe(Class<ColorKey>& type) {
    type.Field("time", &ColorKey::time, Stored)
        .Field("color", &ColorKey::color, Stored)
        .Field("stepped", &ColorKey::stepped, Stored);
}

// Has no stepped field, unlike the color keys: there is nothing between two names to blend.
void AttachmentKey::Describe(Class<AttachmentKey>& type) {
    type.Field("time", &AttachmentKey::time, Stored).Field("name", &AttachmentKey::name, Stored);
}

// The order is stored as slot names, and TieAnimation rebuilds the indexes from them.
void DrawOrderKey::Describe(Class<DrawOrderKey>& type) {
    type.Field("time", &DrawOrderKey::time, Stored).Field("order", &DrawOrderKey::order, Stored);
}

// The members behind "int" and "float" have longer names because those words are reserved in C++.
void EventKey::Describe(Class<EventKey>& type) {
    type.Field("time", &EventKey::time, Stored)
        .Field("name", &EventKey::name, Stored)
        .Field("int", &EventKey::intValue, Stored)
        .Field("float", &EventKey::floatValue, Stored)
        .Field("string", &EventKey::stringValue, Stored);
}

void BoneTimelines::Describe(Class<BoneTimelines>& type) {
    type.Field("bone", &BoneTimelines::bone, Stored)
        .Field("rotate", &BoneTimelines::rotate, Stored)
        .Field("translate", &BoneTimelines::translate, Stored)
        .Field("scale", &BoneTimelines::scale, Stored);
}

void SlotTimelines::Describe(Class<SlotTimelines>& type) {
    type.Field("slot", &SlotTimelines::slot, Stored)
        .Field("color", &SlotTimelines::color, Stored)
        .Field("attachment", &SlotTimelines::attachment, Stored);
}

// The duration may be absent from a file, and readers should therefore call
// SkeletonData::Duration, which covers that case.
void AnimationData::Describe(Class<AnimationData>& type) {
    type.Field("name", &AnimationData::name, Stored)
        .Field("duration", &AnimationData::duration, Stored)
        .Field("bones", &AnimationData::bones, Stored)
        .Field("slots", &AnimationData::slots, Stored)
        .Field("drawOrder", &AnimationData::drawOrder, Stored)
        .Field("events", &AnimationData::events, Stored);
}

void MixData::Describe(Class<MixData>& type) {
    type.Field("from", &MixData::from, Stored)
        .Field("to", &MixData::to, Stored)
        .Field("duration", &MixData::duration, Stored);
}

void SkeletonFile::Describe(Class<SkeletonFile>& type) {
    type.Field("atlas", &SkeletonFile::atlas, Stored)
        .Field("pixelsPerUnit", &SkeletonFile::pixelsPerUnit, Stored)
        .Field("defaultMix", &SkeletonFile::defaultMix, Stored)
        .Field("bones", &SkeletonFile::bones, Stored)
        .Field("slots", &SkeletonFile::slots, Stored)
        .Field("skins", &SkeletonFile::skins, Stored)
        .Field("animations", &SkeletonFile::animations, Stored)
        .Field("mixes", &SkeletonFile::mixes, Stored);
}

// These have getters alone and are not marked Stored: what is stored is described by SkeletonFile,
// and the asset is built from it.
void SkeletonData::Describe(Class<SkeletonData, Asset>& type) {
    type.Property("animationNames", &SkeletonData::AnimationNames)
        .Property("pixelsPerUnit", &SkeletonData::PixelsPerUnit)
        .Property("atlas", &SkeletonData::Atlas);
}

const DescribedEnum<AttachmentType> kAttachmentType("Engine.Skeleton.AttachmentType",
                                                    {{"Region", AttachmentType::Region},
                                                     {"Mesh", AttachmentType::Mesh}});
// Within this file these objects are constructed from top to bottom, so the keys are described
// before the timelines that hold them, and the importer comes last.
const Described<BoneData> kBoneData("Engine.Skeleton.BoneData");
const Described<SlotData> kSlotData("Engine.Skeleton.SlotData");
const Described<AttachmentData> kAttachmentData("Engine.Skeleton.AttachmentData");
const Described<SkinData> kSkinData("Engine.Skeleton.SkinData");
const Described<AngleKey> kAngleKey("Engine.Skeleton.AngleKey");
const Described<PairKey> kPairKey("Engine.Skeleton.PairKey");
const Described<ColorKey> kColorKey("Engine.Skeleton.ColorKey");
const Described<AttachmentKey> kAttachmentKey("Engine.Skeleton.AttachmentKey");
const Described<DrawOrderKey> kDrawOrderKey("Engine.Skeleton.DrawOrderKey");
const Described<EventKey> kEventKey("Engine.Skeleton.EventKey");
const Described<BoneTimelines> kBoneTimelines("Engine.Skeleton.BoneTimelines");
const Described<SlotTimelines> kSlotTimelines("Engine.Skeleton.SlotTimelines");
const Described<AnimationData> kAnimationData("Engine.Skeleton.AnimationData");
const Described<MixData> kMixData("Engine.Skeleton.MixData");
const Described<SkeletonFile> kSkeletonFile("Engine.Skeleton.SkeletonFile");
const Described<SkeletonData> kSkeletonData("Engine.Skeleton.SkeletonData");
const Importer kSkeletons({".skeleton"}, &ImportSkeleton);

}  // namespace vorn::skeleton
