-- The three beats. Listeners are called in the order they were added; one added during a beat is first called in
-- the next, and one removed is not called again. A listener that fails is logged and the others go on.
local guardedCall = ...

local Beat = {}
Beat.__index = Beat

function Beat:Add(fn, target)
    if type(fn) ~= "function" then
        error("function expected, got " .. type(fn), 2)
    end
    table.insert(self.listeners, { fn = fn, target = target })
end

function Beat:Remove(fn, target)
    for _, listener in ipairs(self.listeners) do
        if listener.fn == fn and rawequal(listener.target, target) then
            listener.fn, listener.target = nil, nil
            return
        end
    end
end

-- Closes the gaps that Remove has left, which it cannot do itself while a beat runs.
local function compact(listeners)
    local kept = 0
    for index = 1, #listeners do
        local listener = listeners[index]
        listeners[index] = nil
        if listener.fn then
            kept = kept + 1
            listeners[kept] = listener
        end
    end
    return kept
end

function Beat:Fire(...)
    local listeners = self.listeners
    for index = 1, compact(listeners) do
        local listener = listeners[index]
        if listener.target ~= nil then
            guardedCall(listener.fn, listener.target, ...)
        elseif listener.fn then
            guardedCall(listener.fn, ...)
        end
    end
end

function Beat:Clear()
    for _, listener in ipairs(self.listeners) do
        listener.fn, listener.target = nil, nil
    end
end

for _, name in ipairs { "UpdateBeat", "LateUpdateBeat", "FixedUpdateBeat" } do
    _G[name] = setmetatable({ listeners = {} }, Beat)
end
