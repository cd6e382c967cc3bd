/*
 * Keeps a skeleton and its animation state in step with the data they are made from, and runs each
 * frame's stages in order: animate, pose, generate. Making them can be put off, with m_waiting
 * marking data that Wake or a Prepared getter has still to turn into a skeleton.
 */
#include "skeleton/skeleton_playback.h"

#include "content/json_reader.h"

namespace vorn::skeleton {

void SkeletonPlayback::Initialize(bool overwrite) {
    if (m_skeleton && !overwrite) return;
    ClearState();
    if (!m_data) return;
    // Both are built in locals and stored last, so a throw from the skin or the animation leaves
    // the members null.
    const Ref<Skeleton> skeleton = New<Skeleton>(m_data);
    const Ref<AnimationState> state = New<AnimationState>(m_data);
    if (initialSkinName) Naming("initialSkinName", [&] { skeleton->SetSkin(initialSkinName); });
    skeleton->SetSlotsToSetupPose();
    if (startingAnimation) {
        Naming("startingAnimation", [&] { state->SetAnimation(0, *startingAnimation, startingLoop); });
    }
    m_skeleton = skeleton;
    m_state = state;
}

void SkeletonPlayback::ClearState() {
    m_waiting = false;
    m_skeleton = nullptr;
    m_state = nullptr;
}

void SkeletonPlayback::SetSkeletonData(const Ref<SkeletonData>& data) {
    m_data = data;
    if (m_awake) return Initialize(true);
    ClearState();
    // Set after ClearState, which resets it.
    m_waiting = static_cast<bool>(data);
}

void SkeletonPlayback::Wake() {
    m_awake = true;
    m_waiting = false;
    Initialize(false);
}

void SkeletonPlayback::Prepare() {
    // The flag drops before the attempt, so a setup that throws is not repeated at every access.
    if (std::exchange(m_waiting, false)) Initialize(false);
}

const Ref<Skeleton>& SkeletonPlayback::PreparedSkeleton() {
    Prepare();
    return m_skeleton;
}

const Ref<AnimationState>& SkeletonPlayback::PreparedAnimationState() {
    Prepare();
    return m_state;
}

bool SkeletonPlayback::IsPreparedValid() {
    Prepare();
    return IsValid();
}

void SkeletonPlayback::Advance(float seconds, Behaviour& owner) {
    if (!IsValid()) return;
    // Holding the old skeleton keeps its address from being reused, which would defeat the
    // comparison after the update.
    const Ref<Skeleton> skeleton = m_skeleton;
    m_state->Update(seconds * timeScale);
    // A handler may have cleared or replaced what it was updating.
    if (m_skeleton != skeleton) return;
    m_state->Apply(*skeleton);
    UpdateLocal.InvokeGuarded(owner);
    // Validity is checked again inside, because an UpdateLocal handler may have cleared the
    // skeleton.
    Pose(owner);
    UpdateComplete.InvokeGuarded(owner);
}

void SkeletonPlayback::Pose(Behaviour& owner) {
    if (!IsValid()) return;
    m_skeleton->UpdateWorldTransform();
    UpdateWorld.InvokeGuarded(owner);
}

const SkeletonMesh& SkeletonPlayback::Generate(float scale, Vector2 offset, bool listAttachments) {
    if (IsValid()) {
        m_mesh.Generate(*m_skeleton, scale, offset, listAttachments);
    } else {
        // Drops the old instruction as well, so a reference kept elsewhere still shows the last
        // valid mesh.
        m_mesh = SkeletonMesh();
    }
    if (OnPostProcessVertices) OnPostProcessVertices.InvokeGuarded(m_mesh.Buffers());
    return m_mesh;
}

}  // namespace vorn::skeleton
