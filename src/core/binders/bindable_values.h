// The named, typed values that a designer gives a data binder. They are stored as one list per type, with a
// list of wraps that names each value and says where in its type's list it lies.
#pragma once

#include "base/maths/animation_curve.h"
#include "base/maths/color.h"
#include "base/maths/shapes.h"
#include "base/maths/vector.h"
#include "base/types/collections.h"
#include "playables/graph.h"
#include "scene/engine_object.h"

namespace vorn {

// The type of a named value, which picks the list that holds it.
enum class ValueType {
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Vector4,
    Rect,
    Bounds,
    Color,
    Curve,
    Bool,
    Object
};

// One named value: its type, and its place in the list of that type. `value` is filled at run time.
class ValueWrap final : public Object {
public:
    static void Describe(Class<ValueWrap>& type);

    ValueType type = ValueType::Int;
    std::string name;
    int index = 0;
    Variant value;
};

class BindableValues final : public Object {
public:
    using Wraps = List<Ref<ValueWrap>>;
    using Dictionary = Map<std::string, Variant>;

    // Maps the names and fills each wrap's value from its list. A later wrap of a name hides an earlier one.
    void Init();
    // Nothing for a name that no wrap has.
    Variant GetData(const std::string& key);
    // Each name once, in the order of the wraps.
    Dictionary GetDataDict();
    Dictionary GetDataEnumerator();
    // What a value of that type is when its list has none: nothing for a text, an object and an unknown code.
    static Variant GetDefault(ValueType type);
    // The typed lists, not the wraps.
    void ClearAll();
    // Writes the wraps' values back into the typed lists, converted to each wrap's type.
    void Regenerate(const Wraps& newWraps);

    static void Describe(Class<BindableValues>& type);

    std::vector<int> m_ints;
    std::vector<float> m_floats;
    std::vector<std::optional<std::string>> m_strings;
    std::vector<Vector2> m_vector2s;
    std::vector<Vector3> m_vector3s;
    std::vector<Vector4> m_vector4s;
    std::vector<Rect> m_rects;
    std::vector<Bounds> m_bounds;
    std::vector<Color> m_colors;
    std::vector<Ref<AnimationCurve>> m_curves;
    std::vector<bool> m_bools;
    std::vector<Ref<EngineObject>> m_objects;
    // Each names a value of `m_*`.
    Wraps wraps;

private:
    Variant ValueAt(ValueType type, int index) const;
    int Append(ValueType type, const Variant& value);

    std::unordered_map<std::string, int> _nameIndexMap;
    bool _initDone = false;
    Dictionary _valDict;
    Dictionary _enumerator = nullptr;
    bool m_unknownLogged = false;
};

struct BindableValuesEx {
    BindableValuesEx() = delete;
    static Ref<ValueWrap> GetWrap(const BindableValues& values, std::string_view key);
    // The typed lists keep the value.
    static void RemoveWrap(const BindableValues& values, std::string_view key);

    static void Describe(Class<BindableValuesEx>& type);
};

// Keyed references to engine objects.
struct BindableObject {
    static void Describe(Class<BindableObject>& type);

    std::string key;
    Ref<EngineObject> value;
};

class BindableObjects final : public Object {
public:
    void Init();
    // Of duplicate keys the last counts.
    Ref<EngineObject> Get(const std::string& key);

    static void Describe(Class<BindableObjects>& type);

    std::vector<BindableObject> _list;

private:
    std::unordered_map<std::string, int> _keyIndexMap;
    bool _initDone = false;
};

// A key and a reference that a timeline resolves through its director's table.
struct BindableExpose {
    static void Describe(Class<BindableExpose>& type);

    std::string key;
    ExposedReference value;
};

class BindableExposes final : public Object {
public:
    const std::vector<BindableExpose>& List() const { return _list; }

    static void Describe(Class<BindableExposes>& type);

    std::vector<BindableExpose> _list;
};

// A Lua module's path, as the editor stores it.
struct LuaPath {
    static void Describe(Class<LuaPath>& type);

    std::string path;
};

}  // namespace vorn
