// A ".gltf" or ".glb" file becomes a template of its default scene, with mesh renderers, skinned renderers
// and their bones, and sub-assets: its meshes, skins, materials, textures and one clip for each animation.
//
// glTF is right-handed, and this space is left-handed: z is mirrored, and so is the order of each triangle's
// corners. Texture rows run from the bottom.
#include <tiny_gltf.h>

#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>

#include "animation/animation_clip.h"
#include "base/log.h"
#include "base/text.h"
#include "base/types/class.h"
#include "content/importer.h"
#include "content/json.h"
#include "graphics/material.h"
#include "graphics/render_state.h"
#include "graphics/renderer.h"
#include "graphics/texture_2d.h"
#include "models/skinned_mesh_renderer.h"

namespace vorn {
namespace {

using Floats = std::vector<float>;

constexpr float kStepBefore = 1e-4f;  // how soon before its next key a stepped curve jumps
// It bounds an accessor that has no buffer view, since no bytes in the file stand behind its
// count. Without it a short file could ask for memory without end. At the limit, 16,777,216
// elements of MAT4 are 16 floats each, which comes to 1 GiB.
constexpr std::size_t kMostElements = 1 << 24;
// BuildNode calls itself once for each level, so the depth of the file's tree is the depth of the
// call stack. CheckNodes refuses a deeper tree before the first node is built: a node with 1000
// others above it passes, and one with 1001 does not.
constexpr int kDeepestNode = 1000;  // the nodes are built depth first

// The loader's callbacks are plain functions that get one untyped pointer, and this is what it
// points to. It lives on the stack of Parse, so the callbacks may run only while Parse does.
struct FileAccess {
    Import* import;
};

// Found out by reading the file and dropping its bytes, as a read that throws is the sign of a
// file that is not there. One that exists but cannot be read counts as missing too. The exception
// is caught here, so it does not pass through the loader.
bool FileExists(const std::string& path, void* user) {
    try {
        static_cast<FileAccess*>(user)->import->ReadOther(path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// No home folder or environment variable is put in: the path that the loader joins from the folder
// and the uri reaches ReadOther as it is.
std::string ExpandFilePath(const std::string& path, void*) {
    return path;
}

// Another file that the model names, such as a buffer beside a ".gltf". A failed read is turned
// into a message and false, which is how the loader's callbacks report, instead of an exception
// that would unwind through it.
bool ReadWholeFile(std::vector<unsigned char>* out, std::string* error, const std::string& path, void* user) {
    try {
        const std::string bytes = static_cast<FileAccess*>(user)->import->ReadOther(path);
        out->assign(bytes.begin(), bytes.end());
        return true;
    } catch (const std::exception& exception) {
        *error = exception.what();
        return false;
    }
}

// The set of callbacks has a place for a writer. An import only reads, so this refuses with a
// message of its own instead of leaving the place empty.
bool WriteWholeFile(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
    *error = "nothing is written";
    return false;
}

// The encoded image, which Texture2D decodes when the model is built.
bool KeepImage(tinygltf::Image* image, const int, std::string*, std::string*, int, int,
               const unsigned char* bytes, int size, void*) {
    // The bytes are copied, so they do not depend on how long the loader keeps its own. A broken
    // picture is not noticed here: it fails in BuildTexture, and only if a texture uses it.
    image->image.assign(bytes, bytes + size);
    // Tells the loader's model that the image holds encoded bytes and not rows of pixels.
    image->as_is = true;
    return true;
}

// The keys of each kind of object in the file, and the kind of what each holds when it is checked too.
struct Key {
    std::string_view name;
    // Names another entry of Shapes. Empty means that the key is known and its value is not looked
    // into, as with "attributes".
    std::string_view holds = {};
    // The value is an array, and each of its items is checked as `holds`. So {"scenes", "scene",
    // true} checks every scene of the list, while {"scene"} only lets the number of the default
    // scene pass.
    bool list = false;
};

// Made at the first call and kept. Every `holds` in the table has to be an entry of the table too,
// because FindUnknownKeys looks it up with at(), which throws on a name that is not there. No kind
// leads back to itself, so the search goes at most four kinds deep, as from file to accessor to
// sparse to sparseIndices, however deeply the file is nested.
const std::map<std::string_view, std::vector<Key>>& Shapes() {
    static const std::map<std::string_view, std::vector<Key>> shapes = {
        {"file",
         {{"asset", "asset"},
          {"scene"},
          {"scenes", "scene", true},
          {"nodes", "node", true},
          {"meshes", "mesh", true},
          {"accessors", "accessor", true},
          {"bufferViews", "bufferView", true},
          {"buffers", "buffer", true},
          {"materials", "material", true},
          {"textures", "texture", true},
          {"images", "image", true},
          {"samplers", "sampler", true},
          {"animations", "animation", true},
          {"skins", "skin", true},
          {"cameras", "camera", true},
          {"extensionsUsed"},
          {"extensionsRequired"}}},
        {"asset", {{"copyright"}, {"generator"}, {"version"}, {"minVersion"}}},
        {"scene", {{"nodes"}, {"name"}}},
        {"node",
         {{"camera"},
          {"children"},
          {"skin"},
          {"matrix"},
          {"mesh"},
          {"rotation"},
          {"scale"},
          {"translation"},
          {"weights"},
          {"name"}}},
        {"mesh", {{"primitives", "primitive", true}, {"weights"}, {"name"}}},
        {"primitive", {{"attributes"}, {"indices"}, {"material"}, {"mode"}, {"targets"}}},
        {"accessor",
         {{"bufferView"},
          {"byteOffset"},
          {"componentType"},
          {"normalized"},
          {"count"},
          {"type"},
          {"max"},
          {"min"},
          {"sparse", "sparse"},
          {"name"}}},
        {"sparse", {{"count"}, {"indices", "sparseIndices"}, {"values", "sparseValues"}}},
        {"sparseIndices", {{"bufferView"}, {"byteOffset"}, {"componentType"}}},
        {"sparseValues", {{"bufferView"}, {"byteOffset"}}},
        {"bufferView", {{"buffer"}, {"byteOffset"}, {"byteLength"}, {"byteStride"}, {"target"}, {"name"}}},
        {"buffer", {{"uri"}, {"byteLength"}, {"name"}}},
        {"material",
         {{"name"},
          {"pbrMetallicRoughness", "pbrMetallicRoughness"},
          {"normalTexture", "normalTexture"},
          {"occlusionTexture", "occlusionTexture"},
          {"emissiveTexture", "textureInfo"},
          {"emissiveFactor"},
          {"alphaMode"},
          {"alphaCutoff"},
          {"doubleSided"}}},
        {"pbrMetallicRoughness",
         {{"baseColorFactor"},
          {"baseColorTexture", "textureInfo"},
          {"metallicFactor"},
          {"roughnessFactor"},
          {"metallicRoughnessTexture", "textureInfo"}}},
        {"textureInfo", {{"index"}, {"texCoord"}}},
        {"normalTexture", {{"index"}, {"texCoord"}, {"scale"}}},
        {"occlusionTexture", {{"index"}, {"texCoord"}, {"strength"}}},
        {"texture", {{"sampler"}, {"source"}, {"name"}}},
        {"image", {{"uri"}, {"mimeType"}, {"bufferView"}, {"name"}}},
        {"sampler", {{"magFilter"}, {"minFilter"}, {"wrapS"}, {"wrapT"}, {"name"}}},
        {"animation", {{"channels", "channel", true}, {"samplers", "animationSampler", true}, {"name"}}},
        {"channel", {{"sampler"}, {"target", "target"}}},
        {"target", {{"node"}, {"path"}}},
        {"animationSampler", {{"input"}, {"interpolation"}, {"output"}}},
        {"skin", {{"inverseBindMatrices"}, {"skeleton"}, {"joints"}, {"name"}}},
        {"camera", {{"orthographic"}, {"perspective"}, {"type"}, {"name"}}},
    };
    return shapes;
}

// The places of the keys that glTF 2.0 does not define. A reader passes over them, as the format asks, but a
// misspelt key would leave the model built without what it meant, so they are named. Extensions and extras
// may hold anything. What is not an object here, the reader refuses itself.
void FindUnknownKeys(const Json& json, std::string_view shape, const std::string& where,
                     std::vector<std::string>& unknown) {
    const Json::Members* members = json.If<Json::Members>();
    if (!members) return;
    const std::vector<Key>& keys = Shapes().at(shape);
    for (const auto& [name, value] : *members) {
        if (name == "extensions" || name == "extras") continue;
        const auto key = std::ranges::find(keys, name, &Key::name);
        if (key != keys.end() && key->holds.empty()) continue;
        // The place is built up on the way down. For a misspelt "baseColour" in the first material
        // it grows from "materials" to "materials[0]", then "materials[0].pbrMetallicRoughness",
        // and ends as "materials[0].pbrMetallicRoughness.baseColour".
        const std::string here = where.empty() ? name : fmt::format("{}.{}", where, name);
        if (key == keys.end()) {
            unknown.push_back(here);
            continue;
        }
        const Json::Items* items = value.If<Json::Items>();
        // A value that should be an object and is not goes down all the same and returns at once,
        // having no members. A list that is no array is passed over here.
        if (!key->list) {
            FindUnknownKeys(value, key->holds, here, unknown);
        } else if (items) {
            for (std::size_t index = 0; index < items->size(); ++index)
                FindUnknownKeys((*items)[index], key->holds, fmt::format("{}[{}]", here, index), unknown);
        }
    }
}

// One warning for the whole file, so that a key misspelt in hundreds of nodes does not fill the
// log. Of 23 unknown keys, the first 20 are named and " and 3 more" follows.
void WarnOfUnknownKeys(const std::string& path, const std::vector<std::string>& unknown) {
    constexpr std::size_t kMostNamed = 20;
    if (unknown.empty()) return;
    std::string places;
    for (std::size_t key = 0; key < std::min(unknown.size(), kMostNamed); ++key)
        places += (key == 0 ? "" : ", ") + unknown[key];
    if (unknown.size() > kMostNamed) places += fmt::format(" and {} more", unknown.size() - kMostNamed);
    Log::Warning("{}: glTF 2.0 does not define {}, which {} passed over: {}", path,
                 unknown.size() == 1 ? "this key" : "these keys", unknown.size() == 1 ? "is" : "are", places);
}

// The text of a ".gltf", or the first chunk of a ".glb".
std::string_view JsonOf(std::string_view bytes, bool binary) {
    // A ".glb" begins with a header of 12 bytes, and each chunk with 8 more: its length and its
    // type. Bytes too few for both headers give an empty text, which Parse leaves to the loader to
    // refuse. The length is copied out, as the address need not be aligned for an integer, and
    // substr cuts a length that runs past the end down to what is there.
    if (!binary) return bytes;
    constexpr std::size_t kHeader = 12, kChunkHeader = 8;
    if (bytes.size() < kHeader + kChunkHeader) return {};
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + kHeader, sizeof length);
    return bytes.substr(kHeader + kChunkHeader, length);
}

// A file may say that it needs a later version of the format than 2.0 to be read right.
void CheckVersion(const tinygltf::Asset& asset) {
    // An empty minVersion asks for nothing. "2.0" passes, "2.1" and "3.0" need a later reader, and
    // "2" or "2.0x" is no version at all, since there must be a dot and nothing after the second
    // number.
    if (asset.minVersion.empty()) return;
    int major = 0, minor = 0;
    const std::string& text = asset.minVersion;
    const char* end = text.data() + text.size();
    const auto first = std::from_chars(text.data(), end, major);
    // The end is tested before the character is looked at, so that "2" is not read past its last
    // digit. When the first part fails, a made-up result carries the failure on, and the one test
    // below covers both parts.
    const auto second = first.ec == std::errc() && first.ptr != end && *first.ptr == '.'
                            ? std::from_chars(first.ptr + 1, end, minor)
                            : std::from_chars_result{first.ptr, std::errc::invalid_argument};
    if (second.ec != std::errc() || second.ptr != end)
        throw Error("its asset.minVersion, \"{}\", is no version", text);
    if (major > 2 || (major == 2 && minor > 0))
        throw Error("it needs glTF {}, and this reads glTF 2.0", text);
}

// Reads the bytes twice: once as plain JSON, to find keys that the format does not define, and
// once with the loader, which fills the model. Throws when the loader refuses the file, when it
// asks for a later version, or when it requires an extension. What it returns has been read but
// not checked for indices that lead nowhere: ModelBuilder does that where it uses them.
tinygltf::Model Parse(Import& import) {
    FileAccess access{&import};
    tinygltf::TinyGLTF loader;
    // The callbacks send every read of another file through the import, by way of `access`, which
    // therefore has to outlive the loading below.
    loader.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &access});
    loader.SetImageLoader(&KeepImage, nullptr);
    // Nothing below looks at the raw text of extras and extensions, so the loader need not keep
    // it.
    loader.SetStoreOriginalJSONForExtrasAndExtensions(false);

    tinygltf::Model model;
    std::string error, warning;
    const std::string& bytes = import.Bytes();
    // Up to and including the last slash: "models/fox.gltf" gives "models/". Without a slash,
    // rfind gives npos, which wraps to 0 when 1 is added, and the folder is empty.
    const std::string folder = import.Path().substr(0, import.Path().rfind('/') + 1);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The first four bytes decide, and not the extension, so a binary file named ".gltf" is still
    // read as one.
    const bool binary = bytes.size() >= 4 && bytes.compare(0, 4, "glTF") == 0;
    // Also keeps from the reader what is nested too deeply for it. What has no text at all, it refuses
    // itself.
    std::vector<std::string> unknown;
    if (const std::string_view json = JsonOf(bytes, binary); !json.empty())
        FindUnknownKeys(Json::Parse(json), "file", "", unknown);
    const bool loaded = binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, data,
                                                             static_cast<unsigned>(bytes.size()), folder)
                               : loader.LoadASCIIFromString(&model, &error, &warning, bytes.data(),
                                                            static_cast<unsigned>(bytes.size()), folder);
    // The loader may fail without saying why, and an error with no text would tell the user
    // nothing.
    if (!loaded) throw Error("{}", Trim(error.empty() ? std::string("it is no glTF") : error));
    CheckVersion(model.asset);
    // What a file says it cannot be read without would be drawn wrong without it.
    if (!model.extensionsRequired.empty()) {
        throw Error("it needs the extension \"{}\", which is not read", model.extensionsRequired.front());
    }
    // Last, so that a file refused above gives its error alone, and the warning speaks only of a
    // model that goes on to be built.
    WarnOfUnknownKeys(import.Path(), unknown);
    return model;
}

// For positions, directions and translations. A scale does not go through it: mirrored on both
// sides, a scale along the axes stays the same.
Vector3 Mirrored(Vector3 vector) {
    return {vector.x, vector.y, -vector.z};
}

// The mirror keeps a turn about z and reverses one about x or y. A quarter turn about x, (0.707,
// 0, 0, 0.707), takes y to z in glTF. Here it becomes (-0.707, 0, 0, 0.707), which takes y to -z,
// just where the mirror puts glTF's z.
Quaternion Mirrored(Quaternion rotation) {
    return {-rotation.x, -rotation.y, rotation.z, rotation.w};
}

// The same change of space on both sides: S * M * S, with S the mirror of z.
Matrix4x4 Mirrored(const Matrix4x4& matrix) {
    // The product is done by signs alone: the first S negates the z row and the second the z
    // column. The cell where they meet is negated twice and so keeps its sign, while the z of the
    // translation, in the last column, is negated once.
    Matrix4x4 result = matrix;
    for (int column = 0; column < 4; ++column) result.columns[column].z = -result.columns[column].z;
    result.columns[2] = result.columns[2] * -1.0f;
    return result;
}

// An unnamed node 7 is "node7". BuildNode gives this name to the scene object and PathOf reads it
// back from there, so the curves of a clip and the objects agree. The index is not checked here,
// so it must already be known to be in the file.
std::string NodeName(const tinygltf::Model& model, int node) {
    const std::string& name = model.nodes[node].name;
    return name.empty() ? fmt::format("node{}", node) : name;
}

// A kind of number in an accessor: its component type and, for an integer, whether it stands for a fraction
// from 0 (or -1) to 1.
struct Number {
    // Both parts count, which is what lets a layout tell whole bytes from bytes that stand for
    // fractions: joints allow the first and not the second, and colours the reverse.
    bool operator==(const Number&) const = default;

    int type;
    bool normalized = false;
};

constexpr Number kFloats{TINYGLTF_COMPONENT_TYPE_FLOAT};
constexpr Number kUnsignedBytes{TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE};
constexpr Number kUnsignedShorts{TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT};
constexpr Number kUnsignedInts{TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT};
constexpr Number kByteFractions{TINYGLTF_COMPONENT_TYPE_BYTE, true};
constexpr Number kUnsignedByteFractions{TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, true};
constexpr Number kShortFractions{TINYGLTF_COMPONENT_TYPE_SHORT, true};
constexpr Number kUnsignedShortFractions{TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, true};

// What glTF allows an accessor to hold where it is read: its types of element, and its kinds of number.
struct Layout {
    // An accessor fits when its type is in the first list and its number in the second, in
    // whatever pairing.
    std::vector<int> types;
    std::vector<Number> numbers;
};

// The layouts are made in the order in which they stand, and kNormals and kMoves are copies of
// this one, so it has to come before them.
const Layout kPositions{{TINYGLTF_TYPE_VEC3}, {kFloats}};
const Layout kNormals = kPositions;
const Layout kTangents{{TINYGLTF_TYPE_VEC4}, {kFloats}};
const Layout kTexCoords{{TINYGLTF_TYPE_VEC2}, {kFloats, kUnsignedByteFractions, kUnsignedShortFractions}};
const Layout kColours{{TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4},
                      {kFloats, kUnsignedByteFractions, kUnsignedShortFractions}};
// Not fractions, because each number is a place in the skin's list of joints.
const Layout kJoints{{TINYGLTF_TYPE_VEC4}, {kUnsignedBytes, kUnsignedShorts}};
const Layout kWeights{{TINYGLTF_TYPE_VEC4}, {kFloats, kUnsignedByteFractions, kUnsignedShortFractions}};
const Layout kIndices{{TINYGLTF_TYPE_SCALAR}, {kUnsignedBytes, kUnsignedShorts, kUnsignedInts}};
const Layout kMatrices{{TINYGLTF_TYPE_MAT4}, {kFloats}};
const Layout kTimes{{TINYGLTF_TYPE_SCALAR}, {kFloats}};
// For the keys of both translations and scales.
const Layout kMoves = kPositions;
const Layout kTurns{
    {TINYGLTF_TYPE_VEC4},
    {kFloats, kByteFractions, kUnsignedByteFractions, kShortFractions, kUnsignedShortFractions}};

std::string_view TypeName(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR: return "SCALAR";
        case TINYGLTF_TYPE_VEC2: return "VEC2";
        case TINYGLTF_TYPE_VEC3: return "VEC3";
        case TINYGLTF_TYPE_VEC4: return "VEC4";
        case TINYGLTF_TYPE_MAT2: return "MAT2";
        case TINYGLTF_TYPE_MAT3: return "MAT3";
        case TINYGLTF_TYPE_MAT4: return "MAT4";
        default: return "an unknown type";
    }
}

std::string NumberName(Number number) {
    const std::string_view name = [&] {
        switch (number.type) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: return "bytes";
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return "unsigned bytes";
            case TINYGLTF_COMPONENT_TYPE_SHORT: return "shorts";
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return "unsigned shorts";
            case TINYGLTF_COMPONENT_TYPE_INT: return "ints";
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return "unsigned ints";
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return "floats";
            case TINYGLTF_COMPONENT_TYPE_DOUBLE: return "doubles";
            default: return "numbers of an unknown type";
        }
    }();
    return fmt::format("{}{}", number.normalized ? "normalized " : "", name);
}

// "VEC3 or VEC4 of floats or normalized unsigned bytes"
std::string Described(const Layout& layout) {
    // Commas between the items and "or" before the last. For kTexCoords the whole text is "VEC2 of
    // floats, normalized unsigned bytes or normalized unsigned shorts".
    const auto list = [](const auto& items, const auto& name) {
        std::string text;
        for (std::size_t item = 0; item < items.size(); ++item) {
            text += item == 0 ? "" : item + 1 == items.size() ? " or " : ", ";
            text += name(items[item]);
        }
        return text;
    };
    return fmt::format("{} of {}", list(layout.types, [](int type) { return std::string(TypeName(type)); }),
                       list(layout.numbers, &NumberName));
}

// A float is a float whatever its normalized flag says.
void CheckLayout(const tinygltf::Accessor& accessor, const Layout& layout) {
    const Number number{accessor.componentType,
                        accessor.normalized && accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT};
    if (std::ranges::find(layout.types, accessor.type) == layout.types.end() ||
        std::ranges::find(layout.numbers, number) == layout.numbers.end()) {
        throw Error("it holds {} of {}, where glTF allows {}", TypeName(accessor.type), NumberName(number),
                    Described(layout));
    }
}

// An accessor's elements, each of `width` numbers.
struct Elements {
    // The values are sized as a count times the width, so the division leaves no rest. The width
    // starts at 1, so that even an empty set can be counted.
    std::size_t Count() const { return values.size() / width; }
    // Points to the first of `width` numbers inside `values`, so it holds only while these
    // elements live and are not resized. The place is not checked.
    const float* operator[](std::size_t element) const { return &values[element * width]; }

    Floats values;
    int width = 1;
};

// Turns the loader's model into the template and its sub-assets. Textures come first, then
// materials, which refer to them; then the tree of scene objects, the renderers on it, and the
// clips that move it. Each step finds what an earlier one made by the index that the file uses, in
// a list that runs parallel to the file's. Sub-assets gather in m_assets and go to the import at
// the end. It keeps references to the import and the model, which have to outlive it, and Run is
// meant for one call, as the lists only grow.
class ModelBuilder {
public:
    ModelBuilder(Import& import, const tinygltf::Model& model) : m_import(import), m_model(model) {}

    // The order matters. CheckNodes comes before everything that follows node indices unchecked,
    // and the textures come before the materials that name them. All objects exist before the
    // first renderer, because a skin may use a node from a later branch as a bone, and before the
    // clips, whose paths are read from the objects.
    void Run() {
        CheckNodes();
        BuildTextures();
        BuildMaterials();
        const Ref<SceneObject> root = SceneObject::CreateTemplate(m_import.Name());
        m_import.Add(root);
        // A place for each node of the file. Those that the chosen scene does not reach stay null,
        // and are given no renderers below.
        m_objects.resize(m_model.nodes.size());
        for (const int node : RootNodes()) BuildNode(node, root);
        for (std::size_t node = 0; node < m_model.nodes.size(); ++node) {
            if (m_objects[node])
                Naming(Where(static_cast<int>(node)), [&] { AddRenderers(static_cast<int>(node)); });
        }
        for (std::size_t index = 0; index < m_model.animations.size(); ++index)
            BuildClip(static_cast<int>(index));
        for (const auto& asset : m_assets) m_import.Add(asset);
    }

private:
    std::string Where(int node) const { return fmt::format("the node \"{}\"", NodeName(m_model, node)); }

    template <class T>
    const T& At(const std::vector<T>& list, int index, std::string_view what) const {
        // For an index that comes from the file. std::ssize is signed, so a negative index is
        // compared as it is instead of turning into a huge unsigned number. In a file without
        // materials, index 0 already throws "there is no material 0".
        if (index < 0 || index >= std::ssize(list)) throw Error("there is no {} {}", what, index);
        return list[index];
    }

    // The nodes of the default scene, or of the first scene when the file names no default. A file
    // without scenes shows every node that is no other's child: if node 0 holds node 1 and node 2
    // stands alone, the roots are 0 and 2. That search uses the children as indices without a
    // check, so the first loop of CheckNodes must have passed before.
    std::vector<int> RootNodes() const {
        if (!m_model.scenes.empty()) {
            const int scene = m_model.defaultScene >= 0 ? m_model.defaultScene : 0;
            return At(m_model.scenes, scene, "scene").nodes;
        }
        std::vector<bool> isChild(m_model.nodes.size());
        for (const tinygltf::Node& node : m_model.nodes) {
            for (const int child : node.children) isChild[child] = true;
        }
        std::vector<int> roots;
        for (std::size_t node = 0; node < isChild.size(); ++node) {
            if (!isChild[node]) roots.push_back(static_cast<int>(node));
        }
        return roots;
    }

    // Every child is in the file, and no node is below itself or under two parents.
    void CheckNodes() const {
        // Each node's parent is noted, with -1 for none. A child that already has one is refused,
        // which also catches a parent that lists the same child twice. After this the nodes form a
        // forest, on which BuildNode can go down without meeting a node again through another
        // parent.
        const int count = static_cast<int>(m_model.nodes.size());
        std::vector<int> parent(count, -1);
        for (int node = 0; node < count; ++node) {
            for (const int child : m_model.nodes[node].children) {
                if (child < 0 || child >= count) throw Error("{}: there is no node {}", Where(node), child);
                if (parent[child] >= 0 || child == node) {
                    throw Error("{}: the node \"{}\" is under more than one parent, or in a cycle",
                                Where(node), NodeName(m_model, child));
                }
                parent[child] = node;
            }
        }
        // A longer cycle passes the loop above, since in 0 to 1 to 2 to 0 each node has just one
        // parent. Climbing from a node shows it: among 3 nodes, a fourth step up can only come
        // from going round. The same climb measures the depth.
        for (int node = 0; node < count; ++node) {
            int steps = 0;
            for (int above = parent[node]; above >= 0; above = parent[above]) {
                if (++steps > count) throw Error("{}: the nodes above it form a cycle", Where(node));
                if (steps > kDeepestNode)
                    throw Error("{}: it is more than {} nodes deep", Where(node), kDeepestNode);
            }
        }
        for (const int root : RootNodes()) {
            if (root < 0 || root >= count) throw Error("the scene names no node {}", root);
        }
    }

    // Makes the object, notes it under the node's index for the later steps, places it, and then
    // goes on to the children, so that a parent exists before what hangs below it. CheckNodes has
    // bounded the depth and made sure of the children's indices.
    void BuildNode(int index, const Ref<SceneObject>& parent) {
        const tinygltf::Node& node = m_model.nodes[index];
        const Ref<SceneObject> object = SceneObject::Create(NodeName(m_model, index), parent);
        m_objects[index] = object;
        Transform& transform = object->GetTransform();
        using Length = std::tuple<const char*, std::size_t, std::size_t>;
        // Length 0 means that the file leaves the key out. A wrong length has to be refused,
        // because the code below would otherwise pass over the key as if it were missing.
        for (const auto& [key, length, wanted] :
             {Length{"matrix", node.matrix.size(), 16}, Length{"translation", node.translation.size(), 3},
              Length{"rotation", node.rotation.size(), 4}, Length{"scale", node.scale.size(), 3}}) {
            if (length != 0 && length != wanted) {
                throw Error("{}: its {} has {} numbers, not {}", Where(index), key, length, wanted);
            }
        }
        // A node has either a matrix or the separate parts, and a matrix given here is the one
        // used.
        if (node.matrix.size() == 16) {
            Matrix4x4 matrix;
            // The numbers run down the columns: cell 13 is column 3, row 1, the y of the
            // translation.
            for (int cell = 0; cell < 16; ++cell)
                matrix.columns[cell / 4][cell % 4] = static_cast<float>(node.matrix[cell]);
            // Mirrored before it is taken apart, so that the position and the axes read from it
            // are in this space already.
            matrix = Mirrored(matrix);
            const Vector3 x = DropW(matrix.columns[0]), y = DropW(matrix.columns[1]),
                          z = DropW(matrix.columns[2]);
            transform.SetLocalPosition(DropW(matrix.columns[3]));
            // The lengths of the three axes are the scale: a first column of (2, 0, 0) gives 2
            // along x. The rotation is then taken from the directions of z and y, from which that
            // of x follows.
            transform.SetLocalScale({Magnitude(x), Magnitude(y), Magnitude(z)});
            transform.SetLocalRotation(Quaternion::LookRotation(z, y));
        } else {
            // Each part that the file leaves out keeps the value that a new object has.
            if (node.translation.size() == 3) {
                transform.SetLocalPosition(Mirrored(Vector3{static_cast<float>(node.translation[0]),
                                                            static_cast<float>(node.translation[1]),
                                                            static_cast<float>(node.translation[2])}));
            }
            // Brought to length 1 first, as a rotation written with few digits is slightly off,
            // and then mirrored, which keeps the length.
            if (node.rotation.size() == 4) {
                transform.SetLocalRotation(Mirrored(
                    Quaternion{static_cast<float>(node.rotation[0]), static_cast<float>(node.rotation[1]),
                               static_cast<float>(node.rotation[2]), static_cast<float>(node.rotation[3])}
                        .Normalized()));
            }
            if (node.scale.size() == 3) {
                transform.SetLocalScale({static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                                         static_cast<float>(node.scale[2])});
            }
        }
        for (const int child : node.children) BuildNode(child, object);
    }

    static Vector3 DropW(Vector4 vector) { return {vector.x, vector.y, vector.z}; }

    // The accessor's elements, checked against what glTF allows there and against their buffers, with the
    // sparse values in place.
    Elements Read(int index, const Layout& layout) const {
        // All the numbers that the builder takes from buffers come through here, as floats
        // whatever they are stored as. The elements are first filled from the buffer view, or with
        // zeros, and the sparse values are then written over them.
        const tinygltf::Accessor& accessor = At(m_model.accessors, index, "accessor");
        return Naming(fmt::format("the accessor {}", index), [&] {
            // Before a size is taken from the accessor. The layouts let through no type of element
            // or number that the loader's size functions do not know, and none but floats falls to
            // the last case of Component.
            CheckLayout(accessor, layout);
            Elements elements{{}, tinygltf::GetNumComponentsInType(accessor.type)};
            if (accessor.bufferView >= 0) {
                ReadDense(accessor, elements);
            } else {
                // All zero, as the format says; as many as a buffer could hold at most.
                if (accessor.count > kMostElements) throw Error("it has too many elements");
                elements.values.resize(accessor.count * elements.width);
            }
            if (accessor.sparse.isSparse) ReadSparse(accessor, elements);
            return elements;
        });
    }

    // The elements may be packed tightly, which a stride of 0 stands for, or lie among other
    // attributes. A VEC3 of floats takes 12 bytes: with a stride of 32, the elements begin at 0,
    // 32 and 64.
    void ReadDense(const tinygltf::Accessor& accessor, Elements& elements) const {
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const std::size_t element = static_cast<std::size_t>(size) * elements.width;
        const std::size_t stride = At(m_model.bufferViews, accessor.bufferView, "buffer view").byteStride;
        // Before the values are sized, so that a count which the buffer cannot hold is refused
        // without asking for the memory.
        const unsigned char* start = Reach(accessor.bufferView, accessor.byteOffset, accessor.count, element,
                                           stride ? stride : element, "its elements");
        elements.values.resize(accessor.count * elements.width);
        for (std::size_t index = 0; index < accessor.count; ++index) {
            const unsigned char* at = start + index * (stride ? stride : element);
            for (int part = 0; part < elements.width; ++part) {
                elements.values[index * elements.width + part] =
                    Component(at + part * size, accessor.componentType, accessor.normalized);
            }
        }
    }

    // The sparse indices name, in rising order, the elements that the sparse values replace.
    void ReadSparse(const tinygltf::Accessor& accessor, Elements& elements) const {
        const auto& sparse = accessor.sparse;
        // The loader keeps these as signed numbers, and one below 0 would become a huge offset or
        // count when it is made unsigned below.
        if (sparse.count < 0 || sparse.indices.byteOffset < 0 || sparse.values.byteOffset < 0)
            throw Error("its sparse count and offsets cannot be below 0");
        const int indexType = sparse.indices.componentType;
        const std::array indexNumbers{kUnsignedBytes, kUnsignedShorts, kUnsignedInts};
        if (std::ranges::find(indexNumbers, Number{indexType}) == indexNumbers.end()) {
            throw Error("its sparse indices are {}, where glTF allows unsigned bytes, shorts or ints",
                        NumberName(Number{indexType}));
        }
        const auto count = static_cast<std::size_t>(sparse.count);
        const auto indexSize = static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(indexType));
        const unsigned char* indices = Reach(sparse.indices.bufferView, sparse.indices.byteOffset, count,
                                             indexSize, indexSize, "its sparse indices");
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const std::size_t element = static_cast<std::size_t>(size) * elements.width;
        const unsigned char* values = Reach(sparse.values.bufferView, sparse.values.byteOffset, count,
                                            element, element, "its sparse values");
        // Indices are checked against the elements already in place, whether read or zero, as the
        // sparse values replace elements and add none.
        const std::size_t length = elements.Count();
        // Empty until the first index has been read, so that a first index of 0 is not taken for a
        // repeat.
        std::optional<std::uint32_t> before;
        for (std::size_t entry = 0; entry < count; ++entry) {
            const std::uint32_t index = Unsigned(indices + entry * indexSize, indexSize);
            if (index >= length)
                throw Error("its sparse index {} is {}, past its {} elements", entry, index, length);
            // An equal index is refused as well, so no element is replaced twice.
            if (before && *before >= index)
                throw Error("its sparse indices do not rise: {} follows {}", index, *before);
            before = index;
            // For a VEC3 of floats, entry 2 is read from byte 24 of the values, and with index 5
            // it goes to the numbers 15 to 17.
            for (int part = 0; part < elements.width; ++part) {
                elements.values[index * elements.width + part] = Component(
                    values + entry * element + part * size, accessor.componentType, accessor.normalized);
            }
        }
    }

    // Where `count` elements of `size` bytes, `stride` apart, begin at `offset` into the buffer view. Each
    // sum is checked before it is made, so that no offset in the file can wrap round.
    const unsigned char* Reach(int viewIndex, std::size_t offset, std::size_t count, std::size_t size,
                               std::size_t stride, std::string_view what) const {
        const tinygltf::BufferView& view = At(m_model.bufferViews, viewIndex, "buffer view");
        const tinygltf::Buffer& buffer = At(m_model.buffers, view.buffer, "buffer");
        const std::size_t bytes = buffer.data.size();
        // The view's place in the buffer, then the elements' place in the view. In both, the start
        // is tested first, so that the subtraction after it cannot go below 0.
        if (view.byteOffset > bytes || view.byteLength > bytes - view.byteOffset)
            throw Error("the buffer view {} reaches past the end of its buffer", viewIndex);
        // The last element needs only its own size and not a whole stride: 3 elements of 12 bytes,
        // 32 apart, take 32 * 2 + 12 = 76 bytes. In a view of 100 bytes with offset 4, 8 packed
        // elements of 12 fill the 96 that are left, and 9 are refused. With no elements there is
        // no last one, and count - 1 would wrap, hence the test for a count above 0.
        if (count > bytes || stride > bytes || offset > view.byteLength ||
            (count > 0 && stride * (count - 1) + size > view.byteLength - offset)) {
            throw Error("{} reach past the end of the buffer view {}", what, viewIndex);
        }
        // Points into the model's own buffer, so it is good for as long as the model is.
        return buffer.data.data() + view.byteOffset + offset;
    }

    // glTF stores the lowest byte first, so this goes from the last byte down: the bytes 34 12, in
    // hex, become 0x1234. It takes the 1, 2 or 4 bytes of a sparse index, and does not go through
    // a float as Component does.
    static std::uint32_t Unsigned(const unsigned char* at, std::size_t size) {
        std::uint32_t value = 0;
        for (std::size_t byte = size; byte-- > 0;) value = value << 8 | at[byte];
        return value;
    }

    static float Component(const unsigned char* at, int type, bool normalized) {
        // The argument serves only to choose the type T. The value is copied out because its
        // address in the buffer need not be aligned for it.
        const auto read = [&]<class T>(T) {
            T value;
            std::memcpy(&value, at, sizeof value);
            // A normalized integer is divided by the largest of its type: the unsigned byte 51 is
            // 51 / 255 = 0.2. A signed byte goes one further below 0 than above, so -128 would
            // give -1.008, and is held at -1.
            if (!normalized || std::is_floating_point_v<T>) return static_cast<float>(value);
            return std::max(static_cast<float>(value) / static_cast<float>(std::numeric_limits<T>::max()),
                            -1.0f);
        };
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: return read(std::int8_t());
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return read(std::uint8_t());
            case TINYGLTF_COMPONENT_TYPE_SHORT: return read(std::int16_t());
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return read(std::uint16_t());
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return read(std::uint32_t());
            // A float, the one kind of number in the layouts that the cases above leave over.
            default: return read(float());
        }
    }

    // The attribute's elements, when the primitive has it: as many as the primitive has vertices, if that is
    // known.
    std::optional<Elements> Attribute(const tinygltf::Primitive& primitive, const std::string& name,
                                      const Layout& layout, std::optional<std::size_t> count = {}) const {
        // A missing attribute is no error here, and the caller decides what that means:
        // ReadVertices insists on the positions alone. An attribute that is there but does not fit
        // throws.
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return std::nullopt;
        Elements elements = Naming(fmt::format("its {}", name), [&] { return Read(found->second, layout); });
        // ReadVertices walks all attributes with one index, so a shorter one would be read past
        // its end.
        if (count && elements.Count() != *count)
            throw Error("its {} has {} elements, not {}", name, elements.Count(), *count);
        return elements;
    }

    void BuildTextures() {
        // One entry for each texture of the file, null ones included, because TextureOf finds them
        // by the file's own index.
        for (std::size_t index = 0; index < m_model.textures.size(); ++index) {
            m_textures.push_back(Naming(fmt::format("the texture {}", index), [&] {
                return BuildTexture(m_model.textures[index], static_cast<int>(index));
            }));
        }
    }

    // A texture without an image is one that an extension gives, and no extension is read.
    Ref<Texture> BuildTexture(const tinygltf::Texture& source, int index) {
        if (source.source < 0) return nullptr;
        const tinygltf::Image& image = At(m_model.images, source.source, "image");
        const std::vector<unsigned char>& bytes = image.image;
        // Decoded for each texture and not for each image: two textures may share an image and
        // differ in their samplers, and the wrap and filter modes belong to the texture object.
        const Ref<Texture2D> texture =
            Texture2D::Decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        texture->SetName(image.name.empty() ? fmt::format("texture{}", index) : image.name);
        // Without a sampler, glTF's default repeats.
        const tinygltf::Sampler sampler =
            source.sampler < 0 ? tinygltf::Sampler() : At(m_model.samplers, source.sampler, "sampler");
        Naming(fmt::format("the sampler {}", source.sampler), [&] { Sample(sampler, *texture); });
        m_assets.push_back(texture);
        return texture;
    }

    // The platform's filters stand for glTF's: one picks the nearest texel and the other blends four, and a
    // minification filter that names mipmaps has them made.
    static void Sample(const tinygltf::Sampler& sampler, Texture2D& texture) {
        texture.SetWraps(WrapOf(sampler.wrapS, "wrapS"), WrapOf(sampler.wrapT, "wrapT"));
        texture.SetFilters(Magnified(sampler.magFilter), Minified(sampler.minFilter));
        // The filters that name mipmaps have the highest codes, and this is the lowest of those. A
        // code between or beyond the defined ones does not get this far, as Minified has thrown on
        // it.
        texture.SetMipmaps(sampler.minFilter >= TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_NEAREST);
    }

    // -1 is the reader's mark for a filter that the file leaves out.
    static FilterMode Magnified(int mode) {
        switch (mode) {
            case -1:
            case TINYGLTF_TEXTURE_FILTER_LINEAR: return FilterMode::Bilinear;
            case TINYGLTF_TEXTURE_FILTER_NEAREST: return FilterMode::Point;
            default: throw Error("its magFilter is {}, which glTF does not define", mode);
        }
    }

    // The first word of a filter's name says how texels are picked within a level, and decides
    // here. The second, about going from one level to the next, makes no difference to the mode.
    static FilterMode Minified(int mode) {
        switch (mode) {
            case -1:
            case TINYGLTF_TEXTURE_FILTER_LINEAR:
            case TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_NEAREST:
            case TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR: return FilterMode::Bilinear;
            case TINYGLTF_TEXTURE_FILTER_NEAREST:
            case TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_NEAREST:
            case TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_LINEAR: return FilterMode::Point;
            default: throw Error("its minFilter is {}, which glTF does not define", mode);
        }
    }

    // A wrap mode that the file leaves out needs no case of its own, as the loader fills in glTF's
    // default, which is to repeat.
    static WrapMode WrapOf(int mode, const char* key) {
        switch (mode) {
            case TINYGLTF_TEXTURE_WRAP_REPEAT: return WrapMode::Repeat;
            case TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT: return WrapMode::Mirror;
            case TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE: return WrapMode::Clamp;
            default: throw Error("its {} is {}, which glTF does not define", key, mode);
        }
    }

    // -1 is the reader's mark for none.
    Ref<Texture> TextureOf(int index) const {
        return index == -1 ? nullptr : At(m_textures, index, "texture");
    }

    // The metallic-roughness material in the terms of the model shader.
    void BuildMaterials() {
        // Kept in the file's order, as MaterialOf finds a material by the index that a primitive
        // gives.
        for (std::size_t index = 0; index < m_model.materials.size(); ++index) {
            const tinygltf::Material& source = m_model.materials[index];
            const Ref<Material> material = New<Material>();
            material->SetShader(LitShader());
            material->SetName(source.name.empty() ? fmt::format("material{}", index) : source.name);
            Naming(fmt::format("the material \"{}\"", material->Name()), [&] { Fill(*material, source); });
            m_materials.push_back(material);
            m_assets.push_back(material);
        }
    }

    void Fill(Material& material, const tinygltf::Material& source) const {
        const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
        // Read only to be checked.
        TextureOf(pbr.metallicRoughnessTexture.index);
        const auto& base = pbr.baseColorFactor;
        material.SetColor(PropertyId("_Color"),
                          Color{static_cast<float>(base[0]), static_cast<float>(base[1]),
                                static_cast<float>(base[2]), static_cast<float>(base[3])});
        material.SetFloat(PropertyId("_Metallic"), static_cast<float>(pbr.metallicFactor));
        // The shader takes smoothness where glTF gives roughness: a roughness of 0.25 becomes
        // 0.75.
        material.SetFloat(PropertyId("_Glossiness"), 1 - static_cast<float>(pbr.roughnessFactor));
        if (const Ref<Texture> texture = TextureOf(pbr.baseColorTexture.index)) {
            material.SetTexture(PropertyId("_MainTex"), texture);
        }
        // The map, its strength and the keyword go together. A material without the map is left
        // with none of them.
        if (const Ref<Texture> texture = TextureOf(source.normalTexture.index)) {
            material.SetTexture(PropertyId("_BumpMap"), texture);
            material.SetFloat(PropertyId("_BumpScale"), static_cast<float>(source.normalTexture.scale));
            material.EnableKeyword(PropertyId("_NORMALMAP"));
        }
        if (const Ref<Texture> texture = TextureOf(source.occlusionTexture.index)) {
            material.SetTexture(PropertyId("_OcclusionMap"), texture);
            material.SetFloat(PropertyId("_OcclusionStrength"),
                              static_cast<float>(source.occlusionTexture.strength));
            material.SetFloat(PropertyId("_OcclusionUV"),
                              static_cast<float>(source.occlusionTexture.texCoord));
        }
        const auto& glow = source.emissiveFactor;
        const Ref<Texture> emission = TextureOf(source.emissiveTexture.index);
        // Either a map or a factor above 0 makes it glow. glTF's default factor is 0 in all parts,
        // so a plain material does not get the keyword.
        if (emission || glow[0] > 0 || glow[1] > 0 || glow[2] > 0) {
            material.SetColor(PropertyId("_EmissionColor"),
                              Color{static_cast<float>(glow[0]), static_cast<float>(glow[1]),
                                    static_cast<float>(glow[2]), 1});
            if (emission) material.SetTexture(PropertyId("_EmissionMap"), emission);
            material.EnableKeyword(PropertyId("_EMISSION"));
        }
        // "OPAQUE", which is also glTF's default, matches neither case and leaves the material as
        // it was made.
        if (source.alphaMode == "MASK") {
            material.SetFloat(PropertyId("_Cutoff"), static_cast<float>(source.alphaCutoff));
            material.EnableKeyword(PropertyId("_ALPHATEST"));
        } else if (source.alphaMode == "BLEND") {
            // At an alpha of 0.25 the result is 0.25 of the surface's colour and 0.75 of what is
            // behind it. For that, what is behind must be drawn first, hence the later queue.
            // Depth is not written, so that the surface does not hide others that are drawn after
            // it.
            material.SetInt(RenderState::kSourceBlend, BlendFactor::SrcAlpha);
            material.SetInt(RenderState::kDestinationBlend, BlendFactor::OneMinusSrcAlpha);
            material.SetInt(RenderState::kDepthWrite, 0);
            material.SetFloat(PropertyId("_Surface"), 1);
            material.SetRenderQueue(ShaderSource::kTransparentQueue);
        }
        if (source.doubleSided) material.SetInt(RenderState::kCull, CullMode::Off);
    }

    // Through the import, which knows the shipped resources of the package that it is making or loading.
    Ref<Shader> LitShader() {
        // Loaded when the first material needs it, and shared by all of them. A model without
        // materials and meshes does not load it.
        if (!m_lit) m_lit = m_import.Load<Shader>("Resources/Shaders/Model/Lit");
        return m_lit;
    }

    // Primitives that name no material share one default, which is made for the first of them and
    // joins the sub-assets once.
    Ref<Material> MaterialOf(int index) {
        if (index < 0) {
            if (!m_default) {
                m_default = New<Material>();
                m_default->SetShader(LitShader());
                m_default->SetName("default");
                m_assets.push_back(m_default);
            }
            return m_default;
        }
        return At(m_materials, index, "material");
    }

    // The parts of one primitive on the way to its renderer. The skin is null when the primitive
    // has no joints or no weights.
    struct Built {
        Ref<Mesh> mesh;
        Ref<MeshSkin> skin;  // the weights, while the bind poses come with the node's skin
        Ref<Material> material;
    };

    // Makes the mesh of one primitive, which is one draw with one material. The steps depend on
    // each other: the triangles are checked against the number of vertices, and the flat normals
    // are worked out from triangles whose corners have already been turned round for this space.
    Built BuildPrimitive(const tinygltf::Primitive& primitive, const std::string& name) {
        // -1 is a mode that was left unset, and glTF's default is triangles.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
            throw Error("only triangles are drawn, not mode {}", primitive.mode);
        }
        const Ref<Mesh> mesh = New<Mesh>();
        mesh->SetName(name);
        std::vector<BoneWeight> bound;
        const bool hasNormals = ReadVertices(primitive, mesh->EditVertices(), bound);
        ReadTriangles(primitive, mesh->Vertices().size(), mesh->EditIndices());
        if (!hasNormals) GiveFlatNormals(mesh->EditVertices(), bound, mesh->EditIndices());
        m_assets.push_back(mesh);

        Built built{mesh, nullptr, MaterialOf(primitive.material)};
        // Not yet a sub-asset: only AddSkinnedRenderer adds the skin, once it has its bind poses.
        // Weights on a node that has no skin therefore leave nothing behind.
        if (!bound.empty()) {
            built.skin = New<MeshSkin>();
            built.skin->SetName(name);
            built.skin->SetWeights(std::move(bound));
        }
        return built;
    }

    // The vertices in this space, and their bones and weights when the primitive has both. False when it has
    // no normals.
    bool ReadVertices(const tinygltf::Primitive& primitive, std::vector<Vertex>& vertices,
                      std::vector<BoneWeight>& bound) const {
        // The positions set the number of vertices, and every other attribute read here has to
        // have as many.
        const std::optional<Elements> positions = Attribute(primitive, "POSITION", kPositions);
        if (!positions) throw Error("its POSITION is missing");
        const std::size_t count = positions->Count();
        const auto read = [&](const char* name, const Layout& layout) {
            return Attribute(primitive, name, layout, count);
        };
        const std::optional<Elements> normals = read("NORMAL", kNormals);
        // Without normals, glTF has the tangents passed over.
        const std::optional<Elements> tangents = normals ? read("TANGENT", kTangents) : std::nullopt;
        const std::optional<Elements> colours = read("COLOR_0", kColours);
        const std::optional<Elements> uv0 = read("TEXCOORD_0", kTexCoords),
                                      uv1 = read("TEXCOORD_1", kTexCoords);
        const std::optional<Elements> joints = read("JOINTS_0", kJoints),
                                      weights = read("WEIGHTS_0", kWeights);

        vertices.resize(count);
        for (std::size_t index = 0; index < count; ++index) {
            Vertex& vertex = vertices[index];
            const float* position = (*positions)[index];
            // Positions, normals and tangents are mirrored here once and for all, so the later
            // steps, the flat normals among them, work in this space.
            vertex.position = Mirrored(Vector3{position[0], position[1], position[2]});
            if (normals) {
                const float* normal = (*normals)[index];
                vertex.normal = Mirrored(Vector3{normal[0], normal[1], normal[2]});
            }
            if (tangents) {
                const float* tangent = (*tangents)[index];
                // The w says on which side the bitangent lies, seen from the cross product of
                // normal and tangent. A mirror reverses a cross product, so w changes its sign
                // along with z.
                vertex.tangent = {tangent[0], tangent[1], -tangent[2], -tangent[3]};
            }
            if (colours) {
                const float* rgba = (*colours)[index];
                // A VEC3 colour has no fourth number to read, and counts as opaque. Colours stored
                // as integers have been brought to the range from 0 to 1 by Component.
                vertex.color =
                    Color32::From(Color{rgba[0], rgba[1], rgba[2], colours->width == 4 ? rgba[3] : 1});
            }
            // glTF counts v from the top and this space from the bottom, so 0.25 becomes 0.75.
            if (uv0) vertex.uv0 = {(*uv0)[index][0], 1 - (*uv0)[index][1]};
            if (uv1) vertex.uv1 = {(*uv1)[index][0], 1 - (*uv1)[index][1]};
        }
        // One without the other says nothing, so `bound` stays empty and the primitive is drawn
        // without a skin.
        if (joints && weights) {
            bound.resize(count);
            for (std::size_t index = 0; index < count; ++index) {
                const float* j = (*joints)[index];
                const float* w = (*weights)[index];
                // Still places in the skin's list of joints, and not nodes: they are checked in
                // AddSkinnedRenderer, where the skin is known. A joint is at most 65535, which a
                // float holds exactly.
                bound[index] = {static_cast<int>(j[0]),
                                static_cast<int>(j[1]),
                                static_cast<int>(j[2]),
                                static_cast<int>(j[3]),
                                w[0],
                                w[1],
                                w[2],
                                w[3]};
            }
        }
        return normals.has_value();
    }

    void ReadTriangles(const tinygltf::Primitive& primitive, std::size_t count,
                       std::vector<int>& indices) const {
        if (primitive.indices >= 0) {
            const Elements read = Naming("its indices", [&] { return Read(primitive.indices, kIndices); });
            for (const float value : read.values) {
                const auto index = static_cast<long long>(value);
                // GiveFlatNormals uses the indices without a check of its own, so one that is past
                // the vertices has to stop here.
                if (index < 0 || index >= static_cast<long long>(count)) {
                    throw Error("an index, {}, is past its {} vertices", index, count);
                }
                indices.push_back(static_cast<int>(index));
            }
        } else {
            // Without indices, the vertices are corners in their own order: 0, 1, 2 make the first
            // triangle and 3, 4, 5 the next.
            indices.resize(count);
            std::iota(indices.begin(), indices.end(), 0);
        }
        // Before the swap, which takes three corners at a step and would run past the end
        // otherwise. The swap then makes 4, 6, 5 of the corners 4, 5, 6.
        if (indices.size() % 3 != 0) throw Error("its {} indices do not make triangles", indices.size());
        // The mirror turns the corners the other way round.
        for (std::size_t corner = 0; corner < indices.size(); corner += 3)
            std::swap(indices[corner + 1], indices[corner + 2]);
    }

    // glTF asks for flat normals where a primitive has none. Each triangle gets corners of its own, whose
    // normal is the side from which they run clockwise; one with no area keeps the vertices' default.
    static void GiveFlatNormals(std::vector<Vertex>& vertices, std::vector<BoneWeight>& bound,
                                std::vector<int>& indices) {
        // A vertex shared by two triangles cannot have the normal of both, so it is copied for
        // each: a square of 4 vertices and 6 indices comes out with 6 vertices, numbered 0 to 5.
        // Bones and weights are copied in step, so that they still belong to the vertex at the
        // same place.
        std::vector<Vertex> corners;
        std::vector<BoneWeight> weights;
        corners.reserve(indices.size());
        for (const int index : indices) {
            corners.push_back(vertices[index]);
            if (!bound.empty()) weights.push_back(bound[index]);
        }
        for (std::size_t first = 0; first < corners.size(); first += 3) {
            Vertex* triangle = &corners[first];
            const Vector3 cross = Cross(triangle[1].position - triangle[0].position,
                                        triangle[2].position - triangle[0].position);
            // Brought to a length near 1 before it is normalized, so that a triangle a millimetre across
            // keeps its direction too.
            const float largest = std::max({std::abs(cross.x), std::abs(cross.y), std::abs(cross.z)});
            // The zero vector stands for no direction: the triangle has no area, or its cross
            // product is too large for a float. Dividing by such a length would give no usable
            // normal.
            const Vector3 normal =
                largest > 0 && std::isfinite(largest) ? Normalized(cross / largest) : Vector3();
            for (int corner = 0; corner < 3; ++corner)
                triangle[corner].normal = normal == Vector3() ? Vertex().normal : normal;
        }
        // Only now, as the corners were copied from the old vertices by the old indices. From here
        // on the three lists belong together again.
        vertices = std::move(corners);
        bound = std::move(weights);
        std::iota(indices.begin(), indices.end(), 0);
    }

    // Gives one node's object a renderer for each primitive of its mesh. The first sits on the
    // node's own object, and the others on new children of it. The primitives are built anew for
    // each node that uses the mesh, which lets each node's skin give its bind poses to a MeshSkin
    // of its own.
    void AddRenderers(int index) {
        const tinygltf::Node& node = m_model.nodes[index];
        if (node.mesh < 0) return;
        const tinygltf::Mesh& mesh = At(m_model.meshes, node.mesh, "mesh");
        const std::string base = mesh.name.empty() ? fmt::format("mesh{}", node.mesh) : mesh.name;
        for (std::size_t part = 0; part < mesh.primitives.size(); ++part) {
            // The parts of a mesh "body" are "body", "body_1" and "body_2", for the sub-assets and
            // the added objects alike.
            const std::string name = part == 0 ? base : fmt::format("{}_{}", base, part);
            Built built = Naming(fmt::format("the mesh \"{}\"", name),
                                 [&] { return BuildPrimitive(mesh.primitives[part], name); });
            // A mesh of several parts draws each of them from an object of its own.
            const Ref<SceneObject> holder =
                part == 0 ? m_objects[index] : SceneObject::Create(name, m_objects[index]);
            // Both are needed: the node says which bones there are, and the vertices say how far
            // they follow them. With only one of the two, the mesh is drawn rigid.
            if (node.skin >= 0 && built.skin) {
                AddSkinnedRenderer(*holder, node.skin, built);
            } else {
                const Ref<MeshRenderer> renderer = holder->AddComponent<MeshRenderer>();
                renderer->mesh = built.mesh;
                renderer->SetSharedMaterial(built.material);
            }
        }
    }

    void AddSkinnedRenderer(SceneObject& holder, int skinIndex, Built& built) {
        const tinygltf::Skin& skin = At(m_model.skins, skinIndex, "skin");
        std::vector<Ref<Transform>> bones;
        // The order of the skin's joints is kept, because a vertex names its bones by their place
        // in this list. Each must be a node that has been built, which one outside the chosen
        // scene is not.
        for (const int joint : skin.joints) {
            if (joint < 0 || joint >= std::ssize(m_objects) || !m_objects[joint]) {
                throw Error("the skin \"{}\" names a bone, node {}, that is not in the scene", skin.name,
                            joint);
            }
            bones.push_back(m_objects[joint]->GetTransform());
        }
        std::vector<Matrix4x4> bindposes(bones.size());
        if (skin.inverseBindMatrices >= 0) {
            const Floats matrices = Naming("its inverse bind matrices",
                                           [&] { return Read(skin.inverseBindMatrices, kMatrices).values; });
            // One matrix of 16 numbers for each bone, as the loop below reads them by the bone's
            // place: 20 bones need 320 numbers.
            if (matrices.size() != 16 * bones.size())
                throw Error("the skin \"{}\" has a bind pose for each of {} bones, not {}", skin.name,
                            matrices.size() / 16, bones.size());
            for (std::size_t bone = 0; bone < bones.size(); ++bone) {
                for (int cell = 0; cell < 16; ++cell)
                    bindposes[bone].columns[cell / 4][cell % 4] = matrices[16 * bone + cell];
                // The vertices and the bones are mirrored, so the matrix that takes one to the
                // other has to be mirrored on both sides.
                bindposes[bone] = Mirrored(bindposes[bone]);
            }
        }
        // A slot with weight 0 moves nothing, so its bone may be whatever the file left there. In
        // a skin of 2 bones, bone 5 passes with weight 0 and throws with weight 0.1.
        for (const BoneWeight& weight : built.skin->Weights()) {
            for (int slot = 0; slot < 4; ++slot) {
                if (weight.Weight(slot) > 0 &&
                    (weight.Bone(slot) < 0 || weight.Bone(slot) >= std::ssize(bones))) {
                    throw Error("a vertex names bone {} of the skin \"{}\", which has {}", weight.Bone(slot),
                                skin.name, bones.size());
                }
            }
        }
        built.skin->SetBindposes(std::move(bindposes));
        m_assets.push_back(built.skin);

        const Ref<SkinnedMeshRenderer> renderer = holder.AddComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh = built.mesh;
        renderer->skin = built.skin;
        renderer->bones = std::move(bones);
        // The skeleton that the skin names, or else its first joint. If that node was not built,
        // the root bone is left unset and nothing is thrown, unlike for a joint.
        const int root = skin.skeleton >= 0 ? skin.skeleton : skin.joints.empty() ? -1 : skin.joints.front();
        if (root >= 0 && root < std::ssize(m_objects) && m_objects[root])
            renderer->rootBone = m_objects[root]->GetTransform();
        renderer->SetSharedMaterial(built.material);
    }

    // The names from below the template's root down to the node, as in "Armature/Hips". The climb
    // stops at the object without a parent, the root itself, whose name is left out because the
    // path starts from it.
    std::string PathOf(int node) const {
        std::string path;
        for (const SceneObject* object = m_objects[node].Get(); object && object->Parent();
             object = object->Parent().Get()) {
            path = path.empty() ? object->Name() : object->Name() + "/" + path;
        }
        return path;
    }

    // One clip for each animation, with the curves of all its channels. The objects have to be
    // there already, as the curves find theirs by path.
    void BuildClip(int index) {
        const tinygltf::Animation& animation = m_model.animations[index];
        const std::string name = animation.name.empty() ? fmt::format("animation{}", index) : animation.name;
        Naming(fmt::format("the animation \"{}\"", name), [&] {
            std::vector<ClipCurve> curves;
            for (const tinygltf::AnimationChannel& channel : animation.channels) {
                const int node = channel.target_node;
                if (node < 0 || node >= std::ssize(m_objects))
                    throw Error("a channel names no node {}", node);
                // The node is in the file but outside the chosen scene, so there is no object for
                // the curves to move.
                if (!m_objects[node]) continue;
                Naming(Where(node), [&] { AddCurves(animation, channel, PathOf(node), curves); });
            }
            const Ref<AnimationClip> clip = New<AnimationClip>();
            clip->SetName(name);
            clip->SetCurves(std::move(curves));
            // glTF does not say whether an animation repeats, so every clip is set to loop.
            clip->SetLoops(true);
            m_assets.push_back(clip);
        });
    }

    // Splits one channel into a curve for each part, three for a move or a scale and four for a
    // turn, because a curve carries a single number, such as "localRotation.x".
    void AddCurves(const tinygltf::Animation& animation, const tinygltf::AnimationChannel& channel,
                   const std::string& path, std::vector<ClipCurve>& curves) const {
        const tinygltf::AnimationSampler& sampler = At(animation.samplers, channel.sampler, "sampler");
        const auto& target = channel.target_path;
        const int width = target == "rotation" ? 4 : 3;
        // What is left over is the weights of morph targets. They are passed over with a warning,
        // so the rest of the animation still comes in.
        if (target != "translation" && target != "rotation" && target != "scale") {
            return Log::Warning("{}: {}: morph targets are not imported, so its {} are left out",
                                m_import.Path(), NodeName(m_model, channel.target_node), target);
        }
        const Floats times = Read(sampler.input, kTimes).values;
        Floats values = Read(sampler.output, width == 4 ? kTurns : kMoves).values;
        const bool cubic = sampler.interpolation == "CUBICSPLINE";
        // A cubic key has three values: the tangent coming in, the value itself and the tangent
        // going out. So 10 keys of a translation take 30 numbers, or 90 when cubic. The loops
        // below rely on this and check no further.
        if (values.size() != times.size() * width * (cubic ? 3 : 1)) {
            throw Error("its sampler has {} times for {} values", times.size(), values.size() / width);
        }
        if (target == "rotation") AlignTurns(values, cubic);
        const char* property = target == "translation" ? "localPosition"
                               : target == "rotation"  ? "localRotation"
                                                       : "localScale";
        // The mirror of z turns the signs of these parts.
        const std::array<float, 4> sign = target == "translation" ? std::array{1.0f, 1.0f, -1.0f, 1.0f}
                                          : target == "rotation"  ? std::array{-1.0f, -1.0f, 1.0f, 1.0f}
                                                                  : std::array{1.0f, 1.0f, 1.0f, 1.0f};
        for (int part = 0; part < width; ++part) {
            std::vector<Keyframe> keys;
            for (std::size_t key = 0; key < times.size(); ++key) {
                const auto valueAt = [&](std::size_t slot) {
                    return sign[part] * values[(slot * width) + part];
                };
                // Equal times may pass, and Slope allows for them. A time that is no number would
                // compare false with its neighbours and slip through, so it is tested for itself.
                if (!std::isfinite(times[key]) || (key > 0 && times[key] < times[key - 1])) {
                    throw Error("its times are not in order");
                }
                // In the file key 2 has its tangents in slots 6 and 8 and its value in slot 7,
                // while a Keyframe takes the value first. The sign is put on the tangents too, as
                // they are changes of the same mirrored number.
                if (cubic) {
                    keys.push_back(
                        {times[key], valueAt(3 * key + 1), valueAt(3 * key), valueAt(3 * key + 2)});
                } else {
                    keys.push_back({times[key], valueAt(key)});
                }
            }
            // The other modes bring no tangents, so they are worked out here. Whatever is neither
            // cubic nor "STEP" gets straight lines, which is glTF's default.
            if (!cubic) Slope(keys, sampler.interpolation == "STEP");
            curves.push_back(
                {path, "Transform", fmt::format("{}.{}", property, "xyzw"[part]), std::move(keys)});
        }
    }

    // A rotation and its negation are the same turn, but the curves blend each part on its own: each key
    // takes the sign that lies nearer the one before, so that the blend goes the shorter way. A cubic key
    // turns its tangents with it.
    static void AlignTurns(Floats& values, bool cubic) {
        const std::size_t stride = cubic ? 3 : 1, keys = values.size() / (4 * stride);
        // The first of a key's four numbers. In a cubic key the value comes after the incoming
        // tangent, hence the 1.
        const auto turn = [&](std::size_t key) { return &values[4 * (key * stride + (cubic ? 1 : 0))]; };
        // In rising order, since each key is compared with the one before as it stands after its
        // own change of sign. For (0, 0, 0, 1) followed by (0, 0, 0, -1) the product is -1, so the
        // second is negated, and the curve stays still instead of passing through 0.
        for (std::size_t key = 1; key < keys; ++key) {
            const float* before = turn(key - 1);
            const float* now = turn(key);
            if (before[0] * now[0] + before[1] * now[1] + before[2] * now[2] + before[3] * now[3] >= 0)
                continue;
            // All that belongs to the key: the 4 numbers of a plain one, or the 12 of a cubic one,
            // which for key 1 are 12 to 23.
            for (std::size_t part = 4 * key * stride; part < 4 * (key + 1) * stride; ++part)
                values[part] = -values[part];
        }
    }

    // Straight lines between the keys, or a level held until just before the next.
    static void Slope(std::vector<Keyframe>& keys, bool stepped) {
        // The value is repeated just before the next key, which leaves the jump a very short line.
        // A step from 1 at 0 s to 5 at 1 s becomes the keys 1 at 0 s, 1 at 0.9999 s and 5 at 1 s.
        if (stepped) {
            std::vector<Keyframe> held;
            for (std::size_t key = 0; key < keys.size(); ++key) {
                held.push_back(keys[key]);
                // Only when the gap has room for it. Between keys 0.0002 s apart or closer no key
                // is added, so the times stay in order, and the line simply runs from one to the
                // other.
                if (key + 1 < keys.size() && keys[key + 1].time - keys[key].time > 2 * kStepBefore) {
                    held.push_back({keys[key + 1].time - kStepBefore, keys[key].value});
                }
            }
            keys = std::move(held);
        }
        // Each pair sets the outgoing tangent of its first key and the incoming one of its second
        // to the same slope, which makes the curve between them straight: from 1 at 0 s to 5 at 2
        // s the slope is 2. Two keys at one time get 0, as there is no span to divide by. The
        // outer tangents of the first and last key are left alone.
        for (std::size_t key = 0; key + 1 < keys.size(); ++key) {
            const float span = keys[key + 1].time - keys[key].time;
            const float slope = span > 0 ? (keys[key + 1].value - keys[key].value) / span : 0;
            keys[key].outTangent = keys[key + 1].inTangent = slope;
        }
    }

    Import& m_import;
    const tinygltf::Model& m_model;
    // By the node's index in the file. Null until BuildNode reaches the node, and for good if the
    // chosen scene does not hold it.
    std::vector<Ref<SceneObject>> m_objects;
    // By the texture's index in the file, with null for a texture that has no image.
    std::vector<Ref<Texture>> m_textures;
    std::vector<Ref<Material>> m_materials;
    // Null until a primitive without a material asks for it.
    Ref<Material> m_default;
    Ref<Shader> m_lit;
    // What goes to the import beside the template, in the order in which it was made.
    std::vector<Ref<EngineObject>> m_assets;
};

// The model stays here while the builder refers to it. When Parse throws, nothing has been added
// to the import yet, as only Run adds to it.
void ImportModel(Import& import) {
    const tinygltf::Model model = Parse(import);
    ModelBuilder(import, model).Run();
}

}  // namespace

// Both extensions lead to the same function, since Parse tells text from binary by the content.
const Importer kModels({".gltf", ".glb"}, &ImportModel);

}  // namespace vorn
