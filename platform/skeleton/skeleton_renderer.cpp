#include "skeleton/skeleton_renderer.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "skeleton/describe_playback.h"

namespace vorn::skeleton {
namespace {

struct SkeletonMaterial {
    Ref<Material> material;
};

}  // namespace

const Ref<Material>& SkeletonRenderer::DefaultMaterial() {
    Ref<Material>& material = Global<SkeletonMaterial>().material;
    if (!material || !material->GetShader()) material = New<Material>(Shader::Require("Skeleton/Default"));
    return material;
}

void SkeletonRenderer::Awake() {
    if (!SharedMaterial()) SetSharedMaterial(DefaultMaterial());
    Initialize(false);
}

void SkeletonRenderer::LateUpdate() {
    PoseForDrawing();
    const bool listing = static_cast<bool>(OnInstructionsPrepared);
    const SkeletonMesh& made =
        Generate(1 / (GetSkeletonData() ? GetSkeletonData()->PixelsPerUnit() : 1), {}, listing);
    if (listing) OnInstructionsPrepared.InvokeGuarded(made.SharedInstruction());
    m_mesh->EditVertices().assign(made.Vertices().begin(), made.Vertices().end());
    m_mesh->EditIndices().assign(made.Indices().begin(), made.Indices().end());
    UseTexture(made.Instruction().texture);
    OnRebuild.InvokeGuarded(this);
}

void SkeletonRenderer::UseTexture(const Ref<Texture2D>& texture) {
    PropertyBlock block;
    GetPropertyBlock(block);
    if (!texture || block.GetTexture(kMainTexture) == texture) return;
    const Ref<PropertyBlock> changed = New<PropertyBlock>();
    GetPropertyBlock(*changed);
    changed->SetTexture(kMainTexture, texture);
    SetPropertyBlock(changed);
}

void SkeletonAnimation::Update() {
    Advance(Time::DeltaTime(), *this);
}

void SkeletonRenderer::Describe(Class<SkeletonRenderer, Renderer>& type) {
    DescribePlayback(type);
    type.Event("OnInstructionsPrepared", &SkeletonRenderer::OnInstructionsPrepared)
        .Event("OnRebuild", &SkeletonRenderer::OnRebuild);
}

void SkeletonAnimation::Describe(Class<SkeletonAnimation, SkeletonRenderer>& type) {
    DescribeAnimating(type);
}

const Described<SkeletonRenderer> kSkeletonRenderer("Engine.Skeleton.SkeletonRenderer");
const Described<SkeletonAnimation> kSkeletonAnimation("Engine.Skeleton.SkeletonAnimation");

}  // namespace vorn::skeleton
