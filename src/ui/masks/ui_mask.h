// A mask laid over the world: an alpha texture on a quad that is not itself drawn. Whenever the mask has
// moved, it tells the materials of the renderers and the UI graphics beside and below its parent how its
// texture lies over them, in the plane across its mapping axis: the offset and scale of "_AlphaTex" and the
// turn "_MaskRotation". The masked shaders "Masked/SpriteWorld" and "Masked/UnlitWorld" cut by it. Its
// rotation stays locked to the mapping axis; only the turn about that axis is free.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class Graphic;
class Material;
class Mesh;
class Renderer;
class Shader;

class UIMask final : public Behaviour {
public:
    enum class MappingAxis { X = 0, Y = 1, Z = 2 };

    MappingAxis MaskMappingWorldAxis() const { return _maskMappingWorldAxis; }
    void SetMaskMappingWorldAxis(MappingAxis axis);
    bool InvertAxis() const { return _invertAxis; }
    void SetInvertAxis(bool invert);
    bool ClampAlphaHorizontally() const { return _clampAlphaHorizontally; }
    void SetClampAlphaHorizontally(bool clamp);
    bool ClampAlphaVertically() const { return _clampAlphaVertically; }
    void SetClampAlphaVertically(bool clamp);
    float ClampingBorder() const { return _clampingBorder; }
    void SetClampingBorder(float border);
    bool UseMaskAlphaChannel() const { return _useMaskAlphaChannel; }
    void SetUseMaskAlphaChannel(bool use);

    // The renderer of the mask's own quad, when there is one.
    void SetMaskRendererActive(bool active);
    // The mask's quad, from (minX, minY) to (maxX, maxY), facing -z.
    static void CreateAndAssignQuad(Mesh& mesh, float minX, float maxX, float minY, float maxY);
    static Vector3 RotateVector(Vector3 point, Vector3 angles);

    static void Describe(Class<UIMask, Behaviour>& type);

    MappingAxis _maskMappingWorldAxis = MappingAxis::Z;
    bool _invertAxis = false;
    bool _clampAlphaHorizontally = false;
    bool _clampAlphaVertically = false;
    float _clampingBorder = 0.01f;
    bool _useMaskAlphaChannel = false;
    Ref<Shader> _maskedSpriteWorldCoordsShader, _maskedUnlitWorldCoordsShader;

protected:
    void Start() override;
    void Update() override;

private:
    // A masked material, and the graphic on a screen's canvas that it was found on, if it was.
    struct Masked {
        Ref<Material> material;
        Graphic* screenGraphic = nullptr;
    };

    void ChangeMappingAxis(MappingAxis axis, MappingAxis old, bool invert);
    // Of its renderers first, then of its graphics, each once; none without a parent.
    const std::vector<Masked>& CollectMaterials();
    bool IsMaskedShader(const Material& material) const;
    void SetSwitch(Material& material, const char* property, bool on) const;
    void SetSwitchEverywhere(const char* property, bool on);
    void LockRotation();
    // False where the mask has no area to lay out.
    bool MapOnto(const Masked& masked, const Material& own);

    std::vector<Masked> m_masked;
    bool m_warnedOfRenderer = false, m_warnedOfArea = false;
};

}  // namespace vorn
