-- The script of Lobby.prefab.
local Language = require "language"
local Server = require "server"

local HEROES = {
    { name = "ember", power = 1280 },
    { name = "tide", power = 1145 },
    { name = "thorn", power = 990 },
    { name = "dusk", power = 870 },
    { name = "dawn", power = 755 },
}

local Lobby = require "view"()

function Lobby:Start()
    local args = self.args
    self.cards, self.hails = {}, 0
    self.status, self.login = { "idle" }, { "signingIn" }

    args.language.isOn = Language.current == "zh"
    args.behaviour:AddClick(args.language.gameObject, self.OnLanguage)
    args.behaviour:AddClick(args.hail, self.OnHail)
    Server.onMessage = function(body) self:OnEcho(body) end
    KepraSDKHelper.addLoginResultDelegate(function(code) self:OnLogin(code) end)
    KepraSDKHelper.init()

    self:Refresh()
    self.dealing = StartCoroutine(self.Deal, self)
end

function Lobby:OnDestroy()
    StopCoroutine(self.dealing)
    Server.onMessage = nil
    KepraSDKHelper.addLoginResultDelegate(nil)
end

-- Waits for an asset, inside a coroutine.
local function load(name, class)
    local asset, failure
    LuaHelper.GetResManager():LoadObject(name, function(request)
        asset = request.m_oAssetObject
    end, typeof(class), function(request)
        failure = name .. " did not load: " .. request.m_strError
    end)
    while not (asset or failure) do
        WaitForNextFrame()
    end
    return assert(asset, failure)
end

function Lobby:Deal()
    local template = load("Assets/UI/Cards/HeroCard.prefab", Engine.SceneObject)
    for _, hero in ipairs(HEROES) do
        local portrait = load("Assets/Heroes/" .. hero.name .. ".png", Engine.Sprite)
        local card = Engine.Object.Instantiate(template, self.args.row):GetComponent(typeof(LuaBehaviour)).luaTable
        card:Show(hero, portrait)
        table.insert(self.cards, card)
    end
    WaitForEndOfFrame()
    print("The lobby is open")
end

function Lobby:OnHail()
    self.hails = self.hails + 1
    local mascot = self.args.mascot.AnimationState
    mascot:SetAnimation(0, "wave", false)
    mascot:AddAnimation(0, "idle", true, 0)
    if not Server.Send(Language.Text("hello", self.hails)) then
        self.status = { "offline" }
        self:Refresh()
    end
end

function Lobby:OnEcho(body)
    self.echo = body
    self:Refresh()
end

function Lobby:OnLanguage(chinese)
    Language.Choose(chinese and "zh" or "en")
    self:Refresh()
end

-- The guest id comes with code 0 or -1, and the token with 2 or -2.
function Lobby:OnLogin(code)
    if code == 0 then
        self.login = { "signedIn", KepraSDKHelper.ggid }
    elseif code == -1 then
        self.login = { "signInFailed" }
    end
    self:Refresh()
end

function Lobby:Refresh()
    local args = self.args
    args.heading.text = Language.Text("heroes")
    args.hailLabel.text = Language.Text("hail")
    args.status.text = self.echo or Language.Text(unpack(self.status))
    args.login.text = Language.Text(unpack(self.login))
    for _, card in ipairs(self.cards) do
        card:Refresh()
    end
end

return Lobby
