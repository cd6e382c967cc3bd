#include "luahost/data_binder.h"

#include <gmock/gmock.h>

#include "scene/frame_loop.h"
#include "support/game_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The scripts' side of the binders: it writes down what it is told.
constexpr const char* kMain = R"(
    function main() end
    function OnInit() end
    function OnApplicationLaunched() end
    heard = {}
    local function Name(target)
        local ok, name = pcall(function() return target.name end)
        return ok and name or 'state'
    end
    Adapter = {
        Init = function(target, path) heard[#heard + 1] = 'Init ' .. Name(target) .. ' ' .. path end,
        LoadGameObjectData = function(go) heard[#heard + 1] = 'LoadGameObjectData' end,
        Call = function(target, code, flag)
            heard[#heard + 1] = type(flag) == 'boolean' and code .. ' ' .. tostring(flag) or tostring(code)
        end,
        GetLuaTable = function(go) return {owner = go.name} end,
    }
    function Spawn(path)
        local template = LuaHelper.GetResManager():SyncLoadAsset(path).m_oAssetObject
        return Engine.Object.Instantiate(template)
    end
    function Heard() local text = table.concat(heard, ','); heard = {}; return text end)";

constexpr const char* kHero = R"({"parameters": [{"name": "go", "type": "Bool"}],
                 "layers": [{"name": "Base", "states": [
                     {"name": "Wait", "transitions": [{"destinationState": "Rise", "duration": 0,
                         "conditions": [{"mode": "If", "parameter": "go"}]}]},
                     {"name": "Rise", "transitions": [{"destinationState": "Wait", "duration": 0,
                         "conditions": [{"mode": "IfNot", "parameter": "go"}]}],
                      "behaviours": [{"$type": "GameApp.DataBinder.StateBinder",
                                      "luaPath": "Assets/Lua/rise.lua"}]}]}]})";

constexpr const char* kCard = R"({"name": "Card", "components": {"GameApp.DataBinder.DataBinder": {
    "_luaPath": "Assets/Lua/ui/card.lua",
    "interfaceLuaPaths": [{"path": "ui/tooltip"}, {"path": "ui/drag"}],
    "_vals": {"m_ints": [7], "m_strings": ["Ash"], "m_floats": [0.5],
              "wraps": [{"type": "Int", "name": "power", "index": 0}, {"type": "String", "name": "title", "index": 0},
                        {"type": "Float", "name": "power", "index": 0}, {"type": "Int", "name": "spare", "index": 3}]}}}})";

class Binders : public testing::Test, public GameWorld {
protected:
    void SetUp() override {
        Launch({{"Lua/main.lua", kMain},
                {"Assets/Card.prefab", kCard},
                {"Resources/Hero.controller", kHero},
                {"Assets/Old.prefab", R"({"components": {"GameApp.DataBinder.DataBinder": {"_luaPath": "old",
                 "_vals": {"m_ints": [4], "wraps": [{"type": 40, "name": "gone", "index": 0},
                                                    {"type": "Int", "name": "kept", "index": 0}]}}}})"},
                {"Assets/Mute.prefab", R"({"components": {"GameApp.DataBinder.DataBinder": {"_useLua": false,
                     "_luaPath": "card"}}})"},
                {"Assets/Blank.prefab", R"({"components": {"GameApp.DataBinder.DataBinder": {}}})"}});
        log.Clear();
    }
};

TEST_F(Binders, TheAdapterHearsALifeFromCreationThroughThePoolToDestruction) {
    Eval("card = Spawn('Assets/Card.prefab')");
    Step();
    EXPECT_EQ(Eval("return Heard()"), "Init Card(Clone) ui/card,0,2,LoadGameObjectData,1");
    FrameLoop::SetPaused(true);
    FrameLoop::SetFocused(false);
    EXPECT_EQ(Eval("return Heard()"), "5 true,6 false");

    Eval(R"(local template = LuaHelper.GetResManager():SyncLoadAsset('Assets/Card.prefab').m_oAssetObject
            GameApp.Pool.Pool.Create('cards', template, 0, false)
            GameApp.Pool.Pool.Recycle('cards', card))");
    EXPECT_EQ(Eval("return Heard()"), "10,3");
    Eval("Engine.Object.Destroy(card)");
    Step();
    EXPECT_EQ(Eval("return Heard()"), "4");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Binders, ValuesReadByNameWithTheLastOfANameAndDefaultsPastTheEnd) {
    Eval("binder = Spawn('Assets/Card.prefab'):GetComponent(typeof(GameApp.DataBinder.DataBinder))");
    EXPECT_EQ(Eval("return binder:GetData('power')"), 0.5);
    EXPECT_EQ(Eval("return binder:GetData('title') .. binder:get_Item('spare')"), "Ash0");
    EXPECT_EQ(Eval("return binder:GetData('missing') == nil"), true);
    EXPECT_EQ(Eval(R"(local dict, names = binder.ValDict, {}
                      for i = 0, dict.Count - 1 do
                          local name = dict.Keys[i]
                          names[#names + 1] = name .. '=' .. tostring(dict:get_Item(name))
                      end
                      return table.concat(names, ' '))"),
              "power=0.5 title=Ash spare=0");
    EXPECT_EQ(Eval("return binder:GetLuaTable().owner"), "Card(Clone)");
    EXPECT_EQ(Eval("return binder.interfaceLuaPaths[0].path .. ' ' .. binder.Interfaces[1].path"),
              "ui/tooltip ui/drag");
}

TEST_F(Binders, RegeneratingWritesEachValueBackAsItsType) {
    Eval(R"(local DataBinder = GameApp.DataBinder
            values = DataBinder.BindableValues.New()
            local function Wrap(type, name, value)
                local wrap = DataBinder.ValueWrap.New()
                wrap.type, wrap.name, wrap.value = type, name, value
                values.wraps:Add(wrap)
            end
            Wrap(1, 'speed', 'fast'); Wrap(0, 'count', 3); Wrap(10, 'on', true); Wrap(1, 'rate', 2.5)
            values:Regenerate()
            values:Init())");
    EXPECT_EQ(Eval("return values:GetData('speed') .. ' ' .. values:GetData('count') .. ' ' .. "
                   "tostring(values:GetData('on')) .. ' ' .. values:GetData('rate')"),
              "0 3 true 2.5");
    EXPECT_EQ(Eval("return values.wraps[3].index .. values.wraps[0].index"), "10");
    EXPECT_EQ(Eval("return GameApp.DataBinder.BindableValues.GetDefault(4).z"), 0);
}

// A value stored under a type that this build no longer has is skipped, with one warning.
TEST_F(Binders, AValueOfATypeNoLongerKnownIsSkippedAndLoggedOnce) {
    Eval("old = Spawn('Assets/Old.prefab'):GetComponent(typeof(GameApp.DataBinder.DataBinder))");
    EXPECT_EQ(Eval("return tostring(old:GetData('gone')) .. ' ' .. old:GetData('kept')"), "nil 4");
    Eval("old.Vals:Init(); old.Vals:Init()");
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("the value gone has the type 40")));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Binders, GetLuaPathDropsEveryFolderPrefixAndEverySuffix) {
    const std::pair<const char*, const char*> cases[] = {
        {"Assets/Lua/ui/card.lua", "ui/card"}, {"card", "card"}, {"a.lua/b.lua", "a/b"}};
    for (const auto& [path, module] : cases) {
        EXPECT_EQ(Eval(fmt::format("return GameApp.DataBinder.DataBinder.GetLuaPath('{}')", path)), module);
    }
}

TEST_F(Binders, AMuteBinderSendsNothingAndOneWithoutAPathTriesAgain) {
    Eval("mute = Spawn('Assets/Mute.prefab'):GetComponent(typeof(GameApp.DataBinder.DataBinder))");
    Step();
    EXPECT_EQ(Eval("return mute:GetLuaTable() == nil and Heard()"), "");
    EXPECT_THAT(log.Errors(), ElementsAre("GetLuaTable error! UseLua[False], _initDone[False]"));

    log.Clear();
    Eval("blank = Spawn('Assets/Blank.prefab'):GetComponent(typeof(GameApp.DataBinder.DataBinder))");
    EXPECT_THAT(log.Errors(), ElementsAre("lua path is null"));
    Eval("blank._luaPath = 'Assets/Lua/late.lua'; blank:ForceInit()");
    EXPECT_EQ(Eval("return Heard()"), "Init Blank(Clone) late");
}

TEST_F(Binders, AStateBinderHearsItsStateBeingEnteredAndLeft) {
    Eval(R"(hero = Engine.SceneObject('hero'):AddComponent(typeof(Engine.Animator))
            hero.runtimeAnimatorController = Engine.Resources.Load('Hero'))");
    Step();
    EXPECT_EQ(Eval("return Heard()"), "Init state rise,0");
    Eval("hero:SetBool('go', true)");
    Step(2);
    Eval("hero:SetBool('go', false)");
    Step(2);
    // The move notices come in every frame of the state, and the per-frame notice never comes.
    EXPECT_EQ(Eval("return (Heard():gsub(',21', ''))"), "20,22");
}

}  // namespace
}  // namespace vorn
