/*
 * Moves card models and shows a card's skeletal core, in three components that do not depend on
 * each other. The two movers compute the position afresh each frame from a stored start and a
 * progress value, never from the last position, so errors do not add up and a moving parent is
 * followed. The third borrows a render texture when it is first needed and returns it on hiding.
 */
#include "battle/card_animations.h"

#include "base/game_time.h"
#include "base/settings.h"
#include "base/types/class.h"

namespace vorn {
namespace {

// An object without a parent has its local space in the world, so the point passes through
// unchanged.
Vector3 ToWorld(const Transform& transform, Vector3 local) {
    const Ref<Transform> parent = transform.Parent();
    return parent ? parent->TransformPoint(local) : local;
}

Vector3 ToLocal(const Transform& transform, Vector3 world) {
    const Ref<Transform> parent = transform.Parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

}  // namespace

// Progress must go back to 0, or a replay would find it still at 1 and end after its first frame.
void ModelBlackHoleSpiralRotation::StartMove() {
    bStart = true;
    SetOriginalPos(GetTransform().Position());
    progress = 0;
    time = 0;
}

// Keeps the start in both spaces; Update reads only the local one, so writing OriginalPos alone
// would not move the spiral.
void ModelBlackHoleSpiralRotation::SetOriginalPos(Vector3 position) {
    OriginalPos = position;
    m_localStart = ToLocal(GetTransform(), position);
}

void ModelBlackHoleSpiralRotation::Update() {
    if (!bStart) return;
    // Tested before progress is renewed, so the frame that reaches 1 is still drawn and the move
    // stops on the one after.
    const bool ending = Approximately(progress, 1);
    time += Time::DeltaTime() / Duration;
    progress = Cure ? Cure->Evaluate(time) : 0;

    const Vector3 axis = Normalized(RotationOrientation);
    Vector3 offset = ToWorld(GetTransform(), m_localStart) - RotationPoint;
    // A zero axis means no turn, and the object goes straight to the point.
    if (axis != Vector3()) offset = Quaternion::AngleAxis(Angle * progress, axis) * offset;
    // The squared progress makes the approach start slowly: at 0.5 the object has turned half of
    // Angle but still keeps 75% of its distance.
    GetTransform().SetPosition(RotationPoint + offset * (1 - progress * progress));
    if (ending) bStart = false;
}

// The finish is noted before the piece is placed, so the frame in which Progress2 reaches 1 still
// puts it at its last position.
void BrokenCardAnimation::Update() {
    if (bFinish) return;
    if (Approximately(Progress2, 1)) bFinish = true;
    oldWorldPos = ToWorld(GetTransform(), oldLocalPos);
    // When Progress1 is 1 and Progress2 is 0 both lines run and agree on newWorldPos1, so the
    // stages join without a jump.
    if (Approximately(Progress2, 0)) GetTransform().SetPosition(Lerp(oldWorldPos, newWorldPos1, Progress1));
    if (Approximately(Progress1, 1)) GetTransform().SetPosition(Lerp(newWorldPos1, newWorldPos2, Progress2));
}

void CardCoreSkeleton::Awake() {
    m_skeleton = GetSceneObject().FindChild(Settings::Text("card.core_skeleton"));
}

void CardCoreSkeleton::Show() {
    if (camera) {
        camera->SetEnabled(true);
        camera->targetTexture = CoreRenderTexture();
    }
    if (m_skeleton) m_skeleton->SetActive(true);
}

void CardCoreSkeleton::Hide() {
    if (camera) {
        camera->SetEnabled(false);
        // The camera lets go of the texture before it is given back, so that it cannot draw into
        // one that others may borrow.
        camera->targetTexture = nullptr;
    }
    RenderTexture::GiveBack(std::exchange(m_texture, nullptr));
    if (m_skeleton) m_skeleton->SetActive(false);
}

// Reading this borrows a texture even while nothing is shown, and it is held until Hide. The
// reference is to the member itself, so it reads null after Hide.
const Ref<RenderTexture>& CardCoreSkeleton::CoreRenderTexture() {
    if (!m_texture) m_texture = RenderTexture::Borrow(kTextureSize, kTextureSize, 0);
    return m_texture;
}

void ModelBlackHoleSpiralRotation::Describe(Class<ModelBlackHoleSpiralRotation, Behaviour>& type) {
    type.Method("StartMove", &ModelBlackHoleSpiralRotation::StartMove)
        .Field("RotationPoint", &ModelBlackHoleSpiralRotation::RotationPoint, Stored)
        .Property("OriginalPos", &ModelBlackHoleSpiralRotation::GetOriginalPos,
                  &ModelBlackHoleSpiralRotation::SetOriginalPos)
        .Field("Cure", &ModelBlackHoleSpiralRotation::Cure, Stored)
        .Field("Angle", &ModelBlackHoleSpiralRotation::Angle, Stored)
        .Field("Duration", &ModelBlackHoleSpiralRotation::Duration, Stored)
        .Field("bStart", &ModelBlackHoleSpiralRotation::bStart)
        .Stored("RotationOrientation", &ModelBlackHoleSpiralRotation::RotationOrientation);
}

void BrokenCardAnimation::Describe(Class<BrokenCardAnimation, Behaviour>& type) {
    type.Stored("newWorldPos1", &BrokenCardAnimation::newWorldPos1)
        .Stored("newWorldPos2", &BrokenCardAnimation::newWorldPos2)
        .Stored("oldLocalPos", &BrokenCardAnimation::oldLocalPos)
        .Stored("Progress1", &BrokenCardAnimation::Progress1)
        .Stored("Progress2", &BrokenCardAnimation::Progress2);
}

void CardCoreSkeleton::Describe(Class<CardCoreSkeleton, Behaviour>& type) {
    type.Method("Show", &CardCoreSkeleton::Show)
        .Method("Hide", &CardCoreSkeleton::Hide)
        .Field("Camera", &CardCoreSkeleton::camera, Stored)
        .Property("CoreRenderTexture", &CardCoreSkeleton::CoreRenderTexture);
}

const Described<ModelBlackHoleSpiralRotation> kModelBlackHoleSpiralRotation("ModelBlackHoleSpiralRotation");
const Described<BrokenCardAnimation> kBrokenCardAnimation("BrokenCardAnimation");
const Described<CardCoreSkeleton> kCardCoreSkeleton("CardCoreSkeleton");

}  // namespace vorn
