// The battle camera rig, on the grandparent of the scene's main camera. Three cameras draw the battle in
// layers; the rig sizes them for the screen's proportions, moves their holder between the starting, set-up
// and battle views, darkens the frame and pulses one object's scale for bullet time, and works out where a
// close-up would put the rig. The battle scripts drive it; it never calls them.
#pragma once

#include "graphics/camera.h"
#include "graphics/material.h"

namespace vorn {

class BattleCameraController final : public Behaviour {
public:
    // The set-up view to the battle view over animTime of game time.
    void SwitchBattleView();
    // The starting view for 0, else the set-up view, at once.
    void SetCameraView(int i);
    void BeginBulletTime(const Ref<SceneObject>& target, float scaleFactor);
    void EndBulletTime();
    void BeginFocusTarget(Vector3 targetPos);
    void EndFocusTarget();

    // The close-up's steps, for whoever drives them.
    void ZoomIn(float step);
    void ZoomOut(float step);

    static void Describe(Class<BattleCameraController, Behaviour>& type);

    Ref<Camera> baseCamera;
    Ref<Camera> middleCamera;
    Ref<Camera> frontCamera;
    Ref<Transform> cameraTrans;
    Ref<SceneObject> concentrateVfxPrefab;
    bool isBattleScene = false;
    float fadeInTime = 0.5f;
    float fadeOutTime = 0.5f;
    float zoomInTime = 0.5f;
    float zoomOutTime = 0.5f;
    float startFov = 14;
    float targetFov = 12;
    float animTime = 0.5f;
    Vector2 cameraViewSizeRange{29, 34};
    Vector2 cameraHeightRange{23, 30};
    Vector2 screenHeightRange{1920, 2400};
    Vector3 setupPos{-81.6f, 25, 0};
    Vector3 battlePos{-81.6f, 36, 0};
    Vector3 originPos;
    bool beginBulletTime = false;
    float timer = 999;
    float maxMaskAlpha = 225.0f / 255;
    Ref<Material> blackMaskMaterial;
    Ref<SceneObject> blackMask;
    Color maskColor{0, 0, 0, 1};
    Ref<SceneObject> target;
    Vector3 originScale{1, 1, 1};
    Vector3 maxScale{1, 1, 1};
    Vector3 targetPos;
    float fov = 0;
    Vector3 pos;
    bool beginFocus = false;

private:
    void Awake() override;
    void Update() override;

    void TakeMask();
    void FitScreen();
    void SetMaskAlpha(float alpha);
    void RecordFocusStart();
    Routine MoveToBattleView();
};

}  // namespace vorn
