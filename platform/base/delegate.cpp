#include "base/delegate.h"

namespace vorn {

Callback::Callback(std::shared_ptr<const Callee> callee) : Callback(Callees{std::move(callee)}) {}

Callback::Callback(Callees callees) {
    if (!callees.empty()) m_callees = std::make_shared<const Callees>(std::move(callees));
}

std::span<const std::shared_ptr<const Callee>> Callback::Entries() const {
    if (!m_callees) return {};
    return *m_callees;
}

bool Callback::operator==(const Callback& other) const {
    return std::ranges::equal(Entries(), other.Entries(),
                              [](const auto& left, const auto& right) { return left->Equals(*right); });
}

Variant Callback::Call(Arguments arguments) const {
    const Callback snapshot = *this;
    Variant result;
    for (const auto& callee : snapshot.Entries()) {
        if (!callee->IsDead()) result = callee->Call(arguments);
    }
    return result;
}

Callback Callback::Plus(const Callback& other) const {
    Callees callees;
    // Entries of destroyed targets go here, so a long-lived event does not collect them.
    std::ranges::copy_if(Entries(), std::back_inserter(callees),
                         [](const auto& callee) { return !callee->IsDead(); });
    std::ranges::copy(other.Entries(), std::back_inserter(callees));
    return Callback(std::move(callees));
}

Callback Callback::Minus(const Callback& other) const {
    Callback rest = *this;
    for (const auto& unwanted : other.Entries()) {
        for (std::size_t index = rest.Entries().size(); index-- > 0;) {
            if (!rest.Entries()[index]->Equals(*unwanted)) continue;
            rest = rest.WithoutEntry(index);
            break;
        }
    }
    return rest;
}

Callback Callback::WithoutEntry(std::size_t index) const {
    Callees callees = *m_callees;
    callees.erase(callees.begin() + static_cast<std::ptrdiff_t>(index));
    return Callback(std::move(callees));
}

const Type& Value<Callback>::Of() {
    TypeBuilder builder(
        detail::InternType(typeid(Callback), Kind::Callback, nullptr, &detail::kTraits<Callback>));
    builder.SetName("Base.Callback");
    builder.SetSignature(nullptr, {}, TypeOf<Variant>());
    return builder.GetType();
}

void detail::DescribeCallback(const Type& type, std::string_view name, const std::type_info& signature,
                              std::vector<Parameter> parameters, const Type& result) {
    std::vector<const Type*> arguments;
    if (name.ends_with('_')) {
        name.remove_suffix(1);
        for (const Parameter& parameter : parameters) arguments.push_back(parameter.type);
        // A predicate's result, and a comparison's with its second parameter, go without saying.
        if (name == "Base.Func") arguments.push_back(&result);
        if (name == "Base.Comparison") arguments.pop_back();
    }
    TypeBuilder builder(type);
    builder.SetName(name, std::move(arguments));
    builder.SetSignature(&signature, std::move(parameters), result);
}

}  // namespace vorn
