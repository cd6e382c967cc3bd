// The members of a described class, as scripts, templates and calls by name see them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/types/variant.h"

namespace vorn {

struct Parameter {
    enum class Passing : unsigned char {
        In,
        Out,    // T*: scripts get it as a further result
        InOut,  // T&: likewise, and they pass its first value
        Rest,   // Arguments: all that remain
    };

    const Type* type = nullptr;
    bool nullable = false;
    Passing passing = Passing::In;
    std::string_view name;  // empty where the description gives none
    std::string_view note;  // what its values mean, where the description says
};

// Any number of values of any type; as a last parameter it takes the remaining arguments.
using Arguments = std::span<const Variant>;

// The arguments of a direct call, besides its object, as numbers: a flag is 1 or 0. The caller has read them
// where it holds them, each of the kind of its parameter, so that no variant is made. The result, if any, is
// left in `result` the same way.
struct DirectCall {
    const double* arguments;
    double result = 0;
};

// One overload, getter or setter. The object that it is called on, if any, is its first parameter.
struct Invokable {
    static constexpr std::size_t kMaxParameters = 16;

    // The bytes of a function pointer or a pointer to member, which `thunk` knows how to call.
    using Target = std::array<std::byte, 16>;
    using Thunk = Variant (*)(const Target& target, std::span<Variant> arguments);
    // For a member whose parameters, besides its object, are all floating-point numbers or booleans, and
    // whose result is one of those, an int or none. False when a number does not fit its parameter's range:
    // the caller then goes the general way, which says why.
    using Direct = bool (*)(const Target& target, Object* self, DirectCall& call);

    // The arguments must already be of the parameters' types.
    Variant Invoke(std::span<Variant> arguments) const { return thunk(target, arguments); }
    // Converts the arguments and adds the defaults; nothing when they do not fit.
    std::optional<std::vector<Variant>> Fit(Arguments arguments) const;

    bool TakesRest() const {
        return !parameters.empty() && parameters.back().passing == Parameter::Passing::Rest;
    }
    // Null for a parameter that has none.
    const Variant* DefaultOf(std::size_t parameter) const;

    Thunk thunk = nullptr;
    Direct direct = nullptr;  // a quicker way, for some
    Target target{};
    const Type* result = nullptr;
    bool mayGiveNil = false;  // the result may be nil, whatever its type
    std::vector<Parameter> parameters;
    std::vector<Variant> defaults;  // of the last parameters
    bool givesBack = false;         // a parameter is Out or InOut
};

struct Member {
    enum class Sort : unsigned char { Function, Variable, Constant };

    // For a static member `self` is ignored. A record must be borrowed for a change to reach it.
    Variant Get(const Variant& self) const;
    void Set(const Variant& self, const Variant& value) const;
    // Calls the first overload that the arguments fit, and throws when there is none.
    Variant Call(const Variant& self, Arguments arguments) const;
    bool Accepts(const Variant& self, Arguments arguments) const;

    // Of a variable.
    const Type& ValueType() const { return *getter->result; }

    std::string name;
    const Type* owner = nullptr;
    Sort sort = Sort::Function;
    bool isStatic = false;
    bool scripted = true;  // scripts see it
    bool stored = false;   // templates fill it and clones copy it
    // A callback that scripts read as an empty one, not as nil, so that they can add to it.
    bool isEvent = false;

    std::vector<Invokable> overloads;
    std::optional<Invokable> getter;
    std::optional<Invokable> setter;
    Variant constant;
};

}  // namespace vorn
