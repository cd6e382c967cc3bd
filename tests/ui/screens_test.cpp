/*
 * Checks that a screen made from a prefab lets go of the Lua closures its script hung on UI
 * controls. The main script gives the tests helpers that spawn a prefab, find a button and hand
 * controls to a data binder. One test destroys the screen and watches the closures through a weak
 * table; the other runs the cleaner on a screen that stays alive.
 */
#include <gmock/gmock.h>

#include "support/game_world.h"
#include "ui/screens/ui_event_cleaner.h"

namespace vorn {
namespace {

using testing::IsEmpty;

// The helpers are globals so that later Eval calls can reach them. Bind adds its wraps first, then
// regenerates and initialises the list, in that order, so that the new entries are taken up.
constexpr const char* kMain = R"(
    function main() end
    function OnInit() end
    function OnApplicationLaunched() end
    Adapter = {Init = function() end, LoadGameObjectData = function() end, Call = function() end}
    function Spawn(path)
        local template = LuaHelper.GetResManager():SyncLoadAsset(path).m_oAssetObject
        return Engine.Object.Instantiate(template)
    end
    function ButtonOf(go) return go:GetComponent(typeof(Engine.UI.Button)) end
    -- Gives the binder a value of each of these objects.
    function Bind(binder, objects)
        for name, object in pairs(objects) do
            local wrap = GameApp.DataBinder.ValueWrap.New()
            wrap.type, wrap.name, wrap.value = 11, name, object
            binder.Vals.wraps:Add(wrap)
        end
        binder.Vals:Regenerate()
        binder.Vals:Init()
    end)";

// A screen whose second button is under an inactive child.
constexpr const char* kScreen = R"({"name": "Screen",
    "components": {"Engine.UI.UIEventCleaner": {}, "GameApp.DataBinder.DataBinder": {"_luaPath": "screen"}},
    "children": [{"name": "Shown", "components": {"Image": {}, "Button": {}}},
                 {"name": "Hidden", "active": false, "children": [
                     {"name": "Button", "components": {"Image": {}, "Button": {}}}]}]})";

// A panel with a binder and no cleaner of its own.
constexpr const char* kPanel = R"({"name": "Panel",
    "components": {"GameApp.DataBinder.DataBinder": {"_luaPath": "panel"}},
    "children": [{"name": "Shown", "components": {"Image": {}, "Button": {}}}]})";

class Screens : public testing::Test, public GameWorld {
protected:
    void SetUp() override {
        Launch({{"Lua/main.lua", kMain}, {"Assets/Screen.prefab", kScreen}, {"Assets/Panel.prefab", kPanel}});
        // Cleared after the launch, so that checks of the log see just what the test itself
        // caused.
        log.Clear();
    }
};

TEST_F(Screens, ADestroyedScreenLetsGoOfItsClosuresAndLeavesWhatLivesOutsideIt) {
    // The table weak has weak values, so it doesn't keep the closures alive: an entry vanishes
    // once the control's event has let go and the collector has run. The outside button, toggle,
    // field and dropdown aren't part of the screen but are bound to its binder, which ties them to
    // its end. The hidden button is part of the screen and isn't bound, so its closure has to go
    // without the binder.
    Eval(R"(screen = Spawn('Assets/Screen.prefab')
            hidden = ButtonOf(screen.transform:Find('Hidden/Button').gameObject)
            shown = ButtonOf(screen.transform:Find('Shown').gameObject)
            outside = Engine.SceneObject('Outside'):AddComponent(typeof(Engine.UI.Button))
            toggle = Engine.SceneObject('Toggle'):AddComponent(typeof(Engine.UI.Toggle))
            field = Engine.SceneObject('Field'):AddComponent(typeof(Engine.UI.InputField))
            dropdown = Engine.SceneObject('Dropdown'):AddComponent(typeof(Engine.UI.Dropdown))
            weak = setmetatable({}, {__mode = 'v'})
            weak.hidden = function() print('hidden') end
            weak.shown = function() print('shown') end
            weak.outside = function() print('outside') end
            weak.toggle = function() print('toggle') end
            weak.changed = function() print('changed') end
            weak.ended = function() print('ended') end
            weak.chosen = function() print('chosen') end
            hidden.onClick:AddListener(weak.hidden)
            shown.onClick:AddListener(weak.shown)
            outside.onClick:AddListener(weak.outside)
            toggle.onValueChanged:AddListener(weak.toggle)
            field.onValueChanged:AddListener(weak.changed)
            field.onEndEdit:AddListener(weak.ended)
            dropdown.onValueChanged:AddListener(weak.chosen)
            Bind(screen:GetComponent(typeof(GameApp.DataBinder.DataBinder)),
                 {shown = shown, outside = outside, toggle = toggle, field = field, dropdown = dropdown})
            Engine.Object.Destroy(screen))");
    // Destroy leaves the work for later, so frames have to run before the screen is gone.
    Step(3);
    // A function's reference goes at the step after its holder has gone.
    Eval("collectgarbage(); collectgarbage()");
    // The collection before this step frees the holders, the step drops their references to the
    // functions, and the next collection can then free the closures. Without that last one they
    // could still be listed in weak.
    Step();
    Eval("collectgarbage()");

    // Every closure that the screen's script handed over is gone, also those on controls that live on.
    EXPECT_EQ(Eval("local left = {} for name in pairs(weak) do left[#left + 1] = name end return "
                   "table.concat(left, ' ')")
                  .As<std::string>(),
              "");
    // shown is still a Lua variable here, but the button behind it counts as dead.
    EXPECT_EQ(Eval("return Engine.Object.IsAlive(shown)"), false);
    // What lives outside the screen still answers its script, which may listen to it again.
    Eval(R"(outside.onClick:AddListener(function() print('outside answers') end)
            outside.onClick:Invoke()
            toggle.onValueChanged:Invoke(true)
            field.onValueChanged:Invoke('a')
            field.onEndEdit:Invoke('a')
            dropdown.onValueChanged:Invoke(1))");
    EXPECT_EQ(Eval("return outside.gameObject.name .. toggle.gameObject.name .. dropdown.gameObject.name"),
              "OutsideToggleDropdown");
    // The old listeners would print words such as "toggle", so a log of just this line also shows
    // that none of them ran when the events were invoked.
    EXPECT_THAT(log.Lines(), testing::ElementsAre("outside answers"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// The cleaner has to reach the button below the inactive Hidden child as well, and there both the
// click listener and the helper's long-press function. The button itself lives on, so its click
// can still be invoked and prints nothing.
TEST_F(Screens, TheCleanerStripsTheListenersBelowItOnRequest) {
    Eval(R"(screen = Spawn('Assets/Screen.prefab')
            hidden = ButtonOf(screen.transform:Find('Hidden/Button').gameObject)
            hidden.onClick:AddListener(function() print('hidden') end)
            helper = hidden.gameObject:AddComponent(typeof(Engine.UI.ButtonHelper))
            helper.onLongPress = function() print('long') end
            Engine.UI.UIEventCleaner.CleanEvent(screen)
            hidden.onClick:Invoke())");
    EXPECT_EQ(Eval("return helper.onLongPress == nil"), true);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

}  // namespace
}  // namespace vorn
