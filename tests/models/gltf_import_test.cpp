#include <gmock/gmock.h>

#include "animation/animation.h"
#include "animation/animation_clip.h"
#include "codec/base64.h"
#include "content/resources.h"
#include "graphics/camera.h"
#include "graphics/render_settings.h"
#include "graphics/render_texture.h"
#include "graphics/renderer.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::HasSubstr;

template <class T>
constexpr int kComponentType = std::is_same_v<T, float>           ? 5126
                               : std::is_same_v<T, std::uint8_t>  ? 5121
                               : std::is_same_v<T, std::uint16_t> ? 5123
                               : std::is_same_v<T, std::uint32_t> ? 5125
                                                                  : 0;

// A glTF file written for a test. The numbers of every accessor go into one buffer, which the file holds as a
// data address; the test writes the rest of the objects itself.
class GltfFile {
public:
    // The numbers as a buffer view of their own, and its index.
    template <class T>
    int View(const std::vector<T>& numbers) {
        m_views.push_back(fmt::format(R"({{"buffer": 0, "byteOffset": {}, "byteLength": {}}})",
                                      m_bytes.size(), numbers.size() * sizeof(T)));
        m_bytes.append(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(T));
        m_bytes.resize((m_bytes.size() + 3) / 4 * 4);
        return static_cast<int>(m_views.size()) - 1;
    }

    // The numbers as an accessor of elements of that type ("VEC3"), and its index. `more` is further keys.
    template <class T>
    int Accessor(const std::vector<T>& numbers, std::string_view type, std::string_view more = {}) {
        const std::size_t width = type == "SCALAR" ? 1 : type.back() - '0';
        return Add(fmt::format(R"({{"bufferView": {}, "componentType": {}, "count": {}, "type": "{}"{}}})",
                               View(numbers), kComponentType<T>, numbers.size() / width, type, more));
    }

    // An accessor written out in full.
    int Add(std::string accessor) {
        m_accessors.push_back(std::move(accessor));
        return static_cast<int>(m_accessors.size()) - 1;
    }

    // The file, with the objects of the test after the buffers, views and accessors.
    std::string Text(std::string_view objects) const {
        const auto joined = [](const std::vector<std::string>& items) {
            std::string text;
            for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
            return text;
        };
        return fmt::format(
            R"({{"asset": {{"version": "2.0"}},
                "buffers": [{{"byteLength": {}, "uri": "data:application/octet-stream;base64,{}"}}],
                "bufferViews": [{}], "accessors": [{}], {}}})",
            m_bytes.size(), ToBase64(m_bytes), joined(m_views), joined(m_accessors), objects);
    }

private:
    std::string m_bytes;
    std::vector<std::string> m_views, m_accessors;
};

// The unit square in glTF's x and y, facing +z there, which faces the camera here.
const std::vector<float> kSquare{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
const std::vector<std::uint16_t> kSquareTriangles{0, 1, 2, 0, 2, 3};

// One node with one mesh of one primitive, whose attributes are given as "POSITION": 0.
std::string OneMesh(std::string_view attributes, std::string_view more = {}) {
    return fmt::format(
        R"("nodes": [{{"mesh": 0}}], "meshes": [{{"primitives": [{{"attributes": {{{}}}{}}}]}}])", attributes,
        more);
}

// A PNG file of the pixels, given row by row from the top, as a file holds them.
std::string PngOf(const std::vector<std::vector<Color32>>& rowsFromTop) {
    const int height = static_cast<int>(rowsFromTop.size()), width = static_cast<int>(rowsFromTop[0].size());
    const Ref<Texture2D> image = New<Texture2D>(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            image->SetPixel32(column, height - 1 - row, rowsFromTop[row][column]);
    }
    return image->EncodePng();
}

// A camera 1 in front of the square, which fills its view, in white ambient light and no other.
class GltfImport : public testing::Test, public TestWorld {
protected:
    GltfImport() {
        RenderSettings::SetAmbientMode(AmbientMode::Flat);
        RenderSettings::SetAmbientSkyColor(kWhite);
        const Ref<SceneObject> eye = SceneObject::Create("eye");
        eye->GetTransform().SetPosition({0.5f, 0.5f, -1});
        camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 0.5f;
        camera->backgroundColor = kBlack;
    }

    // Why the packer refuses the file, or nothing.
    static std::string Refusal(const std::string& path, const std::string& text) {
        try {
            Install({{path, text}});
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    // The model, placed in the scene.
    static Ref<SceneObject> Place(std::string_view name) {
        const Ref<SceneObject> model = Resources::Load<SceneObject>(name);
        EXPECT_TRUE(model) << name;
        return model ? Instantiate(*model) : nullptr;
    }

    static Ref<Mesh> MeshOf(std::string_view name) {
        const Ref<SceneObject> model = Resources::Load<SceneObject>(name);
        EXPECT_TRUE(model) << name;
        return model ? model->GetComponentInChildren<MeshRenderer>(Include::Inactive)->mesh : nullptr;
    }

    static std::vector<Color32> Frame() { return RenderTexture::OfScreen().Read({0, 0, kSide, kSide}); }

    static constexpr int kSide = 48;
    const TestScreen screen{kSide, kSide};
    Ref<Camera> camera;
};

TEST_F(GltfImport, KeysThatGltfDoesNotDefineArePassedOverWithOneWarning) {
    GltfFile file;
    const int positions = file.Accessor(kSquare, "VEC3"),
              triangles = file.Accessor(kSquareTriangles, "SCALAR");
    const auto model = [&](std::string_view odd, std::string_view node, std::string_view material) {
        return file.Text(fmt::format(
            R"({} "nodes": [{{"mesh": 0{}}}],
               "meshes": [{{"primitives": [{{"attributes": {{"POSITION": {}}}, "indices": {}, "material": 0}}]}}],
               "materials": [{{"pbrMetallicRoughness": {{"baseColorFactor": [1, 0.5, 0, 0.25]}},
                              "alphaMode": "MASK"{}}}])",
            odd, node, positions, triangles, material));
    };
    // A square whose alpha is above its cut-off; an opaque surface writes an alpha of 1.
    const std::string plain = model("", "", ", \"alphaCutoff\": 0.2");
    const std::string odd = model(R"("wobble": {"rate": 3},)", R"(, "spin": 90)",
                                  R"(, "alphaCutoff": 0.2, "alphaMode2": "BLEND")");
    Install({{"Resources/Plain.gltf", plain}, {"Resources/Odd.gltf", odd}});
    // The packer has warned once too.
    log.Clear();

    Ref<SceneObject> placed = Place("Plain");
    Step();
    const std::vector<Color32> expected = Frame();
    EXPECT_PRED3(IsNear, expected[20 * kSide + 20], (Color32{255, 128, 0, 255}), 2);
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());

    placed->SetActive(false);
    placed = Place("Odd");
    Step();
    EXPECT_EQ(Frame(), expected);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_THAT(log.Warnings()[0], AllOf(HasSubstr("Resources/Odd.gltf"), HasSubstr("wobble"),
                                         HasSubstr("nodes[0].spin"), HasSubstr("materials[0].alphaMode2")));

    // What the file says it cannot be read without is still refused.
    EXPECT_THAT(Refusal("Resources/Needy.gltf", file.Text(R"("extensionsRequired": ["VORN_unknown"],
                                                              "extensionsUsed": ["VORN_unknown"])")),
                AllOf(HasSubstr("Needy.gltf"), HasSubstr("needs the extension \"VORN_unknown\"")));
    std::string later = plain;
    later.replace(later.find(R"("version": "2.0")"), 16, R"("version": "2.1", "minVersion": "2.1")");
    EXPECT_THAT(Refusal("Resources/Later.gltf", later),
                AllOf(HasSubstr("Later.gltf"), HasSubstr("glTF 2.1")));
    later.replace(later.find(R"("minVersion": "2.1")"), 19, R"("minVersion": "2.0")");
    EXPECT_EQ(Refusal("Resources/Later.gltf", later), "");
}

TEST_F(GltfImport, VertexColoursOfThreeOrFourNumbersShowAtTheCorners) {
    // Red, green, blue and white, from the bottom left round.
    const std::vector<float> rgb{1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1};
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint16_t> shorts;
    for (std::size_t index = 0; index < rgb.size(); ++index) {
        bytes.push_back(static_cast<std::uint8_t>(rgb[index] * 255));
        if (index % 3 == 2) bytes.push_back(255);
        shorts.push_back(static_cast<std::uint16_t>(rgb[index] * 65535));
    }
    struct Case {
        std::string name;
        std::function<int(GltfFile&)> colours;
    };
    const std::vector<Case> cases{
        {"Floats3", [&](GltfFile& file) { return file.Accessor(rgb, "VEC3"); }},
        {"Bytes4", [&](GltfFile& file) { return file.Accessor(bytes, "VEC4", R"(, "normalized": true)"); }},
        {"Shorts3", [&](GltfFile& file) { return file.Accessor(shorts, "VEC3", R"(, "normalized": true)"); }},
    };
    Files source;
    for (const Case& test : cases) {
        GltfFile file;
        const int positions = file.Accessor(kSquare, "VEC3"), colours = test.colours(file);
        const int triangles = file.Accessor(kSquareTriangles, "SCALAR");
        source["Resources/" + test.name + ".gltf"] =
            file.Text(OneMesh(fmt::format(R"("POSITION": {}, "COLOR_0": {})", positions, colours),
                              fmt::format(R"(, "indices": {})", triangles)));
    }
    Install(source);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<SceneObject> placed = Place(test.name);
        Step();
        // A pixel from each corner, where a little of the others is blended in.
        EXPECT_PRED3(IsNear, TestScreen::Pixel(0, 0), (Color32{248, 4, 4, 255}), 6);
        EXPECT_PRED3(IsNear, TestScreen::Pixel(kSide - 1, 0), (Color32{4, 248, 4, 255}), 6);
        EXPECT_PRED3(IsNear, TestScreen::Pixel(kSide - 1, kSide - 1), (Color32{4, 4, 248, 255}), 6);
        EXPECT_PRED3(IsNear, TestScreen::Pixel(0, kSide - 1), (Color32{251, 251, 251, 255}), 6);
        placed->SetActive(false);
    }
}

TEST_F(GltfImport, AttributesOfKindsThatGltfDoesNotAllowAreRefused) {
    GltfFile file;
    const int positions = file.Accessor(kSquare, "VEC3");
    const int uvs = file.Accessor(std::vector<std::uint8_t>(8), "VEC2");
    const int joints = file.Accessor(std::vector<float>(16), "VEC4");
    EXPECT_THAT(
        Refusal("Resources/Bad.gltf",
                file.Text(OneMesh(fmt::format(R"("POSITION": {}, "TEXCOORD_0": {})", positions, uvs)))),
        AllOf(HasSubstr("Bad.gltf"),
              HasSubstr("its TEXCOORD_0: the accessor 1: it holds VEC2 of unsigned bytes"),
              HasSubstr(
                  "glTF allows VEC2 of floats, normalized unsigned bytes or normalized unsigned shorts")));
    EXPECT_THAT(
        Refusal("Resources/Bad.gltf",
                file.Text(OneMesh(fmt::format(R"("POSITION": {}, "JOINTS_0": {}, "WEIGHTS_0": {})", positions,
                                              joints, joints)))),
        AllOf(HasSubstr("Bad.gltf"), HasSubstr("its JOINTS_0: the accessor 2: it holds VEC4 of floats, where "
                                               "glTF allows VEC4 of unsigned bytes or unsigned shorts")));
}

TEST_F(GltfImport, SparseValuesReplaceTheElementsThatTheirIndicesName) {
    GltfFile file;
    const int triangles = file.Accessor(kSquareTriangles, "SCALAR");
    const int base = file.View(kSquare);
    const int bytes = file.View(std::vector<std::uint8_t>{1, 3});
    const int shorts = file.View(std::vector<std::uint16_t>{0, 2});
    const int moved = file.View(std::vector<float>{5, 6, 7, 8, 9, 10});
    const auto sparse = [&](std::string_view view, int indices, int type, std::size_t count = 4) {
        return file.Add(fmt::format(
            R"({{{} "componentType": 5126, "count": {}, "type": "VEC3",
                 "sparse": {{"count": 2, "indices": {{"bufferView": {}, "componentType": {}}},
                            "values": {{"bufferView": {}}}}}}})",
            view, count, indices, type, moved));
    };
    const int over = sparse(fmt::format(R"("bufferView": {},)", base), bytes, 5121);
    const int zeros = sparse("", shorts, 5123);
    const int past = sparse("", bytes, 5121, 3);
    const int falling = file.Add(fmt::format(
        R"({{"componentType": 5126, "count": 4, "type": "VEC3",
             "sparse": {{"count": 2, "indices": {{"bufferView": {}, "componentType": 5121, "byteOffset": 1}},
                        "values": {{"bufferView": {}}}}}}})",
        file.View(std::vector<std::uint8_t>{0, 3, 1}), moved));
    // Normals that are all zero keep the corners shared.
    const int normals = file.Add(R"({"componentType": 5126, "count": 4, "type": "VEC3"})");
    const auto model = [&](int positions) {
        return file.Text(OneMesh(fmt::format(R"("POSITION": {}, "NORMAL": {})", positions, normals),
                                 fmt::format(R"(, "indices": {})", triangles)));
    };

    Install({{"Resources/Over.gltf", model(over)}, {"Resources/Zeros.gltf", model(zeros)}});
    const auto positions = [](const Ref<Mesh>& mesh) {
        std::vector<Vector3> list;
        for (const Vertex& vertex : mesh->Vertices()) list.push_back(vertex.position);
        return list;
    };
    // Here z is mirrored.
    EXPECT_EQ(positions(MeshOf("Over")),
              (std::vector<Vector3>{{0, 0, 0}, {5, 6, -7}, {1, 1, 0}, {8, 9, -10}}));
    EXPECT_EQ(positions(MeshOf("Zeros")),
              (std::vector<Vector3>{{5, 6, -7}, {0, 0, 0}, {8, 9, -10}, {0, 0, 0}}));

    EXPECT_THAT(Refusal("Resources/Past.gltf", model(past)),
                AllOf(HasSubstr("Past.gltf"),
                      HasSubstr("the accessor 3: its sparse index 1 is 3, past its 3 elements")));
    // Indices that fall, and indices that would reach past their view.
    EXPECT_THAT(Refusal("Resources/Falling.gltf", model(falling)),
                AllOf(HasSubstr("Falling.gltf"),
                      HasSubstr("the accessor 4: its sparse indices do not rise: 1 follows 3")));
    std::string beyond = model(over);
    constexpr std::string_view kValues = R"("values": {"bufferView)";
    beyond.replace(beyond.find(kValues), kValues.size(), R"("values": {"byteOffset": 20, "bufferView)");
    EXPECT_THAT(
        Refusal("Resources/Beyond.gltf", beyond),
        AllOf(HasSubstr("Beyond.gltf"),
              HasSubstr("the accessor 1: its sparse values reach past the end of the buffer view 4")));
}

// A 2 x 2 image, red in its right column and green in its lower row, on a square whose uvs run from 0 to 3,
// upright, and a sampler if one is given.
std::string Tiles(std::string_view sampler) {
    GltfFile file;
    const int positions = file.Accessor(kSquare, "VEC3");
    const int uvs = file.Accessor(std::vector<float>{0, 3, 3, 3, 3, 0, 0, 0}, "VEC2");
    const int triangles = file.Accessor(kSquareTriangles, "SCALAR");
    const std::string image =
        PngOf({{{0, 0, 0, 255}, {255, 0, 0, 255}}, {{0, 255, 0, 255}, {255, 255, 0, 255}}});
    return file.Text(fmt::format(
        R"({},
           "materials": [{{"pbrMetallicRoughness": {{"baseColorTexture": {{"index": 0}}}}}}],
           "textures": [{{"source": 0{}}}], "samplers": [{}],
           "images": [{{"uri": "data:image/png;base64,{}"}}])",
        OneMesh(fmt::format(R"("POSITION": {}, "TEXCOORD_0": {})", positions, uvs),
                fmt::format(R"(, "indices": {}, "material": 0)", triangles)),
        sampler.empty() ? "" : R"(, "sampler": 0)", sampler.empty() ? "{}" : sampler, ToBase64(image)));
}

TEST_F(GltfImport, EachAxisOfATextureWrapsAsItsSamplerSays) {
    struct Case {
        std::string name, sampler;
        std::string across, down;
        bool sharp;
    };
    // Whether the texel in the right column or the lower row shows, at six points along each axis, half a
    // texel apart: three tiles that repeat, that mirror each other, or that stretch the edge. A NEAREST
    // magnification filter keeps the texels' edges sharp.
    const std::vector<Case> cases{
        {"Default", "", "010101", "010101", false},
        {"Repeat", R"({"wrapS": 10497, "wrapT": 10497, "magFilter": 9728})", "010101", "010101", true},
        {"Mirror", R"({"wrapS": 33648, "wrapT": 33648, "magFilter": 9728})", "011001", "011001", true},
        {"Clamp", R"({"wrapS": 33071, "wrapT": 33071, "magFilter": 9728, "minFilter": 9728})", "011111",
         "011111", true},
        {"ClampAcrossMirrorDown", R"({"wrapS": 33071, "wrapT": 33648})", "011111", "011001", false},
        {"MirrorAcrossRepeatDown", R"({"wrapS": 33648, "magFilter": 9729, "minFilter": 9987})", "011001",
         "010101", false},
    };
    Files source;
    for (const Case& test : cases) source["Resources/" + test.name + ".gltf"] = Tiles(test.sampler);
    Install(source);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<SceneObject> placed = Place(test.name);
        Step();
        std::string across, down;
        constexpr int kTexel = kSide / 6;
        for (int point = 0; point < 6; ++point) {
            across += TestScreen::Pixel(kTexel / 2 + kTexel * point, kSide / 2 + 1).r > 128 ? '1' : '0';
            down +=
                TestScreen::Pixel(kSide / 2 + 1, kSide - 1 - kTexel / 2 - kTexel * point).g > 128 ? '1' : '0';
        }
        EXPECT_EQ(across, test.across);
        EXPECT_EQ(down, test.down);
        // Just inside the first texel, near the second.
        const int edge = TestScreen::Pixel(kTexel - 1, kSide / 2 + 1).r;
        if (test.sharp) {
            EXPECT_EQ(edge, 0);
        } else {
            EXPECT_THAT(edge, AllOf(testing::Gt(40), testing::Lt(200)));
        }
        TestScreen::Keep(fmt::format("gltf_wrap_{}.png", test.name));
        placed->SetActive(false);
    }
    const auto texture = Resources::Load<Texture2D>("MirrorAcrossRepeatDown");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->MinifiedFilter(), FilterMode::Bilinear);
    EXPECT_TRUE(texture->MemorySize() > 2 * 2 * 4) << "mipmaps";

    EXPECT_THAT(Refusal("Resources/Bad.gltf", Tiles(R"({"wrapS": 1234})")),
                AllOf(HasSubstr("Bad.gltf"), HasSubstr("the texture 0: the sampler 0: its wrapS is 1234")));
}

// A square that leans back and a triangle beside it in the same plane, whose fronts face the camera and up,
// lit from above, with their normals or without. A size below 1 makes them that much smaller, and their nodes
// that much larger, so that they draw the same.
std::string Leaning(bool normals, float size = 1) {
    GltfFile file;
    std::vector<float> square{0, 0, 0, 0.45f, 0, 0, 0.45f, 1, -1.5f, 0, 1, -1.5f};
    std::vector<float> triangle{0.55f, 0, 0, 1, 0, 0, 0.55f, 1, -1.5f};
    for (float& number : square) number *= size;
    for (float& number : triangle) number *= size;
    const float up = 1.5f / std::sqrt(3.25f), out = 1 / std::sqrt(3.25f);
    const auto given = [&](std::size_t corners) {
        std::vector<float> list;
        for (std::size_t corner = 0; corner < corners; ++corner) list.insert(list.end(), {0, up, out});
        return normals ? fmt::format(R"(, "NORMAL": {})", file.Accessor(list, "VEC3")) : std::string();
    };
    const int squareAt = file.Accessor(square, "VEC3"), triangleAt = file.Accessor(triangle, "VEC3");
    const std::string squareNormals = given(4), triangleNormals = given(3);
    const int triangles = file.Accessor(kSquareTriangles, "SCALAR");
    const std::string scale = fmt::format(R"("scale": [{0}, {0}, {0}])", 1 / size);
    return file.Text(fmt::format(R"("nodes": [{{"mesh": 0, {}}}, {{"mesh": 1, {}}}], "meshes": [
        {{"primitives": [{{"attributes": {{"POSITION": {}{}}}, "indices": {}}}]}},
        {{"primitives": [{{"attributes": {{"POSITION": {}{}}}}}]}}])",
                                 scale, scale, squareAt, squareNormals, triangles, triangleAt,
                                 triangleNormals));
}

TEST_F(GltfImport, MeshesWithoutNormalsAreLitAsTheirFlatFacesWouldBe) {
    RenderSettings::SetAmbientSkyColor(kBlack);
    const Ref<SceneObject> sun = SceneObject::Create("sun");
    sun->GetTransform().SetEulerAngles({90, 0, 0});
    sun->AddComponent<Light>()->color = {0.8f, 0.8f, 0.8f, 1};
    // Triangles a few millimetres across, as a finely made model has, are no less flat.
    Install({{"Resources/Given.gltf", Leaning(true)},
             {"Resources/Flat.gltf", Leaning(false)},
             {"Resources/Small.gltf", Leaning(false, 0.002f)}});

    // The middle of the square, and a point of the triangle.
    const std::array points{std::pair{kSide / 4, kSide / 2}, std::pair{kSide * 2 / 3, kSide / 5}};
    Ref<SceneObject> placed = Place("Given");
    Step();
    std::vector<Color32> given;
    for (const auto& [x, y] : points) given.push_back(TestScreen::Pixel(x, y));
    // Lambert's law gives 0.8 x cos 34 degrees of white, for a face that turns that far from the light.
    EXPECT_GT(given[0].r, 140);
    placed->SetActive(false);

    for (const char* name : {"Flat", "Small"}) {
        SCOPED_TRACE(name);
        placed = Place(name);
        Step();
        TestScreen::Keep(fmt::format("gltf_flat_normals_{}.png", name));
        for (std::size_t point = 0; point < points.size(); ++point)
            EXPECT_PRED3(IsNear, TestScreen::Pixel(points[point].first, points[point].second), given[point],
                         3);
        placed->SetActive(false);
    }
    // The square's two triangles no longer share their corners.
    EXPECT_EQ(MeshOf("Flat")->Vertices().size(), 6u);
}

TEST_F(GltfImport, ARotationTakesTheShorterWayBetweenKeysOfOppositeSigns) {
    GltfFile file;
    const int times = file.Accessor(std::vector<float>{0, 1}, "SCALAR");
    const int turns = file.Accessor(std::vector<float>{0, 0, 0, 1, -0.7071068f, 0, 0, -0.7071068f}, "VEC4");
    Install({{"Resources/Arm.gltf",
              file.Text(fmt::format(R"("nodes": [{{"name": "Arm"}}], "animations": [{{"name": "Turn",
                  "samplers": [{{"input": {}, "output": {}}}], "channels": [{{"sampler": 0,
                  "target": {{"node": 0, "path": "rotation"}}}}]}}])",
                                    times, turns))}});
    const Ref<SceneObject> root = Place("Arm");
    const Ref<Animation> player = root->AddComponent<Animation>();
    player->AddClip(*Resources::Load<AnimationClip>("Arm"));
    ASSERT_TRUE(player->Play("Turn"));
    StepSeconds(0.5f);
    // Halfway from no turn to a quarter turn about glTF's x, which turns y towards its z, mirrored here.
    const Vector3 up = Normalized(root->GetTransform().Find("Arm")->LocalRotation() * kUp);
    EXPECT_NEAR(up.y, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(up.z, -std::sqrt(0.5f), 1e-3f);
}

}  // namespace
}  // namespace vorn
