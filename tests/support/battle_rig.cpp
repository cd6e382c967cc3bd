/*
 * Builds a flat square in one colour, and from it a complete rig of three stacked cameras with a
 * mask before the front one. The square brings a mesh and material of its own, which the rig then
 * alters for blending. The rig is put together under an inactive root, which is switched on only
 * when the controller has its cameras and its holder.
 */
#include "support/battle_rig.h"

#include "graphics/renderer.h"

namespace vorn {

Ref<SceneObject> UnlitSquare(const std::string& name, const Ref<SceneObject>& parent, float size,
                             Color color) {
    const Ref<SceneObject> square = SceneObject::Create(name, parent);
    const Ref<MeshRenderer> renderer = square->AddComponent<MeshRenderer>();
    renderer->mesh = New<Mesh>();
    // The corners go round the square, so the two triangles 0-1-2 and 0-2-3 share the diagonal
    // from the first to the third. A size of 4 puts them at -2 and 2 on each axis.
    for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, 1}, Vector2{1, -1}}) {
        Vertex vertex;
        vertex.position = ToVector3(corner * (size / 2));
        renderer->mesh->EditVertices().push_back(vertex);
    }
    renderer->mesh->EditIndices() = {0, 1, 2, 0, 2, 3};
    const Ref<Material> material = New<Material>(Shader::Require("Unlit/Texture"));
    material->SetColor("_Color", color);
    material->SetFloat("_Cull", 0);
    renderer->SetSharedMaterial(material);
    return square;
}

Ref<BattleCameraController> BattleRig(int middleMask, int maskLayer) {
    const Ref<SceneObject> root = SceneObject::Create("BattleCamera");
    // The controller is added before its cameras exist, so the root stays inactive until its
    // fields are filled.
    root->SetActive(false);
    const Ref<SceneObject> holder = SceneObject::Create("Holder", root);
    holder->GetTransform().SetLocalPosition({0, 0, -10});
    const auto camera = [&](const char* name, float depth, int mask) {
        const Ref<Camera> made = SceneObject::Create(name, holder)->AddComponent<Camera>();
        made->orthographic = true;
        made->depth = depth;
        made->cullingMask = mask;
        made->fieldOfView = 14;
        // The base camera, at depth 0, keeps the role and clearing it was made with. Those above
        // it must not clear, or they would wipe out what the lower ones drew.
        if (depth > 0) {
            made->role = CameraRole::Overlay;
            made->clear = CameraClear::Nothing;
        }
        return made;
    };
    const Ref<BattleCameraController> rig = root->AddComponent<BattleCameraController>();
    rig->baseCamera = camera("Base", 0, 1);
    rig->baseCamera->GetSceneObject().SetTag(Camera::kMainTag);
    rig->baseCamera->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    rig->middleCamera = camera("Middle", 1, middleMask);
    // Culling masks hold one bit for each layer: layer 5 gives 32.
    rig->frontCamera = camera("Front", 2, 1 << maskLayer);
    rig->cameraTrans = &holder->GetTransform();
    const Ref<SceneObject> mask = UnlitSquare("Mask", &rig->frontCamera->GetSceneObject(), 1000, kBlack);
    mask->GetTransform().SetLocalPosition({0, 0, 1});
    mask->SetLayer(maskLayer);
    // UnlitSquare makes a new material on each call, so these changes reach no other square. With
    // the factors below, an alpha of 0.25 lets three quarters of the picture behind show through.
    const Ref<Material> blend = mask->GetComponent<MeshRenderer>()->SharedMaterial();
    blend->SetFloat("_SrcBlend", 5);   // SrcAlpha
    blend->SetFloat("_DstBlend", 10);  // OneMinusSrcAlpha
    blend->SetFloat("_ZWrite", 0);
    blend->SetRenderQueue(3000);
    root->SetActive(true);
    return rig;
}

}  // namespace vorn
