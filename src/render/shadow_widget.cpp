/*
 * Builds a child object with a camera and a projector once in Start, then aims both and draws the
 * shadow map anew in each LateUpdate that has a target. The map has a shorter life than the child:
 * it is borrowed on the first LateUpdate after enabling and returned in OnDisable. Camera,
 * projector material and panel material all refer to that one map, so they must be attached and
 * released together.
 */
#include "render/shadow_widget.h"

#include "base/types/class.h"

namespace vorn {
namespace {

const PropertyId kShadowTex("_ShadowTex"), kFalloffTex("_FalloffTex");

}  // namespace

// Only stores the values; they take effect in the next LateUpdate. With a null target the drawing
// stops, and the map keeps its last content.
void ShadowWidget::SetTarget(const Ref<Transform>& target, Vector3 targetOffset, float forward) {
    m_targetTransform = target;
    m_targetOffset = targetOffset;
    m_targetForward = forward;
}

int ShadowWidget::ShadowCullingMask() const {
    return m_child && m_theShadowCamera ? m_theShadowCamera->cullingMask : -1;
}

// Start copies m_cameraCullingLayers into the camera, so a mask for use from the beginning belongs
// in that field.
void ShadowWidget::SetShadowCullingMask(int mask) {
    if (m_child && m_theShadowCamera) m_theShadowCamera->cullingMask = mask;
}

void ShadowWidget::Start() {
    m_child = SceneObject::Create("ChildCamProjector", &GetSceneObject());
    m_theShadowCamera = m_child->AddComponent<Camera>();
    m_theShadowCamera->clear = CameraClear::Color;
    // Map pixels that the target does not cover stay white.
    m_theShadowCamera->backgroundColor = kWhite;
    m_theShadowCamera->cullingMask = m_cameraCullingLayers;
    m_theShadowCamera->orthographic = true;
    // Kept off so that the camera draws only when AimAndRender asks it to, after it has been
    // aimed.
    m_theShadowCamera->SetEnabled(false);
    m_theShadowCamera->hdr = false;
    m_theShadowCamera->multisampling = false;

    m_theShadowProjector = m_child->AddComponent<Projector>();
    m_theShadowProjector->orthographic = true;
    m_theShadowProjector->aspectRatio = 1;
    m_theShadowProjector->ignoreLayers = m_projectIgnoreLayers;
    m_theShadowProjector->material = projectorMaterial;
    // The falloff texture is set once here; the shadow map does not exist yet and follows in
    // MakeMap.
    if (projectorMaterial) projectorMaterial->SetTexture(kFalloffTex, m_fadeoutTexture);

    Transform& place = m_child->GetTransform();
    place.SetLocalPosition({});
    place.SetLocalRotation({});
}

void ShadowWidget::LateUpdate() {
    if (!m_child) return;
    // Checked each frame and not made in Start, so that a widget enabled again gets a new map in
    // place of the one that OnDisable returned.
    if (!m_shadowmap) MakeMap();
    if (m_targetTransform) AimAndRender();
}

// Square, so that the camera's aspect is 1.
void ShadowWidget::MakeMap() {
    m_shadowmap = RenderTexture::Borrow(m_textureSize, m_textureSize, RenderTexture::kDepthBits);
    m_theShadowCamera->targetTexture = m_shadowmap;
    if (projectorMaterial) projectorMaterial->SetTexture(kShadowTex, m_shadowmap);
}

// With the default offset (-7, 10, -2) and a forward of 0, the distance is the root of 49 + 100 +
// 4, about 12.37. The camera then sees depths from 11.32 to 13.42, a cube of 2.1 around the look
// point, and the projector reaches from 12.37 to 15.37.
void ShadowWidget::AimAndRender() {
    const Transform& target = *m_targetTransform;
    const Vector3 lookPoint = target.Position() + target.Forward() * m_targetForward;
    Transform& place = m_child->GetTransform();
    place.SetPosition(target.Position() + m_targetOffset);
    // Measured after the move, as the planes below count from the new place. The near plane lies
    // in front of the camera only if this exceeds kHalfSize.
    const float distance = Magnitude(lookPoint - place.Position());
    place.LookAt(lookPoint);

    Camera& camera = *m_theShadowCamera;
    camera.orthographicSize = kHalfSize;
    camera.nearClipPlane = distance - kHalfSize;
    camera.farClipPlane = distance + kHalfSize;
    camera.occlusionCulling = false;
    Projector& projector = *m_theShadowProjector;
    projector.orthographicSize = kHalfSize;
    // Casting begins at the look point's depth, so surfaces nearer to the projector than the
    // target's middle get no shadow.
    projector.nearClipPlane = distance;
    projector.farClipPlane = distance + m_castingDistance;

    camera.RenderWithShader(m_replacementShader, "Reflection");
    // Set again after each drawing, so that a material assigned after the map was made receives it
    // too.
    if (projectorMaterial) projectorMaterial->SetTexture(kShadowTex, m_shadowmap);
    if (m_ShadowPanelMat) m_ShadowPanelMat->SetTexture(kMainTexture, m_shadowmap);
}

// What shows the map lets go of it before it goes back to the pool, where another may draw into it.
void ShadowWidget::OnDisable() {
    if (!m_shadowmap) return;
    if (m_theShadowCamera) m_theShadowCamera->targetTexture = nullptr;
    if (projectorMaterial) projectorMaterial->SetTexture(kShadowTex, nullptr);
    if (m_ShadowPanelMat) m_ShadowPanelMat->SetTexture(kMainTexture, nullptr);
    // Leaves the field null, which makes a second call return early and tells LateUpdate to borrow
    // again.
    RenderTexture::GiveBack(std::exchange(m_shadowmap, nullptr));
}

// The child, its camera and its projector are listed without Stored, as Start creates them at run
// time.
void ShadowWidget::Describe(Class<ShadowWidget, Behaviour>& type) {
    type.Method("SetTarget", &ShadowWidget::SetTarget, Names("target", "targetOffset", "forward"))
        .Property("ShadowCullingMask", &ShadowWidget::ShadowCullingMask, &ShadowWidget::SetShadowCullingMask)
        .Property("Shadowmap", &ShadowWidget::Shadowmap)
        .Field("m_fadeoutTexture", &ShadowWidget::m_fadeoutTexture, Stored)
        .Field("m_cameraCullingLayers", &ShadowWidget::m_cameraCullingLayers, Stored)
        .Field("m_projectIgnoreLayers", &ShadowWidget::m_projectIgnoreLayers, Stored)
        .Field("m_textureSize", &ShadowWidget::m_textureSize, Stored)
        .Field("m_castingDistance", &ShadowWidget::m_castingDistance, Stored)
        .Field("m_targetForward", &ShadowWidget::m_targetForward, Stored)
        .Field("m_targetOffset", &ShadowWidget::m_targetOffset, Stored)
        .Field("m_replacementShader", &ShadowWidget::m_replacementShader, Stored)
        .Field("m_ShadowPanelMat", &ShadowWidget::m_ShadowPanelMat, Stored)
        .Field("projectorMaterial", &ShadowWidget::projectorMaterial, Stored)
        .Field("m_targetTransform", &ShadowWidget::m_targetTransform, Stored)
        .Field("m_child", &ShadowWidget::m_child)
        .Field("m_theShadowCamera", &ShadowWidget::m_theShadowCamera)
        .Field("m_theShadowProjector", &ShadowWidget::m_theShadowProjector);
}

void ShadowHelperWidget::Describe(Class<ShadowHelperWidget, Behaviour>& type) {
    type.Field("m_Shadow", &ShadowHelperWidget::m_Shadow, Stored);
}

const Described<ShadowWidget> kShadowWidget("ShadowWidget");
const Described<ShadowHelperWidget> kShadowHelperWidget("ShadowHelperWidget");

}  // namespace vorn
