// Turns function pointers and pointers to members into Invokables. A member of an Object is called as a
// member of Object itself, so the code here is instantiated once per signature, whichever class it belongs
// to.
#pragma once

#include <cstring>
#include <limits>
#include <tuple>

#include "base/types/value.h"

namespace vorn::detail {

// How one parameter is taken from the arguments, and written back to them after the call.
template <class P>
struct Passed {
    using T = std::remove_cvref_t<P>;

    static Parameter Describe() { return {&TypeOf<T>(), kNullable<T>}; }
    // Gives whatever Unbox gives, reference or value, since decltype(auto) keeps the difference.
    // Const references, and pointers or references to Objects, also come here, because the
    // specialisations below exclude them; nothing is written back for them.
    static decltype(auto) Take(std::span<Variant> arguments, std::size_t index) {
        return Value<T>::Unbox(arguments[index]);
    }
};

// Holds an argument for the length of a call. It is a temporary in the call's own expression, so
// its destructor runs after the function has returned, or thrown, and puts the final value into
// the slot. One conversion serves a T& parameter, the other a T* one.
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
    // A view of the slots themselves, from this parameter to the end, for use during the call
    // only. With an object and one parameter before it, index is 2, and five arguments leave
    // three.
    static Arguments Take(std::span<Variant> arguments, std::size_t index) {
        return arguments.subspan(index);
    }
};

// Copies the pointer's bytes and leaves unused ones zero. The type is lost here, so Unpack must be
// given the very same Pointer type; the Bind functions see to that by using one type for both the
// Shape and the packed value.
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
    Invokable::Direct direct = nullptr;
    bool mayGiveNil = false;
};

// What a direct call takes and gives: see Invokable::Direct.
template <class P>
inline constexpr bool kDirectParameter =
    std::same_as<P, float> || std::same_as<P, double> || std::same_as<P, bool>;
template <class R>
inline constexpr bool kDirectResult =
    std::is_void_v<R> || kDirectParameter<R> || std::same_as<R, int> || std::same_as<R, unsigned>;

template <class P>
bool TakeDirect(const DirectCall& call, int index, P& value) {
    const double number = call.arguments[index];
    if constexpr (std::same_as<P, bool>) {
        value = number != 0;
    } else {
        // The range of the parameter's Type, without asking for it.
        if (!(number >= std::numeric_limits<P>::lowest() && number <= std::numeric_limits<P>::max())) {
            // The test is negated so that NaN, which fails both comparisons, is refused too. For a
            // float, 1e39 is refused, as the largest is about 3.4e38.
            return false;
        }
        value = static_cast<P>(number);
    }
    return true;
}

// Run is the general way through Variants, DirectWith the quick one through doubles. Self is void
// for a static function; otherwise Run finds the object in arguments[0], while DirectWith gets it
// separately.
template <class Pointer, class Self, class R, class... Ps>
struct Call {
    static Variant Thunk(const Invokable::Target& target, std::span<Variant> arguments) {
        return Run(Unpack<Pointer>(target), arguments, std::index_sequence_for<Ps...>());
    }

    // Static, a method of an Object, or a function that takes the object first.
    static constexpr bool DirectSelf() {
        if constexpr (std::is_void_v<Self>) {
            return true;
        } else if constexpr (std::is_member_pointer_v<Pointer>) {
            // A direct call has only an Object pointer, so a method qualifies only when its class
            // was erased to Object.
            return std::same_as<Self, Object>;
        } else if constexpr (AnObject<Self>) {
            return std::is_invocable_v<Pointer, Self&, std::remove_cvref_t<Ps>...>;
        } else {
            return false;
        }
    }
    // References are refused even where the type under them is a plain number, since the quick way
    // has no step that writes a changed value back: float f(double) qualifies, void f(float&) does
    // not.
    static constexpr bool kDirect = DirectSelf() && kDirectResult<std::remove_cvref_t<R>> &&
                                    (kDirectParameter<std::remove_cvref_t<Ps>> && ...) &&
                                    (!std::is_reference_v<Ps> && ...);

    static bool Direct(const Invokable::Target& target, Object* self, DirectCall& call) {
        return DirectWith(Unpack<Pointer>(target), self, call, std::index_sequence_for<Ps...>());
    }

    template <std::size_t... Index>
    static bool DirectWith(Pointer pointer, [[maybe_unused]] Object* self, DirectCall& call,
                           std::index_sequence<Index...>) {
        std::tuple<std::remove_cvref_t<Ps>...> values;
        // All numbers are read before the function runs, and the fold stops at the first that does
        // not fit. So false means that nothing has been called, and the caller can go the general
        // way without running the function twice.
        if (!(TakeDirect(call, static_cast<int>(Index), std::get<Index>(values)) && ...)) {
            return false;
        }
        const auto invoke = [&]() -> R {
            if constexpr (std::is_void_v<Self>) {
                return pointer(std::get<Index>(values)...);
            } else if constexpr (std::is_member_pointer_v<Pointer>) {
                return (self->*pointer)(std::get<Index>(values)...);
            } else {
                // This downcast is not checked at run time: self must already be known to be a
                // Self.
                return pointer(static_cast<Self&>(*self), std::get<Index>(values)...);
            }
        };
        if constexpr (std::is_void_v<R>) {
            invoke();
        } else {
            call.result = static_cast<double>(invoke());
        }
        return true;
    }

    template <std::size_t... Index>
    static Variant Run(Pointer pointer, std::span<Variant> arguments, std::index_sequence<Index...>) {
        // The Returned temporaries die before the lambda is left, so Out and InOut slots are
        // already written when the result is boxed below. With the object in slot 0, the
        // parameters of a two-parameter method are read from slots 1 and 2.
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
    // The object is not listed, although Invokable::parameters has it first; whoever builds an
    // Invokable from a Shape must add it.
    static constexpr std::array<Parameter (*)(), sizeof...(Ps)> kParameters{&Passed<Ps>::Describe...};
    static constexpr Invokable::Direct DirectIfAny() {
        // Direct is named only inside this branch: for other signatures its body need not compile,
        // and a discarded branch is not instantiated.
        if constexpr (kDirect) {
            return &Direct;
        } else {
            return nullptr;
        }
    }
    static constexpr Shape kShape{&Thunk, &TypeOf<std::remove_cvref_t<R>>, kParameters, DirectIfAny(),
                                  kNullable<std::remove_cvref_t<R>>};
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

    static bool GetDirect(const Invokable::Target& target, Object* self, DirectCall& call) {
        const auto read = [&]() -> const T& {
            if constexpr (std::is_void_v<Self>) {
                return *Unpack<Pointer>(target);
            } else {
                return self->*Unpack<Pointer>(target);
            }
        };
        call.result = static_cast<double>(read());
        return true;
    }
    static bool SetDirect(const Invokable::Target& target, Object* self, DirectCall& call) {
        T value;
        // Index 0 is the value, as a DirectCall does not count the object. A number that does not
        // fit leaves the field untouched.
        if (!TakeDirect(call, 0, value)) return false;
        if constexpr (std::is_void_v<Self>) {
            *Unpack<Pointer>(target) = value;
        } else {
            self->*Unpack<Pointer>(target) = value;
        }
        return true;
    }
    static constexpr bool kDirect =
        kDirectParameter<T> && (std::is_void_v<Self> || std::same_as<Self, Object>);
    static constexpr Invokable::Direct GetterDirect() {
        if constexpr (kDirect) {
            return &GetDirect;
        } else {
            return nullptr;
        }
    }
    static constexpr Invokable::Direct SetterDirect() {
        if constexpr (kDirect) {
            return &SetDirect;
        } else {
            return nullptr;
        }
    }

    static constexpr std::array<Parameter (*)(), 1> kValue{&Passed<T>::Describe};
    static constexpr Shape kGetter{&Get, &TypeOf<T>, {}, GetterDirect(), kNullable<T>};
    static constexpr Shape kSetter{&Set, &TypeOf<void>, kValue, SetterDirect()};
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

// The plus sign turns the lambda into a function pointer, which works only for one without
// captures.
template <class Lambda>
requires std::is_class_v<Lambda> Bound BindFunction(Lambda lambda) {
    return BindFunction(+lambda);
}

// A method of an Object class is recast as a member of Object, so int(float) methods of two
// unrelated classes share one Call. The cast still names the same method, but calling it is valid
// only on an object that really is an Owner.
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

// The first parameter is split off as the object, so Ps starts after it. T is not erased here,
// because the function expects its own class.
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

// Takes over the getter's target, which fits because both Shapes unpack the same pointer type. A
// const field cannot be bound this way, since Set assigns to it.
template <class T, class Owner, class F>
Bound BindSetter(F Owner::*field) {
    return {&Access<F Erased<Owner>::*, Erased<T, Owner>, F>::kSetter, BindGetter<T>(field).target};
}

}  // namespace vorn::detail
