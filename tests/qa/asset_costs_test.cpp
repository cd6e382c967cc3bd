/*
 * Checks the cost figures, log writing and asset inventories that the QA scripts use. Cost asks
 * the script interface about the fixture's model and gets the figure back as text, so a test must
 * first set the script global "model". The observer tests compare two inventories: the first
 * DoDump is only the base, and a later one writes what was added and removed since the one before.
 */
#include <gmock/gmock.h>

#include "audio/audio.h"
#include "base/files.h"
#include "base/game_time.h"
#include "graphics/renderer.h"
#include "models/skinned_mesh_renderer.h"
#include "qa/asset_observer.h"
#include "qa/profiler_records.h"
#include "resources/loader/res_asset_cache.h"
#include "support/script_world.h"
#include "support/test_sounds.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// One sampler is plain and one has a precision before its type; both have to be found as textures
// of the shader.
constexpr std::string_view kTwoTextures = R"(#shader Test/TwoTextures
uniform sampler2D _MainTex;
uniform mediump sampler2D _Mask;
#vertex
void main() { gl_Position = vec4(a_position, 1.0); }
#fragment
void main() { o_color = texture(_MainTex, vec2(0.5)) * texture(_Mask, vec2(0.5)); }
#pass Only
)";

// Two triangles over four vertices. The vertices keep their default values, as only counts and
// sizes matter here.
Ref<Mesh> Quad(std::string name) {
    const Ref<Mesh> mesh = New<Mesh>();
    mesh->SetName(std::move(name));
    mesh->EditVertices().resize(4);
    mesh->EditIndices() = {0, 1, 2, 2, 1, 3};
    return mesh;
}

class AssetCosts : public testing::Test {
protected:
    std::string Cost(std::string_view function) const {
        return world.Eval(fmt::format("return AutoQARuntimeProfilerInterface.{}(model)", function))
            .As<std::string>();
    }

    ScriptWorld world;
    // Declared after the world, so that it is created in it and released before it.
    const Ref<SceneObject> model = SceneObject::Create("Model");
};

TEST_F(AssetCosts, EachTextureAndEachMeshOfAPassCountsOnce) {
    world.SetGlobal("model", Box(model));
    // A model without renderers costs zero and is no error.
    EXPECT_EQ(Cost("GetRelativeMeshVertexCount"), "0");
    EXPECT_EQ(Cost("GetRelativeMeshMemoryCost"), "0.00");
    EXPECT_EQ(Cost("GetRelativeTextureMemoryCost"), "0.00");

    const Ref<Mesh> quad = Quad("quad");
    const Ref<Shader> shader = New<Shader>(kTwoTextures);
    // At 4 bytes a pixel, 32 x 32 takes 4 KiB and 16 x 16 takes 1 KiB.
    const Ref<Texture2D> shared = New<Texture2D>(32, 32), mask = New<Texture2D>(16, 16);
    for (const char* child : {"left", "right"}) {
        const Ref<MeshRenderer> renderer = SceneObject::Create(child, model)->AddComponent<MeshRenderer>();
        renderer->mesh = quad;
        const Ref<Material> material = New<Material>(*shader);
        material->SetTexture(PropertyId("_MainTex"), shared);
        // Both children have a material of their own but share the mesh and the main texture; the
        // empty second slot has to be passed over.
        renderer->SetSharedMaterials({material, nullptr});
    }
    // A second renderer on "right", with neither mesh nor material, which must add nothing.
    model->GetTransform().GetChild(1).GetSceneObject().AddComponent<MeshRenderer>();
    // Only the material of "left" gets a mask; that of "right" leaves the sampler unset.
    model->GetTransform()
        .GetChild(0)
        .GetSceneObject()
        .GetComponent<MeshRenderer>()
        ->SharedMaterial()
        ->SetTexture(PropertyId("_Mask"), mask);

    EXPECT_EQ(Cost("GetRelativeMeshVertexCount"), "4") << "two renderers sharing a quad";
    EXPECT_EQ(Cost("GetRelativeTextureMemoryCost"), "5.00KB") << "4 KiB shared, 1 KiB of mask";
    // The cost is that of a single quad, though two renderers draw it.
    EXPECT_EQ(AutoQARuntimeProfilerRecord::FormatSize(quad->MemorySize()), Cost("GetRelativeMeshMemoryCost"));

    // A skinned renderer is a pass of its own, so the same mesh counts again; an inactive child not at all.
    SceneObject::Create("skin", model)->AddComponent<SkinnedMeshRenderer>()->sharedMesh = quad;
    const Ref<SceneObject> hidden = SceneObject::Create("hidden", model);
    // A mesh of its own, so that it would show as 4 more vertices if the inactive child were
    // counted.
    hidden->AddComponent<MeshRenderer>()->mesh = Quad("hidden");
    hidden->SetActive(false);
    // 4 for the mesh renderers and 4 for the skinned one.
    EXPECT_EQ(Cost("GetRelativeMeshVertexCount"), "8");

    EXPECT_NE(world.ErrorOf("AutoQARuntimeProfilerInterface.GetRelativeMeshVertexCount(nil)"), "");
}

TEST_F(AssetCosts, ClearingTheCacheDropsOnlyItsStrongReferences) {
    const Ref<Mesh> quad = Quad("cached");
    ResAssetCache::DictStrongCache().emplace("cached", quad);
    world.Eval("AutoQARuntimeProfilerInterface.ClearAssetBundleCache()");
    EXPECT_TRUE(ResAssetCache::DictStrongCache().empty());
    // The test's own reference keeps the mesh alive; clearing gives up the cache's share of it and
    // does not destroy it.
    EXPECT_TRUE(quad) << "the asset itself stays";
}

TEST_F(AssetCosts, WriteLogMakesItsFolderAndReplacesTheFile) {
    world.SetGlobal("path", Box(world.folder / "logs/deeper/qa.txt"));
    world.Eval(
        "AutoQARuntimeProfilerInterface.WriteLog(path, 'first') "
        "AutoQARuntimeProfilerInterface.WriteLog(path, '中文')");
    // Only the second text is there, so a write replaces and does not append, and text beyond
    // ASCII comes through unchanged.
    EXPECT_EQ(ReadFile(world.folder / "logs/deeper/qa.txt"), "中文");
    // A plain file stands where a folder is needed, so the folder cannot be made and the script
    // gets an error.
    world.folder.Write("blocker", "");
    world.SetGlobal("path", Box(world.folder / "blocker/qa.txt"));
    EXPECT_NE(world.ErrorOf("AutoQARuntimeProfilerInterface.WriteLog(path, 'x')"), "");
}

TEST_F(AssetCosts, TheObserverListsWhatCameAndWhatWentBetweenTwoInventories) {
    std::string added, removed;
    // The file names hold the frames of both inventories, so the first is noted before the world
    // steps on.
    const int frame = Time::FrameCount();
    const Ref<Mesh> leaving = Quad("leaving");
    // Read while the mesh still exists, as the report of removals names it by this number.
    const int leavingId = leaving->InstanceId();
    RuntimeAssetObserver::DoDump(&added, &removed);
    EXPECT_EQ(added, "") << "the first inventory only counts";

    const Ref<Texture2D> arrived = New<Texture2D>(8, 4);
    arrived->SetName("arrived");
    leaving->DestroyNow();
    TestWorld::Step();
    RuntimeAssetObserver::DoDump(&added, &removed);

    const std::string folder = world.folder / "data/运行测试";
    EXPECT_EQ(added, fmt::format("{}/第{}帧_第{}帧_增加的内容.tsv", folder, frame, frame + 1));
    EXPECT_EQ(removed, fmt::format("{}/第{}帧_第{}帧_减少的内容.tsv", folder, frame, frame + 1));
    // Compared whole, so nothing but the texture may count as new; its size is 8 x 4 x 4 = 128
    // bytes.
    EXPECT_EQ(ReadFile(added),
              fmt::format("$$Textures\nid\tname\tmemorySize\tsizeX\tsizeY\n\n{}\tarrived\t128\t8\t4\n",
                          arrived->InstanceId()));
    EXPECT_THAT(
        ReadFile(removed),
        HasSubstr(fmt::format("$$Meshes\nid\tname\tmemorySize\tvertextCount\n\n{}\tleaving\t", leavingId)));
    EXPECT_THAT(world.log.Lines(),
                testing::Contains(HasSubstr("恭喜您，截取成功，放在了 " + folder + " 路径下")));

    // Nothing changed since the second inventory, so the report is written but empty.
    RuntimeAssetObserver::DoDump(&added, &removed);
    EXPECT_EQ(ReadFile(added), "") << "nothing new";
    EXPECT_THAT(ListFolder(folder).files, SizeIs(2)) << "each comparison replaces the one before";
}

TEST_F(AssetCosts, TheSoundsThatBanksHaveReadAreAudioClipsOfTheirLength) {
    // Stands in for the files: the bank's description under its own name, and half a second of
    // tone for any other name.
    Audio::LoadBank("Qa", true, [](const std::string& name) -> std::optional<std::string> {
        if (name == "Qa.bank") return R"({"events": {"Tone": {"sound": "tone.wav"}}})";
        return ToneWav(0.5f);
    });
    const RuntimeAssetRecord before = RuntimeAssetObserver::Dump();
    const RuntimeAssetRecord::Items* sounds = before.typeofItems.Find("AudioClips");
    ASSERT_TRUE(sounds);
    ASSERT_EQ(sounds->Count(), 1);
    const auto& [id, item] = *sounds->begin();
    EXPECT_LT(id, 0) << "numbered apart from the objects";
    EXPECT_EQ(item->name, "tone.wav");
    // The size is that of the whole wave file, header included.
    EXPECT_EQ(item->memorySize, std::ssize(ToneWav(0.5f)));
    EXPECT_NEAR(static_cast<const RuntimeAssetRecord::AudioClipItem&>(*item).length, 0.5f, 0.01f);

    Audio::UnloadBank("Qa");
    // Subtracting leaves what the later inventory lacks. Unloading the only bank took the last
    // sound away, so the later one has no such kind at all.
    const RuntimeAssetRecord removed = before - RuntimeAssetObserver::Dump();
    EXPECT_THAT(removed.ToString(), StartsWith("$$AudioClips\nid\tname\tmemorySize\tlength\n\n"))
        << "a kind that vanished stands whole in the difference";
}

}  // namespace
}  // namespace vorn
