// The card screens' own motions: a model drawn into a point along a spiral, a broken card's piece leaving its
// place in two animated stages, and a card's skeletal core drawn into a small texture of its own.
#pragma once

#include "base/maths/animation_curve.h"
#include "graphics/camera.h"
#include "graphics/render_texture.h"

namespace vorn {

// Turns the object about an axis through the point while it closes in on it, as the curve's progress goes
// from 0 to 1 over `Duration` seconds; at progress 1 it stands on the point, `Angle` degrees round.
class ModelBlackHoleSpiralRotation final : public Behaviour {
public:
    void StartMove();

    // Where the object stood in the world when the move began.
    Vector3 GetOriginalPos() const { return OriginalPos; }
    void SetOriginalPos(Vector3 position);

    static void Describe(Class<ModelBlackHoleSpiralRotation, Behaviour>& type);

    Vector3 RotationPoint;
    Ref<AnimationCurve> Cure = New<AnimationCurve>();
    float Angle = 0;
    float Duration = 1;
    bool bStart = false;
    float progress = 0, time = 0;
    Vector3 RotationOrientation{0, 0.8829f, -0.4695f};

private:
    void Update() override;

    Vector3 OriginalPos;
    // The start in the parent's space, so that a parent that moves carries the spiral along.
    Vector3 m_localStart;
};

// Moves a card piece out of its place to a first point as Progress1 goes to 1, then on to a second as
// Progress2 does; an animation drives both.
class BrokenCardAnimation final : public Behaviour {
public:
    static void Describe(Class<BrokenCardAnimation, Behaviour>& type);

    Vector3 newWorldPos1{1, 1, 1}, newWorldPos2{1, 1, 1};
    Vector3 oldLocalPos{0.96f, 0.005f, 0.12f};
    Vector3 oldWorldPos;
    float Progress1 = 0, Progress2 = 0;
    bool bFinish = false;

private:
    void Update() override;
};

// Shows a card's skeletal animation through a camera of its own into a 512 x 512 texture, for the card's face
// to draw. The skeletal child is found by the name that the setting "card.core_skeleton" gives.
class CardCoreSkeleton final : public Behaviour {
public:
    static constexpr int kTextureSize = 512;

    void Show();
    void Hide();
    // Made when it is missing.
    const Ref<RenderTexture>& CoreRenderTexture();

    const Ref<SceneObject>& Skeleton() const { return m_skeleton; }

    static void Describe(Class<CardCoreSkeleton, Behaviour>& type);

    Ref<Camera> camera;

private:
    void Awake() override;
    void Start() override { Show(); }
    void OnDestroy() override { Hide(); }

    Ref<RenderTexture> m_texture;
    Ref<SceneObject> m_skeleton;
};

}  // namespace vorn
