#include <gmock/gmock.h>

#include "support/game_world.h"
#include "ui/screens/ui_event_cleaner.h"

namespace vorn {
namespace {

using testing::IsEmpty;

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
        log.Clear();
    }
};

TEST_F(Screens, ADestroyedScreenLetsGoOfItsClosuresAndLeavesWhatLivesOutsideIt) {
    Eval(R"(screen = Spawn('Assets/Screen.prefab')
            hidden = ButtonOf(screen.transform:Find('Hidden/Button').gameObject)
            shown = ButtonOf(screen.transform:Find('Shown').gameObject)
            outside = Engine.SceneObject('Outside'):AddComponent(typeof(Engine.UI.Button))
            outside.onClick:AddListener(function() print('outside answers') end)
            weak = setmetatable({}, {__mode = 'v'})
            weak.hidden = function() print('hidden') end
            weak.shown = function() print('shown') end
            hidden.onClick:AddListener(weak.hidden)
            shown.onClick:AddListener(weak.shown)
            Bind(screen:GetComponent(typeof(GameApp.DataBinder.DataBinder)), {shown = shown, outside = outside})
            Engine.Object.Destroy(screen))");
    Step(3);
    Eval("collectgarbage(); collectgarbage()");

    EXPECT_EQ(Eval("return weak.hidden == nil and weak.shown == nil and not Engine.Object.IsAlive(shown)"),
              true);
    Eval("outside.onClick:Invoke()");
    EXPECT_EQ(Eval("return outside.gameObject.name"), "Outside");
    EXPECT_THAT(log.Lines(), testing::ElementsAre("outside answers"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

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
