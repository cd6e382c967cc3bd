/*
 * Works out what one entry of a script's "args" table declares: a default value or a type.
 * ReadDeclaration decides by the kind of the value, looks type names up through GetTypeInternal,
 * and collects hints with StyleIn and RangeIn. The hints go out through the descriptors pointer,
 * which must not be null.
 */
#include "luahost/value_declarations.h"

#include "base/types/class.h"
#include "script/lua_state.h"

namespace vorn {
namespace {

// Only real text counts: a number 3 under the key gives nothing, not "3".
std::optional<std::string> TextIn(const LuaTable& table, const Variant& key) {
    const Variant value = table.Get(key);
    return value.GetKind() == Kind::Text ? std::optional(value.ToString()) : std::nullopt;
}

Variant ArrayTypeOf(const std::optional<std::string>& elementName) {
    const Type* element = ValueDeclarations::GetTypeInternal(elementName);
    return element ? Box(Type::ArrayOf(*element)) : Variant();
}

ValueDeclarations::Descriptors StyleIn(const LuaTable& table) {
    const std::optional<std::string> style = TextIn(table, ValueDeclarations::StyleName);
    if (!style) return std::nullopt;
    const Ref<StyleDescriptor> descriptor = New<StyleDescriptor>();
    descriptor->style = *style;
    return std::vector<Ref<Descriptor>>{descriptor};
}

ValueDeclarations::Descriptors RangeIn(const LuaTable& table) {
    const Variant min = table.Get(ValueDeclarations::MinName), max = table.Get(ValueDeclarations::MaxName);
    // Both ends are needed, so a min without a max gives no range.
    if (min.GetKind() != Kind::Number || max.GetKind() != Kind::Number) return std::nullopt;
    const Ref<MinMaxDescriptor> descriptor = New<MinMaxDescriptor>();
    descriptor->min = min.As<float>();
    descriptor->max = max.As<float>();
    return std::vector<Ref<Descriptor>>{descriptor};
}

}  // namespace

const Type* ValueDeclarations::GetTypeInternal(const std::optional<std::string>& typeString) {
    const std::string name = typeString.value_or("");
    if (name == NumberName) return &TypeOf<float>();
    if (name == StringName) return &TypeOf<std::string>();
    if (name == BooleanName) return &TypeOf<bool>();
    // The first match wins, and the empty prefix lets a full name stand as it is. "Button" is then
    // tried as "Engine.Button", "Engine.UI.Button" and so on.
    for (const char* module :
         {"", engineNameSpaceDotName, engineUINameSpaceDotName, engineTextNameSpaceDotName,
          engineSkeletonNameSpaceDotName, engineDruxNameSpaceDotName}) {
        if (const Type* type = Type::Find(module + name)) return type;
    }
    return nullptr;
}

Variant ValueDeclarations::GetLuaValue(lua_State* L, Descriptors* descriptors) {
    return ReadDeclaration(LuaState::Of(L).Translator().ToVariant(L, -1), descriptors);
}

Variant ValueDeclarations::ReadDeclaration(const Variant& declaration, Descriptors* descriptors) {
    // Cleared first, so a caller that reuses the variable does not see the hints of an earlier
    // declaration.
    descriptors->reset();
    if (declaration.GetKind() == Kind::Number) return Box(declaration.As<float>());
    if (!declaration.Is<LuaReference>()) return declaration;
    // Other Lua references, such as functions, declare nothing and give nil.
    if (!declaration.Is<LuaTable>()) return {};

    const LuaTable& table = declaration.As<LuaTable>();
    const std::string name = TextIn(table, 1).value_or("");
    if (name == ArrayName) {
        *descriptors = StyleIn(table);
        return ArrayTypeOf(TextIn(table, 2));
    }
    // "Number[]" is cut at its last mark to "Number", and gives the same type as an "Array" table
    // with "Number" second, but no style.
    if (name.ends_with(ArrayMark)) return ArrayTypeOf(name.substr(0, name.rfind(ArrayMark)));
    const Type* type = GetTypeInternal(name);
    // {"Number", min = 0, max = 10} gives the float type and one MinMaxDescriptor. Other types get
    // no range.
    if (type == &TypeOf<float>()) *descriptors = RangeIn(table);
    return Box(type);
}

void MinMaxDescriptor::Describe(Class<MinMaxDescriptor, Descriptor>& type) {
    type.Field("min", &MinMaxDescriptor::min).Field("max", &MinMaxDescriptor::max);
}

void StyleDescriptor::Describe(Class<StyleDescriptor, Descriptor>& type) {
    type.Field("style", &StyleDescriptor::style);
}

const Described<Descriptor> kDescriptor("LuaBehaviour.Descriptor");
const Described<MinMaxDescriptor> kMinMaxDescriptor("LuaBehaviour.MinMaxDescriptor");
const Described<StyleDescriptor> kStyleDescriptor("LuaBehaviour.StyleDescriptor");

}  // namespace vorn
