#include "base/types/class.h"

#include "base/error.h"

namespace vorn {

void ClassBuilder::AddFunction(const char* name, unsigned flags, const detail::Bound& function,
                               const Defaults* defaults) {
    Invokable overload = Resolve(function, flags);
    if (defaults) {
        const std::vector<Variant>& values = defaults->Values();
        if (values.size() > overload.parameters.size()) {
            throw Error("{} has more defaults than parameters", name);
        }
        auto parameter = overload.parameters.end() - std::ssize(values);
        for (const Variant& value : values) {
            overload.defaults.push_back(
                value.IsNil() && parameter->nullable ? value : parameter->type->Convert(value));
            ++parameter;
        }
    }
    AddMember(name, Member::Sort::Function, flags).overloads.push_back(std::move(overload));
}

void ClassBuilder::AddVariable(const char* name, unsigned flags, const detail::Bound& getter,
                               const detail::Bound& setter) {
    Member& member = AddMember(name, Member::Sort::Variable, flags);
    member.getter = Resolve(getter, flags);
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
    Invokable invokable{
        .thunk = bound.shape->thunk, .target = bound.target, .result = &bound.shape->result()};
    if (!(flags & kStatic)) invokable.parameters.push_back({&m_builder.GetType()});
    for (const auto describe : bound.shape->parameters) {
        const Parameter& parameter = invokable.parameters.emplace_back(describe());
        invokable.givesBack |=
            parameter.passing == Parameter::Passing::Out || parameter.passing == Parameter::Passing::InOut;
    }
    return invokable;
}

}  // namespace vorn
