// Multicast callbacks. A Delegate is a value: an immutable list of callees, so one may be changed, or
// dropped, by the very call that it is making.
//
//   Action<int> changed;
//   changed += {this, &Score::OnChanged};           // -= finds it again, by target and method
//   changed += {this, [this](int value) { ... }};   // skipped once `this` is destroyed
//   changed(3);                                     // an empty delegate does nothing, and gives zero
#pragma once

#include <memory>
#include <vector>

#include "base/error.h"
#include "base/fixed_string.h"
#include "base/log.h"
#include "base/types/thunks.h"

namespace vorn {

// One entry of a callback: a method with its target, a function, a closure or a script's function.
class Callee {
public:
    virtual ~Callee() = default;

    // Converts the arguments, and throws when they do not fit.
    virtual Variant Call(Arguments arguments) const = 0;
    virtual bool Equals(const Callee& other) const { return this == &other; }
    // False for a plain function, which has neither a target nor state.
    virtual bool IsBound() const { return true; }

    // Null when it takes any arguments.
    const std::type_info* Signature() const { return m_signature; }
    bool IsNative() const { return m_native; }
    bool IsDead() const { return m_target.GetLife() && !m_target; }
    const Ref<Object>& Target() const { return m_target; }

protected:
    Callee(const std::type_info* signature, bool native, Ref<Object> target)
        : m_signature(signature), m_native(native), m_target(std::move(target)) {}

private:
    const std::type_info* m_signature;
    bool m_native;
    Ref<Object> m_target;
};

// A callback of any type.
class Callback {
public:
    using Callees = std::vector<std::shared_ptr<const Callee>>;

    Callback() = default;
    explicit Callback(std::shared_ptr<const Callee> callee);

    explicit operator bool() const { return m_callees != nullptr; }
    std::span<const std::shared_ptr<const Callee>> Entries() const;
    bool operator==(const Callback& other) const;

    // Calls every entry in order, and gives the last one's result.
    Variant Call(Arguments arguments) const;

    Callback Plus(const Callback& other) const;
    // Without the last entry equal to each of the other's.
    Callback Minus(const Callback& other) const;
    Callback WithoutEntry(std::size_t index) const;

protected:
    std::shared_ptr<const Callees> m_callees;

private:
    explicit Callback(Callees callees);
};

namespace detail {

void DescribeCallback(const Type& type, std::string_view name, const std::type_info& signature,
                      std::vector<Parameter> parameters, const Type& result);

// Into a nil variant. Texts are lent, not copied: the arguments do not outlive the call.
template <class T>
void Lend(Variant& slot, const T& value) {
    if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
        slot.Borrow(value);
    } else {
        std::construct_at(&slot, Box(value));
    }
}

template <class R, class... Args>
class NativeCallee : public Callee {
public:
    explicit NativeCallee(Ref<Object> target) : Callee(&typeid(R(Args...)), true, std::move(target)) {}

    virtual R Invoke(Args... arguments) const = 0;

    Variant Call(Arguments arguments) const final {
        if (arguments.size() != sizeof...(Args)) {
            throw Error("the callback takes {} arguments, not {}", sizeof...(Args), arguments.size());
        }
        return Unbox(arguments, std::index_sequence_for<Args...>());
    }

private:
    template <class T>
    using Owning = std::conditional_t<std::same_as<T, std::string_view>, std::string, T>;

    template <std::size_t... Index>
    Variant Unbox([[maybe_unused]] Arguments arguments, std::index_sequence<Index...>) const {
        const auto invoke = [&] {
            return Invoke(arguments[Index].template As<Owning<std::remove_cvref_t<Args>>>()...);
        };
        if constexpr (std::is_void_v<R>) {
            invoke();
            return {};
        } else {
            return Box(invoke());
        }
    }
};

template <class Function, class R, class... Args>
class FunctionCallee final : public NativeCallee<R, Args...> {
public:
    FunctionCallee(Ref<Object> target, Function function)
        : NativeCallee<R, Args...>(std::move(target)), m_function(std::move(function)) {}

    R Invoke(Args... arguments) const override {
        return static_cast<R>(m_function(std::forward<Args>(arguments)...));
    }

    bool Equals(const Callee& other) const override {
        if constexpr (std::is_pointer_v<Function> || requires { m_function.method; }) {
            const auto* same = dynamic_cast<const FunctionCallee*>(&other);
            return same && this->Target() == same->Target() && m_function == same->m_function;
        } else {
            return this == &other;
        }
    }

    bool IsBound() const override { return !std::is_pointer_v<Function>; }

private:
    mutable Function m_function;
};

template <class T, class Method>
struct BoundMethod {
    template <class... Args>
    decltype(auto) operator()(Args&&... arguments) const {
        return (target->*method)(std::forward<Args>(arguments)...);
    }
    bool operator==(const BoundMethod&) const = default;

    T* target;
    Method method;
};

}  // namespace detail

// The name tells apart callback types of one signature, and is the type's name to scripts. A name that ends
// in "_" is that of a generic type, and has the parameter and result types appended.
template <class Signature, FixedString Name>
class Delegate;

template <class R, class... Args, FixedString Name>
class Delegate<R(Args...), Name> : public Callback {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A function, or a closure that is equal only to copies of this delegate.
    template <class Function>
    requires(!std::is_base_of_v<Callback, Function> && std::is_invocable_r_v<R, Function&, Args...>)
        Delegate(Function function)
        : Callback(Make(nullptr, std::move(function))) {}

    // A method or a closure that keeps its target, and is skipped once that is destroyed.
    template <class T, class Function>
    Delegate(T* target, Function function) : Callback(Bind(target, std::move(function))) {}

    // For a caller that knows the callback to be of this signature.
    static Delegate Unchecked(const Callback& callback) {
        Delegate delegate;
        static_cast<Callback&>(delegate) = callback;
        return delegate;
    }

    Delegate& operator+=(const Delegate& other) { return *this = Unchecked(Plus(other)); }
    Delegate& operator-=(const Delegate& other) { return *this = Unchecked(Minus(other)); }

    // An entry that throws ends the call.
    R operator()(Args... arguments) const {
        if (!m_callees) return R();
        const std::shared_ptr<const Callees> callees = m_callees;
        for (std::size_t index = 0; index + 1 < callees->size(); ++index) {
            Invoke(*(*callees)[index], arguments...);
        }
        return Invoke(*callees->back(), arguments...);
    }

    // An entry that throws is logged, and the call goes on with the next.
    void InvokeGuarded(Args... arguments) const {
        const Callback snapshot = *this;
        for (const auto& callee : snapshot.Entries()) Guarded([&] { Invoke(*callee, arguments...); });
    }

    static const Type& MakeType() {
        const Type& type = detail::InternType(typeid(Delegate), Kind::Callback, &TypeOf<Callback>(),
                                              &detail::kTraits<Callback>);
        detail::DescribeCallback(type, Name.text, typeid(R(Args...)), {detail::Passed<Args>::Describe()...},
                                 TypeOf<R>());
        return type;
    }

private:
    template <class Function>
    static std::shared_ptr<const Callee> Make(Ref<Object> target, Function function) {
        return std::make_shared<detail::FunctionCallee<Function, R, Args...>>(std::move(target),
                                                                              std::move(function));
    }

    template <class T, class Function>
    static std::shared_ptr<const Callee> Bind(T* target, Function function) {
        if constexpr (std::is_member_pointer_v<Function>) {
            return Make(target, detail::BoundMethod<T, Function>{target, function});
        } else {
            return Make(target, std::move(function));
        }
    }

    static R Invoke(const Callee& callee, Args&... arguments) {
        if (callee.IsDead()) return R();
        if (callee.IsNative()) {
            return static_cast<const detail::NativeCallee<R, Args...>&>(callee).Invoke(arguments...);
        }

        std::array<Variant, sizeof...(Args)> boxed;
        [[maybe_unused]] std::size_t index = 0;
        (detail::Lend<std::remove_cvref_t<Args>>(boxed[index++], arguments), ...);
        if constexpr (std::is_void_v<R>) {
            callee.Call(boxed);
        } else {
            return callee.Call(boxed).template As<R>();
        }
    }
};

template <class... Args>
using Action = Delegate<void(Args...), "Base.Action_">;
template <class Signature>
using Func = Delegate<Signature, "Base.Func_">;
template <class T>
using Predicate = Delegate<bool(T), "Base.Predicate_">;
template <class T>
using Comparison = Delegate<int(T, T), "Base.Comparison_">;

template <>
struct Value<Callback> {
    static constexpr bool kNullable = true;
    static const Type& Of();
    static Variant Box(const Callback& callback) {
        return callback ? Variant::OfRecord(TypeOf<Callback>(), &callback) : Variant();
    }
    static Callback Unbox(const Variant& value) {
        return value.IsNil() ? Callback() : *static_cast<const Callback*>(value.Record());
    }
};

template <class Signature, FixedString Name>
struct Value<Delegate<Signature, Name>> {
    using T = Delegate<Signature, Name>;

    static constexpr bool kNullable = true;
    static const Type& Of() { return T::MakeType(); }
    static Variant Box(const Callback& callback) {
        return callback ? Variant::OfRecord(TypeOf<T>(), &callback) : Variant();
    }
    static T Unbox(const Variant& value) { return T::Unchecked(Value<Callback>::Unbox(value)); }
};

}  // namespace vorn
