-- Frame-stepped routines for scripts: StartCoroutine(fn, ...) runs fn up to its first wait, and gives an
-- Engine.Routine. A plain coroutine.yield() waits a frame.
local host = ...

local create, resume, status, yield = coroutine.create, coroutine.resume, coroutine.status, coroutine.yield

-- A wrong argument is the caller's mistake, raised at its line, where pcall can catch it.
local function check(fits, position, name, expected, value)
    if not fits then
        local got = type(value) == "userdata" and host.TypeNameOf(value) or type(value)
        error(("bad argument #%d to '%s' (%s expected, got %s)"):format(position, name, expected, got), 3)
    end
end

function StartCoroutine(fn, ...)
    check(type(fn) == "function", 1, "StartCoroutine", "function", fn)
    local thread = create(fn)

    -- Gives the host what to wait for, and nothing at the end.
    local function finish(ok, wait, argument)
        if not ok then
            error(debug.traceback(thread, tostring(wait)), 0)
        elseif status(thread) ~= "dead" then
            return wait or "frame", argument
        end
    end

    local first = { n = select("#", ...), ... }
    return host:Start(function()
        local arguments = first
        first = { n = 0 }
        return finish(resume(thread, unpack(arguments, 1, arguments.n)))
    end)
end

function StopCoroutine(routine)
    check(host.IsRoutine(routine), 1, "StopCoroutine", "Engine.Routine", routine)
    routine:Stop()
end

function WaitForNextFrame() yield("frame") end
function WaitForEndOfFrame() yield("endOfFrame") end

function WaitForSeconds(time)
    check(type(time) == "number", 1, "WaitForSeconds", "number", time)
    yield("seconds", time)
end

function WaitForRealSeconds(time)
    check(type(time) == "number", 1, "WaitForRealSeconds", "number", time)
    yield("realSeconds", time)
end

-- An Engine.Operation, or another routine.
function WaitFor(operation)
    check(host.IsOperation(operation), 1, "WaitFor", "Engine.Operation", operation)
    yield("operation", operation)
end
