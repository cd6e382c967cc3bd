// Turns function pointers and pointers to members into Invokables. A member of an Object is called as a
// member of Object itself, so the code here is instantiated once per signature, whichever class it belongs
// to.
#pragma once

#include <cstring>
#include <tuple>

#include "base/types/value.h"

namespace vorn::detail {

// How one parameter is taken from the arguments, and written back to them after the call.
template <class P>
struct Passed {
    using T = std::remove_cvref_t<P>;

    static Parameter Describe() { return {&TypeOf<T>(), kNullable<T>}; }
    static decltype(auto) Take(std::span<Variant> arguments, std::size_t index) {
        return Value<T>::Unbox(arguments[index]);
    }
};

template <class T>
struct Returned {
    ~Returned() { slot = Box(value); }
    operator T&() { return value; }
    operator T*() { return &value; }

    Variant& slot;
    T value;
};

template <class T>
requires(!std::is_const_v<T> && !AnObject<T>) struct Passed<T&> {
    static Parameter Describe() { return {&TypeOf<T>(), kNullable<T>, Parameter::Passing::InOut}; }
    static Returned<T> Take(std::span<Variant> arguments, std::size_t index) {
        return {arguments[index], Value<T>::Unbox(arguments[index])};
    }
};

template <class T>
requires(!std::is_const_v<T> && !std::is_void_v<T> && !AnObject<T>) struct Passed<T*> {
    static Parameter Describe() { return {&TypeOf<T>(), true, Parameter::Passing::Out}; }
    static Returned<T> Take(std::span<Variant> arguments, std::size_t index) {
        return {arguments[index], T()};
    }
};

template <>
struct Passed<Arguments> {
    static Parameter Describe() { return {&TypeOf<Variant>(), true, Parameter::Passing::Rest}; }
    static Arguments Take(std::span<Variant> arguments, std::size_t index) {
        return arguments.subspan(index);
    }
};

template <class Pointer>
Invokable::Target Pack(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(Invokable::Target));
    Invokable::Target target{};
    std::memcpy(target.data(), &pointer, sizeof pointer);
    return target;
}

template <class Pointer>
Pointer Unpack(const Invokable::Target& target) {
    Pointer pointer;
    std::memcpy(&pointer, target.data(), sizeof pointer);
    return pointer;
}

// Everything about an Invokable that the signature decides. Without a Self the function is static.
struct Shape {
    Invokable::Thunk thunk;
    const Type& (*result)();
    std::span<Parameter (*const)()> parameters;
};

template <class Pointer, class Self, class R, class... Ps>
struct Call {
    static Variant Thunk(const Invokable::Target& target, std::span<Variant> arguments) {
        return Run(Unpack<Pointer>(target), arguments, std::index_sequence_for<Ps...>());
    }

    template <std::size_t... Index>
    static Variant Run(Pointer pointer, std::span<Variant> arguments, std::index_sequence<Index...>) {
        const auto call = [&]() -> R {
            if constexpr (std::is_void_v<Self>) {
                return pointer(Passed<Ps>::Take(arguments, Index)...);
            } else if constexpr (std::is_member_pointer_v<Pointer>) {
                return (Value<Self>::Unbox(arguments[0]).*pointer)(Passed<Ps>::Take(arguments, Index + 1)...);
            } else {
                return pointer(Value<Self>::Unbox(arguments[0]), Passed<Ps>::Take(arguments, Index + 1)...);
            }
        };
        if constexpr (std::is_void_v<R>) {
            call();
            return {};
        } else {
            return Box<std::remove_cvref_t<R>>(call());
        }
    }

    static_assert(sizeof...(Ps) < Invokable::kMaxParameters);
    static constexpr std::array<Parameter (*)(), sizeof...(Ps)> kParameters{&Passed<Ps>::Describe...};
    static constexpr Shape kShape{&Thunk, &TypeOf<std::remove_cvref_t<R>>, kParameters};
};

// A field, or without a Self a static variable.
template <class Pointer, class Self, class F>
struct Access {
    using T = std::remove_const_t<F>;

    static F& Of(const Invokable::Target& target, std::span<Variant> arguments) {
        if constexpr (std::is_void_v<Self>) {
            return *Unpack<Pointer>(target);
        } else {
            return Value<Self>::Unbox(arguments[0]).*Unpack<Pointer>(target);
        }
    }
    static Variant Get(const Invokable::Target& target, std::span<Variant> arguments) {
        return Box<T>(Of(target, arguments));
    }
    static Variant Set(const Invokable::Target& target, std::span<Variant> arguments) {
        Of(target, arguments) = Value<T>::Unbox(arguments.back());
        return {};
    }

    static constexpr std::array<Parameter (*)(), 1> kValue{&Passed<T>::Describe};
    static constexpr Shape kGetter{&Get, &TypeOf<T>, {}};
    static constexpr Shape kSetter{&Set, &TypeOf<void>, kValue};
};

struct Bound {
    const Shape* shape = nullptr;
    Invokable::Target target{};
};

// A member of a base that is no Object, such as an interface, stays that base's, and is reached through T.
template <class T, class Owner = T>
using Erased = std::conditional_t<AnObject<Owner>, Object, T>;

template <class R, class... Ps>
Bound BindFunction(R (*function)(Ps...)) {
    return {&Call<decltype(function), void, R, Ps...>::kShape, Pack(function)};
}

template <class Lambda>
requires std::is_class_v<Lambda> Bound BindFunction(Lambda lambda) {
    return BindFunction(+lambda);
}

template <class T, class Owner, class R, class... Ps>
Bound BindMethod(R (Owner::*method)(Ps...)) {
    static_assert(std::is_base_of_v<Owner, T>);
    using Pointer = R (Erased<Owner>::*)(Ps...);
    return {&Call<Pointer, Erased<T, Owner>, R, Ps...>::kShape, Pack(static_cast<Pointer>(method))};
}

template <class T, class Owner, class R, class... Ps>
Bound BindMethod(R (Owner::*method)(Ps...) const) {
    static_assert(std::is_base_of_v<Owner, T>);
    using Pointer = R (Erased<Owner>::*)(Ps...) const;
    return {&Call<Pointer, Erased<T, Owner>, R, Ps...>::kShape, Pack(static_cast<Pointer>(method))};
}

template <class T, class Self, class R, class... Ps>
Bound BindMethod(R (*function)(Self, Ps...)) {
    return {&Call<decltype(function), T, R, Ps...>::kShape, Pack(function)};
}

template <class T, class Lambda>
requires std::is_class_v<Lambda> Bound BindMethod(Lambda lambda) {
    return BindMethod<T>(+lambda);
}

template <class T, class Owner, class F>
Bound BindGetter(F Owner::*field) {
    static_assert(std::is_base_of_v<Owner, T>);
    using Pointer = F Erased<Owner>::*;
    return {&Access<Pointer, Erased<T, Owner>, F>::kGetter, Pack(static_cast<Pointer>(field))};
}

template <class T, class Owner, class F>
Bound BindSetter(F Owner::*field) {
    return {&Access<F Erased<Owner>::*, Erased<T, Owner>, F>::kSetter, BindGetter<T>(field).target};
}

}  // namespace vorn::detail
