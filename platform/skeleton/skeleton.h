// One posed instance of a SkeletonData: each bone's local pose and where that puts it in the skeleton's
// space, and each slot's colour and attachment, drawn in the draw order. Animations change the local pose;
// the world pose follows from it in UpdateWorldTransform.
#pragma once

#include "skeleton/skeleton_data.h"

namespace vorn::skeleton {

struct Bone {
    // A point of the bone's space in the skeleton's.
    Vector2 ToSkeleton(Vector2 point) const {
        return {a * point.x + b * point.y + worldX, c * point.x + d * point.y + worldY};
    }
    void SetToSetupPose();

    const BoneData* data;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // The world pose: a 2x2 matrix and a translation.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
};

struct Slot {
    const SlotData* data;
    Color color;
    const AttachmentData* attachment = nullptr;
};

class Skeleton final : public Object {
public:
    explicit Skeleton(const Ref<SkeletonData>& data);

    const SkeletonData& Data() const { return *m_data; }
    std::vector<Bone>& Bones() { return m_bones; }
    const std::vector<Bone>& Bones() const { return m_bones; }
    std::vector<Slot>& Slots() { return m_slots; }
    const std::vector<Slot>& Slots() const { return m_slots; }
    // Slot indexes, from back to front.
    std::vector<int>& DrawOrder() { return m_drawOrder; }
    const std::vector<int>& DrawOrder() const { return m_drawOrder; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    // Throws for a skin that the data lacks. The slots show the new skin's attachments of the names they had.
    void SetSkin(const std::optional<std::string>& name);
    std::optional<std::string> SkinName() const;
    // The slot's attachment of that name in the skin, or in the default skin; none for nothing.
    void SetAttachment(std::string_view slot, const std::optional<std::string>& name);
    const AttachmentData* FindAttachment(int slot, std::string_view name) const;

    // By name; each throws for a bone that the data lacks.
    Vector2 GetBonePosition(std::string_view bone) const;
    void SetBonePosition(std::string_view bone, Vector2 position);
    float GetBoneRotation(std::string_view bone) const;
    void SetBoneRotation(std::string_view bone, float degrees);
    // Where the bone's origin lies in the skeleton's space, as of the last world update.
    Vector2 GetBoneWorldPosition(std::string_view bone) const;

    static void Describe(Class<Skeleton>& type);

    Color color = kWhite;
    // Flips or scales the whole.
    float scaleX = 1, scaleY = 1;

private:
    Bone& BoneNamed(std::string_view name);
    const Bone& BoneNamed(std::string_view name) const;
    int SlotNamed(std::string_view name) const;

    Ref<SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::vector<int> m_drawOrder;
    const SkinData* m_skin = nullptr;
};

}  // namespace vorn::skeleton
