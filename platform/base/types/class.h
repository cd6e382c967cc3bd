// Describes a class, once, for scripts, templates, cloning and access by name. The table stands at the foot
// of the class's .cpp, followed by the line that names it:
//
//   void HealthBar::Describe(Class<HealthBar, Behaviour>& type) {
//       type.Method("Flash", &HealthBar::Flash, Names("seconds"), Defaults(0.2f))
//           .Property("value", &HealthBar::Value, &HealthBar::SetValue)
//           .Field("onEmpty", &HealthBar::onEmpty)     // scripts only
//           .Field("fill", &HealthBar::fill, Stored)   // scripts and templates
//           .Stored("m_Speed", &HealthBar::m_Speed);   // templates only
//   }
//
//   const Described<HealthBar> kHealthBar("Game.HealthBar");
//
// value.h lists the types that members may take and give. A parameter `T*` is a further result, `T&` is
// passed in and comes back as one (unless T is an Object), and `Arguments` takes all that remain. Wherever a
// member function goes, so does a function or a lambda that takes the object first. Overloads repeat the
// name.
#pragma once

#include <source_location>

#include "base/types/thunks.h"

namespace vorn {

// Marks a field or a property as one that templates fill and clones copy.
enum class Storing { No, Yes };
inline constexpr Storing Stored = Storing::Yes;

// The values of a function's last parameters, for calls that leave them out.
class Defaults {
public:
    template <class... Values>
    explicit Defaults(const Values&... values) : m_values{Of(values)...} {}

    const std::vector<Variant>& Values() const { return m_values; }

private:
    static Variant Of(std::nullptr_t) { return {}; }
    static Variant Of(const auto& value) { return Box(value); }

    std::vector<Variant> m_values;
};

// The names of a function's parameters, which scripts see in its messages and in the reference beside the
// types: Names("host", "port"). They are literals, one for each parameter of the C++ function after the
// object, out parameters included. A name may go on to say what the values of a code mean, for the
// reference: Names("path", "mode: 0 replaces the file, 1 appends to it").
class Names {
public:
    template <std::convertible_to<const char*>... Texts>
    explicit Names(Texts... names) : m_names{std::string_view(names)...} {}

    std::span<const std::string_view> Values() const { return m_names; }

private:
    std::vector<std::string_view> m_names;
};

// Picks one of several overloads by its parameters: Overload<int>(&Grid::At).
template <class... Ps>
struct OverloadPicker {
    template <class R, class T>
    constexpr auto operator()(R (T::*method)(Ps...)) const {
        return method;
    }
    template <class R, class T>
    constexpr auto operator()(R (T::*method)(Ps...) const) const {
        return method;
    }
    template <class R>
    constexpr auto operator()(R (*function)(Ps...)) const {
        return function;
    }
};

template <class... Ps>
inline constexpr OverloadPicker<Ps...> Overload;

// The part of Class that does not depend on the class.
class ClassBuilder {
protected:
    enum Flags : unsigned { kNone = 0, kStatic = 1, kHidden = 2, kStored = 4, kEvent = 8 };

    explicit ClassBuilder(const Type& type) : m_builder(type) {}

    static unsigned FlagsOf(Storing storing) { return storing == Storing::Yes ? kStored : kNone; }

    void AddFunction(const char* name, unsigned flags, const detail::Bound& function,
                     const Names* names = nullptr, const Defaults* defaults = nullptr);
    void AddVariable(const char* name, unsigned flags, const detail::Bound& getter,
                     const detail::Bound& setter = {});
    void AddConstant(const char* name, Variant value);

    TypeBuilder m_builder;

private:
    Member& AddMember(const char* name, Member::Sort sort, unsigned flags);
    Invokable Resolve(const detail::Bound& bound, unsigned flags) const;
    // The object, if there is one, keeps no name: it is `self` to scripts.
    void AddNames(const char* name, const Names& names, std::span<Parameter> parameters) const;
    void AddDefaults(const char* name, Invokable& overload, const Defaults& defaults) const;
};

// T is an Object, with its nearest described base; a record; or a class of static members.
template <class T, class Base>
class Class : ClassBuilder {
    static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>);

public:
    explicit Class(const Type& type) : ClassBuilder(type) {}

    // "New", from the constructor that takes these parameters.
    template <class... Ps>
    Class& Constructor(const Defaults& defaults = Defaults()) {
        return Function("New", &Construct<Ps...>, defaults);
    }
    template <class... Ps>
    Class& Constructor(const Names& names, const Defaults& defaults = Defaults()) {
        return Function("New", &Construct<Ps...>, names, defaults);
    }

    Class& Method(const char* name, auto method) {
        AddFunction(name, kNone, detail::BindMethod<T>(method));
        return *this;
    }
    Class& Method(const char* name, auto method, const Defaults& defaults) {
        AddFunction(name, kNone, detail::BindMethod<T>(method), nullptr, &defaults);
        return *this;
    }
    Class& Method(const char* name, auto method, const Names& names, const Defaults& defaults = Defaults()) {
        AddFunction(name, kNone, detail::BindMethod<T>(method), &names, &defaults);
        return *this;
    }

    // A method that messages and template listeners can call by name, but scripts do not see.
    Class& Message(const char* name, auto method) {
        AddFunction(name, kHidden, detail::BindMethod<T>(method));
        return *this;
    }

    Class& Property(const char* name, auto getter) {
        AddVariable(name, kNone, detail::BindMethod<T>(getter));
        return *this;
    }
    Class& Property(const char* name, auto getter, auto setter, Storing storing = Storing::No) {
        AddVariable(name, FlagsOf(storing), detail::BindMethod<T>(getter), detail::BindMethod<T>(setter));
        return *this;
    }

    Class& Field(const char* name, auto field, Storing storing = Storing::No) {
        return AddField(name, field, FlagsOf(storing));
    }
    Class& ReadOnly(const char* name, auto field) {
        AddVariable(name, kNone, detail::BindGetter<T>(field));
        return *this;
    }
    // A callback field that scripts add to and take from: `x.done = x.done + fn`.
    Class& Event(const char* name, auto field) { return AddField(name, field, kEvent); }

    Class& Stored(const char* name, auto field) { return AddField(name, field, kStored | kHidden); }
    Class& Stored(const char* name, auto getter, auto setter) {
        AddVariable(name, kStored | kHidden, detail::BindMethod<T>(getter), detail::BindMethod<T>(setter));
        return *this;
    }

    // `key` names what the indexer takes: Indexer(&Grid::At, &Grid::Set, "index").
    Class& Indexer(auto getter, const char* key) {
        return Method(".geti", getter, Names(key)).Method("get_Item", getter, Names(key));
    }
    Class& Indexer(auto getter, auto setter, const char* key) {
        return Indexer(getter, key)
            .Method(".seti", setter, Names(key, "value"))
            .Method("set_Item", setter, Names(key, "value"));
    }

    // The static members. Operators are functions under the name of their Lua metamethod: "__add".
    Class& Function(const char* name, auto function) {
        AddFunction(name, kStatic, detail::BindFunction(function));
        return *this;
    }
    Class& Function(const char* name, auto function, const Defaults& defaults) {
        AddFunction(name, kStatic, detail::BindFunction(function), nullptr, &defaults);
        return *this;
    }
    Class& Function(const char* name, auto function, const Names& names,
                    const Defaults& defaults = Defaults()) {
        AddFunction(name, kStatic, detail::BindFunction(function), &names, &defaults);
        return *this;
    }

    template <class F>
    requires std::is_object_v<F> Class& Variable(const char* name, F* variable) {
        return AddStatic(name, variable, kStatic);
    }
    Class& Variable(const char* name, std::invocable<> auto getter) {
        AddVariable(name, kStatic, detail::BindFunction(getter));
        return *this;
    }
    Class& Variable(const char* name, auto getter, auto setter) {
        AddVariable(name, kStatic, detail::BindFunction(getter), detail::BindFunction(setter));
        return *this;
    }
    template <class F>
    Class& StaticEvent(const char* name, F* variable) {
        return AddStatic(name, variable, kStatic | kEvent);
    }

    Class& Constant(const char* name, const auto& value) {
        AddConstant(name, Box(value));
        return *this;
    }

    // A component that is added first wherever this one is, unless it is there already.
    template <class Required>
    Class& Requires() {
        m_builder.AddRequirement(TypeOf<Required>());
        return *this;
    }

private:
    template <class... Ps>
    static auto Construct(Ps... arguments) {
        if constexpr (AnObject<T>) {
            return New<T>(std::forward<Ps>(arguments)...);
        } else {
            return T{std::forward<Ps>(arguments)...};
        }
    }

    Class& AddField(const char* name, auto field, unsigned flags) {
        AddVariable(name, flags, detail::BindGetter<T>(field), detail::BindSetter<T>(field));
        return *this;
    }

    template <class F>
    Class& AddStatic(const char* name, F* variable, unsigned flags) {
        using Access = detail::Access<F*, void, F>;
        AddVariable(name, flags, {&Access::kGetter, detail::Pack(variable)},
                    {&Access::kSetter, detail::Pack(variable)});
        return *this;
    }
};

// Gives a class its full name and makes it known to look-ups by name. A class that adds nothing to its base
// needs no Describe of its own. An instance of a template lists its arguments, which are appended to the
// name.
template <class T, class... TemplateArguments>
class Described {
public:
    explicit Described(std::string_view name, std::source_location where = std::source_location::current()) {
        TypeBuilder builder(TypeOf<T>());
        builder.SetName(name, {&TypeOf<TemplateArguments>()...});
        builder.SetSourceFile(where.file_name());
        builder.SetDescription([](Type& type) { Run(&T::Describe, type); }, Factory());
    }

private:
    template <class Owner, class Base>
    static void Run(void (*describe)(Class<Owner, Base>&), Type& type) {
        if constexpr (std::same_as<Owner, T>) {
            Class<T, Base> table(type);
            describe(table);
        } else if constexpr (AnObject<T> && std::is_default_constructible_v<T>) {
            // "New" is not inherited, but a class that adds nothing is made as its base is without arguments.
            const Member* made = TypeOf<Owner>().FindMember("New");
            const auto bare = [](const Invokable& overload) { return overload.parameters.empty(); };
            if (made && std::ranges::any_of(made->overloads, bare))
                Class<T, Owner>(type).template Constructor<>();
        }
    }

    static auto Factory() -> Variant (*)() {
        if constexpr (AnObject<T> && std::is_default_constructible_v<T>) {
            return []() -> Variant { return New<T>(); };
        } else {
            return nullptr;
        }
    }
};

//   const DescribedEnum<Side> kSide("Game.Side", {{"Left", Side::Left}, {"Right", Side::Right}});
template <class T>
class DescribedEnum {
public:
    DescribedEnum(std::string_view name, std::initializer_list<std::pair<const char*, T>> values,
                  std::source_location where = std::source_location::current()) {
        std::vector<Type::EnumValue> named;
        for (const auto& [valueName, value] : values) {
            named.push_back({valueName, static_cast<std::int64_t>(value)});
        }
        TypeBuilder builder(TypeOf<T>());
        builder.SetName(name);
        builder.SetSourceFile(where.file_name());
        builder.SetEnumValues(std::move(named));
    }
};

}  // namespace vorn
