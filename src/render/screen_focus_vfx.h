// Draws attention to one point of the scene: a full-screen UI image whose material draws a ring around the
// point's place on the screen, faded in and out in unscaled time, and a short-lived copy of an effect
// template at the same place.
#pragma once

#include "graphics/camera.h"
#include "graphics/material.h"
#include "scene/behaviour.h"

namespace vorn {

class Image;

class ScreenFocusVFX final : public Behaviour {
public:
    // The screen point in a layout of this size, into which the effect copy is placed.
    static constexpr Vector2 kReferenceLayout{990, 1760};
    static constexpr float kEffectSeconds = 1.1f;

    void ShowFocusEffect(Vector3 targetPos);
    void HideFocusEffect();
    // Writes the ring's values into the material.
    void Push();

    static void Describe(Class<ScreenFocusVFX, Behaviour>& type);

    float fadeInTime = 0.5f, fadeOutTime = 0.5f;
    float timer = 999;
    float alpha = 0;
    Ref<SceneObject> effectTemplate;
    Color baseColor = kWhite;
    float centerX = 0.5f, centerY = 0.5f;
    float radius = 0.2f, ringWidth = 0.2f;
    bool showVFX = false;
    float maxAlpha = 1;
    Ref<Image> image;
    Ref<Material> mat;
    Vector3 targetPos;
    Ref<Camera> mainCam;
    Ref<SceneObject> concentrateVfx;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // False, with a warning, without the camera, the image or the material.
    bool PlaceFocus();
    void PlaceEffect(Vector2 screenPoint) const;
    // The opacity at this point of a fade from `from` to `to` that lasts `seconds`; at once for none.
    void Fade(float from, float to, float seconds);
};

}  // namespace vorn
