/*
 * Poses a displayed hero once from markers in its object's name, then turns key presses, clicks
 * and a repeating call into animator triggers, all through Trigger. Separately, a second behaviour
 * gathers the renderers and materials below its object when it wakes, and switches all of them
 * together between shown and hidden and between opaque and transparent. A state behaviour on the
 * same object's animator calls those switches when its state ends. The material setters work on
 * the list gathered at the start, so parts attached later are not affected.
 */
#include "battle/hero_show.h"

#include "base/random.h"
#include "base/types/class.h"
#include "host/input.h"
#include "physics/physics.h"

namespace vorn {
namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Gives null for an index past the last child, which lets Awake ask for child 1 without counting
// first.
Ref<Animator> AnimatorOfChild(const SceneObject& object, int index) {
    if (index >= object.GetTransform().ChildCount()) return nullptr;
    return object.GetTransform().GetChild(index).GetSceneObject().GetComponent<Animator>();
}

}  // namespace

void HeroShowController::Awake() {
    anim = GetSceneObject().GetComponent<Animator>();
    // Without an animator of its own, the object uses that of child 0 if that child is switched
    // on, and otherwise that of child 1. A single child that is off therefore leaves anim null,
    // and Trigger then does nothing.
    if (!anim && GetTransform().ChildCount() > 0) {
        const bool firstActive = GetTransform().GetChild(0).GetSceneObject().ActiveFlag();
        anim = AnimatorOfChild(GetSceneObject(), firstActive ? 0 : 1);
    }
    cam = Camera::Main();
}

void HeroShowController::Start() {
    const std::string& name = GetSceneObject().Name();
    isObtainPanel = Contains(name, "-Obtain");
    isStoryPanel = Contains(name, "-Story");
    const bool left = Contains(name, "-Left");

    Transform& transform = GetTransform();
    // The offsets are added to the pose the object already has, while the scale below replaces the
    // old one.
    transform.SetLocalPosition(transform.LocalPosition() + positionOffset);
    transform.SetLocalEulerAngles(transform.LocalEulerAngles() + Vector3{0, eulerAngleOffset, 0});
    // Only the sign of the old x scale survives, so a mirrored model stays mirrored: x = -1 with
    // scale 3 gives (-3, 3, 3).
    const float mirror = transform.LocalScale().x < 0 ? -1.0f : 1.0f;
    transform.SetLocalScale(Vector3{mirror, 1, 1} * scale);

    if (isObtainPanel) Trigger("victory");
    // The story pose overwrites the position and scale set above, the mirroring included.
    // SetPosition has to come after it, since it shifts the model from the position set here. The
    // return also keeps story models out of the repeating idle below.
    if (isStoryPanel) {
        transform.SetLocalPosition(storyPositionOffset);
        transform.SetLocalScale(Vector3{1, 1, 1} * storyScale);
        SetPosition(left);
        return;
    }
    // Models with one of these names in their object's name get no repeating idle trigger.
    if (!Contains(name, "Pirra") && !Contains(name, "Brannoc") && !Contains(name, "Mirrel")) {
        // The method is given by name, so the string must stay the same as the one registered in
        // Describe. OnDisable cancels the call through m_calls.
        m_calls.AddRepeating(*this, "SetAnimTrigger", 2, repeatRate);
    }
}

void HeroShowController::Update() {
    // Entry n answers to keypad digit n, so with the default list keypad 3 fires "skill_01".
    // Entries past the tenth have no digit and cannot be reached by key.
    for (std::size_t index = 0; index < triggerNameList.size() && index < 10; ++index) {
        const auto key = KeyCode{static_cast<int>(KeyCode::Keypad0) + static_cast<int>(index)};
        if (Input::GetKeyDown(key)) Trigger(triggerNameList[index]);
    }
    if (!Input::GetMouseButtonDown(0) || !cam) return;
    RaycastHit hit;
    if (!Physics::Raycast(cam->RayFromScreenPoint(Input::MousePosition()), &hit, Physics::kUnlimited)) return;
    // A hit point at the world origin counts as no hit, even if a collider was found there.
    if (Magnitude(hit.point) <= 0.00001f || !hit.collider) return;
    // The tag is read from the object that holds the collider, not from its parents.
    if (hit.collider->GetSceneObject().Tag() == "EntityShow")
        Trigger(Random::Range(0, 2) == 0 ? "victory" : "attack");
}

// The shift is relative but the turn is absolute: two calls for the left move the model by 3 units
// in all, yet leave it at leftAngle. Any turn about x or z is lost.
void HeroShowController::SetPosition(bool isLeft) {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + Vector3{isLeft ? 1.5f : -1.5f, 0, 0});
    transform.SetLocalEulerAngles({0, isLeft ? leftAngle : rightAngle, 0});
}

void HeroShowController::SetAnimTrigger() {
    Trigger("idle_02");
}

void HeroShowController::Trigger(const std::string& name) const {
    if (anim) anim->SetTrigger(name);
}

void HeroShowController::Describe(Class<HeroShowController, Behaviour>& type) {
    type.Method("SetPosition", &HeroShowController::SetPosition, Names("isLeft"))
        .Method("SetAnimTrigger", &HeroShowController::SetAnimTrigger)
        .Field("isObtainPanel", &HeroShowController::isObtainPanel, Stored)
        .Field("isStoryPanel", &HeroShowController::isStoryPanel, Stored)
        .Field("positionOffset", &HeroShowController::positionOffset, Stored)
        .Field("eulerAngleOffset", &HeroShowController::eulerAngleOffset, Stored)
        .Field("scale", &HeroShowController::scale, Stored)
        .Field("storyPositionOffset", &HeroShowController::storyPositionOffset, Stored)
        .Field("leftAngle", &HeroShowController::leftAngle, Stored)
        .Field("rightAngle", &HeroShowController::rightAngle, Stored)
        .Field("storyScale", &HeroShowController::storyScale, Stored)
        .Field("repeatRate", &HeroShowController::repeatRate, Stored)
        .Field("anim", &HeroShowController::anim)
        .Field("cam", &HeroShowController::cam)
        .Field("triggerNameList", &HeroShowController::triggerNameList, Stored);
}

void TrevikShowHide::Awake() {
    Collect(GetSceneObject());
}

// Walks the transforms itself, so children that are switched off are gathered too. An object that
// has both kinds of renderer adds two materials.
void TrevikShowHide::Collect(SceneObject& object) {
    if (const Ref<MeshRenderer> renderer = object.GetComponent<MeshRenderer>()) {
        mrList.push_back(renderer);
        materialList.push_back(renderer->GetMaterial());
    }
    if (const Ref<SkinnedMeshRenderer> renderer = object.GetComponent<SkinnedMeshRenderer>()) {
        smrList.push_back(renderer);
        materialList.push_back(renderer->GetMaterial());
    }
    const Transform& transform = object.GetTransform();
    for (int index = 0; index < transform.ChildCount(); ++index)
        Collect(transform.GetChild(index).GetSceneObject());
}

// Only the renderers are switched, not their objects, so the animator keeps running and a later
// clip event can still show the model again.
void TrevikShowHide::SetVisibility(bool visible) {
    for (const Ref<MeshRenderer>& renderer : mrList) {
        if (renderer) renderer->SetEnabled(visible);
    }
    for (const Ref<SkinnedMeshRenderer>& renderer : smrList) {
        if (renderer) renderer->SetEnabled(visible);
    }
}

// Both directions write every setting, so switching back needs no memory of the earlier values. It
// also means that opaque is a fixed state: base alpha becomes 1 even if the material began with
// another value.
void TrevikShowHide::SetTransparent(bool isTransparent) {
    Clipping(!isTransparent);
    SrcBlend(1);
    DstBlend(isTransparent ? 10 : 0);
    ZWrite(!isTransparent);
    // Higher queues are drawn later, so the transparent model blends over the opaque things
    // already drawn.
    RenderQueue(isTransparent ? 3000 : 2000);
    SetOverrideTag("RenderType", isTransparent ? "Transparent" : "Opaque");
    // 134 / 255 is an alpha of about 0.53.
    SetBaseAlpha(isTransparent ? 134.0f / 255 : 1);
    SetKeyword("_ALPHAPREMULTIPLY_ON", isTransparent);
}

// Reads the colour back first, so that only alpha changes and each material keeps its own tint.
void TrevikShowHide::SetBaseAlpha(float alpha) {
    for (const Ref<Material>& material : materialList) {
        if (!material) continue;
        Color color = material->GetColor(BaseColorId);
        color.a = alpha;
        material->SetColor(BaseColorId, color);
    }
}

// The property and the keyword are written together, so that the value in the material and the
// shader variant in use agree.
void TrevikShowHide::Clipping(bool on) {
    for (const Ref<Material>& material : materialList) {
        if (!material) continue;
        material->SetFloat("_Clipping", on ? 1 : 0);
        material->SetKeyword("_CLIPPING", on);
    }
}

void TrevikShowHide::SrcBlend(float factor) {
    for (const Ref<Material>& material : materialList) {
        if (material) material->SetFloat("_SrcBlend", factor);
    }
}

void TrevikShowHide::DstBlend(float factor) {
    for (const Ref<Material>& material : materialList) {
        if (material) material->SetFloat("_DstBlend", factor);
    }
}

void TrevikShowHide::ZWrite(bool on) {
    for (const Ref<Material>& material : materialList) {
        if (material) material->SetFloat("_ZWrite", on ? 1 : 0);
    }
}

void TrevikShowHide::SurfaceType(float surface) {
    for (const Ref<Material>& material : materialList) {
        if (material) material->SetFloat("_Surface", surface);
    }
}

void TrevikShowHide::RenderQueue(int queue) {
    for (const Ref<Material>& material : materialList) {
        if (material) material->SetRenderQueue(queue);
    }
}

void TrevikShowHide::SetKeyword(std::string_view keyword, bool enabled) {
    for (const Ref<Material>& material : materialList) {
        if (material) material->SetKeyword(keyword, enabled);
    }
}

void TrevikShowHide::SetOverrideTag(std::string_view name, std::string_view value) {
    for (const Ref<Material>& material : materialList) {
        if (material) material->SetOverrideTag(name, value);
    }
}

// The four short names are registered because clip events find their methods by name; the single
// material setters are not reachable that way.
void TrevikShowHide::Describe(Class<TrevikShowHide, Behaviour>& type) {
    type.Method("TrevikShow", &TrevikShowHide::TrevikShow)
        .Method("TrevikHide", &TrevikShowHide::TrevikHide)
        .Method("TrevikOpaque", &TrevikShowHide::TrevikOpaque)
        .Method("TrevikTransparent", &TrevikShowHide::TrevikTransparent)
        .Method("SetVisibility", &TrevikShowHide::SetVisibility, Names("visible"))
        .Method("SetTransparent", &TrevikShowHide::SetTransparent, Names("isTransparent"));
}

// A skill cut short may never reach the clip event that shows the model or makes it opaque, so
// both are forced here. The component is looked up on the animator's own object only, and without
// it nothing happens.
void TrevikSkillSMB::OnStateExited(Animator& animator, const PlayingState& /*state*/, int /*layer*/) {
    const Ref<TrevikShowHide> showHide = animator.GetSceneObject().GetComponent<TrevikShowHide>();
    if (!showHide) return;
    showHide->SetVisibility(true);
    showHide->SetTransparent(false);
}

void TrevikSkillSMB::Describe(Class<TrevikSkillSMB, StateBehaviour>& type) {
    type.Constructor<>();
}

const Described<HeroShowController> kHeroShowController("HeroShowController");
const Described<TrevikShowHide> kTrevikShowHide("TrevikShowHide");
const Described<TrevikSkillSMB> kTrevikSkillSMB("TrevikSkillSMB");

}  // namespace vorn
