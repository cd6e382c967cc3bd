-- Frame-stepped routines for scripts: StartCoroutine(fn, ...) runs fn up to its first wait, and gives an
-- Engine.Routine. A plain coroutine.yield() waits a frame.
local host = ...

local create, resume, running = coroutine.create, coroutine.resume, coroutine.running
local status, yield = coroutine.status, coroutine.yield
local huge, traceback = math.huge, debug.traceback

-- A wrong argument is the caller's mistake, raised at its line, where pcall can catch it.
local function check(fits, position, name, expected, value)
    if not fits then
        local got = value ~= value and "nan" or (value == huge or value == -huge) and tostring(value)
            or type(value) == "userdata" and host.TypeNameOf(value) or type(value)
        error(("bad argument #%d to '%s' (%s expected, got %s)"):format(position, name, expected, got), 3)
    end
end

function StartCoroutine(fn, ...)
    check(type(fn) == "function", 1, "StartCoroutine", "function", fn)
    local thread = create(fn)

    -- Gives the host what to wait for, and nothing at the end. A failure is told with the routine's own
    -- traceback, which is where the script went wrong.
    local function finish(ok, wait, argument)
        if not ok then
            return "failed", tostring(wait), traceback(thread)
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

-- Beats and callbacks run on the main thread, where there is nothing to wait in, so a wait there is the
-- caller's mistake too.
local function wait(name, ...)
    local thread, main = running()
    if thread == nil or main then
        error(("'%s' waits only in a routine of StartCoroutine"):format(name), 3)
    end
    yield(...)
end

function WaitForNextFrame() wait("WaitForNextFrame", "frame") end
function WaitForEndOfFrame() wait("WaitForEndOfFrame", "endOfFrame") end

-- NaN and an infinity would never end.
local function isTime(value)
    return type(value) == "number" and value == value and value > -huge and value < huge
end

function WaitForSeconds(time)
    check(isTime(time), 1, "WaitForSeconds", "number", time)
    wait("WaitForSeconds", "seconds", time)
end

function WaitForRealSeconds(time)
    check(isTime(time), 1, "WaitForRealSeconds", "number", time)
    wait("WaitForRealSeconds", "realSeconds", time)
end

-- An Engine.Operation, or another routine.
function WaitFor(operation)
    check(host.IsOperation(operation), 1, "WaitFor", "Engine.Operation", operation)
    wait("WaitFor", "operation", operation)
end
