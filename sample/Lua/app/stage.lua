-- A skinned figure from a glTF file, under the sky, that stands for three seconds and walks for three.
local Stage = {}

local function Failed(request, name)
    EngineLog.Error("Stage", name .. " did not load: " .. request.m_strError)
end

local function Walk(figure, controller)
    local animator = figure:AddComponent(typeof(Engine.Animator))
    animator.runtimeAnimatorController = controller
    UpdateBeat:Add(function()
        animator:SetFloat("speed", Engine.Time.time % 6 < 3 and 0 or 1)
    end)
end

function Stage.Open()
    local resources = LuaHelper.GetResManager()
    resources:LoadGameObject("Assets/Models/Stage.prefab", function(request)
        local stage = Engine.Object.Instantiate(request.m_oAssetObject)
        local settings = Engine.RenderSettings
        settings.skybox = Engine.Material.New(Engine.Shader.Find("Model/Skybox"))
        settings.sun = stage.transform:Find("Sun"):GetComponent(typeof(Engine.Light))
        settings.ambientMode = Engine.AmbientMode.Trilight
    end, Failed)
    resources:LoadGameObject("Assets/Models/Figure.gltf", function(model)
        local figure = Engine.Object.Instantiate(model.m_oAssetObject)
        resources:LoadObject("Assets/Models/Figure.controller", function(request)
            Walk(figure, request.m_oAssetObject)
        end, typeof(Engine.AnimatorController), Failed)
    end, Failed)
end

return Stage
