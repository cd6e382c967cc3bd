// Skeletons in the scene. A SkeletonRenderer draws its skeleton as the bones stand, one skeleton unit being
// 1 / pixelsPerUnit of the scene; a SkeletonAnimation also plays animations on it. Both draw the atlas page
// as "_MainTex", through their own property block, with the material given or else "Skeleton/Default".
#pragma once

#include "graphics/renderer.h"
#include "skeleton/skeleton_playback.h"

namespace vorn::skeleton {

class SkeletonRenderer : public Renderer, public SkeletonPlayback {
public:
    using SkeletonRendererDelegate =
        Delegate<void(Ref<SkeletonRenderer>), "Engine.Skeleton.SkeletonRenderer.SkeletonRendererDelegate">;
    using InstructionDelegate = Delegate<void(Ref<SkeletonRendererInstruction>),
                                         "Engine.Skeleton.SkeletonRenderer.InstructionDelegate">;

    // The shared material of skeletons that have none of their own.
    static const Ref<Material>& DefaultMaterial();

    ~SkeletonRenderer() override;

    // Remakes the mesh from the pose.
    void LateUpdate() override;

    // The atlas page that it draws; none before its first mesh.
    const Ref<Texture2D>& PageTexture() const { return m_page; }
    // Its mesh in its own space, or none.
    const Mesh* DrawnMesh() const { return Geometry(); }

    static void Describe(Class<SkeletonRenderer, Renderer>& type);

    // What is about to be drawn, and then what has been made.
    InstructionDelegate OnInstructionsPrepared;
    SkeletonRendererDelegate OnRebuild;

protected:
    void Awake() override;
    void OnDisable() override;
    // Poses the skeleton before the mesh is made.
    virtual void PoseForDrawing() { Pose(*this); }

private:
    Mesh* Geometry() const override {
        return IsValid() && !m_mesh->Indices().empty() ? m_mesh.Get() : nullptr;
    }
    void UseTexture(const Ref<Texture2D>& texture);
    // With nothing of its own but the page, and one material.
    bool Batchable() const;
    void SetBatched(bool batched);

    Ref<Mesh> m_mesh = New<Mesh>();
    Ref<Texture2D> m_page;
    bool m_batched = false;
};

class SkeletonAnimation final : public SkeletonRenderer {
public:
    void Update() override;

    static void Describe(Class<SkeletonAnimation, SkeletonRenderer>& type);

protected:
    // The pose is made in Update.
    void PoseForDrawing() override {}
};

}  // namespace vorn::skeleton
