-- Makes the table that a LuaBehaviour's script returns. The component puts the template's values into `args`, and
-- calls these three functions whether the script has its own or not.
local View = {}
View.__index = View

function View:OnEnable() end
function View:OnDisable() end
function View:OnDestroy() end

return function()
    return setmetatable({ args = {} }, View)
end
