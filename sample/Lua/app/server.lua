-- The connection to the game server. Whoever wants its messages sets `Server.onMessage`.
local Server = {}

local connection

function Server.Connect(host, port)
    LuaHelper.GetNetManager():Connect(host, port)
end

-- False when there is no connection.
function Server.Send(body)
    if connection then
        LuaHelper.GetNetManager():Send(connection, 0, body)
    end
    return connection ~= nil
end

-- The framework calls these.
Network = {}

function Network.onConnected(id)
    connection = id
    print("Connected to the game server")
end

function Network.onConnectFail()
    EngineLog.Warning("Server", "the game server does not answer")
end

function Network.onDisconnected()
    connection = nil
end

function Network.OnMessage(id, body)
    print("The server says: " .. body)
    if Server.onMessage then
        Server.onMessage(body)
    end
end

return Server
