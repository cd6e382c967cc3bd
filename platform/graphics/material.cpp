/*
 * Implements materials: a shader reference with property values, a queue and tags of their own.
 * Lookups go from the material to its shader and then to a fixed fallback, and they work without a
 * shader too. Describe exposes this to scripts and to stored files, where the properties are split
 * into one table for each kind of value. Loading goes through the same public setters that code
 * uses.
 */
#include "graphics/material.h"

#include "base/types/collections.h"
#include "content/importer.h"
#include "graphics/describe_properties.h"

namespace vorn {
namespace {

// The properties of one kind, as a map by name.
template <class T>
Map<std::string, T> TableOf(const Material& material) {
    const Map<std::string, T> table;
    for (const auto& [id, setting] : material.Entries()) {
        // std::get_if does not compile for a type that the variant cannot hold, so for such a type
        // the body is dropped and the table stays empty.
        if constexpr (std::is_constructible_v<ShaderProperties::Setting, T>) {
            if (const T* value = std::get_if<T>(&setting)) table.Set(id.Name(), *value);
        }
    }
    return table;
}

// Numbers and colours are kept as vectors, so a copy gets them from that table and finds their own empty.
template <class T, auto Set>
void DescribeTable(Class<Material, Asset>& type, const char* name) {
    // Loading sets the listed properties over those present and removes none. A null table, unlike
    // an empty one, cannot be walked, hence the early return.
    type.Stored(name, &TableOf<T>, [](Material& material, const Map<std::string, T>& table) {
        if (!table) return;
        for (const auto& [property, value] : table.Entries()) (material.*Set)(property, value);
    });
}

std::vector<std::string> KeywordsOf(const Material& material) {
    std::vector<std::string> names;
    for (const PropertyId keyword : material.Keywords()) names.push_back(keyword.Name());
    return names;
}

// Only switches keywords on; those that are already enabled and not in the list stay enabled.
void EnableKeywords(Material& material, const std::vector<std::string>& names) {
    for (const std::string& name : names) material.EnableKeyword(name);
}

}  // namespace

Material::Material(Shader& shader) : Asset(shader.Name()), m_shader(shader) {}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = New<Material>();
    copy->SetName(Name());
    // The cast limits the assignment to the ShaderProperties part, so nothing of the Asset part is
    // copied but the name set above. A new member of Material has to be added to the lines below,
    // or copies will lack it.
    static_cast<ShaderProperties&>(*copy) = *this;
    copy->m_shader = m_shader;
    copy->m_queue = m_queue;
    copy->m_tags = m_tags;
    return copy;
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    // Removing the old entry first keeps one entry to a tag, and makes an empty value a plain
    // removal, after which GetTag finds the shader's value again.
    std::erase_if(m_tags, [&](const auto& entry) { return entry.first == tag; });
    if (!value.empty()) m_tags.emplace_back(tag, value);
}

std::string Material::GetTag(std::string_view tag, std::string_view fallback) const {
    for (const auto& [name, value] : m_tags) {
        if (name == tag) return value;
    }
    if (m_shader) {
        if (const std::optional<std::string> value = m_shader->Source().Tag(tag)) return *value;
    }
    return std::string(fallback);
}

int Material::FindPass(std::string_view name) const {
    // Without a shader PassCount is 0, so the loop never reaches m_shader. With duplicate names
    // the first pass wins.
    for (int pass = 0; pass < PassCount(); ++pass) {
        if (m_shader->Source().passes[pass].name == name) return pass;
    }
    return -1;
}

int Material::RenderQueue() const {
    // Any negative queue counts as unset, while 0 is a real choice. Unset, the queue follows the
    // shader, even after SetShader puts in another.
    if (m_queue >= 0) return m_queue;
    return m_shader ? m_shader->Source().queue : ShaderSource::kOpaqueQueue;
}

// Gives the shader's default for a property. The pointer leads into the shader's source, so it
// must not be kept past a change of shader.
const Material::Setting* Material::FindDefault(PropertyId id) const {
    return m_shader ? m_shader->Source().defaults.Find(id) : nullptr;
}

// "renderQueue" gives the resolved queue and is not stored. "queue" stores the raw member instead,
// so an unset -1 survives saving and the material goes on following its shader.
void Material::Describe(Class<Material, Asset>& type) {
    DescribeProperties(type);
    type.Constructor<Shader&>(Names("shader"))
        .Function(
            "New", [](const Material& original) { return original.Copy(); }, Names("original"))
        .Method("FindPass", &Material::FindPass, Names("name"))
        .Method("SetOverrideTag", &Material::SetOverrideTag,
                Names("tag", "value: empty takes the shader's back"))
        .Method("GetTag", &Material::GetTag, Names("tag", "fallback"), Defaults(std::string_view()))
        .Property("shader", &Material::GetShader, &Material::SetShader, Stored)
        .Property("passCount", &Material::PassCount)
        .Property("renderQueue", &Material::RenderQueue, &Material::SetRenderQueue)
        .Property(
            "color", [](const Material& material) { return material.GetColor(kMainColor); },
            [](Material& material, Color color) { material.SetColor(kMainColor, color); })
        .Property(
            "mainTexture", [](const Material& material) { return material.GetTexture(kMainTexture); },
            [](Material& material, const Ref<Texture>& texture) {
                material.SetTexture(kMainTexture, texture);
            })
        .Stored("queue", &Material::m_queue)
        .Stored(
            "tags",
            [](const Material& material) {
                const Map<std::string, std::string> tags;
                for (const auto& [tag, value] : material.m_tags) tags.Set(tag, value);
                return tags;
            },
            [](Material& material, const Map<std::string, std::string>& tags) {
                // As with the property tables, a null map is skipped. Stored tags replace those of
                // the same name and leave the others.
                if (!tags) return;
                for (const auto& [tag, value] : tags.Entries()) material.SetOverrideTag(tag, value);
            })
        .Stored("keywords", &KeywordsOf, &EnableKeywords);
    // The quoted names are the keys in material files. A property is written to the table of the
    // type it is held as, which need not be the one it was read from.
    DescribeTable<float, &Material::SetFloat>(type, "floats");
    DescribeTable<Color, &Material::SetColor>(type, "colors");
    DescribeTable<Vector4, &Material::SetVector>(type, "vectors");
    DescribeTable<Matrix4x4, &Material::SetMatrix>(type, "matrices");
    DescribeTable<Ref<Texture>, &Material::SetTexture>(type, "textures");
    DescribeTable<std::vector<float>, &Material::SetFloatArray>(type, "floatArrays");
    DescribeTable<std::vector<Vector4>, &Material::SetVectorArray>(type, "vectorArrays");
}

const Described<Material> kMaterial("Engine.Material");
const Importer kMaterials({".mat"}, &ImportStored<Material>);

}  // namespace vorn
