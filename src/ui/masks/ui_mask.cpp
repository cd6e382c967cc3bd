/*
 * Turns the mask's transform into the texture scale, offset and turn that nearby materials read,
 * and pushes its settings into the same materials. Both paths go through CollectMaterials, which
 * rebuilds one shared list from the parent's renderers and graphics. Update acts when the
 * transform has changed: it corrects the rotation first and then lays out each material, so
 * MapOnto reads corrected angles. The axis, clamp, border and alpha-channel setters write to the
 * materials found at the moment of the call and then store the new value.
 */
#include "ui/masks/ui_mask.h"

#include "base/log.h"
#include "base/types/class.h"
#include "graphics/material.h"
#include "graphics/renderer.h"
#include "uikit/canvas/canvas.h"
#include "uikit/drawing/graphic.h"
#include "uikit/rect_transform.h"

namespace vorn {
namespace {

using MappingAxis = UIMask::MappingAxis;

const PropertyId kScreenSpaceUI("_SCREEN_SPACE_UI");
const PropertyId kAlphaTex("_AlphaTex");
const PropertyId kAlphaTexTiling("_AlphaTex_ST");
const PropertyId kMaskRotation("_MaskRotation");
const PropertyId kClampBorder("_ClampBorder");
const PropertyId kAxis("_Axis");
const PropertyId kMainTexTiling("_MainTex_ST");
// Kept in the order of MappingAxis, because ChangeMappingAxis compares an index into this array
// with the axis value: Y is 1 and picks "_AXIS_Y".
const std::array<PropertyId, 3> kAxisKeywords{PropertyId("_AXIS_X"), PropertyId("_AXIS_Y"),
                                              PropertyId("_AXIS_Z")};

// How far `to` is turned from `from`, from -180 to 180 degrees.
float DeltaAngle(float from, float to) {
    // The difference is wrapped into one turn first. From 10 to 350 gives 340, which becomes -20;
    // from 350 to 10 gives -340, wrapped to 20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

// Compares around the circle, so 270 counts as -90. The tolerance is there because angles that
// have passed through a rotation seldom come back exact.
bool IsAt(float angle, float wanted) {
    return std::abs(DeltaAngle(angle, wanted)) <= 0.01f;
}

// A texture's scale in x and y and its offset in z and w; a scale of 1 where the material says nothing.
Vector4 TilingOf(const Material& material, PropertyId tiling) {
    const ShaderProperties::Setting* setting = material.Find(tiling);
    // A setting that holds another type than a vector is treated as if it were absent.
    const Vector4* value = setting ? std::get_if<Vector4>(setting) : nullptr;
    return value ? *value : Vector4{1, 1, 0, 0};
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    // The letter is taken as an unsigned char because std::toupper is undefined for negative
    // values other than EOF.
    std::ranges::transform(upper, upper.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return upper;
}

}  // namespace

// The field is overwritten last, since ChangeMappingAxis needs the old axis to know which angle
// was the free one. With 30 degrees about Z, a change to Y gives the angles (90, 30, 0).
void UIMask::SetMaskMappingWorldAxis(MappingAxis axis) {
    ChangeMappingAxis(axis, _maskMappingWorldAxis, _invertAxis);
    _maskMappingWorldAxis = axis;
}

void UIMask::SetInvertAxis(bool invert) {
    ChangeMappingAxis(_maskMappingWorldAxis, _maskMappingWorldAxis, invert);
    _invertAxis = invert;
}

void UIMask::SetClampAlphaHorizontally(bool clamp) {
    SetSwitchEverywhere("_ClampHoriz", clamp);
    _clampAlphaHorizontally = clamp;
}

void UIMask::SetClampAlphaVertically(bool clamp) {
    SetSwitchEverywhere("_ClampVert", clamp);
    _clampAlphaVertically = clamp;
}

void UIMask::SetUseMaskAlphaChannel(bool use) {
    SetSwitchEverywhere("_UseAlphaChannel", use);
    _useMaskAlphaChannel = use;
}

void UIMask::SetClampingBorder(float border) {
    for (const Masked& masked : CollectMaterials()) masked.material->SetFloat(kClampBorder, border);
    _clampingBorder = border;
}

void UIMask::SetMaskRendererActive(bool active) {
    if (const Ref<Renderer> renderer = GetSceneObject().GetComponent<Renderer>())
        renderer->SetEnabled(active);
}

void UIMask::CreateAndAssignQuad(Mesh& mesh, float minX, float maxX, float minY, float maxY) {
    mesh.Clear();
    const auto corner = [](float x, float y, Vector2 uv) {
        return Vertex{.position = {x, y, 0}, .normal = {0, 0, -1}, .uv0 = uv};
    };
    mesh.EditVertices() = {corner(minX, minY, {0, 0}), corner(maxX, minY, {1, 0}), corner(minX, maxY, {0, 1}),
                           corner(maxX, maxY, {1, 1})};
    // Two triangles that share the edge between corners 1 and 2. Both wind the same way, in
    // agreement with the normal along -z.
    mesh.EditIndices() = {0, 2, 1, 2, 3, 1};
}

Vector3 UIMask::RotateVector(Vector3 point, Vector3 angles) {
    return Quaternion::Euler(angles) * point;
}

// The setters recognise masked materials by these two shaders. Switching the quad's renderer off
// does not take its material away: Update still reads the texture tiling from it.
void UIMask::Start() {
    _maskedSpriteWorldCoordsShader = Shader::Find("Masked/SpriteWorld");
    _maskedUnlitWorldCoordsShader = Shader::Find("Masked/UnlitWorld");
    // The quad only shows the designer where the mask is.
    if (const Ref<MeshRenderer> quad = GetSceneObject().GetComponent<MeshRenderer>()) quad->SetEnabled(false);
}

void UIMask::Update() {
    if (!GetTransform().HasChanged()) return;
    const Ref<Renderer> quad = GetSceneObject().GetComponent<Renderer>();
    const Ref<Material> own = quad ? quad->SharedMaterial() : nullptr;
    if (!own) {
        // The flag is set by the same call that tests it, so this is logged once per component and
        // not on each change.
        if (!std::exchange(m_warnedOfRenderer, true)) {
            Log::Warning(
                "the UIMask on {} has no renderer with a material, whose texture tiling it lays out, so "
                "it masks nothing",
                GetSceneObject().Name());
        }
        return;
    }
    LockRotation();
    bool mapped = true;
    // MapOnto stands before "&& mapped" so that it still runs for the remaining materials after
    // one has failed; the other way round, the first failure would skip the rest.
    for (const Masked& masked : CollectMaterials()) mapped = MapOnto(masked, *own) && mapped;
    if (!mapped && !std::exchange(m_warnedOfArea, true)) {
        Log::Warning("the UIMask on {} has no area, so it masks nothing until it has one",
                     GetSceneObject().Name());
    }
}

void UIMask::ChangeMappingAxis(MappingAxis axis, MappingAxis old, bool invert) {
    Transform& transform = GetTransform();
    const Vector3 angles = transform.EulerAngles();
    // The free angle is carried over to the new axis. It sits in y for a Y mask and in z for the
    // other two.
    const float about = old == MappingAxis::Y ? angles.y : angles.z;
    const float turn = invert ? -90.0f : 90.0f;
    // These fixed angles must agree with those that LockRotation accepts for the same axis and
    // inversion; otherwise the next Update would log and overwrite them.
    switch (axis) {
        case MappingAxis::X: transform.SetEulerAngles({0, turn, about}); break;
        case MappingAxis::Y: transform.SetEulerAngles({turn, about, 0}); break;
        case MappingAxis::Z: transform.SetEulerAngles({0, invert ? -180.0f : 0.0f, about}); break;
    }
    for (const Masked& masked : CollectMaterials()) {
        Material& material = *masked.material;
        if (!IsMaskedShader(material)) continue;
        material.SetInt(kAxis, static_cast<int>(axis));
        for (std::size_t index = 0; index < kAxisKeywords.size(); ++index) {
            material.SetKeyword(kAxisKeywords[index], index == static_cast<std::size_t>(axis));
        }
    }
}

const std::vector<UIMask::Masked>& UIMask::CollectMaterials() {
    // The list is a member that each call refills, so a reference to an earlier result shows the
    // new contents. Without a parent it stays empty, and callers then simply do nothing.
    m_masked.clear();
    const Ref<SceneObject> parent = GetSceneObject().Parent();
    if (!parent) return m_masked;
    const auto isNew = [this](const Ref<Material>& material) {
        return material && std::ranges::none_of(
                               m_masked, [&](const Masked& masked) { return masked.material == material; });
    };
    for (const Ref<Renderer>& renderer : parent->GetComponentsInChildren<Renderer>()) {
        // Disabled renderers are passed over, and so is the mask's own object, whose quad supplies
        // the texture tiling and is not itself masked.
        if (!renderer->Enabled() || &renderer->GetSceneObject() == &GetSceneObject()) continue;
        for (const Ref<Material>& material : renderer->SharedMaterials()) {
            if (isNew(material)) m_masked.push_back({material});
        }
    }
    for (const Ref<Graphic>& graphic : parent->GetComponentsInChildren<Graphic>()) {
        if (!graphic->Enabled() || &graphic->GetSceneObject() == &GetSceneObject()) continue;
        const Ref<Material>& material = graphic->GetMaterial();
        if (!isNew(material)) continue;
        const Ref<Canvas> canvas = graphic->GetCanvas();
        // A camera canvas without a camera is handled like an overlay canvas.
        const bool onScreen =
            canvas && (canvas->GetRenderMode() == RenderMode::ScreenOverlay ||
                       (canvas->GetRenderMode() == RenderMode::ScreenCamera && !canvas->WorldCamera()));
        // A material is entered once, by whoever is found first. One that a renderer and a graphic
        // share was already entered without a graphic, so it is mapped in world space; among
        // graphics, the first decides which transform and canvas are used.
        m_masked.push_back({material, onScreen ? graphic.Get() : nullptr});
    }
    return m_masked;
}

bool UIMask::IsMaskedShader(const Material& material) const {
    const Ref<Shader>& shader = material.GetShader();
    // The test for null keeps a material without a shader from matching a shader field that has
    // not been filled yet.
    return shader && (shader == _maskedSpriteWorldCoordsShader || shader == _maskedUnlitWorldCoordsShader);
}

void UIMask::SetSwitch(Material& material, const char* property, bool on) const {
    if (!IsMaskedShader(material)) return;
    material.SetFloat(property, on ? 1.0f : 0.0f);
    // The keyword is derived from the property's name: "_ClampHoriz" gives "_CLAMPHORIZ_ON". The
    // float and the keyword are set together so that they do not disagree.
    material.SetKeyword(UpperCase(property) + "_ON", on);
}

void UIMask::SetSwitchEverywhere(const char* property, bool on) {
    for (const Masked& masked : CollectMaterials()) SetSwitch(*masked.material, property, on);
}

// Only the turn about the mapping axis is the designer's.
void UIMask::LockRotation() {
    Transform& transform = GetTransform();
    const Vector3 angles = transform.EulerAngles();
    const bool invert = _invertAxis;
    switch (_maskMappingWorldAxis) {
        case MappingAxis::X:
            // Returns without a write or a message while the locked angles hold. The 270 written
            // below and the -90 tested here are the same direction, so a corrected inverted mask
            // passes the next time.
            if (IsAt(angles.x, 0) && IsAt(angles.y, invert ? -90 : 90)) return;
            Log::Info("You cannot edit X and Y values of the Mask transform rotation!");
            transform.SetEulerAngles({0, invert ? 270.0f : 90.0f, angles.z});
            return;
        case MappingAxis::Y:
            if (IsAt(angles.x, invert ? -90 : 90) && IsAt(angles.z, 0)) return;
            Log::Info("You cannot edit X and Z values of the Mask transform rotation!");
            transform.SetEulerAngles({invert ? -90.0f : 90.0f, angles.y, 0});
            return;
        case MappingAxis::Z:
            if (IsAt(angles.x, 0) && IsAt(angles.y, invert ? -180 : 0)) return;
            Log::Info("You cannot edit X and Y values of the Mask transform rotation!");
            transform.SetEulerAngles({0, invert ? -180.0f : 0.0f, angles.z});
            return;
    }
}

// Lays the mask texture over the material: its coordinates are the offset plus the scale times the place in
// the plane across the axis, turned back by "_MaskRotation".
bool UIMask::MapOnto(const Masked& masked, const Material& own) {
    Material& material = *masked.material;
    // The keyword may remain from an earlier mapping as a screen graphic, so it is cleared here
    // and set again below where it applies.
    material.DisableKeyword(kScreenSpaceUI);
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.WorldScale(), position = transform.Position(),
                  angles = transform.EulerAngles();
    const bool invert = _invertAxis;
    // A scale of zero makes this infinite; the check for finite values near the end catches that,
    // so nothing is tested here.
    Vector2 tiling{1 / scale.x, 1 / scale.y};
    Vector2 offset;
    float angle = 0, sign = 1;
    switch (_maskMappingWorldAxis) {
        case MappingAxis::X:
            offset = {-position.z, -position.y};
            angle = angles.z * (invert ? 1.0f : -1.0f);
            sign = invert ? 1.0f : -1.0f;
            break;
        case MappingAxis::Y:
            offset = {-position.x, -position.z};
            angle = -angles.y;
            break;
        case MappingAxis::Z:
            offset = {-position.x, -position.y};
            angle = angles.z * (invert ? -1.0f : 1.0f);
            sign = invert ? -1.0f : 1.0f;
            break;
    }
    if (const RectTransform* rect = RectTransform::Of(GetSceneObject())) {
        const Rect area = rect->GetRect();
        const Vector2 pivot = rect->Pivot();
        // Moves the reference point from the pivot to the centre of the rectangle. For the Z axis,
        // unrotated, a pivot x of 0 with width 2 and scale 1 gives a shift of -1: the centre lies
        // 1 to the right, and the offset holds the negated position.
        const Vector3 shift = transform.Right() * ((pivot.x - 0.5f) * area.width * scale.x) +
                              transform.Up() * ((pivot.y - 0.5f) * area.height * scale.y);
        offset = offset + Vector2{shift.x, shift.y};
        tiling = {tiling.x / area.width, tiling.y / area.height};
    }
    if (masked.screenGraphic) {
        const Transform& graphic = masked.screenGraphic->GetTransform();
        // Relies on CollectMaterials, which sets screenGraphic only when the graphic has a canvas.
        const Canvas& canvas = *masked.screenGraphic->GetCanvas();
        // The offset is turned into the graphic's own axes, scaled along each of them, and turned
        // back by RotateVector below. Scaling it unturned would stretch a rotated graphic along
        // the wrong directions.
        const Vector3 local = graphic.Rotation().Inverse() * Vector3{offset.x, offset.y, 0};
        const Vector3 graphicScale = graphic.WorldScale();
        // Picks the two scales in the same order in which the offset was filled for this axis,
        // such as z before y for X.
        const Vector2 along =
            _maskMappingWorldAxis == MappingAxis::X   ? Vector2{graphicScale.z, graphicScale.y}
            : _maskMappingWorldAxis == MappingAxis::Y ? Vector2{graphicScale.x, graphicScale.z}
                                                      : Vector2{graphicScale.x, graphicScale.y};
        offset = Vector2{local.x, local.y} * along / canvas.ScaleFactor();
        const Vector3 turned = RotateVector({offset.x, offset.y, 0}, graphic.EulerAngles());
        const RectTransform* canvasRect = RectTransform::Of(canvas.GetSceneObject());
        offset = Vector2{turned.x, turned.y} + (canvasRect ? canvasRect->GetRect().Size() / 2 : Vector2());
        // The offset was divided by the same factor. With a factor of 2, an offset of -300 becomes
        // -150 and a scale of 0.01 becomes 0.02, so their product stays -3.
        tiling = tiling * canvas.ScaleFactor();
        material.EnableKeyword(kScreenSpaceUI);
    }
    const Vector4 texture = TilingOf(own, kMainTexTiling);
    tiling = {texture.x * tiling.x * sign, texture.y * tiling.y};
    const float turn = angle * -kRadiansPerDegree;
    const float cosine = std::cos(turn), sine = std::sin(turn);
    // Half the texture's scale puts the middle of the texture at the mask's centre. With an
    // unrotated Z mask at x = 3, scale 2, no rectangle and plain tiling, the scale is 0.5 and the
    // offset 0.5 - 1.5 = -1, so x = 3 reads 0.5, x = 2 reads 0 and x = 4 reads 1. Both components
    // are worked out from the old offset before it is replaced.
    offset = Vector2{texture.x * 0.5f + tiling.x * (cosine * offset.x - sine * offset.y),
                     texture.y * 0.5f + tiling.y * (sine * offset.x + cosine * offset.y)} +
             Vector2{texture.z, texture.w};
    // A mask of no width or height, or scaled to nothing, covers no texel; its materials keep their last
    // values.
    if (!IsFinite(tiling) || !IsFinite(offset)) return false;
    if (material.HasProperty(kAlphaTex))
        material.SetVector(kAlphaTexTiling, {tiling.x, tiling.y, offset.x, offset.y});
    material.SetFloat(kMaskRotation, angle * kRadiansPerDegree);
    return true;
}

void UIMask::Describe(Class<UIMask, Behaviour>& type) {
    type.Property("maskMappingWorldAxis", &UIMask::MaskMappingWorldAxis, &UIMask::SetMaskMappingWorldAxis)
        .Property("invertAxis", &UIMask::InvertAxis, &UIMask::SetInvertAxis)
        .Property("clampAlphaHorizontally", &UIMask::ClampAlphaHorizontally,
                  &UIMask::SetClampAlphaHorizontally)
        .Property("clampAlphaVertically", &UIMask::ClampAlphaVertically, &UIMask::SetClampAlphaVertically)
        .Property("clampingBorder", &UIMask::ClampingBorder, &UIMask::SetClampingBorder)
        .Property("useMaskAlphaChannel", &UIMask::UseMaskAlphaChannel, &UIMask::SetUseMaskAlphaChannel)
        .Stored("_maskMappingWorldAxis", &UIMask::_maskMappingWorldAxis)
        .Stored("_invertAxis", &UIMask::_invertAxis)
        .Stored("_clampAlphaHorizontally", &UIMask::_clampAlphaHorizontally)
        .Stored("_clampAlphaVertically", &UIMask::_clampAlphaVertically)
        .Stored("_clampingBorder", &UIMask::_clampingBorder)
        .Stored("_useMaskAlphaChannel", &UIMask::_useMaskAlphaChannel)
        .Stored("_maskedSpriteWorldCoordsShader", &UIMask::_maskedSpriteWorldCoordsShader)
        .Stored("_maskedUnlitWorldCoordsShader", &UIMask::_maskedUnlitWorldCoordsShader);
}

const Described<UIMask> kUIMask("UIMask");
const DescribedEnum<UIMask::MappingAxis> kMappingAxis("UIMask.MappingAxis", {{"X", MappingAxis::X},
                                                                             {"Y", MappingAxis::Y},
                                                                             {"Z", MappingAxis::Z}});

}  // namespace vorn
