-- The texts, in English and Chinese. The choice is kept in the player's preferences.
local Language = { current = "en" }

local PREFERENCE = "lang_type"

local texts = {
    heroes = { en = "Your heroes", zh = "你的英雄" },
    power = { en = "Power %d", zh = "战力 %d" },
    hail = { en = "Hail the server", zh = "呼叫服务器" },
    hello = { en = "Hello from the lobby, #%d", zh = "来自大厅的问候，第 %d 次" },
    idle = { en = "The server echoes what you send", zh = "服务器会回应你发送的消息" },
    offline = { en = "There is no game server", zh = "未连接到游戏服务器" },
    signingIn = { en = "Signing in…", zh = "正在登录…" },
    signedIn = { en = "Signed in as %s", zh = "已登录：%s" },
    signInFailed = { en = "Could not sign in", zh = "登录失败" },
    ember = { en = "Ember", zh = "烬" },
    tide = { en = "Tide", zh = "潮" },
    thorn = { en = "Thorn", zh = "棘" },
    dusk = { en = "Dusk", zh = "暮" },
    dawn = { en = "Dawn", zh = "晓" },
}

function Language.Restore()
    Language.current = Engine.Preferences.GetString(PREFERENCE, "en")
end

function Language.Choose(code)
    Language.current = code
    Engine.Preferences.SetString(PREFERENCE, code)
    Engine.Preferences.Save()
end

function Language.Text(key, ...)
    return texts[key] and texts[key][Language.current]:format(...)
end

return Language
