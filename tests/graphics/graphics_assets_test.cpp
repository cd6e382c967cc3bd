/*
 * Follows assets from packed files to loaded objects and drawn pixels. Tests that need files hand
 * Install a map of paths to contents, then fetch them through Resources or SceneLoader by a name
 * without folder or extension. The TestWorld is made before any loading, and a step of it draws
 * once a TestScreen is open. The last test packs damaged files and expects the packing itself to
 * throw.
 */
#include "base/files.h"
#include "content/resources.h"
#include "content/scene_loader.h"
#include "graphics/material.h"
#include "graphics/shader_source.h"
#include "graphics/sprite_atlas.h"
#include "host/surface.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color32 kRed{255, 0, 0, 255}, kYellow{255, 255, 0, 255};

// Shaders are replaced by their render type, and the depth prepass draws the opaque ones. The shaders of
// images (hidden ones and image effects) draw no scene.
TEST(GraphicsAssets, EveryShippedShaderOfTheSceneNamesItsRenderTypeAndAnOpaqueOneDrawsDepth) {
    const std::filesystem::path folder = ProjectFile("app/resources/Shaders");
    int scene = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string group = entry.path().parent_path().filename().string();
        // Just the name of the immediate parent folder is compared, so a shader one folder deeper
        // inside Hidden would be checked like one of the scene.
        if (entry.path().extension() != ".shader" || group == "Hidden" || group == "ImageEffect") continue;
        ++scene;
        const ShaderSource shader = ShaderSource::Parse(ReadFile(entry.path()));
        const std::optional<std::string> type = shader.Tag("RenderType");
        ASSERT_TRUE(type) << shader.name;
        // Holds both ways: a transparent shader must queue after the last opaque queue, and one of
        // another type must not.
        EXPECT_EQ(*type == "Transparent", shader.queue > ShaderSource::kLastOpaqueQueue) << shader.name;
        if (*type == "Opaque") {
            EXPECT_GE(shader.TaggedPass("DepthOnly"), 0) << shader.name;
        }
    }
    // Keeps the loop from passing without having checked anything, as it would with an empty
    // folder.
    EXPECT_GE(scene, 7);
}

TEST(GraphicsAssets, LoadWithoutASurfaceAndDrawLater) {
    TestWorld world;
    Install({{"Resources/yellow.png", SolidPng(2, 2, kYellow)},
             {"Resources/tint.mat", R"({"shader": "Resources/Shaders/Unlit/Texture", "keywords": ["KEPT"],
                 "colors": {"_Color": [1, 0, 1, 1]}, "floats": {"_Cull": 0},
                 "textures": {"_MainTex": "Resources/yellow.png"}})"},
             {"Resources/corner.mesh",
              R"({"positions": [[0, 0, 0], [9, 0, 0], [0, 9, 0]], "triangles": [0, 1, 2]})"},
             {"Resources/Scenes/Stage.scene", R"({"children": [
                 {"components": {"Camera": {"orthographic": true}, "Transform": {"localPosition": [0, 0, -1]}}},
                 {"components": {"MeshRenderer": {"mesh": "Resources/corner.mesh",
                                                  "sharedMaterials": ["Resources/tint.mat"]}}}]})"}});
    SceneLoader::Load("Stage");
    world.Step();
    // Neither loading nor the first step may have opened a surface.
    EXPECT_FALSE(Surface::IsOpen());

    const Ref<Material> material = Resources::Load<Material>("tint");
    EXPECT_TRUE(static_cast<ShaderProperties&>(*Instantiate(*material)) == *material);

    const TestScreen screen(20, 20);
    world.Step();
    // The yellow texture times the magenta tint, (1, 1, 0) * (1, 0, 1), leaves red. The triangle's
    // right angle lies at the camera's centre, pixel 10, so 12, 12 is inside it and x 8 is left of
    // it.
    EXPECT_EQ(screen.Pixel(12, 12), kRed);
    EXPECT_EQ(screen.Pixel(8, 12), Color32::From(kBlack));
}

TEST(GraphicsAssets, ASheetIsCutByItsImportSettings) {
    TestWorld world;
    Install({{"Resources/sheet.png", SolidPng(8, 4, kRed)},
             {"Resources/sheet.png.import", R"({"filterMode": "Point", "sprites": [
                 {"name": "right", "rect": [4, 0, 4, 4], "border": [1, 1, 2, 0]}]})"}});
    const Ref<Sprite> sprite = Resources::Load<Sprite>("sheet");
    EXPECT_EQ(sprite->Name(), "right");
    EXPECT_EQ(sprite->GetTexture()->Filter(), FilterMode::Point);
    EXPECT_EQ(sprite->OuterUv(), (Vector4{0.5f, 0, 1, 1}));
    // The border counts as left, bottom, right, top: x runs from (4 + 1) / 8 to (8 - 2) / 8, y
    // from 1 / 4 to 4 / 4.
    EXPECT_EQ(sprite->InnerUv(), (Vector4{0.625f, 0.25f, 0.75f, 1}));
}

TEST(GraphicsAssets, SpritesAskForTheirAtlasOnceAndMoveIntoIt) {
    TestWorld world;
    Install(
        {{"Resources/red.png", SolidPng(3, 5, kRed)},
         {"Resources/red.png.import", R"({"atlas": "Icons"})"},
         {"Resources/yellow.png", SolidPng(4, 2, kYellow)},
         {"Resources/yellow.png.import", R"({"atlas": "Icons"})"},
         {"Resources/stray.png", SolidPng(1, 1, kRed)},
         {"Resources/stray.png.import", R"({"atlas": "Missing"})"},
         {"Resources/Icons.spriteatlas", R"({"sprites": ["Resources/red.png", "Resources/yellow.png"]})"}});
    std::vector<std::string> asked;
    SpriteAtlas::Requested() = [&](const std::string& tag, const SpriteAtlas::Receiver& receive) {
        asked.push_back(tag);
        receive(Resources::Load<SpriteAtlas>(tag));
    };
    const Ref<Sprite> red = Resources::Load<Sprite>("red"), yellow = Resources::Load<Sprite>("yellow");
    // Loading a sprite does not ask yet; the first GetTexture below does.
    EXPECT_TRUE(asked.empty());

    EXPECT_EQ(red->GetTexture(), yellow->GetTexture());
    for (const auto& [sprite, color] : {std::pair(red, kRed), std::pair(yellow, kYellow)}) {
        const Vector4 uv = sprite->OuterUv();
        EXPECT_EQ(sprite->TextureRect().Size(), sprite->GetRect().Size());
        // A bilinear sample at a corner of the rectangle mixes the texels around it, so the colour
        // stays pure only if neighbours outside the sprite carry it too.
        EXPECT_EQ(Color32::From(sprite->GetTexture()->GetPixelBilinear(uv.x, uv.y)), color);
        EXPECT_EQ(Color32::From(sprite->GetTexture()->GetPixelBilinear(uv.z, uv.w)), color);
    }
    // No atlas of that name is installed, so the sprite stays on the texture of its own file.
    EXPECT_EQ(Resources::Load<Sprite>("stray")->GetTexture(), Resources::Load<Texture2D>("stray"));
    EXPECT_THAT(asked, ElementsAre("Icons", "Missing"));
}

TEST(GraphicsAssets, AnAtlasTakesAsManyPagesAsItNeeds) {
    std::vector<Ref<Sprite>> sprites;
    // Side by side or stacked, the first two need 2200 texels in one direction, and the test
    // expects them on different pages.
    for (const int width : {1100, 1100, 2100}) {
        const Ref<Texture2D> texture = New<Texture2D>(width, 1100, TextureFormat::Alpha8);
        sprites.push_back(New<Sprite>(*texture, Rect::Between({}, texture->Size())));
        sprites.back()->SetName(fmt::to_string(sprites.size()));
    }
    const Ref<SpriteAtlas> atlas = New<SpriteAtlas>(sprites);
    EXPECT_EQ(atlas->SpriteCount(), 3);
    EXPECT_NE(atlas->GetSprite("1")->GetTexture(), atlas->GetSprite("2")->GetTexture());
}

TEST(GraphicsAssets, ABadFileIsNamed) {
    const std::string png = SolidPng(4, 4, kRed);
    // Each set of files goes with a part of the message it must cause. The cut PNG loses its
    // 12-byte end chunk and some of what precedes it, the rect reaches 6 in an image of 4, and the
    // mesh has two uv0 for one position.
    const std::pair<Files, std::string> kCases[] = {
        {{{"Assets/bad.png", "text"}}, "not a PNG"},
        {{{"Assets/bad.png", png.substr(0, png.size() - 30)}}, "damaged"},
        {{{"Assets/bad.png", png}, {"Assets/bad.png.import", R"({"sprites": [{"rect": [2, 2, 4, 4]}]})"}},
         "not inside"},
        {{{"Assets/bad.shader", "#shader A\n#pass\n#fixed _Cull Sideways"}}, "line 3"},
        {{{"Assets/bad.shader", "#shader A"}}, "no #pass"},
        {{{"Assets/bad.mesh", R"({"positions": [[0, 0, 0]], "uv0": [[0, 0], [1, 1]]})"}}, "uv0"},
        {{{"Assets/a.png", png},
          {"Assets/bad.spriteatlas", R"({"sprites": ["Assets/a.png", "Assets/a.png"]})"}},
         "two sprites"},
    };
    for (const auto& bad : kCases) {
        // The message must hold both the file's name, whatever its extension, and the reason.
        EXPECT_THAT([&] { PackWithScript(bad.first); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr("bad."), HasSubstr(bad.second))));
    }
}

}  // namespace
}  // namespace vorn
