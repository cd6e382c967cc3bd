// How a script declares, in its "args" table, the values that it takes: each is a default value, or a table
// that names a type and may carry hints for whoever edits the template.
#pragma once

#include <optional>
#include <vector>

#include "base/types/variant.h"

struct lua_State;

namespace vorn {

struct Descriptor : Object {};

struct MinMaxDescriptor final : Descriptor {
    static void Describe(Class<MinMaxDescriptor, Descriptor>& type);

    float min = 0, max = 0;
};

struct StyleDescriptor final : Descriptor {
    static void Describe(Class<StyleDescriptor, Descriptor>& type);

    std::string style;
};

struct TooltipsDescriptor final : Descriptor {
    std::string tooltips;
};

struct OrderDescriptor final : Descriptor {
    int order = 0;
};

struct ValueDeclarations {
    using Descriptors = std::optional<std::vector<Ref<Descriptor>>>;

    static constexpr const char* ArgsName = "args";
    static constexpr const char* EventsName = "events";
    static constexpr const char* ArrayName = "Array";
    static constexpr const char* NumberName = "Number";
    static constexpr const char* StringName = "String";
    static constexpr const char* BooleanName = "Boolean";
    static constexpr const char* ArrayMark = "[]";
    static constexpr const char* Args_SceneObject = "gameObject";
    static constexpr const char* Args_Behaviour = "behaviour";
    static constexpr const char* Args_PID = "pid";
    static constexpr const char* StyleName = "style";
    static constexpr const char* MinName = "min";
    static constexpr const char* MaxName = "max";

    // The modules in which a short type name is looked for, in order. A module is known by its name.
    static constexpr const char* engineAssembly = "Engine";
    static constexpr const char* engineNameSpaceName = "Engine";
    static constexpr const char* engineNameSpaceDotName = "Engine.";
    static constexpr const char* engineUIAssembly = "Engine.UI";
    static constexpr const char* engineUINameSpaceName = "Engine.UI";
    static constexpr const char* engineUINameSpaceDotName = "Engine.UI.";
    // The distance-field text package, known by its UI text.
    static constexpr const char* engineTextAssembly = "DistanceText";
    static constexpr const char* engineTextName = "UIText";
    static constexpr const char* engineTextNameSpaceName = "DistanceText";
    static constexpr const char* engineTextNameSpaceDotName = "DistanceText.";
    // The skeleton package, known by its UI graphic.
    static constexpr const char* engineSkeletonAssembly = "Engine.Skeleton";
    static constexpr const char* engineSkeletonName = "UISkeleton";
    static constexpr const char* engineSkeletonNameSpaceName = "Engine.Skeleton";
    static constexpr const char* engineSkeletonNameSpaceDotName = "Engine.Skeleton.";
    // The table view's module, known by the table view.
    static constexpr const char* engineDruxAssembly = "Drux";
    static constexpr const char* engineDruxName = "DruxTableView";
    static constexpr const char* engineDruxNameSpaceName = "Drux";
    static constexpr const char* engineDruxNameSpaceDotName = "Drux.";

    // Null for a name that is no type's.
    static const Type* GetTypeInternal(const std::optional<std::string>& typeString);

    // The default value or the type that the declaration on top of the stack gives.
    static Variant GetLuaValue(lua_State* L, Descriptors* descriptors);
    static Variant ReadDeclaration(const Variant& declaration, Descriptors* descriptors);
};

}  // namespace vorn
