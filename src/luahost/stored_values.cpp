/*
 * Flattens a map of named values into the four arrays of StoredValues and builds the map again
 * from them. Writer appends the entries, and Reader takes them back in the same order with one
 * Cursor per array. Nothing in the arrays marks where an entry begins, so Writer and Reader must
 * change together. The type code chosen by CodeOf decides which array a value goes to and how many
 * elements it takes there.
 */
#include "luahost/stored_values.h"

#include "base/log.h"
#include "base/maths/color.h"
#include "base/maths/shapes.h"
#include "luahost/value_declarations.h"

namespace vorn {
namespace {

// kFloat to kBounds run from 0 to 8 and are indexes into SupportTypes, so both lists must keep the
// same order. The codes are part of the stored data: moving one would change the meaning of arrays
// already written.
enum Code {
    kUnsupported = -1,
    kFloat,
    kBool,
    kText,
    kVector2,
    kVector3,
    kVector4,
    kColor,
    kRect,
    kBounds,
    kEngineObject = StoredValues::SupportEngineObjectIndex,
    kEnum = StoredValues::SupportEnumIndex,
    kArray = StoredValues::SupportArrayIndex,
};

int CodeOf(const Type& type) {
    // Integers share the code of floats, so they come back as floats, and above 16777216 they may
    // lose their last digits.
    if (type.GetKind() == Kind::Number || type.GetKind() == Kind::Integer) return kFloat;
    if (type.GetKind() == Kind::Enum) return kEnum;
    // A class derived from EngineObject gets this one code. The search below compares addresses
    // and finds exact types only.
    if (type.IsA(TypeOf<EngineObject>())) return kEngineObject;
    const std::vector<const Type*> supported = StoredValues::SupportTypes();
    const auto found = std::ranges::find(supported, &type);
    return found == supported.end() ? kUnsupported : static_cast<int>(found - supported.begin());
}

// A list written in a template does not say what it holds, so its first element does.
const Type& ElementTypeOf(const Sequence& sequence) {
    const Type& declared = sequence.GetType().Element();
    if (declared.GetKind() != Kind::Any) return declared;
    // An empty list gives no hint, so it is stored as floats with length 0.
    if (sequence.Count() == 0) return TypeOf<float>();
    const Type& first = sequence.At(0).GetType();
    // Widened to the common base, because later elements may be of other engine classes than the
    // first.
    return first.IsA(TypeOf<EngineObject>()) ? TypeOf<EngineObject>() : first;
}

class Writer {
public:
    void WriteEntry(const std::string& name, const Variant& value) {
        // The name comes first because Reader begins each entry with it. A "speed" of 2.5 adds
        // "speed" to storedStrings, 0 to storedIndex and 2.5 to storedSingle.
        arrays.storedStrings.emplace_back(name);
        if (value.Is<Sequence>()) return WriteArray(value.As<Sequence>());
        const int code = CodeOf(value.GetType());
        arrays.storedIndex.push_back(code);
        if (code == kEnum) arrays.storedStrings.emplace_back(value.GetType().Name());
        // For an unsupported type no case matches, so the entry consists of its name and the code
        // -1.
        Write(code, value);
    }

    StoredValues arrays;

private:
    void WriteArray(const Sequence& sequence) {
        const Type& element = ElementTypeOf(sequence);
        const int code = CodeOf(element);
        // Two Vector3 values add 1111, 4 and 2 to storedIndex, and then six floats to
        // storedSingle.
        arrays.storedIndex.insert(arrays.storedIndex.end(), {kArray, code, sequence.Count()});
        if (code == kEnum || code == kEngineObject) arrays.storedStrings.emplace_back(element.Name());
        for (const Variant& value : sequence.Elements()) Write(code, value);
    }

    void Write(int code, const Variant& value) {
        switch (code) {
            case kFloat: return WriteFloats({value.As<float>()});
            // Flags share storedIndex with the codes, lengths and enumeration values, as 0 or 1.
            case kBool: return arrays.storedIndex.push_back(value.As<bool>());
            case kText: return arrays.storedStrings.push_back(value.As<std::optional<std::string>>());
            case kVector2: return WriteComponents(value.As<Vector2>());
            case kVector3: return WriteComponents(value.As<Vector3>());
            case kVector4: return WriteComponents(value.As<Vector4>());
            case kColor: return WriteComponents(value.As<Color>());
            case kRect: {
                const auto [x, y, width, height] = value.As<Rect>();
                return WriteFloats({x, y, width, height});
            }
            case kBounds: {
                const auto [center, size] = value.As<Bounds>();
                // Centre and size alternate axis by axis. Reader relies on this order.
                return WriteFloats({center.x, size.x, center.y, size.y, center.z, size.z});
            }
            case kEngineObject: return arrays.storedObjects.push_back(value.As<Ref<EngineObject>>());
            case kEnum: return arrays.storedIndex.push_back(static_cast<int>(value.Integer()));
        }
    }

    template <Components T>
    void WriteComponents(T value) {
        for (int axis = 0; axis < T::kSize; ++axis) arrays.storedSingle.push_back(value[axis]);
    }

    void WriteFloats(std::initializer_list<float> floats) {
        arrays.storedSingle.insert(arrays.storedSingle.end(), floats);
    }
};

// Views the vector without copying it, so the vector must outlive the cursor and stay unchanged
// meanwhile.
template <class T>
class Cursor {
public:
    explicit Cursor(const std::vector<T>& values) : m_rest(values) {}

    bool AtEnd() const { return m_rest.empty(); }
    const T& Next() {
        if (AtEnd()) throw Error("a stored array ends early");
        // Steps past the first element and returns it. The reference points into the vector, so it
        // stays good after the old span is gone.
        return std::exchange(m_rest, m_rest.subspan(1)).front();
    }

private:
    std::span<const T> m_rest;
};

class Reader {
public:
    explicit Reader(const StoredValues& arrays)
        : m_objects(arrays.storedObjects),
          m_floats(arrays.storedSingle),
          m_texts(arrays.storedStrings),
          m_integers(arrays.storedIndex) {}

    Map<std::string, Variant> ReadAll() {
        Map<std::string, Variant> values;
        // Every entry has its name in storedStrings, so the end of that array ends the reading.
        while (!m_texts.AtEnd()) {
            const std::string name = NextText();
            values.Set(name, ReadEntry(name));
        }
        return values;
    }

private:
    Variant ReadEntry(std::string_view name) {
        int code = m_integers.Next();
        const bool isArray = code == kArray;
        if (isArray) code = m_integers.Next();
        // A lone engine object was written without a type name. Reading one here would swallow the
        // next entry's name.
        const Type* type = code == kEngineObject && !isArray ? &TypeOf<EngineObject>() : ReadType(code);
        // Taken before the test for unsupported types, so that 1111, -1, 3 is consumed whole and
        // the next entry starts at its own code.
        const int length = isArray ? m_integers.Next() : 1;

        if (code == kUnsupported) {
            Log::Error("the stored value \"{}\" is of an unsupported type", name);
            return {};
        }
        // What was written is consumed even when its type is gone, so the later entries stay in step.
        std::vector<Variant> values;
        for (int index = 0; index < length; ++index) values.push_back(Read(code, type));
        if (!type) return {};
        return isArray ? Type::ArrayOf(*type).Convert(Box(values)) : values.front();
    }

    const Type* ReadType(int code) {
        if (code == kUnsupported) return nullptr;
        if (code >= kFloat && code <= kBounds) return StoredValues::SupportTypes()[code];
        // kArray is refused here as an element code, so arrays do not nest.
        if (code != kEnum && code != kEngineObject) throw Error("{} is no type code", code);
        const Type* type = ValueDeclarations::GetTypeInternal(NextText());
        // A name that now belongs to another kind of type counts as unknown, since its values were
        // written under the old code.
        return type && CodeOf(*type) == code ? type : nullptr;
    }

    Variant Read(int code, const Type* type) {
        switch (code) {
            case kFloat: return Box(m_floats.Next());
            case kBool: return m_integers.Next() != 0;
            case kText: return Box(m_texts.Next());
            case kVector2: return Box(ReadComponents<Vector2>());
            case kVector3: return Box(ReadComponents<Vector3>());
            case kVector4: return Box(ReadComponents<Vector4>());
            case kColor: return Box(ReadComponents<Color>());
            // Braces evaluate from left to right, which keeps the floats in order. The arguments
            // of a call in parentheses would have no such guarantee.
            case kRect: return Box(Rect{m_floats.Next(), m_floats.Next(), m_floats.Next(), m_floats.Next()});
            case kBounds: {
                const auto x = ReadComponents<Vector2>(), y = ReadComponents<Vector2>(),
                           z = ReadComponents<Vector2>();
                // In each pair, 0 is the centre and 1 the size on that axis.
                return Box(Bounds{{x[0], y[0], z[0]}, {x[1], y[1], z[1]}});
            }
            case kEngineObject: return m_objects.Next();
            // Only kEnum gets here, as ReadType has thrown for other codes. The integer is taken
            // even when the type is null.
            default: {
                const int value = m_integers.Next();
                return type ? Variant::OfEnum(*type, value) : Variant();
            }
        }
    }

    template <Components T>
    T ReadComponents() {
        T value;
        for (int axis = 0; axis < T::kSize; ++axis) value[axis] = m_floats.Next();
        return value;
    }

    std::string NextText() { return m_texts.Next().value_or(""); }

    Cursor<Ref<EngineObject>> m_objects;
    Cursor<float> m_floats;
    Cursor<std::optional<std::string>> m_texts;
    Cursor<int> m_integers;
};

}  // namespace

std::vector<const Type*> StoredValues::SupportTypes() {
    return {&TypeOf<float>(),   &TypeOf<bool>(),    &TypeOf<std::string>(),
            &TypeOf<Vector2>(), &TypeOf<Vector3>(), &TypeOf<Vector4>(),
            &TypeOf<Color>(),   &TypeOf<Rect>(),    &TypeOf<Bounds>()};
}

void StoredValues::StoreValues(const Map<std::string, Variant>& values) {
    // The arrays are built aside and moved in last, so a value that throws leaves the old ones as
    // they were.
    Writer writer;
    for (const auto& [name, value] : values.Entries()) {
        if (!value.IsNil()) writer.WriteEntry(name, value);
    }
    *this = std::move(writer.arrays);
}

Map<std::string, Variant> StoredValues::LoadValues() const {
    return Reader(*this).ReadAll();
}

}  // namespace vorn
