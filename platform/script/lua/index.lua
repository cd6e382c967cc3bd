-- The __index of a type's values. Methods are found here, where the compiler can see through the look-up; only
-- variables cost a call into C++.
local methods, indexValue = ...

return function(value, key)
    local method = methods[key]
    if method then
        return method
    end
    return indexValue(value, key)
end
