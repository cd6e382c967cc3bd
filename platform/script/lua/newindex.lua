-- The __newindex of a type's values. A variable's setter is found here, where the compiler can see through the
-- look-up, and is called in the script's place, so that what it refuses is blamed on the script's line.
local setters, assignToValue = ...

return function(value, key, new)
    local setter = setters[key]
    if setter then
        return setter(value, new)
    end
    return assignToValue(value, key, new)
end
