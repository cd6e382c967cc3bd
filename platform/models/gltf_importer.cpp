// A ".gltf" or ".glb" file becomes a template of its default scene, with mesh renderers, skinned renderers
// and their bones, and sub-assets: its meshes, skins, materials, textures and one clip for each animation.
//
// glTF is right-handed, and this space is left-handed: z is mirrored, and so is the order of each triangle's
// corners. Texture rows run from the bottom.
#include <tiny_gltf.h>

#include <cmath>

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
constexpr std::size_t kMostElements = 1 << 24;
constexpr int kDeepestNode = 1000;  // the nodes are built depth first

struct FileAccess {
    Import* import;
};

bool FileExists(const std::string& path, void* user) {
    try {
        static_cast<FileAccess*>(user)->import->ReadOther(path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string ExpandFilePath(const std::string& path, void*) {
    return path;
}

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

bool WriteWholeFile(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
    *error = "nothing is written";
    return false;
}

// The encoded image, which Texture2D decodes when the model is built.
bool KeepImage(tinygltf::Image* image, const int, std::string*, std::string*, int, int,
               const unsigned char* bytes, int size, void*) {
    image->image.assign(bytes, bytes + size);
    image->as_is = true;
    return true;
}

// The keys of each kind of object in the file, and the kind of what each holds when it is checked too.
struct Key {
    std::string_view name;
    std::string_view holds = {};
    bool list = false;
};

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
          {"sparse"},
          {"name"}}},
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

// A misspelt key would be passed over in silence, and the model built without what it meant. Extensions and
// extras may hold anything. What is not an object here, the reader refuses itself.
void CheckKeys(const Json& json, std::string_view shape, const std::string& where) {
    const Json::Members* members = json.If<Json::Members>();
    if (!members) return;
    const std::vector<Key>& keys = Shapes().at(shape);
    for (const auto& [name, value] : *members) {
        if (name == "extensions" || name == "extras") continue;
        const auto key = std::ranges::find(keys, name, &Key::name);
        if (key == keys.end())
            throw Error("{}: glTF knows no key \"{}\"", where.empty() ? "the file" : where, name);
        if (key->holds.empty()) continue;
        const std::string here = where.empty() ? name : fmt::format("{}.{}", where, name);
        const Json::Items* items = value.If<Json::Items>();
        if (!key->list) {
            CheckKeys(value, key->holds, here);
        } else if (items) {
            for (std::size_t index = 0; index < items->size(); ++index)
                CheckKeys((*items)[index], key->holds, fmt::format("{}[{}]", here, index));
        }
    }
}

// The text of a ".gltf", or the first chunk of a ".glb".
std::string_view JsonOf(std::string_view bytes, bool binary) {
    if (!binary) return bytes;
    constexpr std::size_t kHeader = 12, kChunkHeader = 8;
    if (bytes.size() < kHeader + kChunkHeader) return {};
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + kHeader, sizeof length);
    return bytes.substr(kHeader + kChunkHeader, length);
}

tinygltf::Model Parse(Import& import) {
    FileAccess access{&import};
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &access});
    loader.SetImageLoader(&KeepImage, nullptr);
    loader.SetStoreOriginalJSONForExtrasAndExtensions(false);

    tinygltf::Model model;
    std::string error, warning;
    const std::string& bytes = import.Bytes();
    const std::string folder = import.Path().substr(0, import.Path().rfind('/') + 1);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool binary = bytes.size() >= 4 && bytes.compare(0, 4, "glTF") == 0;
    // Also keeps from the reader what is nested too deeply for it. What has no text at all, it refuses
    // itself.
    if (const std::string_view json = JsonOf(bytes, binary); !json.empty())
        CheckKeys(Json::Parse(json), "file", "");
    const bool loaded = binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, data,
                                                             static_cast<unsigned>(bytes.size()), folder)
                               : loader.LoadASCIIFromString(&model, &error, &warning, bytes.data(),
                                                            static_cast<unsigned>(bytes.size()), folder);
    if (!loaded) throw Error("{}", Trim(error.empty() ? std::string("it is no glTF") : error));
    // What a file says it cannot be read without would be drawn wrong without it.
    if (!model.extensionsRequired.empty()) {
        throw Error("it needs the extension \"{}\", which is not read", model.extensionsRequired.front());
    }
    return model;
}

Vector3 Mirrored(Vector3 vector) {
    return {vector.x, vector.y, -vector.z};
}

Quaternion Mirrored(Quaternion rotation) {
    return {-rotation.x, -rotation.y, rotation.z, rotation.w};
}

// The same change of space on both sides: S * M * S, with S the mirror of z.
Matrix4x4 Mirrored(const Matrix4x4& matrix) {
    Matrix4x4 result = matrix;
    for (int column = 0; column < 4; ++column) result.columns[column].z = -result.columns[column].z;
    result.columns[2] = result.columns[2] * -1.0f;
    return result;
}

std::string NodeName(const tinygltf::Model& model, int node) {
    const std::string& name = model.nodes[node].name;
    return name.empty() ? fmt::format("node{}", node) : name;
}

class ModelBuilder {
public:
    ModelBuilder(Import& import, const tinygltf::Model& model) : m_import(import), m_model(model) {}

    void Run() {
        CheckNodes();
        BuildTextures();
        BuildMaterials();
        const Ref<SceneObject> root = SceneObject::CreateTemplate(m_import.Name());
        m_import.Add(root);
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
        if (index < 0 || index >= std::ssize(list)) throw Error("there is no {} {}", what, index);
        return list[index];
    }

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

    void BuildNode(int index, const Ref<SceneObject>& parent) {
        const tinygltf::Node& node = m_model.nodes[index];
        const Ref<SceneObject> object = SceneObject::Create(NodeName(m_model, index), parent);
        m_objects[index] = object;
        Transform& transform = object->GetTransform();
        using Length = std::tuple<const char*, std::size_t, std::size_t>;
        for (const auto& [key, length, wanted] :
             {Length{"matrix", node.matrix.size(), 16}, Length{"translation", node.translation.size(), 3},
              Length{"rotation", node.rotation.size(), 4}, Length{"scale", node.scale.size(), 3}}) {
            if (length != 0 && length != wanted) {
                throw Error("{}: its {} has {} numbers, not {}", Where(index), key, length, wanted);
            }
        }
        if (node.matrix.size() == 16) {
            Matrix4x4 matrix;
            for (int cell = 0; cell < 16; ++cell)
                matrix.columns[cell / 4][cell % 4] = static_cast<float>(node.matrix[cell]);
            matrix = Mirrored(matrix);
            const Vector3 x = DropW(matrix.columns[0]), y = DropW(matrix.columns[1]),
                          z = DropW(matrix.columns[2]);
            transform.SetLocalPosition(DropW(matrix.columns[3]));
            transform.SetLocalScale({Magnitude(x), Magnitude(y), Magnitude(z)});
            transform.SetLocalRotation(Quaternion::LookRotation(z, y));
        } else {
            if (node.translation.size() == 3) {
                transform.SetLocalPosition(Mirrored(Vector3{static_cast<float>(node.translation[0]),
                                                            static_cast<float>(node.translation[1]),
                                                            static_cast<float>(node.translation[2])}));
            }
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

    // The accessor's elements, each as `width` numbers, checked against its buffer.
    Floats ReadFloats(int index, int width) const {
        const tinygltf::Accessor& accessor = At(m_model.accessors, index, "accessor");
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        if (components != width) {
            throw Error("the accessor {} holds {} numbers to an element, not {}", index, components, width);
        }
        if (accessor.sparse.isSparse) throw Error("the accessor {} is sparse, which is not read", index);
        if (accessor.bufferView < 0) {
            // All zero, as the format says; as many as a buffer could hold at most.
            if (accessor.count > kMostElements) throw Error("the accessor {} has too many elements", index);
            return Floats(accessor.count * static_cast<std::size_t>(width));
        }
        const tinygltf::BufferView& view = At(m_model.bufferViews, accessor.bufferView, "buffer view");
        const tinygltf::Buffer& buffer = At(m_model.buffers, view.buffer, "buffer");
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        if (size <= 0) throw Error("the accessor {} has an unknown component type", index);
        const std::size_t element = static_cast<std::size_t>(size) * width;
        const std::size_t stride = view.byteStride ? view.byteStride : element;
        // Each sum is checked before it is made, so that no offset in the file can wrap round.
        const std::size_t bytes = buffer.data.size();
        if (view.byteOffset > bytes || view.byteLength > bytes - view.byteOffset) {
            throw Error("the buffer view {} reaches past the end of its buffer", accessor.bufferView);
        }
        if (accessor.count > bytes || stride > bytes || accessor.byteOffset > view.byteLength ||
            (accessor.count > 0 &&
             stride * (accessor.count - 1) + element > view.byteLength - accessor.byteOffset)) {
            throw Error("the accessor {} reaches past the end of its buffer", index);
        }
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        Floats values(accessor.count * static_cast<std::size_t>(width));
        for (std::size_t element = 0; element < accessor.count; ++element) {
            const unsigned char* at = buffer.data.data() + start + element * stride;
            for (int part = 0; part < width; ++part) {
                values[element * width + part] =
                    Component(at + part * size, accessor.componentType, accessor.normalized);
            }
        }
        return values;
    }

    static float Component(const unsigned char* at, int type, bool normalized) {
        const auto read = [&]<class T>(T) {
            T value;
            std::memcpy(&value, at, sizeof value);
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
            default: return read(float());
        }
    }

    const Floats* Attribute(const tinygltf::Primitive& primitive, const char* name, int width,
                            Floats& store) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return nullptr;
        store = Naming(fmt::format("its {}", name), [&] { return ReadFloats(found->second, width); });
        return &store;
    }

    void BuildTextures() {
        for (std::size_t index = 0; index < m_model.textures.size(); ++index) {
            const int source = m_model.textures[index].source;
            Ref<Texture2D> texture;
            if (source >= 0 && source < std::ssize(m_model.images)) {
                const tinygltf::Image& image = m_model.images[source];
                const std::vector<unsigned char>& bytes = image.image;
                texture = Texture2D::Decode(
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
                if (texture) {
                    texture->SetName(image.name.empty() ? fmt::format("texture{}", index) : image.name);
                    m_assets.push_back(texture);
                }
            }
            m_textures.push_back(texture);
        }
    }

    Ref<Texture> TextureOf(int index) const {
        return index >= 0 && index < std::ssize(m_textures) ? m_textures[index] : nullptr;
    }

    // The metallic-roughness material in the terms of the model shader.
    void BuildMaterials() {
        for (std::size_t index = 0; index < m_model.materials.size(); ++index) {
            const tinygltf::Material& source = m_model.materials[index];
            const Ref<Material> material = New<Material>();
            material->SetShader(LitShader());
            material->SetName(source.name.empty() ? fmt::format("material{}", index) : source.name);
            const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
            const auto& base = pbr.baseColorFactor;
            material->SetColor(PropertyId("_Color"),
                               Color{static_cast<float>(base[0]), static_cast<float>(base[1]),
                                     static_cast<float>(base[2]), static_cast<float>(base[3])});
            material->SetFloat(PropertyId("_Metallic"), static_cast<float>(pbr.metallicFactor));
            material->SetFloat(PropertyId("_Glossiness"), 1 - static_cast<float>(pbr.roughnessFactor));
            if (const Ref<Texture> texture = TextureOf(pbr.baseColorTexture.index)) {
                material->SetTexture(PropertyId("_MainTex"), texture);
            }
            if (const Ref<Texture> texture = TextureOf(source.normalTexture.index)) {
                material->SetTexture(PropertyId("_BumpMap"), texture);
                material->SetFloat(PropertyId("_BumpScale"), static_cast<float>(source.normalTexture.scale));
                material->EnableKeyword(PropertyId("_NORMALMAP"));
            }
            if (const Ref<Texture> texture = TextureOf(source.occlusionTexture.index)) {
                material->SetTexture(PropertyId("_OcclusionMap"), texture);
                material->SetFloat(PropertyId("_OcclusionStrength"),
                                   static_cast<float>(source.occlusionTexture.strength));
                material->SetFloat(PropertyId("_OcclusionUV"),
                                   static_cast<float>(source.occlusionTexture.texCoord));
            }
            const auto& glow = source.emissiveFactor;
            const Ref<Texture> emission = TextureOf(source.emissiveTexture.index);
            if (emission || glow[0] > 0 || glow[1] > 0 || glow[2] > 0) {
                material->SetColor(PropertyId("_EmissionColor"),
                                   Color{static_cast<float>(glow[0]), static_cast<float>(glow[1]),
                                         static_cast<float>(glow[2]), 1});
                if (emission) material->SetTexture(PropertyId("_EmissionMap"), emission);
                material->EnableKeyword(PropertyId("_EMISSION"));
            }
            if (source.alphaMode == "MASK") {
                material->SetFloat(PropertyId("_Cutoff"), static_cast<float>(source.alphaCutoff));
                material->EnableKeyword(PropertyId("_ALPHATEST"));
            } else if (source.alphaMode == "BLEND") {
                material->SetInt(RenderState::kSourceBlend, BlendFactor::SrcAlpha);
                material->SetInt(RenderState::kDestinationBlend, BlendFactor::OneMinusSrcAlpha);
                material->SetInt(RenderState::kDepthWrite, 0);
                material->SetRenderQueue(ShaderSource::kTransparentQueue);
            }
            if (source.doubleSided) material->SetInt(RenderState::kCull, CullMode::Off);
            m_materials.push_back(material);
            m_assets.push_back(material);
        }
    }

    // Through the import, which knows the shipped resources of the package that it is making or loading.
    Ref<Shader> LitShader() {
        if (!m_lit) m_lit = m_import.Load<Shader>("Resources/Shaders/Model/Lit");
        return m_lit;
    }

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

    struct Built {
        Ref<Mesh> mesh;
        Ref<MeshSkin> skin;  // the weights, while the bind poses come with the node's skin
        Ref<Material> material;
    };

    Built BuildPrimitive(const tinygltf::Primitive& primitive, const std::string& name) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
            throw Error("only triangles are drawn, not mode {}", primitive.mode);
        }
        Floats positions, normals, tangents, colours, uv0, uv1, joints, weights;
        if (!Attribute(primitive, "POSITION", 3, positions)) throw Error("its POSITION is missing");
        const std::size_t count = positions.size() / 3;
        const Floats* normal = Attribute(primitive, "NORMAL", 3, normals);
        const Floats* tangent = Attribute(primitive, "TANGENT", 4, tangents);
        const Floats* colour = Attribute(primitive, "COLOR_0", 4, colours);
        if (!colour && primitive.attributes.contains("COLOR_0"))
            colour = Attribute(primitive, "COLOR_0", 3, colours);
        const Floats* first = Attribute(primitive, "TEXCOORD_0", 2, uv0);
        const Floats* second = Attribute(primitive, "TEXCOORD_1", 2, uv1);
        const Floats* joint = Attribute(primitive, "JOINTS_0", 4, joints);
        const Floats* weight = Attribute(primitive, "WEIGHTS_0", 4, weights);
        for (const Floats* attribute : {normal, tangent, first, second, joint, weight}) {
            if (attribute &&
                attribute->size() / (attribute == tangent || attribute == joint || attribute == weight ? 4
                                     : attribute == normal                                             ? 3
                                                                                                       : 2) !=
                    count) {
                throw Error("its attributes do not all have {} elements", count);
            }
        }
        const int colourWidth =
            colour ? static_cast<int>(colour->size() / std::max<std::size_t>(count, 1)) : 0;
        if (colour && colourWidth * count != colour->size())
            throw Error("its COLOR_0 does not have {} elements", count);

        const Ref<Mesh> mesh = New<Mesh>();
        mesh->SetName(name);
        std::vector<Vertex>& vertices = mesh->EditVertices();
        vertices.resize(count);
        for (std::size_t index = 0; index < count; ++index) {
            Vertex& vertex = vertices[index];
            vertex.position =
                Mirrored(Vector3{positions[3 * index], positions[3 * index + 1], positions[3 * index + 2]});
            if (normal)
                vertex.normal =
                    Mirrored(Vector3{normals[3 * index], normals[3 * index + 1], normals[3 * index + 2]});
            if (tangent) {
                vertex.tangent = {tangents[4 * index], tangents[4 * index + 1], -tangents[4 * index + 2],
                                  -tangents[4 * index + 3]};
            }
            if (colour) {
                const float* rgba = &colours[colourWidth * index];
                vertex.color =
                    Color32::From(Color{rgba[0], rgba[1], rgba[2], colourWidth == 4 ? rgba[3] : 1});
            }
            if (first) vertex.uv0 = {uv0[2 * index], 1 - uv0[2 * index + 1]};
            if (second) vertex.uv1 = {uv1[2 * index], 1 - uv1[2 * index + 1]};
        }

        std::vector<int>& indices = mesh->EditIndices();
        if (primitive.indices >= 0) {
            for (const float value :
                 Naming("its indices", [&] { return ReadFloats(primitive.indices, 1); })) {
                const auto index = static_cast<long long>(value);
                if (index < 0 || index >= static_cast<long long>(count)) {
                    throw Error("an index, {}, is past its {} vertices", index, count);
                }
                indices.push_back(static_cast<int>(index));
            }
        } else {
            for (std::size_t index = 0; index < count; ++index) indices.push_back(static_cast<int>(index));
        }
        if (indices.size() % 3 != 0) throw Error("its {} indices do not make triangles", indices.size());
        // The mirror turns the corners the other way round.
        for (std::size_t corner = 0; corner < indices.size(); corner += 3)
            std::swap(indices[corner + 1], indices[corner + 2]);
        m_assets.push_back(mesh);

        Built built{mesh, nullptr, MaterialOf(primitive.material)};
        if (joint && weight) {
            built.skin = New<MeshSkin>();
            built.skin->SetName(name);
            std::vector<BoneWeight> bound(count);
            for (std::size_t index = 0; index < count; ++index) {
                const float* j = &joints[4 * index];
                const float* w = &weights[4 * index];
                bound[index] = {static_cast<int>(j[0]),
                                static_cast<int>(j[1]),
                                static_cast<int>(j[2]),
                                static_cast<int>(j[3]),
                                w[0],
                                w[1],
                                w[2],
                                w[3]};
            }
            built.skin->SetWeights(std::move(bound));
        }
        return built;
    }

    void AddRenderers(int index) {
        const tinygltf::Node& node = m_model.nodes[index];
        if (node.mesh < 0) return;
        const tinygltf::Mesh& mesh = At(m_model.meshes, node.mesh, "mesh");
        const std::string base = mesh.name.empty() ? fmt::format("mesh{}", node.mesh) : mesh.name;
        for (std::size_t part = 0; part < mesh.primitives.size(); ++part) {
            const std::string name = part == 0 ? base : fmt::format("{}_{}", base, part);
            Built built = Naming(fmt::format("the mesh \"{}\"", name),
                                 [&] { return BuildPrimitive(mesh.primitives[part], name); });
            // A mesh of several parts draws each of them from an object of its own.
            const Ref<SceneObject> holder =
                part == 0 ? m_objects[index] : SceneObject::Create(name, m_objects[index]);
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
        for (const int joint : skin.joints) {
            if (joint < 0 || joint >= std::ssize(m_objects) || !m_objects[joint]) {
                throw Error("the skin \"{}\" names a bone, node {}, that is not in the scene", skin.name,
                            joint);
            }
            bones.push_back(m_objects[joint]->GetTransform());
        }
        std::vector<Matrix4x4> bindposes(bones.size());
        if (skin.inverseBindMatrices >= 0) {
            const Floats matrices =
                Naming("its inverse bind matrices", [&] { return ReadFloats(skin.inverseBindMatrices, 16); });
            if (matrices.size() != 16 * bones.size())
                throw Error("the skin \"{}\" has a bind pose for each of {} bones, not {}", skin.name,
                            matrices.size() / 16, bones.size());
            for (std::size_t bone = 0; bone < bones.size(); ++bone) {
                for (int cell = 0; cell < 16; ++cell)
                    bindposes[bone].columns[cell / 4][cell % 4] = matrices[16 * bone + cell];
                bindposes[bone] = Mirrored(bindposes[bone]);
            }
        }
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
        const int root = skin.skeleton >= 0 ? skin.skeleton : skin.joints.empty() ? -1 : skin.joints.front();
        if (root >= 0 && root < std::ssize(m_objects) && m_objects[root])
            renderer->rootBone = m_objects[root]->GetTransform();
        renderer->SetSharedMaterial(built.material);
    }

    std::string PathOf(int node) const {
        std::string path;
        for (const SceneObject* object = m_objects[node].Get(); object && object->Parent();
             object = object->Parent().Get()) {
            path = path.empty() ? object->Name() : object->Name() + "/" + path;
        }
        return path;
    }

    void BuildClip(int index) {
        const tinygltf::Animation& animation = m_model.animations[index];
        const std::string name = animation.name.empty() ? fmt::format("animation{}", index) : animation.name;
        Naming(fmt::format("the animation \"{}\"", name), [&] {
            std::vector<ClipCurve> curves;
            for (const tinygltf::AnimationChannel& channel : animation.channels) {
                const int node = channel.target_node;
                if (node < 0 || node >= std::ssize(m_objects))
                    throw Error("a channel names no node {}", node);
                if (!m_objects[node]) continue;
                Naming(Where(node), [&] { AddCurves(animation, channel, PathOf(node), curves); });
            }
            const Ref<AnimationClip> clip = New<AnimationClip>();
            clip->SetName(name);
            clip->SetCurves(std::move(curves));
            clip->SetLoops(true);
            m_assets.push_back(clip);
        });
    }

    void AddCurves(const tinygltf::Animation& animation, const tinygltf::AnimationChannel& channel,
                   const std::string& path, std::vector<ClipCurve>& curves) const {
        const tinygltf::AnimationSampler& sampler = At(animation.samplers, channel.sampler, "sampler");
        const auto& target = channel.target_path;
        const int width = target == "rotation" ? 4 : 3;
        if (target != "translation" && target != "rotation" && target != "scale") {
            return Log::Warning("{}: {}: morph targets are not imported, so its {} are left out",
                                m_import.Path(), NodeName(m_model, channel.target_node), target);
        }
        const Floats times = ReadFloats(sampler.input, 1);
        const Floats values = ReadFloats(sampler.output, width);
        const bool cubic = sampler.interpolation == "CUBICSPLINE";
        if (values.size() != times.size() * width * (cubic ? 3 : 1)) {
            throw Error("its sampler has {} times for {} values", times.size(), values.size() / width);
        }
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
                if (!std::isfinite(times[key]) || (key > 0 && times[key] < times[key - 1])) {
                    throw Error("its times are not in order");
                }
                if (cubic) {
                    keys.push_back(
                        {times[key], valueAt(3 * key + 1), valueAt(3 * key), valueAt(3 * key + 2)});
                } else {
                    keys.push_back({times[key], valueAt(key)});
                }
            }
            if (!cubic) Slope(keys, sampler.interpolation == "STEP");
            curves.push_back(
                {path, "Transform", fmt::format("{}.{}", property, "xyzw"[part]), std::move(keys)});
        }
    }

    // Straight lines between the keys, or a level held until just before the next.
    static void Slope(std::vector<Keyframe>& keys, bool stepped) {
        if (stepped) {
            std::vector<Keyframe> held;
            for (std::size_t key = 0; key < keys.size(); ++key) {
                held.push_back(keys[key]);
                if (key + 1 < keys.size() && keys[key + 1].time - keys[key].time > 2 * kStepBefore) {
                    held.push_back({keys[key + 1].time - kStepBefore, keys[key].value});
                }
            }
            keys = std::move(held);
        }
        for (std::size_t key = 0; key + 1 < keys.size(); ++key) {
            const float span = keys[key + 1].time - keys[key].time;
            const float slope = span > 0 ? (keys[key + 1].value - keys[key].value) / span : 0;
            keys[key].outTangent = keys[key + 1].inTangent = slope;
        }
    }

    Import& m_import;
    const tinygltf::Model& m_model;
    std::vector<Ref<SceneObject>> m_objects;
    std::vector<Ref<Texture>> m_textures;
    std::vector<Ref<Material>> m_materials;
    Ref<Material> m_default;
    Ref<Shader> m_lit;
    std::vector<Ref<EngineObject>> m_assets;
};

void ImportModel(Import& import) {
    const tinygltf::Model model = Parse(import);
    ModelBuilder(import, model).Run();
}

}  // namespace

const Importer kModels({".gltf", ".glb"}, &ImportModel);

}  // namespace vorn
