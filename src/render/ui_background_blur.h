// Still pictures of what lies behind a screen, shown in the raw image of the screen's object: the main and UI
// cameras rendered once into the shared UI target and blurred (UIBackgroundBlur), up to four cameras into a
// target of its own, blurred if it likes and greyed (UIBackgroundBluFixed), or into the shared target plainly
// and greyed (UISnapShot). The blur is a quarter-size copy taken down and brought back up (PostProcessingUI).
#pragma once

#include "graphics/camera.h"
#include "graphics/material.h"
#include "graphics/render_texture.h"
#include "scene/behaviour.h"

namespace vorn {

class RawImage;

class PostProcessingUI {
public:
    PostProcessingUI() = delete;

    // Blurs the source into the destination, which may be the source itself. The reduced size is the source's
    // shifted right by downsample, each side at least 1.
    static void UIBlur(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination,
                       float blurRadius, int blurIterations, int downsample);
    // False when one of the two materials is missing.
    static bool InitResource();
    // The next blur loads the materials again.
    static void ClearLoadData();

    static void Describe(Class<PostProcessingUI>& type);

    static inline Ref<Material> downSampleMaterial, bloomMaterial;
};

// The cameras that one class of these components finds by tag, kept until they are destroyed.
struct CameraCaches {
    Ref<Camera> m_UICamera, m_MainCamera, m_SceneUICamera, m_CharacterCamera, m_BattleCamera;
    bool m_hooked = false;

    Ref<Camera> UICamera();
    Ref<Camera> MainCamera();
    Ref<Camera> SceneUICamera();
    Ref<Camera> CharacterCamera();
    // By its tag, and else by its path; the path wins when both exist.
    Ref<Camera> BattleCamera();
    // Once: a change of the active scene fills the empty caches, those of the four cameras when withScene.
    void HookSceneChanges(bool withScene);
};

class UIBackgroundBlur final : public Behaviour {
public:
    static Ref<Camera> UICamera() { return s_cameras.UICamera(); }
    static Ref<Camera> MainCamera() { return s_cameras.MainCamera(); }

    static void Describe(Class<UIBackgroundBlur, Behaviour>& type);

    float interpolation = 0.5f;
    int iterations = 4;
    bool enableSceneUICamera = true, enableCharacterCamera = true, enableMainCamera = true,
         enableUICamera = true;
    bool m_UseRender = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void MakePicture();
    RawImage& Image();

    static inline CameraCaches s_cameras;
    Ref<RawImage> m_image;
};

class UIBackgroundBluFixed final : public Behaviour {
public:
    static void Describe(Class<UIBackgroundBluFixed, Behaviour>& type);

    float interpolation = 0.5f;
    int iterations = 4;
    bool enableSceneUICamera = true, enableCharacterCamera = true, enableUICamera = true,
         enableBattleCamera = true;
    bool useblur = true;
    bool bUpdate = false;
    Ref<RawImage> image;
    Ref<RenderTexture> m_Target;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void MakePicture();

    static inline CameraCaches s_cameras;
};

class UISnapShot final : public Behaviour {
public:
    static void Describe(Class<UISnapShot, Behaviour>& type);

    bool enableSceneUICamera = true, enableCharacterCamera = true, enableUICamera = true,
         enableBattleCamera = true;
    bool bUpdate = false;
    Ref<RawImage> image;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void MakePicture();

    static inline CameraCaches s_cameras;
};

}  // namespace vorn
