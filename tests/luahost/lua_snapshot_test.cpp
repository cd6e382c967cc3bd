/*
 * Takes a snapshot of the Lua heap, which logs one line for each object with the paths that refer
 * to it, then a count. Scripts build objects and keep only their addresses as numbers, so that the
 * test can find an object's record without adding a reference that would show up in it.
 */
#include "luahost/lua_snapshot.h"

#include <gmock/gmock.h>

#include "support/game_world.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class HeapSnapshot : public testing::Test, public GameWorld {
protected:
    HeapSnapshot() {
        // The pointer is printed in hexadecimal, read as a number and printed again in decimal,
        // because the snapshot's lines start with decimal addresses.
        LaunchScript("function address(value) return ('%d'):format(tonumber(('%p'):format(value))) end");
    }

    void Take() {
        // References that C++ has already let go are freed first, or the snapshot would still
        // report them. The lines are kept as a copy, since a later Eval may log more.
        lua->FreeReleased();
        log.Clear();
        LuaSnapshot::Snapshot();
        lines = log.Lines();
    }

    // The line about the object whose address the expression gives; empty when there is none.
    std::string RecordOf(std::string_view expression) const {
        // The separator is part of the search, so address 16 does not match a line for 160.
        const std::string start = Eval(fmt::format("return {}", expression)).ToString() + " : ";
        const auto found =
            std::ranges::find_if(lines, [&](const auto& line) { return line.starts_with(start); });
        return found == lines.end() ? "" : *found;
    }

    std::vector<std::string> lines;
};

TEST_F(HeapSnapshot, ReportsWhoRefersToEachObject) {
    const Variant owner = Eval(R"(
        local held, key, weakKey, meta, env = {}, {}, {}, {}, {}
        owner = setmetatable({child = {[2] = {[true] = held}}, [key] = 1}, meta)
        function closure() return held end
        weak = setmetatable({[weakKey] = weakKey}, {__mode = "k"})
        proxy = debug.setfenv(newproxy(), env)
        at = {held = address(held), key = address(key), weakKey = address(weakKey), meta = address(meta),
              env = address(env)}
        paused = coroutine.create(function() local mine = {}; at.mine = address(mine); coroutine.yield() end)
        coroutine.resume(paused)
        return address(owner))");
    Take();

    // One object has two referrers in its record: the path through owner, with the number key in
    // brackets and the boolean key bare, and the local that closure has captured.
    EXPECT_THAT(RecordOf("at.held"), AllOf(HasSubstr(".owner.child.[2].true\n"), HasSubstr(":held\n")));
    EXPECT_THAT(RecordOf("at.key"), HasSubstr(owner.ToString() + ":[key]\n"));
    EXPECT_THAT(RecordOf("at.meta"), HasSubstr(":[metatable]\n"));
    EXPECT_THAT(RecordOf("at.env"), HasSubstr(":[uservalue]\n"));
    // A local of a suspended coroutine is reported with its source and line. The 9 is counted from
    // the empty first line of the chunk, so adding a line above the coroutine changes it.
    EXPECT_THAT(RecordOf("at.mine"), testing::ContainsRegex(":mine:.*test.*:9\n"));
    EXPECT_THAT(RecordOf("address(debug.getregistry())"), HasSubstr("0:[registry]\n"));
    // Its only referrer is a table with weak keys, and the snapshot does not count that, even
    // though the object is the value there too.
    EXPECT_EQ(RecordOf("at.weakKey"), "");
    EXPECT_EQ(RecordOf("address(rawget)"), "");
    // The closing line gives the number of records and does not count itself.
    EXPECT_EQ(lines.back(), fmt::format("count = {}", lines.size() - 1));
    EXPECT_EQ(lua_gettop(lua->Handle()), LuaState::kFootOfStack);
}

TEST_F(HeapSnapshot, FollowsAChainDeeperThanAnyStack) {
    Take();
    const std::size_t before = lines.size();
    Eval(R"(
        last = {}
        chain, last = last, address(last)
        for _ = 1, 999 do chain = {chain} end
        for _ = 1, 99000 do chain = {[chain] = true} end)");
    Take();
    // One table, 999 wrapped as values and 99000 wrapped as keys make 100,000. The global last
    // holds a number by then, so the innermost table is reached through the whole chain, and its
    // path must be cut short.
    EXPECT_EQ(lines.size(), before + 100'000);
    EXPECT_THAT(RecordOf("last"), AllOf(HasSubstr(":..."), testing::SizeIs(testing::Lt(600))));
}

TEST_F(HeapSnapshot, RefusesACoroutine) {
    const LuaState::Scope scope(*lua);
    // The new coroutine stays on the stack of scope.L, which keeps it alive during the call.
    EXPECT_THAT([&] { LuaSnapshot::Snapshot(lua_newthread(scope.L)); },
                testing::ThrowsMessage<Error>("Must require in main thread"));
}

}  // namespace
}  // namespace vorn
