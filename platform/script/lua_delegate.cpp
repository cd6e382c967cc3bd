/*
 * Wraps a Lua function, with an optional self, as a callback entry that C++ can call, compare and
 * remove. Convert goes through the factory when one is set and the type has a signature, else
 * straight to Adapt, which reuses a living adapter for the same target and signature. Call pushes
 * the function and its arguments, runs it protected and converts the result. The map of adapters
 * holds weak pointers, so it keeps none alive, and an adapter erases its entry when it dies.
 */
#include "script/lua_delegate.h"

#include <cmath>
#include <map>

#include "base/immortal.h"
#include "script/lua_state.h"

namespace vorn {
namespace {

using AdapterKey = std::tuple<Life*, Life*, bool, const std::type_info*>;

struct Adapters : std::map<AdapterKey, std::weak_ptr<const LuaDelegate>> {};

LuaDelegate::Factory s_factory = nullptr;

AdapterKey KeyOf(const LuaTarget& target, const std::type_info* signature) {
    return {target.func.GetLife(), target.self.GetLife(), target.withSelf, signature};
}

template <class Matches>
Callback WithoutFirst(const Callback& from, Matches matches) {
    // Just the first match goes: taking f from f, g, f leaves g, f. Without a match the callback
    // comes back as it was.
    for (std::size_t index = 0; index < from.Entries().size(); ++index) {
        const auto* adapter = dynamic_cast<const LuaDelegate*>(from.Entries()[index].get());
        if (adapter && matches(adapter->GetTarget())) return from.WithoutEntry(index);
    }
    return from;
}

}  // namespace

LuaDelegate::LuaDelegate(const Type& type, LuaTarget target)
    : Callee(type.Signature(), false, nullptr),
      m_target(std::move(target)),
      m_result(type.Result()),
      m_hasResult(m_result.GetKind() != Kind::Nil) {
    // Without a live function m_state stays null. Call tests the function first and throws before
    // it would use the state.
    if (const LuaFunction* function = m_target.func.Get()) {
        m_state = &function->State();
        m_slot = function->Slot();
    }
}

LuaDelegate::~LuaDelegate() {
    // m_target is still intact while the destructor's body runs, so the key can be built from it
    // as Adapt built it.
    Global<Adapters>().erase(KeyOf(m_target, Signature()));
}

void LuaDelegate::SetFactory(Factory factory) {
    s_factory = factory;
}

Callback LuaDelegate::Convert(const Type& type, const LuaTarget& target) {
    return s_factory && type.Signature() ? s_factory(type, target) : Adapt(type, target);
}

Callback LuaDelegate::Adapt(const Type& type, const LuaTarget& target) {
    // For a new key the map inserts an empty weak pointer, so lock gives null and a new adapter is
    // made and filed there.
    std::weak_ptr<const LuaDelegate>& known = Global<Adapters>()[KeyOf(target, type.Signature())];
    std::shared_ptr<const LuaDelegate> adapter = known.lock();
    if (!adapter) known = adapter = std::make_shared<LuaDelegate>(type, target);
    return Callback(std::move(adapter));
}

Callback LuaDelegate::Remove(const Callback& from, const Ref<LuaFunction>& func) {
    return WithoutFirst(from, [&](const LuaTarget& target) { return target.func == func; });
}

Callback LuaDelegate::Remove(const Callback& from, const Callback& unwanted) {
    const auto* adapter = unwanted.Entries().size() == 1
                              ? dynamic_cast<const LuaDelegate*>(unwanted.Entries()[0].get())
                              : nullptr;
    // Taken when `unwanted` is empty, has several entries, or has one that is not a Lua function.
    if (!adapter) return from.Minus(unwanted);
    // Function and self must match; withSelf and the signature are not compared.
    return WithoutFirst(from, [&](const LuaTarget& target) {
        return target.func == adapter->m_target.func && target.self == adapter->m_target.self;
    });
}

Variant LuaDelegate::Call(Arguments arguments) const {
    if (!m_target.func) throw LuaError("the Lua function has been disposed");
    LuaState& state = *m_state;
    const LuaState::Scope scope(state);
    scope.PushErrorHandler();
    lua_rawgeti(scope.L, LUA_REGISTRYINDEX, m_slot);
    if (m_target.withSelf) state.Translator().Push(scope.L, m_target.self);

    // withSelf counts as 1 when true, for the self pushed ahead of the arguments.
    scope.ProtectedCall(m_target.withSelf + state.Translator().PushAll(scope.L, arguments), m_hasResult);
    return m_hasResult ? ReadResult(state) : Variant();
}

bool LuaDelegate::Equals(const Callee& other) const {
    const auto* adapter = dynamic_cast<const LuaDelegate*>(&other);
    return adapter && adapter->m_target == m_target;
}

Variant LuaDelegate::ReadResult(LuaState& state) const {
    ObjectTranslator& translator = state.Translator();
    if (m_result == TypeOf<char16_t>() && lua_type(state.Handle(), -1) == LUA_TNUMBER) {
        // The 16-bit code of the number, truncated, whatever its size.
        const double number = lua_tonumber(state.Handle(), -1);
        // NaN and infinity have no code and go on to the ordinary read below.
        if (std::isfinite(number)) {
            const double code = std::fmod(std::trunc(number), 65536);
            // fmod keeps the sign, so -1 becomes 65535, while 65601.9 becomes 65.
            return static_cast<char16_t>(code < 0 ? code + 65536 : code);
        }
    }
    Variant borrowed;
    if (!translator.Read(state.Handle(), -1, {&m_result, m_result.IsObject()}, Match::Loose, borrowed)) {
        throw LuaError(fmt::format("{} expected from the callback, got {}", m_result.Name(),
                                   translator.TypeNameAt(state.Handle(), -1)));
    }
    // A copy owns what the original only borrows from the stack.
    return Variant(std::as_const(borrowed));
}

}  // namespace vorn
