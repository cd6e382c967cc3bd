/*
 * Launches a small game world with a Lua card script, spawns prefab clones that carry it, then
 * steps frames and checks the log and values read back through Eval. The fixture joins the card's
 * text to a fixed main script and prefab, so a test supplies just the methods it cares about.
 * Launching comes first, since Spawn and Parent are globals of the launched main script. The last
 * test needs no launch and checks how stored values are laid out in flat arrays.
 */
#include "luahost/lua_behaviour.h"

#include <gmock/gmock.h>

#include "base/maths/shapes.h"
#include "host/screen.h"
#include "scene/frame_loop.h"
#include "support/game_world.h"
#include "support/test_input.h"
#include "support/test_screen.h"
#include "uikit/controls/button.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Spawn gives a new clone of the prefab on each call. Parent is the metatable of the card scripts:
// its empty OnEnable keeps a card from being logged as lacking that method, as the script "bare"
// is further down. Its LateUpdate prints, so a frame loop that called inherited phase functions
// would add an "inherited" line and fail the exact log checks.
constexpr const char* kMain = R"(
    function main() end
    function OnInit() end
    function OnApplicationLaunched() end
    function OnMouseButtonDown() end
    function Spawn()
        local template = LuaHelper.GetResManager():SyncLoadAsset('Assets/Card.prefab').m_oAssetObject
        return Engine.Object.Instantiate(template)
    end
    Parent = {OnEnable = function() end, OnDisable = function() end, OnDestroy = function() end,
            LateUpdate = function() print('inherited') end}
    Parent.__index = Parent)";

// The values reach the script as self.args. A reference that starts with "./" names a child of the
// card, here the button, while the other one names an asset file.
constexpr const char* kCard = R"({
    "components": {"Canvas": {}, "GraphicRaycaster": {}, "LuaBehaviour": {"luaFileName": "card",
        "values": {"power": 3, "title": "Ash", "costs": [1, 2], "button": {"$ref": "./Button"},
        "icon": {"$ref": "Assets/Icon.png"}}}},
    "children": [{"name": "Button", "components": {"Image": {}, "VornButton": {}}}]})";

class ScriptBound : public testing::Test, public GameWorld {
protected:
    // The text in card goes between the declaration of the local Card and its return, so it may
    // only add to Card or set globals. Clearing the log at the end leaves out whatever the launch
    // itself printed.
    void LaunchWith(const std::string& card) {
        Launch({{"Lua/main.lua", kMain},
                {"Lua/card.lua", "local Card = setmetatable({args = {}}, Parent)\n" + card + "\nreturn Card"},
                {"Assets/Card.prefab", kCard},
                {"Assets/Icon.png", SolidPng(4, 2, {255, 0, 0, 255})}});
        log.Clear();
    }

    // The frames run before the tap, so a card spawned just before this call has been through the
    // loop by the time the tap lands in the middle of the screen.
    void TapTheButton() {
        StepSeconds(0.5f);
        TestInput::Tap(Screen::Size() / 2);
    }
};

TEST_F(ScriptBound, ClonesGetTheirOwnTablesFromOneCompileWithTheStoredValues) {
    // The chunk records its own function object as a key of the global chunks. Clones that share
    // one compile add the same key again, so the number of keys is the number of compiles.
    LaunchWith(R"(chunks = chunks or {}
                  chunks[debug.getinfo(1, 'f').func] = true
                  function Card:Awake()
                      local args = self.args
                      print(args.pid, args.power, args.title, args.costs[1], args.button.transform.parent == args.gameObject.transform)
                  end
                  function Card:Update() self.frames = (self.frames or 0) + 1 end
                  function Card:Frames(more) return self.frames + more, 'second' end)");
    Eval("a = Spawn():GetComponent('LuaBehaviour')");
    Step(2);
    Eval("b = Spawn():GetComponent('LuaBehaviour')");
    Step();

    // The stored costs [1, 2] arrive as an array counted from 0, so costs[1] is 2. The parent
    // check shows that the reference to the button points into each clone and not into the
    // template.
    EXPECT_THAT(log.Lines(), ElementsAre("Card\t3\tAsh\t2\ttrue", "Card\t3\tAsh\t2\ttrue"));
    // The first clone has lived through 2 + 1 frames, so Frames(10) gives 13, and the second has
    // lived through one. Results of InvokeLuaMethod are also counted from 0.
    EXPECT_EQ(Eval("return a:InvokeLuaMethod('Frames', 10)[0] .. '/' .. b.luaTable.frames"), "13/1");
    // Asking next for what follows the first key gives nil just when the table has a single key.
    EXPECT_EQ(Eval("return next(chunks, (next(chunks))) == nil"), true);
    // Reload compiles the file again, which adds a second key, and puts a fresh table in place, so
    // the frame count is gone until the next Update.
    EXPECT_EQ(Eval("a:Reload(); return next(chunks, (next(chunks))) ~= nil and a.luaTable.frames == nil"),
              true);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// The frame loop passes a script over in the phases that it has no function for.
TEST_F(ScriptBound, APhaseCallsAScriptThatHasItsFunctionAndAReloadedOneAgain) {
    LaunchWith(R"(function Card:LateUpdate() print('late', self.args.title) end)");
    Eval("card = Spawn():GetComponent('LuaBehaviour')");
    Step(2);
    Eval("card:Reload()");
    Step();
    // The third line comes from the reloaded script. Its table starts with the empty args of its
    // own chunk and the stored values are not filled in again, hence nil for the title.
    EXPECT_THAT(log.Lines(), ElementsAre("late\tAsh", "late\tAsh", "late\tnil"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ScriptBound, ATapCallsTheClickFunctionUntilItIsRemovedOrTheComponentGoes) {
    // Awake keeps the script table in a global, so the test can still reach it later. The click
    // function prints whether its first argument is that same table.
    LaunchWith(R"(function Card:Awake() card = self end
                  function Card:Bind() self.args.behaviour:AddClick(self.args.button, function(t) print(t == self) end) end)");
    Eval("Spawn(); card:Bind()");
    TapTheButton();
    EXPECT_THAT(log.Lines(), ElementsAre("true"));

    Eval("card.args.behaviour:RemoveClick(card.args.button)");
    TapTheButton();
    // Two bindings are made so that destroying the component has to take off both. Only the
    // component goes; the button stays in the scene and still receives the tap.
    Eval("card:Bind(); card:Bind(); Engine.Object.DestroyNow(card.args.behaviour)");
    TapTheButton();
    // The log is not cleared between taps, so the one line is still that of the first tap and the
    // two later taps have added nothing.
    EXPECT_THAT(log.Lines(), ElementsAre("true"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ScriptBound, AClickFunctionGetsTheNewValueOfItsControl) {
    LaunchWith("");
    // Each control raises its change event with a value of another type: a boolean, an integer, a
    // string and a float. AddClick finds the control on the object it is given, and the function
    // receives the script table first and the value second.
    Eval(R"(local card, UI = Spawn():GetComponent('LuaBehaviour'), Engine.UI
            for _, case in ipairs {{UI.Toggle, true}, {UI.Dropdown, 2}, {UI.InputField, 'text'}, {UI.Slider, 0.5}} do
                local control = Engine.SceneObject('control'):AddComponent(typeof(case[1]))
                card:AddClick(control.gameObject, function(_, value) print(value) end)
                control.onValueChanged:Invoke(case[2])
            end)");
    EXPECT_THAT(log.Lines(), ElementsAre("true", "2", "text", "0.5"));
}

TEST_F(ScriptBound, ItsButtonsAreClearedEvenWhenTheStateWasClosedFirst) {
    LaunchWith("");
    const auto card = Eval("card = Spawn(); return card").As<Ref<SceneObject>>();
    // The listener is added straight to onClick and not through AddClick, and it is a function of
    // the state that the same chunk then closes.
    Eval(
        "card:AddComponent(typeof(Engine.UI.Button)).onClick:AddListener(print); "
        "LuaManager.Instance:Close()");
    // Destroying the component must clear the button without any help from Lua. A listener left
    // behind would make the Invoke below call into a closed state.
    card->GetComponent<LuaBehaviour>()->DestroyNow();
    log.Clear();
    EXPECT_NO_THROW(card->GetComponent<Button>()->onClick->Invoke());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ScriptBound, AFailingOnDestroyOrQuitStillFinishesItsSteps) {
    // Level 0 keeps Lua from putting the file and line before the message, so the log can be
    // compared with the bare words.
    LaunchWith(R"(function Card:Awake() card = self end
                  function Card:OnDestroy() error('destroy', 0) end
                  function Card:OnApplicationQuit() error('quit', 0) end)");
    Eval("Spawn(); Engine.Object.DestroyNow(card.args.behaviour)");
    EXPECT_EQ(Eval("return card.args.button.name"), "Button") << "it lives on";

    Eval("Spawn()");
    FrameLoop::Shutdown();
    // The one "destroy" belongs to the first clone. At shutdown the second clone logs its quit
    // error and adds no OnDestroy error of its own.
    EXPECT_THAT(log.Errors(), ElementsAre("destroy", "quit"));
}

TEST_F(ScriptBound, WhatADestroyedOneHandedToLuaStaysAliveForEveryOtherHolder) {
    LaunchWith(R"(function Card:Awake() cards = cards or {}; cards[#cards + 1] = self end
                  function Card:Keep(manager) self.manager = manager end)");
    // Both clones hold the same icon, and the first is also handed the resource manager.
    // Destroying the first must release only its own hold on them, not the things themselves.
    Eval(R"(Spawn(); Spawn()
            manager = LuaHelper.GetResManager()
            cards[1].args.behaviour:InvokeLuaMethod('Keep', manager)
            Engine.Object.Destroy(cards[1].args.gameObject))");
    Step();

    EXPECT_EQ(Eval("return Engine.Object.IsAlive(cards[1].args.gameObject)"), false);
    EXPECT_EQ(Eval("return cards[2].args.icon == cards[1].args.icon"), true);
    // The result is not a size: the picture is 4 by 2. The 4 is its width and the 1 is the red
    // channel of a pixel, 255 read as a fraction, which shows that the pixels are still there.
    EXPECT_EQ(Eval("return cards[2].args.icon.width .. 'x' .. cards[2].args.icon:GetPixel(0, 0).r"), "4x1");
    EXPECT_EQ(Eval("return manager == LuaHelper.GetResManager() and manager.name"), "GameManager");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ScriptBound, AScriptThatCannotBeLoadedIsLoggedAndLeavesTheObjectWorking) {
    Launch({{"Lua/main.lua", kMain},
            {"Lua/number.lua", "return 1"},
            {"Lua/nothing.lua", ""},
            {"Lua/fails.lua", "error('boom', 0)"},
            {"Lua/bare.lua", "return {}"},
            {"Lua/function.lua", "return function() end"}});
    // Each pair is a script name and the whole error line expected for it. The line for the
    // missing file lists the search paths in the order app, 3rd, root.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Lua file name is empty ::: thing"},
        {"missing",
         "Lua file not find: missing (looked in the script package for "
         "assets/lua64stream/app/missing.lua.bytes, "
         "assets/lua64stream/3rd/missing.lua.bytes, assets/lua64stream/missing.lua.bytes)"},
        {"number",
         "error occurred while load file: number, error: lua target unsupport: LUA_TNUMBER; the script "
         "number "
         "must return a table"},
        {"function",
         "error occurred while load file: function, error: lua target unsupport: LUA_TFUNCTION; the script "
         "function must return a table"},
        {"nothing",
         "error occurred while load file: nothing, error: lua script file returns nothing: the script "
         "nothing "
         "must return a table"},
        {"fails", "error occurred while load file: fails, error: boom"},
        {"bare", "cannot find lua method [OnEnable] in script bare"},
    };
    for (const auto& [file, line] : cases) {
        log.Clear();
        const Ref<SceneObject> object = SceneObject::Create("thing");
        // The object is inactive while the component is added, so the file name is set before the
        // script wakes. Activating it afterwards starts the load.
        object->SetActive(false);
        object->AddComponent<LuaBehaviour>()->luaFileName = file;
        object->SetActive(true);
        Step(3);
        object->DestroyNow();
        EXPECT_THAT(log.Errors(), Contains(line));
        // A script that ran has said why it gave no table; that is not said again in every frame.
        if (std::string_view(file) != "missing" && !std::string_view(file).empty()) {
            EXPECT_THAT(log.Errors(), Not(Contains(HasSubstr("when invoke method Update")))) << file;
        }
    }
}

TEST_F(ScriptBound, DeclarationsGiveDefaultsOrTypesWithHints) {
    LaunchWith("");
    // GetLuaValue returns a default or a type, then the hints. A number with both min and max gets
    // a range hint, while min alone gives none, hence the nil. A plain string such as 'text' is
    // its own default, and a name ending in [] gives an array type.
    Eval(R"(local L = Spawn():GetComponent('LuaBehaviour').L
            local range, hints = LuaBehaviour.GetLuaValue(L, {'Number', min = 0, max = 2})
            print(range, hints[0].max, (select(2, LuaBehaviour.GetLuaValue(L, {'Number', min = 0}))))
            print(LuaBehaviour.GetLuaValue(L, {'Transform[]'}):GetElementType(), (LuaBehaviour.GetLuaValue(L, 'text')))
            print(select(2, LuaBehaviour.GetLuaValue(L, {'Array', 'Image', style = 'grid'}))[0].style)
            print(LuaBehaviour.GetLuaValue(L, {'DruxTableView[]'}):GetElementType(), LuaBehaviour.engineDruxNameSpaceDotName))");
    EXPECT_THAT(log.Lines(),
                ElementsAre("float\t2\tnil", "Engine.Transform\ttext", "grid", "Drux.DruxTableView\tDrux."));
}

TEST(StoredValueArrays, KeepTheirFormatAndSurviveUnknownTypes) {
    TestWorld world;
    const Ref<SceneObject> object = SceneObject::Create("object");
    const Map<std::string, Variant> values;
    values.Set("place", Box(Vector3{1, 2, 3}));
    values.Set("odd", Box(Quaternion()));
    values.Set("space", Box(Space::Self));
    values.Set("objects", Box(std::vector{object, object}));
    values.Set("box", Box(Bounds{{1, 2, 3}, {4, 5, 6}}));
    values.Set("text", "hello");

    StoredValues stored;
    stored.StoreValues(values);
    EXPECT_THAT(stored.storedIndex, ElementsAre(4, -1, 999, 1, 1111, 998, 2, 8, 2));
    // The first three floats are "place". The box follows with its two vectors interleaved, so {1,
    // 2, 3} and {4, 5, 6} become 1, 4, 2, 5, 3, 6.
    EXPECT_THAT(stored.storedSingle, ElementsAre(1, 2, 3, 1, 4, 2, 5, 3, 6));
    // Names stand in the order of insertion. The enum and the object list are followed by their
    // type names, and the text by its value, so a reader must take the strings strictly in turn.
    EXPECT_THAT(stored.storedStrings, ElementsAre("place", "odd", "space", "Engine.Space", "objects",
                                                  "Engine.SceneObject", "box", "text", "hello"));
    EXPECT_EQ(stored.LoadValues()["space"], Box(Space::Self));

    // Index 3 is the type name of "space". A value whose type is unknown loads as nil, yet its
    // entries must still be consumed, or "objects", "box" and "text" after it would read from the
    // wrong places.
    stored.storedStrings[3] = "Engine.Gone";
    const Map<std::string, Variant> loaded = stored.LoadValues();
    EXPECT_TRUE(loaded["odd"].IsNil() && loaded["space"].IsNil());
    EXPECT_THAT(loaded["objects"].As<std::vector<Ref<SceneObject>>>(), ElementsAre(object, object));
    EXPECT_EQ(loaded["box"], values["box"]);
    EXPECT_EQ(loaded["text"], "hello");
    EXPECT_THAT(world.log.Errors(), Contains(HasSubstr("\"odd\" is of an unsupported type")));

    // Eight floats remain where "place" and "box" need 3 + 6, so loading throws instead of
    // returning a box with a part missing.
    stored.storedSingle.pop_back();
    EXPECT_THROW(stored.LoadValues(), Error);
}

}  // namespace
}  // namespace vorn
