/*
 * Turns Lua functions into engine callbacks of a requested type. Register fills a table of
 * creators keyed by type descriptor, then hands Create to LuaDelegate, so requests from there and
 * from CreateDelegate take the same path. Register has to run first, since Create throws for a
 * type while the table is empty.
 */
#include "binding/delegate_factory.h"

#include "base/immortal.h"
#include "binding/callback_types.h"
#include "script/lua_error.h"

namespace vorn {
namespace {

class EmptyDefault final : public Callee {
public:
    explicit EmptyDefault(const Type& type)
        : Callee(type.Signature(), false, nullptr), m_result(type.Result()) {}

    Variant Call(Arguments) const override {
        if (m_result.GetKind() == Kind::Bool) return false;
        // An int result becomes 0; a result type that 0 does not convert to gives an empty
        // Variant.
        return m_result.TryConvert(0).value_or(Variant());
    }

private:
    const Type& m_result;
};

struct EmptyDefaults : std::unordered_map<const Type*, Callback> {};

struct Aliases {
    std::vector<CallbackAlias> list = CallbackAliases();
};

Callback EmptyDefaultOf(const Type& type) {
    // The first request inserts an empty callback, which the next line fills; later requests for
    // the type share its callee.
    Callback& known = Global<EmptyDefaults>()[&type];
    if (!known) known = Callback(std::make_shared<EmptyDefault>(type));
    return known;
}

}  // namespace

void DelegateFactory::Register() {
    dict.Clear();
    for (const Type* type : CallbackTypes()) {
        dict[type] = [type](const Ref<LuaFunction>& func, const Ref<LuaTable>& self, bool flag) {
            // A null function gives the type's default even if a self table came with it.
            return func ? LuaDelegate::Adapt(*type, {func, flag ? self : nullptr, flag})
                        : EmptyDefaultOf(*type);
        };
    }
    LuaDelegate::SetFactory(&Create);
}

Callback DelegateFactory::CreateDelegate(const Type& t, const Ref<LuaFunction>& func) {
    return Create(t, {func});
}

Callback DelegateFactory::CreateDelegate(const Type& t, const Ref<LuaFunction>& func,
                                         const Ref<LuaTable>& self) {
    return Create(t, {func, self, true});
}

Callback DelegateFactory::RemoveDelegate(const Callback& obj, const Ref<LuaFunction>& func) {
    return LuaDelegate::Remove(obj, func);
}

Callback DelegateFactory::RemoveDelegate(const Callback& obj, const Callback& dg) {
    return LuaDelegate::Remove(obj, dg);
}

Callback DelegateFactory::Create(const Type& t, const LuaTarget& target) {
    const DelegateCreate* create = dict.Find(&t);
    // A type's own creator wins; the aliases are searched only after a miss.
    if (!create) {
        const std::vector<CallbackAlias>& aliases = Global<Aliases>().list;
        const auto alias = std::ranges::find(aliases, &t, &CallbackAlias::type);
        if (alias != aliases.end()) create = dict.Find(alias->madeAs);
    }
    if (!create) throw LuaError(fmt::format("Delegate {} not register", t.Name()));
    return (*create)(target.func, target.self, target.withSelf);
}

}  // namespace vorn
