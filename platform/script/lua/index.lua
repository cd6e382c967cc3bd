-- The __index of a type's values. Methods are found here, where the compiler can see through the look-up; only
-- variables, which the same table holds as light userdata, cost a call into C++.
local members, indexValue = ...
local type = type

return function(value, key)
    local member = members[key]
    if type(member) == "function" then
        return member
    end
    return indexValue(value, key)
end
