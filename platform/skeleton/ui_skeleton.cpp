/*
 * Moves the playback on once a frame and marks the vertices stale, while the triangles are made
 * only when PopulateMesh is called.
 */
#include "skeleton/ui_skeleton.h"

#include "base/game_time.h"
#include "skeleton/describe_playback.h"

namespace vorn::skeleton {

Ref<Texture> UISkeleton::MainTexture() const {
    const Ref<SkeletonData>& data = GetSkeletonData();
    // The sprite count is tested first because front() needs a list that is not empty.
    if (!data || !data->Atlas() || data->Atlas()->SpriteCount() == 0) return nullptr;
    return data->Atlas()->GetSprites().front()->GetTexture();
}

void UISkeleton::Awake() {
    Wake();
}

void UISkeleton::Update() {
    // One more rebuild once there is nothing to show, to take the last pose away.
    const bool valid = IsValid();
    if (valid) Advance(Time::DeltaTime(), *this);
    // The exchange comes first so that it runs even while valid is true. Valid, invalid, invalid
    // gives a rebuild, a last rebuild, then none.
    if (std::exchange(m_showing, valid) || valid) SetVerticesDirty();
}

void UISkeleton::PopulateMesh(VertexList& mesh) {
    const SkeletonMesh& made = Generate(1, {}, false);
    for (const Vertex& vertex : made.Vertices()) mesh.AddVertex(vertex);
    for (std::size_t index = 0; index + 2 < made.Indices().size(); index += 3) {
        mesh.AddTriangle(made.Indices()[index], made.Indices()[index + 1], made.Indices()[index + 2]);
    }
}

void UISkeleton::Describe(Class<UISkeleton, Graphic>& type) {
    DescribePlayback(type);
    DescribeAnimating(type);
}

const Described<UISkeleton> kUISkeleton("Engine.Skeleton.UISkeleton");

}  // namespace vorn::skeleton
