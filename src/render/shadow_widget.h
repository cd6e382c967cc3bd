// A drop shadow for one target without the pipeline's real-time shadows: a hidden orthographic camera draws
// the target from a fixed offset into a small square map with a replacement shader chosen by the tag
// "Reflection", and a projector at the same place casts the map onto the ground. A panel's material gets the
// map too. `ShadowHelperWidget` only holds one for the scene's wiring.
#pragma once

#include "graphics/camera.h"
#include "graphics/projector.h"

namespace vorn {

class ShadowWidget final : public Behaviour {
public:
    // Half the side of the square that the camera and the projector see.
    static constexpr float kHalfSize = 1.05f;

    void SetTarget(const Ref<Transform>& target, Vector3 targetOffset, float forward);
    // The shadow camera's, or every layer before it is made; setting it before then does nothing.
    int ShadowCullingMask() const;
    void SetShadowCullingMask(int mask);
    const Ref<RenderTexture>& Shadowmap() const { return m_shadowmap; }

    static void Describe(Class<ShadowWidget, Behaviour>& type);

    Ref<Texture> m_fadeoutTexture;
    int m_cameraCullingLayers = 0;
    int m_projectIgnoreLayers = 0;
    int m_textureSize = 512;
    float m_castingDistance = 3;
    float m_targetForward = 0;
    Vector3 m_targetOffset{-7, 10, -2};
    Ref<Shader> m_replacementShader;
    Ref<Material> m_ShadowPanelMat;
    Ref<Material> projectorMaterial;
    Ref<Transform> m_targetTransform;
    Ref<SceneObject> m_child;
    Ref<Camera> m_theShadowCamera;
    Ref<Projector> m_theShadowProjector;

private:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void MakeMap();
    void AimAndRender();

    Ref<RenderTexture> m_shadowmap;
};

class ShadowHelperWidget final : public Behaviour {
public:
    static void Describe(Class<ShadowHelperWidget, Behaviour>& type);

    Ref<ShadowWidget> m_Shadow;
};

}  // namespace vorn
