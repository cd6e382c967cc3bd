#include <gmock/gmock.h>

#include "content/resources.h"
#include "core/facade.h"
#include "graphics/camera.h"
#include "graphics/graphics.h"
#include "resources/res_manager.h"
#include "support/packed_source.h"
#include "support/test_screen.h"
#include "support/test_world.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"
#include "virtual_texture/virtual_texture_3d.h"
#include "virtual_texture/virtual_texture_ui.h"

namespace vorn {
namespace {

using namespace testing;

constexpr int kTile = 16, kRows = 3, kColumns = 4;
constexpr Color32 kClear{0, 0, 0, 0};

// Each tile of the grid in a colour of its own; the low-resolution picture has them at half the brightness.
Color32 TileColor(int row, int column) {
    return {static_cast<std::uint8_t>(60 + 60 * column), static_cast<std::uint8_t>(60 + 80 * row), 200, 255};
}

Color32 LowColor(int row, int column) {
    const Color32 full = TileColor(row, column);
    return {static_cast<std::uint8_t>(full.r / 2), static_cast<std::uint8_t>(full.g / 2),
            static_cast<std::uint8_t>(full.b / 2), 255};
}

std::string TilePath(int row, int column) {
    return fmt::format("Assets/Map/Tiles/t{}{}.png", row, column);
}

// Two pixels a tile, row 0 at the top.
std::string LowResolutionPng() {
    const Ref<Texture2D> low = New<Texture2D>(2 * kColumns, 2 * kRows);
    for (int y = 0; y < low->Height(); ++y) {
        for (int x = 0; x < low->Width(); ++x) low->SetPixel32(x, y, LowColor(kRows - 1 - y / 2, x / 2));
    }
    return low->EncodePng();
}

std::string Grid(const std::vector<std::string>& tiles, int realHeight = kRows * kTile,
                 int tileWidth = kTile) {
    return fmt::format(R"({{"$type": "VirtualTextureScriptable", "LowPrecisionTex": "Assets/Map/low.png",
        "TileWidth": {}, "TileHeight": {}, "RealWidth": {}, "RealHeight": {}, "Row": {}, "Column": {},
        "Tiles": ["{}"]}})",
                       tileWidth, kTile, kColumns * kTile, realHeight, kRows, kColumns,
                       fmt::join(tiles, "\", \""));
}

std::vector<std::string> AllTiles() {
    std::vector<std::string> tiles;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) tiles.push_back(TilePath(row, column));
    }
    return tiles;
}

Files Source() {
    Files files{{"Assets/Map/low.png", LowResolutionPng()},
                {"Assets/Map/Grid.asset", Grid(AllTiles())},
                {"Assets/Map/Same.asset", Grid(std::vector<std::string>(kRows * kColumns, TilePath(1, 1)))},
                {"Assets/Map/Exact.asset", Grid(AllTiles(), kRows * kTile)},
                {"Assets/Map/Zero.asset", Grid(AllTiles(), kRows * kTile, 0)},
                {"Assets/Map/Short.asset", Grid({TilePath(0, 0)})}};
    std::vector<std::string> holes = AllTiles();
    holes[1] = "Assets/Map/Tiles/gone.png";
    holes[2] = "Assets/Map/Grid.asset";
    files["Assets/Map/Holes.asset"] = Grid(holes);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            files[TilePath(row, column)] = SolidPng(kTile, kTile, TileColor(row, column));
        }
    }
    return files;
}

// A window of 2 x 1 tiles, and so of 3 x 2 slots, on a quad that a camera sees whole.
class VirtualTextures : public Test, public TestWorld {
protected:
    VirtualTextures() {
        Install(Source());
        resources->Initialize();
        const Ref<SceneObject> eye = SceneObject::Create("eye");
        eye->GetTransform().SetPosition({0.5f, 0.5f, -1});
        const Ref<Camera> camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 0.5f;
    }

    Ref<VirtualTextureScriptable> Load(std::string_view name) const {
        return resources->SyncLoadAsset(name)->m_oAssetObject.As<VirtualTextureScriptable>();
    }

    Ref<VirtualTexture3d> Display(std::string_view grid, std::string shader = "Unlit/Texture") const {
        const Ref<SceneObject> quad = SceneObject::Create("Map");
        const Ref<MeshRenderer> renderer = quad->AddComponent<MeshRenderer>();
        renderer->mesh = &Mesh::UnitQuad();
        const Ref<VirtualTexture3d> display = quad->AddComponent<VirtualTexture3d>();
        display->AssetConfig = Load(grid);
        display->TextureSizeX = 2 * kTile;
        display->TextureSizeY = kTile;
        display->TargetRenderer = renderer;
        display->ShaderName = std::move(shader);
        return display;
    }

    // The middle of the window's slot (i, j), whose rows count from the top.
    static Color32 Slot(const VirtualTexture3d& display, int i, int j) {
        const Ref<RenderTexture> target = display.GetMaterial()->GetTexture(kMainTexture).As<RenderTexture>();
        return target->Read({j * kTile + kTile / 2, target->Height() - i * kTile - kTile / 2, 1, 1}).at(0);
    }

    // What each slot shows, against the tiles of the grid from that row and column.
    static void ExpectTiles(const VirtualTexture3d& display, int row, int column, bool full = true) {
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 3; ++j) {
                const int r = row + i, c = column + j;
                const bool inside = r < kRows && c < kColumns;
                const Color32 expected = !inside ? kClear : full ? TileColor(r, c) : LowColor(r, c);
                EXPECT_TRUE(IsNear(Slot(display, i, j), expected, 3))
                    << "slot " << i << ", " << j << " shows " << PrintToString(Slot(display, i, j));
            }
        }
    }

    // Steps until every slot that the grid covers with the window at that row and column shows its tile.
    static void AwaitTiles(const VirtualTextureDisplay& display, int row, int column) {
        Step();
        StepUntil([&] {
            const VirtualTexture* texture = display.Texture();
            if (!texture) return false;
            for (int i = 0; i < texture->Rows(); ++i) {
                for (int j = 0; j < texture->Columns(); ++j) {
                    const bool inside = row + i < kRows && column + j < kColumns;
                    if (inside && !texture->Tile(i, j).IsLoadDone()) return false;
                }
            }
            return true;
        });
    }

    const TestScreen screen{96, 64};
    const Ref<ResManager> resources = AppFacade::Instance().AddManager<ResManager>(ManagerName::Resource);
};

TEST_F(VirtualTextures, TheWindowShowsLowThenFullResolutionAndTheRightTilesAfterScrolling) {
    const Ref<VirtualTexture3d> display = Display("Assets/Map/Grid.asset");
    Step();
    ASSERT_TRUE(display->Texture());
    EXPECT_EQ(display->Texture()->Rows(), 2);
    EXPECT_EQ(display->Texture()->Columns(), 3);
    TestScreen::Keep("virtual_texture_low.png");
    ExpectTiles(*display, 0, 0, false);
    AwaitTiles(*display, 0, 0);
    ExpectTiles(*display, 0, 0);
    TestScreen::Keep("virtual_texture_full.png");

    // A quarter is one tile: the window moves, and the slot past the last column stays clear.
    display->ProgressX = 0.5f;
    AwaitTiles(*display, 0, 2);
    ExpectTiles(*display, 0, 2);
    display->ProgressX = 0.25f;
    display->ProgressY = 1.0f / 3;
    AwaitTiles(*display, 1, 1);
    ExpectTiles(*display, 1, 1);
    // Those loaded before come at once.
    display->ProgressX = display->ProgressY = 0;
    Step();
    ExpectTiles(*display, 0, 0);
    TestScreen::Keep("virtual_texture_back.png");

    // Within a tile only the offset moves: 4.8 pixels of the target's 48 across, 4 of its 32 down.
    display->ProgressX = 0.3f;
    display->ProgressY = 0.25f;
    Step();
    const Vector4 placement = display->GetMaterial()->GetVector(PropertyId("_MainTex_ST"));
    EXPECT_EQ(placement.x, 1);
    EXPECT_NEAR(placement.z, (0.3f * 64 - 16) / 48, 1e-5);
    EXPECT_NEAR(placement.w, -(0.25f * 48 - 0) / 32, 1e-5);
    // So the quad shows the window from 4.8 pixels into its first column and 12 into its first row: where the
    // tile of row 0 and column 1 was, that of row 1 and column 2 is.
    AwaitTiles(*display, 0, 1);
    EXPECT_TRUE(IsNear(TestScreen::Pixel(34, 40), TileColor(1, 2), 3))
        << PrintToString(TestScreen::Pixel(34, 40));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(VirtualTextures, RepeatedTilesLeaveNoHoleAfterAMoveAndTheEndIsClear) {
    const Ref<VirtualTexture3d> same = Display("Assets/Map/Same.asset");
    AwaitTiles(*same, 0, 0);
    same->ProgressX = 0.25f;
    Step();
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(IsNear(Slot(*same, 0, j), TileColor(1, 1), 3)) << j;

    // The image is exactly three tiles high, so progress 1 puts every slot below the grid.
    const Ref<VirtualTexture3d> exact = Display("Assets/Map/Exact.asset");
    exact->ProgressY = 1;
    Step(3);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Slot(*exact, i, j), kClear);
    }
}

TEST_F(VirtualTextures, AReleasedTileIsUnloadedAndADestroyedDisplayGivesEverythingBack) {
    const Ref<VirtualTexture3d> display = Display("Assets/Map/Grid.asset");
    AwaitTiles(*display, 0, 0);
    const Ref<Texture> first = display->Texture()->Tile(0, 0).HighTexture();
    display->ProgressX = 0.75f;
    AwaitTiles(*display, 0, 3);
    EXPECT_TRUE(first && first->IsUnloaded());
    EXPECT_EQ(display->Texture()->Tile(0, 1).HighTexture(), nullptr);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 1);
    std::vector<Ref<Texture>> held;
    for (int i = 0; i < 2; ++i) held.push_back(display->Texture()->Tile(i, 0).HighTexture());

    // Its loads still pending, it goes; they end later and are dropped.
    const Ref<VirtualTexture3d> another = Display("Assets/Map/Grid.asset");
    another->ProgressY = 0.5f;
    Step();
    const Ref<Material> material = another->GetMaterial();
    another->GetSceneObject().Destroy();
    display->GetSceneObject().Destroy();
    Step(10);
    EXPECT_FALSE(material);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    for (const Ref<Texture>& tile : held) EXPECT_TRUE(tile && tile->IsUnloaded());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(VirtualTextures, ATileThatDoesNotLoadKeepsItsLowResolutionPart) {
    const Ref<VirtualTexture3d> display = Display("Assets/Map/Holes.asset");
    StepUntil([&] {
        const VirtualTexture* texture = display->Texture();
        return texture && texture->Tile(0, 0).IsLoadDone() && texture->Tile(1, 2).IsLoadDone();
    });
    Step(3);
    EXPECT_TRUE(IsNear(Slot(*display, 0, 0), TileColor(0, 0), 3));
    EXPECT_TRUE(IsNear(Slot(*display, 0, 1), LowColor(0, 1), 3));
    EXPECT_TRUE(IsNear(Slot(*display, 0, 2), LowColor(0, 2), 3));
    EXPECT_TRUE(IsNear(Slot(*display, 1, 1), TileColor(1, 1), 3));
    // Drawn again and again, it is asked for once.
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("gone.png")).Times(1));

    // Those two are drawn again each frame, besides the quad, and nothing else is.
    const std::int64_t before = Graphics::DrawCount();
    Step();
    display->GetSceneObject().SetActive(false);
    const std::int64_t withHoles = Graphics::DrawCount() - before;
    Step();
    EXPECT_EQ(withHoles - (Graphics::DrawCount() - before - withHoles), 2 + 1);
}

TEST_F(VirtualTextures, AGridThatCannotBeShownIsReportedOnceAndShowsNothing) {
    const Ref<VirtualTexture3d> displays[] = {
        Display("Assets/Map/Zero.asset"), Display("Assets/Map/Short.asset"),
        Display("Assets/Map/Grid.asset", "No/Such"), Display("Assets/Map/Missing.asset")};
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    const Ref<VirtualTextureUI> bare = AddWidget<VirtualTextureUI>(*canvas, {0, 0, 32, 16});
    bare->AssetConfig = Load("Assets/Map/Grid.asset");
    Step(5);
    for (const auto& display : displays) EXPECT_FALSE(display->Texture());
    EXPECT_FALSE(bare->Texture());
    EXPECT_THAT(log.Warnings(),
                ElementsAre(HasSubstr("tiles are 0 x 16"), HasSubstr("names 1 tiles for a grid of 4 x 3"),
                            HasSubstr("no shader \"No/Such\""), HasSubstr("has no grid"),
                            HasSubstr("no child \"HighTex\"")));
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

TEST_F(VirtualTextures, TheUIDisplayShowsTheWindowInItsRawImage) {
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    const Ref<VirtualTextureUI> display = AddWidget<VirtualTextureUI>(*canvas, {0, 0, 96, 64});
    const Ref<RawImage> image = AddWidget<RawImage>(*display, {0, 0, 96, 64});
    image->GetSceneObject().SetName(VirtualTextureUI::GEN_RAWIMAGE_NAME);
    display->AssetConfig = Load("Assets/Map/Grid.asset");
    display->ProgressX = 0.3f;
    AwaitTiles(*display, 0, 1);
    TestScreen::Keep("virtual_texture_ui.png");
    // Six by four tiles cover 96 x 64 and the grid's three rows; the offset is 3.2 of 112 pixels across.
    EXPECT_EQ(display->Texture()->Rows(), 5);
    EXPECT_EQ(display->Texture()->Columns(), 7);
    EXPECT_EQ(image->GetTexture()->Width(), 7 * kTile);
    EXPECT_NEAR(image->UvRect().x, 3.2f / (7 * kTile), 1e-5);
    EXPECT_EQ(image->UvRect().width, 1);
    // The window starts at the grid's second column; the top-left corner of the screen shows it.
    EXPECT_TRUE(IsNear(TestScreen::Pixel(6, 60), TileColor(0, 1), 3))
        << PrintToString(TestScreen::Pixel(6, 60));

    display->Destroy();
    Step();
    EXPECT_FALSE(image->GetTexture());
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

}  // namespace
}  // namespace vorn
