// The named values and keywords that a shader draws with. A draw takes each value from the first of these
// that has it: what its pass fixes, the draw's overrides, the material, the globals, the shader's defaults. A
// keyword is on when any of them has it on.
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "base/maths/color.h"
#include "base/maths/matrix.h"
#include "graphics/texture.h"

namespace vorn {

// The name of a property or keyword, as a small number. Making one looks the name up, so keep those used
// often.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    // Throws for a number that no name has.
    explicit PropertyId(int number);

    int Number() const { return m_number; }
    const std::string& Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    int m_number;
};

inline const PropertyId kMainTexture("_MainTex");
inline const PropertyId kMainColor("_Color");

class ShaderProperties {
public:
    // A number is a vector's x, and a colour is a vector. An array of numbers or of vectors fills a uniform
    // array from its first element; what it lacks is zero, and what the uniform has no room for is left out.
    using Setting = std::variant<Vector4, Matrix4x4, Ref<Texture>, std::vector<float>, std::vector<Vector4>>;
    using Entry = std::pair<PropertyId, Setting>;

    void SetFloat(PropertyId id, float value) { Set(id, Vector4{value}); }
    // Also for the enumerations of render_state.h.
    void SetInt(PropertyId id, auto value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, Vector4 value) { Set(id, value); }
    void SetColor(PropertyId id, Color value) { Set(id, Vector4{value.r, value.g, value.b, value.a}); }
    void SetMatrix(PropertyId id, const Matrix4x4& value) { Set(id, value); }
    void SetTexture(PropertyId id, const Ref<Texture>& value) { Set(id, value); }
    // An array already set under the name keeps its memory.
    void SetFloatArray(PropertyId id, std::span<const float> values) { SetArray(id, values); }
    void SetVectorArray(PropertyId id, std::span<const Vector4> values) { SetArray(id, values); }
    void Set(PropertyId id, Setting value);

    // Zero, the identity or none, for a property that has no such value.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return ToInt(GetFloat(id)); }
    Vector4 GetVector(PropertyId id) const { return Get<Vector4>(id); }
    Color GetColor(PropertyId id) const;
    Matrix4x4 GetMatrix(PropertyId id) const { return Get<Matrix4x4>(id); }
    Ref<Texture> GetTexture(PropertyId id) const { return Get<Ref<Texture>>(id); }
    bool HasProperty(PropertyId id) const { return Find(id) || FindDefault(id); }
    // Into `values`, keeping its memory; empty for a property that has no such array.
    void GetFloatArray(PropertyId id, std::vector<float>& values) const { GetArray(id, values); }
    void GetVectorArray(PropertyId id, std::vector<Vector4>& values) const { GetArray(id, values); }

    void SetKeyword(PropertyId keyword, bool enabled);
    void EnableKeyword(PropertyId keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(PropertyId keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(PropertyId keyword) const;

    // What has been set here; null when the property has not.
    const Setting* Find(PropertyId id) const;
    const std::vector<Entry>& Entries() const { return m_entries; }
    const std::vector<PropertyId>& Keywords() const { return m_keywords; }
    // Keeps its memory, that of its arrays too.
    void Clear();

    bool operator==(const ShaderProperties&) const = default;

protected:
    virtual const Setting* FindDefault(PropertyId) const { return nullptr; }

private:
    // The memory of the arrays that Clear let go of, for the next ones. It is nobody's value, so it is not
    // copied or compared.
    struct SpareArrays {
        SpareArrays() = default;
        SpareArrays(const SpareArrays&) {}
        SpareArrays& operator=(const SpareArrays&) { return *this; }
        bool operator==(const SpareArrays&) const { return true; }

        template <class T>
        std::vector<std::vector<T>>& Of() {
            if constexpr (std::is_same_v<T, float>) {
                return floats;
            } else {
                return vectors;
            }
        }

        std::vector<std::vector<float>> floats;
        std::vector<std::vector<Vector4>> vectors;
    };

    template <class T>
    std::vector<T> NewArray(std::span<const T> values) {
        std::vector<std::vector<T>>& spare = m_spare.Of<T>();
        if (spare.empty()) return std::vector<T>(values.begin(), values.end());
        std::vector<T> array = std::move(spare.back());
        spare.pop_back();
        array.assign(values.begin(), values.end());
        return array;
    }

    template <class T>
    void SetArray(PropertyId id, std::span<const T> values) {
        const auto entry = std::ranges::find(m_entries, id, &Entry::first);
        if (entry == m_entries.end()) {
            m_entries.emplace_back(id, NewArray(values));
        } else if (auto* held = std::get_if<std::vector<T>>(&entry->second)) {
            held->assign(values.begin(), values.end());
        } else {
            entry->second = NewArray(values);
        }
    }

    template <class T>
    void GetArray(PropertyId id, std::vector<T>& values) const {
        const Setting* setting = Find(id);
        const auto* held = std::get_if<std::vector<T>>(setting ? setting : FindDefault(id));
        if (held) {
            values.assign(held->begin(), held->end());
        } else {
            values.clear();
        }
    }

    template <class T>
    T Get(PropertyId id) const {
        const Setting* setting = Find(id);
        const T* value = std::get_if<T>(setting ? setting : FindDefault(id));
        return value ? *value : T();
    }

    std::vector<Entry> m_entries;
    std::vector<PropertyId> m_keywords;
    SpareArrays m_spare;
};

// Properties that a script can hold: a renderer's overrides, or the globals.
class PropertyBlock final : public Object, public ShaderProperties {
public:
    static void Describe(Class<PropertyBlock, Object>& type);
};

}  // namespace vorn
