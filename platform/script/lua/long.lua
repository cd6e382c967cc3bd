-- 64-bit integers are LuaJIT's boxed ones. This gives the runtime the means to make and recognise them, gives the
-- scripts `int64` and `uint64`, and takes away the modules through which a script could write to any address.

-- The functions below keep the whole module as an upvalue: it anchors tables that the collector relies on.
local ffi = require "ffi"
for _, name in ipairs { "ffi", "string.buffer" } do
    package.preload[name], package.loaded[name] = nil, nil
end

local tostring, type = tostring, type
local signed, unsigned = ffi.typeof("int64_t"), ffi.typeof("uint64_t")

local function library(long)
    local functions = {}

    -- From a number, another 64-bit integer, or decimal digits.
    function functions.new(value)
        if type(value) == "number" or ffi.istype(signed, value) or ffi.istype(unsigned, value) then
            return long(value)
        end
        local sign, digits = tostring(value):match("^([-+]?)(%d+)$")
        if not digits then
            error("an integer expected, got " .. tostring(value), 2)
        end
        local result = long(0)
        for digit in digits:gmatch("%d") do
            result = result * 10 + tonumber(digit)
        end
        return sign == "-" and -result or result
    end

    -- The decimal digits, without the suffix that tostring adds.
    function functions.tostring(value)
        return (tostring(functions.new(value)):gsub("U?LL$", ""))
    end

    return functions
end

int64, uint64 = library(signed), library(unsigned)

local function new(isUnsigned)
    return isUnsigned and unsigned() or signed()
end

-- Nil for a value that is neither.
local function isUnsigned(value)
    if ffi.istype(unsigned, value) then
        return true
    elseif ffi.istype(signed, value) then
        return false
    end
end

return new, isUnsigned
