/*
 * Turns the functions and accessors bound by a Describe table into members of a type. AddFunction,
 * AddVariable and AddConstant all get their member from AddMember, which spreads the flags over
 * it, while Resolve makes an Invokable out of a bound function and describes its parameters. Names
 * and defaults are matched against those parameters, and a wrong number of names or too many
 * defaults throws.
 */
#include "base/types/class.h"

#include "base/error.h"

namespace vorn {

void ClassBuilder::AddFunction(const char* name, unsigned flags, const detail::Bound& function,
                               const Names* names, const Defaults* defaults) {
    Invokable overload = Resolve(function, flags);
    if (names) {
        // The object comes first among an instance member's parameters and takes no name, so the
        // names go to the last `own` of them. With one C++ parameter the list holds two and the
        // span starts at 1.
        const std::size_t own = function.shape->parameters.size();
        AddNames(name, *names, std::span(overload.parameters).subspan(overload.parameters.size() - own));
    }
    if (defaults) AddDefaults(name, overload, *defaults);
    // Comes last, so names or defaults that do not fit throw before this overload reaches the
    // type.
    AddMember(name, Member::Sort::Function, flags).overloads.push_back(std::move(overload));
}

void ClassBuilder::AddVariable(const char* name, unsigned flags, const detail::Bound& getter,
                               const detail::Bound& setter) {
    Member& member = AddMember(name, Member::Sort::Variable, flags);
    member.getter = Resolve(getter, flags);
    // A getter given alone leaves the setter's shape null, and the member's setter is then not
    // touched.
    if (setter.shape) member.setter = Resolve(setter, flags);
}

void ClassBuilder::AddConstant(const char* name, Variant value) {
    AddMember(name, Member::Sort::Constant, kStatic).constant = std::move(value);
}

Member& ClassBuilder::AddMember(const char* name, Member::Sort sort, unsigned flags) {
    Member& member = m_builder.AddMember(name, sort, flags & kStatic);
    member.scripted = !(flags & kHidden);
    member.stored = flags & kStored;
    member.isEvent = flags & kEvent;
    return member;
}

Invokable ClassBuilder::Resolve(const detail::Bound& bound, unsigned flags) const {
    Invokable invokable{.thunk = bound.shape->thunk,
                        .direct = bound.shape->direct,
                        .target = bound.target,
                        .result = &bound.shape->result(),
                        .mayGiveNil = bound.shape->mayGiveNil};
    if (!(flags & kStatic)) invokable.parameters.push_back({&m_builder.GetType()});
    for (const auto describe : bound.shape->parameters) {
        const Parameter& parameter = invokable.parameters.emplace_back(describe());
        // A single out or in-out parameter is enough to set this for the whole function.
        invokable.givesBack |=
            parameter.passing == Parameter::Passing::Out || parameter.passing == Parameter::Passing::InOut;
    }
    return invokable;
}

void ClassBuilder::AddNames(const char* name, const Names& names, std::span<Parameter> parameters) const {
    if (names.Values().size() != parameters.size()) {
        throw Error("{}.{} is given {} parameter names for {} parameters", m_builder.GetType().Name(), name,
                    names.Values().size(), parameters.size());
    }
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        const std::string_view given = names.Values()[index];
        // The first ": " splits: "mode: 0 replaces" gives the name "mode" and the note "0
        // replaces". Without one, substr takes the whole text as the name.
        const std::size_t colon = given.find(": ");
        parameters[index].name = given.substr(0, colon);
        if (colon != std::string_view::npos) parameters[index].note = given.substr(colon + 2);
    }
}

void ClassBuilder::AddDefaults(const char* name, Invokable& overload, const Defaults& defaults) const {
    const std::vector<Variant>& values = defaults.Values();
    if (values.size() > overload.parameters.size()) throw Error("{} has more defaults than parameters", name);
    // Defaults belong to the last parameters: with three parameters and one value the walk starts
    // at the third. An empty list starts at the end and adds nothing.
    auto parameter = overload.parameters.end() - std::ssize(values);
    for (const Variant& value : values) {
        // Nil stays nil where the parameter allows it; other values are converted here, once, to
        // the parameter's type.
        overload.defaults.push_back(value.IsNil() && parameter->nullable ? value
                                                                         : parameter->type->Convert(value));
        ++parameter;
    }
}

}  // namespace vorn
