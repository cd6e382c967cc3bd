-- The entry script. The framework calls these globals; everything else is found through `require`, which looks in
-- Lua/app/ first.
local cjson = require "cjson"
local Language = require "language"
local Server = require "server"
local Stage = require "stage"

function main()
    Language.Restore()
end

-- What the update has found out. Fields 3 and 4 of the version record, counted from 0, are the game server.
function OnInit(json)
    local record = cjson.decode(json).csv_str or ""
    local host, port = record:match("^[^,]*,[^,]*,[^,]*,([^,]+),(%d+)")
    if host then
        Server.Connect(host, tonumber(port))
    end
end

function OnApplicationLaunched()
    Stage.Open()
    OpenLobby()
end

function OpenLobby()
    LuaHelper.GetResManager():LoadGameObject("Assets/UI/Lobby/Lobby.prefab", function(request)
        Engine.Object.Instantiate(request.m_oAssetObject)
    end, function(request, name)
        EngineLog.Error("Lobby", name .. " did not load: " .. request.m_strError)
    end)
end

function GetStringByName(key)
    return Language.Text(key)
end

function OnKeyDown()
    if Engine.Input.GetKeyDown(Engine.KeyCode.Escape) then
        Engine.Application.Quit()
    elseif Engine.Input.GetKeyDown(Engine.KeyCode.F9) then
        -- The testers' scene: the asset observer, the profiler capture and the console.
        AutoQARuntimeProfilerInterface.EnterResourceTestScene()
    end
end

function OnMouseButtonDown() end

function OnApplicationFocus(focused) end
