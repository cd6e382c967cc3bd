/*
 * Draws a skeleton in the scene, either through its own renderer or through the shared
 * SkeletonBatch. Each LateUpdate generates the mesh, copies over what changed, sets the texture
 * and then decides which of the two ways applies. SkeletonAnimation adds the advance of time in
 * Update, ahead of that.
 */
#include "skeleton/skeleton_renderer.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "skeleton/describe_playback.h"
#include "skeleton/skeleton_batch.h"

namespace vorn::skeleton {
namespace {

struct SkeletonMaterial {
    Ref<Material> material;
};

}  // namespace

const Ref<Material>& SkeletonRenderer::DefaultMaterial() {
    Ref<Material>& material = Global<SkeletonMaterial>().material;
    // One material serves every renderer that has none of its own, and is made anew if it has lost
    // its shader.
    if (!material || !material->GetShader()) material = New<Material>(Shader::Require("Skeleton/Default"));
    return material;
}

void SkeletonRenderer::Awake() {
    if (!SharedMaterial()) SetSharedMaterial(DefaultMaterial());
    Wake();
}

SkeletonRenderer::~SkeletonRenderer() {
    SkeletonBatch::Instance().Leave(*this);
}

void SkeletonRenderer::OnDisable() {
    // Leaving the batch may enable the base renderer again, so the base is disabled after it.
    SetBatched(false);
    Renderer::OnDisable();
}

bool SkeletonRenderer::Batchable() const {
    PropertyBlock block;
    GetPropertyBlock(block);
    // The batch takes only a renderer with a single material, a known page and an empty property
    // block; values set by a script keep it drawing by itself.
    return SharedMaterials().size() == 1 && SharedMaterial() && m_page && block.Keywords().empty() &&
           block.Entries().empty();
}

void SkeletonRenderer::SetBatched(bool batched) {
    if (m_batched == batched) return;
    m_batched = batched;
    if (batched) {
        // The qualified call turns off only the base's drawing; the override would take the
        // renderer straight out of the batch again.
        Renderer::OnDisable();
        SkeletonBatch::Instance().Join(*this);
    } else {
        SkeletonBatch::Instance().Leave(*this);
        if (IsActiveAndEnabled()) Renderer::OnEnable();
    }
}

void SkeletonRenderer::LateUpdate() {
    PoseForDrawing();
    const bool listing = static_cast<bool>(OnInstructionsPrepared);
    // At 100 pixels to a unit the scale is 0.01, so a point at 250 lands at 2.5. Without data the
    // 1 merely avoids a null access, as the mesh is empty.
    const SkeletonMesh& made =
        Generate(1 / (GetSkeletonData() ? GetSkeletonData()->PixelsPerUnit() : 1), {}, listing);
    if (listing) OnInstructionsPrepared.InvokeGuarded(made.SharedInstruction());
    // A pose that has not changed is not uploaded again.
    if (!std::ranges::equal(m_mesh->Vertices(), made.Vertices())) {
        m_mesh->EditVertices().assign(made.Vertices().begin(), made.Vertices().end());
    }
    if (!std::ranges::equal(m_mesh->Indices(), made.Indices())) {
        m_mesh->EditIndices().assign(made.Indices().begin(), made.Indices().end());
    }
    // Comes before the batching decision, which needs the page to be set.
    UseTexture(made.Instruction().texture);
    SetBatched(Batchable());
    if (m_batched) SkeletonBatch::Instance().SetDirty();
    OnRebuild.InvokeGuarded(this);
}

void SkeletonRenderer::UseTexture(const Ref<Texture2D>& texture) {
    // The page is the renderer's own value, so that a script's block, which sets over it, need not hold it.
    if (!texture || texture == m_page) return;
    m_page = texture;
    SetOwnProperty(kMainTexture, Ref<Texture>(texture));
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
