-- LuaJIT bounds a thread's Lua stack but not the C stack, which a script can exhaust by recursing through coroutines,
-- each of which has a Lua stack of its own, or through gsub, whose frames are large. These three check it first.
local checkCStack = ...
local resume, wrap, gsub, type = coroutine.resume, coroutine.wrap, string.gsub, type

local function checking(fn)
    return function(...)
        checkCStack()
        return fn(...)
    end
end

coroutine.resume = checking(resume)

function coroutine.wrap(fn)
    return checking(wrap(fn))
end

function string.gsub(text, pattern, replacement, most)
    if type(replacement) ~= "string" then
        checkCStack()
    end
    return gsub(text, pattern, replacement, most)
end

-- For the native modules that call back into Lua.
return checking
