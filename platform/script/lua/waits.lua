-- Frame-stepped routines for scripts: StartCoroutine(fn, ...) runs fn up to its first wait, and gives an
-- Engine.Routine. A plain coroutine.yield() waits a frame.
local host = ...

local create, resume, status, yield = coroutine.create, coroutine.resume, coroutine.status, coroutine.yield

function StartCoroutine(fn, ...)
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
    routine:Stop()
end

function WaitForNextFrame() yield("frame") end
function WaitForEndOfFrame() yield("endOfFrame") end
function WaitForSeconds(seconds) yield("seconds", seconds) end
function WaitForRealSeconds(seconds) yield("realSeconds", seconds) end

-- An Engine.Operation, or another routine.
function WaitFor(operation) yield("operation", operation) end
