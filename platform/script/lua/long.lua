-- 64-bit integers are LuaJIT's boxed ones. This gives the runtime the means to make and recognise them, gives the
-- scripts `int64` and `uint64`, and takes away the modules through which a script could write to any address.

-- The functions below keep the whole module as an upvalue: it anchors tables that the collector relies on.
local ffi = require "ffi"
for _, name in ipairs { "ffi", "string.buffer" } do
    package.preload[name], package.loaded[name] = nil, nil
end

local tostring, type = tostring, type
local signed, unsigned = ffi.typeof("int64_t"), ffi.typeof("uint64_t")

-- The range of each kind: which numbers it takes (a fraction is cut off, as a conversion in C cuts it, so only the
-- whole part must fit), its largest magnitudes either side of zero, and the range as text.
local ranges = {
    int64 = {fits = function(number) return number >= -2 ^ 63 and number < 2 ^ 63 end,
             positive = 0x7FFFFFFFFFFFFFFFULL, negative = 0x8000000000000000ULL,
             text = "-9223372036854775808 to 9223372036854775807"},
    uint64 = {fits = function(number) return number > -1 and number < 2 ^ 64 end,
              positive = 0xFFFFFFFFFFFFFFFFULL, negative = 0ULL, text = "0 to 18446744073709551615"},
}

local function library(name, long)
    local range = ranges[name]

    local function outOfRange(value)
        return nil, ("%s is not within %s"):format(value, range.text)
    end

    -- Nothing outside the range wraps around, and NaN fits nowhere.
    local function fromNumber(value)
        if range.fits(value) then return long(value) end
        return outOfRange(tostring(value))
    end

    local function fromDigits(text)
        local sign, digits = text:match("^([-+]?)(%d+)$")
        if not digits then return nil, "an integer expected, got " .. text end
        local most = sign == "-" and range.negative or range.positive
        local magnitude = 0ULL
        for digit in digits:gmatch("%d") do
            digit = tonumber(digit)
            if digit > most or magnitude > (most - digit) / 10 then return outOfRange(text) end
            magnitude = magnitude * 10 + digit
        end
        return long(sign == "-" and -magnitude or magnitude)
    end

    -- Gives the integer, or nothing and why not.
    local function convert(value)
        if type(value) == "number" then
            return fromNumber(value)
        elseif ffi.istype(signed, value) or ffi.istype(unsigned, value) then
            return long(value)
        end
        return fromDigits(tostring(value))
    end

    -- A wrong argument is the calling script's mistake, raised at its line.
    local function converted(functionName, value)
        local result, why = convert(value)
        if why then error(("bad argument #1 to '%s.%s' (%s)"):format(name, functionName, why), 3) end
        return result
    end

    local functions = {}

    -- From a number, another 64-bit integer, or decimal digits.
    function functions.new(value)
        local result = converted("new", value)
        return result
    end

    -- The decimal digits, without the suffix that tostring adds.
    function functions.tostring(value)
        local result = converted("tostring", value)
        return (tostring(result):gsub("U?LL$", ""))
    end

    return functions
end

int64, uint64 = library("int64", signed), library("uint64", unsigned)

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
