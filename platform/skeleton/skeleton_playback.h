// What the skeleton of the scene and that of the UI have in common: their data and settings, the posed
// skeleton with its animation state, the mesh made from it, and the callbacks around each step. The two
// components derive from it, and describe its members through describe_playback.h.
#pragma once

#include "scene/behaviour.h"
#include "skeleton/animation_state.h"
#include "skeleton/skeleton_mesh.h"

namespace vorn::skeleton {

using UpdateBonesDelegate = Delegate<void(Ref<Behaviour>), "Engine.Skeleton.UpdateBonesDelegate">;

class SkeletonPlayback {
public:
    // Makes the skeleton, and the state with its starting animation, for the data: anew when asked to, or
    // when there is none yet. Without data there is nothing to pose or draw. A skin or an animation that the
    // data lacks throws, and leaves nothing.
    void Initialize(bool overwrite);
    void ClearState();
    // Data that has been unloaded leaves nothing to pose or draw.
    bool IsValid() const { return m_skeleton && m_data; }

    const Ref<SkeletonData>& GetSkeletonData() const { return m_data; }
    // Initializes anew.
    void SetSkeletonData(const Ref<SkeletonData>& data);
    const Ref<Skeleton>& GetSkeleton() const { return m_skeleton; }
    const Ref<AnimationState>& GetAnimationState() const { return m_state; }

    // Moves the animation on by the scaled seconds and poses the skeleton, raising the update callbacks with
    // the owner.
    void Advance(float seconds, Behaviour& owner);
    // Poses the skeleton as its bones stand, without animating.
    void Pose(Behaviour& owner);
    // Makes the mesh from the pose; nothing when it is not valid.
    const SkeletonMesh& Generate(float scale, Vector2 offset, bool listAttachments);

    std::optional<std::string> initialSkinName;
    std::optional<std::string> startingAnimation;
    bool startingLoop = true;
    float timeScale = 1;
    // After the animation has posed the bones locally; after the world pose; after both.
    UpdateBonesDelegate UpdateLocal, UpdateWorld, UpdateComplete;
    MeshGeneratorDelegate OnPostProcessVertices;

private:
    Ref<SkeletonData> m_data;
    Ref<Skeleton> m_skeleton;
    Ref<AnimationState> m_state;
    SkeletonMesh m_mesh;
};

}  // namespace vorn::skeleton
