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
    // data lacks throws, naming the member, and leaves nothing.
    void Initialize(bool overwrite);
    void ClearState();
    // Data that has been unloaded leaves nothing to pose or draw.
    bool IsValid() const { return m_skeleton && m_data; }

    const Ref<SkeletonData>& GetSkeletonData() const { return m_data; }
    // Initializes anew once the owner is awake. Before that, as while a template or a clone fills its stored
    // fields, the skeleton waits for Wake, or for a script that asks for it, so that the skin and the
    // starting animation stored after the data apply too.
    void SetSkeletonData(const Ref<SkeletonData>& data);
    const Ref<Skeleton>& GetSkeleton() const { return m_skeleton; }
    const Ref<AnimationState>& GetAnimationState() const { return m_state; }
    // For scripts: first makes what is still waiting.
    const Ref<Skeleton>& PreparedSkeleton();
    const Ref<AnimationState>& PreparedAnimationState();
    bool IsPreparedValid();

    // For the owner's Awake, which comes once every stored field is in place: initializes, unless a script
    // has had it made already.
    void Wake();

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
    void Prepare();

    Ref<SkeletonData> m_data;
    bool m_awake = false;
    bool m_waiting = false;
    Ref<Skeleton> m_skeleton;
    Ref<AnimationState> m_state;
    SkeletonMesh m_mesh;
};

}  // namespace vorn::skeleton
