/*
 * Carries calls, reads and writes made by name through to the bound functions. Call and Accepts
 * put the object in front of the arguments and try the overloads in their order: Fit turns the
 * arguments into a list that suits the parameters, or gives nothing, and only a fitted list is
 * invoked. Get and Set skip Fit, so they check the object themselves, and Set converts its one
 * value.
 */
#include "base/types/member.h"

#include "base/error.h"
#include "base/types/type.h"

namespace vorn {
namespace {

// A call on a record works on the caller's own, not on the copy that Fit made.
Variant InvokeOn(const Invokable& invokable, const Member& member, const Variant& self,
                 std::span<Variant> arguments) {
    if (!member.isStatic && self.GetKind() == Kind::Record) {
        arguments[0] = nullptr;
        arguments[0].Borrow(self.GetType(), self.Record());
    }
    return invokable.Invoke(arguments);
}

std::vector<Variant> WithSelf(const Member& member, const Variant& self, Arguments arguments) {
    std::vector<Variant> all;
    all.reserve(arguments.size() + 1);
    if (!member.isStatic) all.push_back(self);
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
}

void CheckSelf(const Member& member, const Variant& self) {
    if (member.isStatic || self.GetType().IsA(*member.owner)) return;
    throw Error("{} is a member of {}, not of {}", member.name, member.owner->Name(), self.GetType().Name());
}

// The arguments of a getter or a setter, without a trip to the heap.
struct AccessorArguments {
    AccessorArguments(const Member& member, const Variant& self) {
        CheckSelf(member, self);
        if (member.isStatic) return;
        if (self.GetKind() == Kind::Record) {
            values[count++].Borrow(self.GetType(), self.Record());
        } else {
            values[count++] = self;
        }
    }

    std::span<Variant> Span() { return {values, count}; }

    // Room for the object and one value. Set appends its value at count, so an instance member
    // gets {self, value} and a static one {value}.
    Variant values[2];
    std::size_t count = 0;
};

}  // namespace

// The defaults line up with the end of the parameter list: with 4 parameters and 2 defaults
// firstDefault is 2, so parameter 3 gets defaults[1] and parameter 1 gets null.
const Variant* Invokable::DefaultOf(std::size_t parameter) const {
    const std::size_t firstDefault = parameters.size() - defaults.size();
    return parameter >= firstDefault ? &defaults[parameter - firstDefault] : nullptr;
}

std::optional<std::vector<Variant>> Invokable::Fit(Arguments arguments) const {
    const std::size_t named = parameters.size() - TakesRest();
    if (arguments.size() > named && !TakesRest()) return std::nullopt;

    std::vector<Variant> fitted;
    for (std::size_t index = 0; index < named; ++index) {
        const Parameter& parameter = parameters[index];
        const Variant* given = index < arguments.size() ? &arguments[index] : DefaultOf(index);
        // An Out parameter still takes up a position: whatever was passed there is ignored, and an
        // empty slot is left for the thunk to fill. Nil passes only where the parameter is
        // nullable, even if TryConvert of its type would accept nil.
        if (parameter.passing == Parameter::Passing::Out || (given && given->IsNil() && parameter.nullable)) {
            fitted.emplace_back();
            continue;
        }
        std::optional<Variant> value =
            given && !given->IsNil() ? parameter.type->TryConvert(*given) : std::nullopt;
        if (!value) return std::nullopt;
        fitted.push_back(std::move(*value));
    }
    // The remaining arguments go in unconverted, whatever their types.
    if (arguments.size() > named) fitted.insert(fitted.end(), arguments.begin() + named, arguments.end());
    return fitted;
}

Variant Member::Get(const Variant& self) const {
    // A constant is answered before the object is looked at, so any self will do.
    if (sort == Sort::Constant) return constant;
    if (!getter) throw Error("{}.{} is not a variable", owner->Name(), name);
    return getter->Invoke(AccessorArguments(*this, self).Span());
}

void Member::Set(const Variant& self, const Variant& value) const {
    if (!setter) throw Error("{}.{} cannot be written", owner->Name(), name);
    const Parameter& parameter = setter->parameters.back();
    if (value.IsNil() && !parameter.nullable) throw Error("{}.{} cannot be null", owner->Name(), name);

    AccessorArguments arguments(*this, self);
    arguments.values[arguments.count++] = value.IsNil() ? Variant() : parameter.type->Convert(value);
    setter->Invoke(arguments.Span());
}

Variant Member::Call(const Variant& self, Arguments arguments) const {
    const std::vector<Variant> all = WithSelf(*this, self, arguments);
    for (const Invokable& overload : overloads) {
        if (auto fitted = overload.Fit(all)) return InvokeOn(overload, *this, self, *fitted);
    }
    throw Error("invalid arguments to method: {}.{}", owner->Name(), name);
}

bool Member::Accepts(const Variant& self, Arguments arguments) const {
    const std::vector<Variant> all = WithSelf(*this, self, arguments);
    return std::ranges::any_of(overloads,
                               [&](const Invokable& overload) { return overload.Fit(all).has_value(); });
}

}  // namespace vorn
