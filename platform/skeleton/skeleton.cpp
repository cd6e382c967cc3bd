/*
 * Holds one skeleton's current pose and turns the bones' local values into world matrices. Bones
 * and slots are made in the data's order, so an index found by name in the data picks the same
 * bone or slot here. Setters and setup resets change local values, and UpdateWorldTransform then
 * works out where the bones lie, so it must run after the last change. Attachments point into the
 * data and are looked up through the current skin.
 */
#include "skeleton/skeleton.h"

#include "base/types/class.h"

namespace vorn::skeleton {

void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

Skeleton::Skeleton(const Ref<SkeletonData>& data) : m_data(data) {
    for (const BoneData& bone : data->Bones()) m_bones.push_back({.data = &bone});
    for (const SlotData& slot : data->Slots()) m_slots.push_back({.data = &slot, .color = slot.color});
    SetToSetupPose();
    UpdateWorldTransform();
}

// Resets the bones' local pose, the slots and the draw order. The skin, the whole skeleton's color
// and scale, and the world pose stay as they were.
void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : m_bones) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    m_drawOrder.resize(m_slots.size());
    for (int index = 0; index < std::ssize(m_slots); ++index) {
        Slot& slot = m_slots[index];
        slot.color = slot.data->color;
        // The data checks that some skin has this attachment, but the current one and the default
        // may both lack it; the slot is then empty and nothing is thrown.
        slot.attachment = slot.data->attachment ? FindAttachment(index, *slot.data->attachment) : nullptr;
        m_drawOrder[index] = index;
    }
}

// One pass is enough because the data refuses a bone listed before its parent: when a child is
// reached, its parent's matrix is already up to date.
void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : m_bones) {
        const float radians = bone.rotation * kRadiansPerDegree;
        const float cos = std::cos(radians), sin = std::sin(radians);
        // Rotation times scale, with (la, lc) the bone's x axis and (lb, ld) its y axis. At 90
        // degrees with scaleX 2 and scaleY 1 they are about (0, 2) and (-1, 0).
        const float la = cos * bone.scaleX, lb = -sin * bone.scaleY;
        const float lc = sin * bone.scaleX, ld = cos * bone.scaleY;
        // A root takes the skeleton's own scale, by row, and its descendants inherit it through
        // the matrices. With scaleX -1 a root at x 3 lies at -3 and the figure is mirrored.
        if (bone.data->parentIndex < 0) {
            bone.a = scaleX * la;
            bone.b = scaleX * lb;
            bone.c = scaleY * lc;
            bone.d = scaleY * ld;
            bone.worldX = scaleX * bone.x;
            bone.worldY = scaleY * bone.y;
            continue;
        }
        const Bone& parent = m_bones[bone.data->parentIndex];
        bone.a = parent.a * la + parent.b * lc;
        bone.b = parent.a * lb + parent.b * ld;
        bone.c = parent.c * la + parent.d * lc;
        bone.d = parent.c * lb + parent.d * ld;
        bone.worldX = parent.a * bone.x + parent.b * bone.y + parent.worldX;
        bone.worldY = parent.c * bone.x + parent.d * bone.y + parent.worldY;
    }
}

// An unknown name throws before anything changes. No name leaves the default skin alone to supply
// attachments.
void Skeleton::SetSkin(const std::optional<std::string>& name) {
    const SkinData* skin = name ? m_data->FindSkin(*name) : nullptr;
    if (name && !skin) throw Error("the skeleton \"{}\" has no skin \"{}\"", m_data->Name(), *name);
    m_skin = skin;
    for (int index = 0; index < std::ssize(m_slots); ++index) {
        Slot& slot = m_slots[index];
        // A slot whose attachment both the new skin and the default lack goes empty, and as the
        // name goes with it, a later change of skin does not bring it back.
        if (slot.attachment) slot.attachment = FindAttachment(index, slot.attachment->name);
    }
}

std::optional<std::string> Skeleton::SkinName() const {
    return m_skin ? std::optional(m_skin->name) : std::nullopt;
}

void Skeleton::SetAttachment(std::string_view slot, const std::optional<std::string>& name) {
    const int index = SlotNamed(slot);
    const AttachmentData* attachment = name ? FindAttachment(index, *name) : nullptr;
    if (name && !attachment) throw Error("the slot \"{}\" has no attachment \"{}\"", slot, *name);
    m_slots[index].attachment = attachment;
}

const AttachmentData* Skeleton::FindAttachment(int slot, std::string_view name) const {
    return m_data->FindAttachment(m_skin, slot, name);
}

Vector2 Skeleton::GetBonePosition(std::string_view bone) const {
    const Bone& found = BoneNamed(bone);
    return {found.x, found.y};
}

void Skeleton::SetBonePosition(std::string_view bone, Vector2 position) {
    Bone& found = BoneNamed(bone);
    found.x = position.x;
    found.y = position.y;
}

float Skeleton::GetBoneRotation(std::string_view bone) const {
    return BoneNamed(bone).rotation;
}

void Skeleton::SetBoneRotation(std::string_view bone, float degrees) {
    BoneNamed(bone).rotation = degrees;
}

Vector2 Skeleton::GetBoneWorldPosition(std::string_view bone) const {
    const Bone& found = BoneNamed(bone);
    return {found.worldX, found.worldY};
}

Bone& Skeleton::BoneNamed(std::string_view name) {
    return const_cast<Bone&>(std::as_const(*this).BoneNamed(name));
}

const Bone& Skeleton::BoneNamed(std::string_view name) const {
    const int index = m_data->FindBone(name);
    if (index < 0) throw Error("the skeleton \"{}\" has no bone \"{}\"", m_data->Name(), name);
    return m_bones[index];
}

int Skeleton::SlotNamed(std::string_view name) const {
    const int index = m_data->FindSlot(name);
    if (index < 0) throw Error("the skeleton \"{}\" has no slot \"{}\"", m_data->Name(), name);
    return index;
}

// skinName has a getter alone; scripts change the skin through SetSkin, which can throw.
void Skeleton::Describe(Class<Skeleton>& type) {
    type.Method("SetToSetupPose", &Skeleton::SetToSetupPose)
        .Method("SetBonesToSetupPose", &Skeleton::SetBonesToSetupPose)
        .Method("SetSlotsToSetupPose", &Skeleton::SetSlotsToSetupPose)
        .Method("UpdateWorldTransform", &Skeleton::UpdateWorldTransform)
        .Method("SetSkin", &Skeleton::SetSkin, Names("name"))
        .Method("SetAttachment", &Skeleton::SetAttachment, Names("slot", "name"))
        .Method("GetBonePosition", &Skeleton::GetBonePosition, Names("bone"))
        .Method("SetBonePosition", &Skeleton::SetBonePosition, Names("bone", "position"))
        .Method("GetBoneRotation", &Skeleton::GetBoneRotation, Names("bone"))
        .Method("SetBoneRotation", &Skeleton::SetBoneRotation, Names("bone", "degrees"))
        .Method("GetBoneWorldPosition", &Skeleton::GetBoneWorldPosition, Names("bone"))
        .Property("skinName", &Skeleton::SkinName)
        .Field("color", &Skeleton::color)
        .Field("scaleX", &Skeleton::scaleX)
        .Field("scaleY", &Skeleton::scaleY);
}

const Described<Skeleton> kSkeleton("Engine.Skeleton.Skeleton");

}  // namespace vorn::skeleton
