// Calls, reads and writes described members for a script, with what it has put on the stack.
#pragma once

#include "script/object_translator.h"

namespace vorn {

class MemberAccess {
public:
    // What a call of a member with one overload that has a quicker way needs, in one place, so that the call
    // follows no pointers to find it.
    struct DirectPlan {
        // Null for a member that has no such overload.
        static std::optional<DirectPlan> Of(const Member& member);

        const Member* member;
        Invokable::Direct direct;
        Invokable::Target target;
        const Type* self;          // null for a static member
        int given;                 // the number of arguments, the object included
        std::uint32_t isFlag = 0;  // bit n: the parameter n after the object is a bool
        Kind result;
    };

    // The quicker way, else the general one.
    static int Call(lua_State* L, ObjectTranslator& translator, const DirectPlan& plan);

    MemberAccess(lua_State* L, ObjectTranslator& translator, const Member& member)
        : L(L), m_translator(translator), m_member(member) {}

    // Takes the whole stack as the arguments, and gives the number of results that it has pushed.
    int Call();
    // The object, if the member has one, is at the bottom of the stack. Get pushes the value.
    void Get();
    void Set(int index);

private:
    // The quicker way of a member that has one, with its object of that type, if it has one; `valueAt` is
    // where a variable's new value lies.
    [[gnu::always_inline]] int TryDirect(const Invokable& overload, const Type* self, int valueAt = 0);
    int TryOverload(const Invokable& overload, Match match);
    int ReadArguments(const Invokable& overload, Match match, std::span<Variant> arguments);
    int CallFillingTables(const Invokable& overload, std::span<Variant> arguments);
    void FillTables(const Invokable& overload, Arguments arguments);
    int PushResults(const Invokable& overload, const Variant& result, Arguments arguments);
    // What is wrong is worked out only once no overload fits, so that calls that work pay nothing for it.
    [[noreturn]] void RefuseArguments();
    std::string FormOf(const Invokable& overload) const;
    std::string MisfitOf(const Invokable& overload);
    void ReadSelf(Variant& self);

    lua_State* L;
    ObjectTranslator& m_translator;
    const Member& m_member;
    int m_given = 0;
};

}  // namespace vorn
