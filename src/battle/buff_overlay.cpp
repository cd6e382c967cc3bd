/*
 * Keeps rings of buff icons above a hero and, in a separate component, hides a weapon and ramps
 * weapon glow. In the first, a buff id indexes three parallel lists: the prefabs, the containers
 * and the icons now shown. Adding a buff rebuilds that kind's whole ring, and a count of the kinds
 * that have icons decides how the containers are stacked. In the second, Awake must have fetched
 * the materials and worked out the step sizes before a glow begins; a ramp then runs as timed
 * steps that cancel themselves at the end.
 */
#include "battle/buff_overlay.h"

#include "base/game_time.h"
#include "base/log.h"
#include "base/random.h"
#include "base/types/class.h"
#include "graphics/renderer.h"
#include "scene/cloning.h"

namespace vorn {

void OverlayBuffController::Awake() {
    EnsureContainers();
}

// The new container's place in buffContainerList is the id of the buff kind it serves, so
// containers may only be appended. Without a prefab a plain object does the job.
void OverlayBuffController::AddContainer(const Ref<SceneObject>& prefab) {
    const Ref<SceneObject> container = prefab ? Instantiate(*prefab, &GetTransform())
                                              : SceneObject::Create("buffContainer", &GetSceneObject());
    // Both come from the prefab otherwise: its own offset would shift the ring, and an inactive
    // template would hide it.
    container->GetTransform().SetLocalPosition({});
    container->SetActive(true);
    buffContainerList.push_back(&container->GetTransform());
}

// Only ever grows the lists, so ids already handed out keep their containers and icons. The two
// are measured apart because RemoveAllBuff empties the containers but leaves the icon lists at
// their length.
void OverlayBuffController::EnsureContainers() {
    const int kinds = buffPrefabList ? buffPrefabList.Count() : 0;
    while (static_cast<int>(buffContainerList.size()) < kinds) AddContainer(buffContainerPrefab);
    if (static_cast<int>(buffLevelList.size()) < kinds) buffLevelList.resize(kinds);
}

void OverlayBuffController::AddBuffPrefab(const Ref<SceneObject>& prefab) {
    if (!buffPrefabList) buffPrefabList = {};
    buffPrefabList.Add(prefab);
    EnsureContainers();
}

// A negative id or a missing prefab list fails here too, with the same warning. The callers test
// this before they index any list.
bool OverlayBuffController::Known(int buffId) const {
    if (buffId >= 0 && buffPrefabList && buffId < buffPrefabList.Count()) return true;
    Log::Warning("@@buffId >= buffPrefabList.Count");
    return false;
}

// Expects a valid id whose icon list exists, hence EnsureContainers before it. Clearing the list
// matters as much as destroying the icons, since its size is the kind's buff level.
void OverlayBuffController::DestroyIcons(int buffId) {
    for (const Ref<SceneObject>& icon : buffLevelList[buffId]) {
        if (icon) icon->Destroy();
    }
    buffLevelList[buffId].clear();
}

// A negative number counts as 0, which takes the ring away. Only a change between no icons and
// some touches activeBuffCount and the heights; going from 2 to 3 rebuilds the ring where it is.
void OverlayBuffController::SetBuffNum(int buffId, int num) {
    if (!Known(buffId)) return;
    EnsureContainers();
    num = std::max(num, 0);
    // Read before the old icons go, as it is what tells below whether the kind was already
    // showing.
    const std::size_t previous = buffLevelList[buffId].size();
    DestroyIcons(buffId);

    const float start = Random::Range(0.0f, 360.0f);
    const Ref<SceneObject> prefab = buffPrefabList[buffId];
    const Ref<Transform> container = buffContainerList[buffId];
    // A kind whose prefab or container is gone gets no icons and so counts as not showing. With 4
    // icons and a start of 30 degrees they stand at 30, 120, 210 and 300.
    for (int i = 0; i < num && prefab && container; ++i) {
        const float angle =
            (start + 360.0f / static_cast<float>(num) * static_cast<float>(i)) * kRadiansPerDegree;
        const Ref<SceneObject> icon = Instantiate(*prefab, container);
        icon->GetTransform().SetLocalPosition({radius * std::cos(angle), 0, radius * std::sin(angle)});
        icon->SetActive(true);
        buffLevelList[buffId].push_back(icon);
    }

    const bool shows = !buffLevelList[buffId].empty();
    if (shows && previous == 0) {
        ++activeBuffCount;
        SpreadHeights();
    } else if (!shows && previous > 0) {
        --activeBuffCount;
        SpreadHeights();
    }
}

// Goes up one level by rebuilding: a kind with 2 icons loses both and gets 3 new ones, 120 degrees
// apart, from a new random start.
void OverlayBuffController::AddBuff(int buffId) {
    if (!Known(buffId)) return;
    EnsureContainers();
    SetBuffNum(buffId, static_cast<int>(buffLevelList[buffId].size()) + 1);
}

// Takes away the kind's whole ring, whatever its level, not a single icon. A kind that shows
// nothing returns early, or activeBuffCount would fall below the number of rings.
void OverlayBuffController::RemoveBuff(int buffId) {
    if (!Known(buffId)) return;
    EnsureContainers();
    if (buffLevelList[buffId].empty()) return;
    DestroyIcons(buffId);
    --activeBuffCount;
    SpreadHeights();
}

void OverlayBuffController::RemoveAllBuff() {
    for (std::size_t buffId = 0; buffId < buffLevelList.size(); ++buffId) {
        if (!buffLevelList[buffId].empty()) RemoveBuff(static_cast<int>(buffId));
    }
    for (const Ref<Transform>& container : buffContainerList) {
        if (container) container->GetSceneObject().Destroy();
    }
    // EnsureContainers goes by the list's size, so the destroyed containers must leave it or they
    // would not be made again.
    buffContainerList.clear();
    activeBuffCount = 0;
}

// Divides the height into one more gap than there are rings, so that they lie evenly about the
// middle and none sits on an edge. With heightRange 1.5, one ring stands at 0, two at 0.25 and
// -0.25, three at 0.375, 0 and -0.375. Lower ids stand higher.
void OverlayBuffController::SpreadHeights() {
    const int count = activeBuffCount;
    if (count <= 0) return;
    int k = 0;
    for (std::size_t buffId = 0; buffId < buffLevelList.size() && buffId < buffContainerList.size();
         ++buffId) {
        if (buffLevelList[buffId].empty() || !buffContainerList[buffId]) continue;
        ++k;
        const float height =
            heightRange / 2 - heightRange / static_cast<float>(count + 1) * static_cast<float>(k);
        buffContainerList[buffId]->SetLocalPosition({0, height, 0});
    }
}

// The containers are children of this transform, so one turn carries all rings. At 20 degrees a
// second a full turn takes 18 seconds. Any tilt about x or z is set back to 0 each frame.
void OverlayBuffController::Update() {
    const float yaw = GetTransform().LocalEulerAngles().y + rotateSpeed * Time::DeltaTime();
    GetTransform().SetLocalEulerAngles({0, yaw, 0});
}

void OverlayBuffController::Describe(Class<OverlayBuffController, Behaviour>& type) {
    type.Method("AddBuffPrefab", &OverlayBuffController::AddBuffPrefab, Names("prefab"))
        .Method("AddBuff", &OverlayBuffController::AddBuff, Names("buffId"))
        .Method("SetBuffNum", &OverlayBuffController::SetBuffNum, Names("buffId", "num"))
        .Method("RemoveBuff", &OverlayBuffController::RemoveBuff, Names("buffId"))
        .Method("RemoveAllBuff", &OverlayBuffController::RemoveAllBuff)
        .Field("buffContainerPrefab", &OverlayBuffController::buffContainerPrefab, Stored)
        .Field("buffPrefabList", &OverlayBuffController::buffPrefabList, Stored)
        .Field("radius", &OverlayBuffController::radius, Stored)
        .Field("heightRange", &OverlayBuffController::heightRange, Stored)
        .Field("rotateSpeed", &OverlayBuffController::rotateSpeed, Stored);
}

// Turns times into steps: with animFPS 30, a glow time of 1 and maxIntensity 1, a step comes every
// thirtieth of a second and adds a thirtieth. A glow time of 0 gives no usable step, which
// BeginGlow and EndGlow catch before they take one. Later changes to these fields do not reach the
// steps.
void HeroViewController::Awake() {
    repeatRate = 1 / animFPS;
    deltaIntensityUp = maxIntensity / (glowUpTime * animFPS);
    deltaIntensityDown = maxIntensity / (glowDownTime * animFPS);
    const auto own = [](const Ref<SceneObject>& weapon) -> Ref<Material> {
        const Ref<Renderer> renderer =
            weapon ? weapon->GetComponentInChildren<Renderer>(Include::Inactive) : nullptr;
        if (!renderer) return nullptr;
        const Ref<Material> material = renderer->GetMaterial();
        if (material) material->SetFloat(GlowId, 0);
        return material;
    };
    weaponMat1 = own(weapon1);
    weaponMat2 = own(weapon2);
}

void HeroViewController::CancelPending() {
    m_ramp.CancelAll();
    m_show.CancelAll();
}

// Disabling cancels a pending ShowWeapon, so a weapon hidden at that moment would stay hidden if
// it were not made active again here.
void HeroViewController::OnEnable() {
    CancelPending();
    for (const auto& [weapon, material] : {std::pair{weapon1, weaponMat1}, std::pair{weapon2, weaponMat2}}) {
        if (!weapon) continue;
        if (material) material->SetFloat(GlowId, 0);
        weapon->SetActive(true);
    }
}

void HeroViewController::HideWeapon() {
    if (weapon1) weapon1->SetActive(false);
    m_show.Add(*this, "ShowWeapon", 10);
}

void HeroViewController::ShowWeapon() {
    if (weapon1) weapon1->SetActive(true);
}

void HeroViewController::SetGlow(float value) {
    glowIntensity = value;
    if (currMat) currMat->SetFloat(GlowId, glowIntensity);
}

// Takes the first step at once and repeats only if that step did not reach the top. The test has
// to follow the step: a last step cancels m_ramp, and a repeat added after it would start the ramp
// anew. The ramp goes on from the present glowIntensity, so a fade reversed halfway climbs from
// there.
void HeroViewController::BeginGlow(const Ref<Material>& material) {
    if (!material) return;
    CancelPending();
    currMat = material;
    if (glowUpTime == 0) return SetGlow(maxIntensity);
    GlowUpStep();
    if (glowIntensity < maxIntensity) m_ramp.AddRepeating(*this, "GlowUpStep", repeatRate, repeatRate);
}

void HeroViewController::EndGlow(const Ref<Material>& material) {
    if (!material) return;
    CancelPending();
    currMat = material;
    if (glowDownTime == 0) return SetGlow(0);
    GlowDownStep();
    if (glowIntensity > 0) m_ramp.AddRepeating(*this, "GlowDownStep", repeatRate, repeatRate);
}

// A step that ends within a rounding error of the end is the last: 30 steps of a thirtieth make a whole.
void HeroViewController::GlowUpStep() {
    const bool reached = glowIntensity + deltaIntensityUp >= maxIntensity - maxIntensity * 1e-4f;
    if (reached) m_ramp.CancelAll();
    SetGlow(reached ? maxIntensity : glowIntensity + deltaIntensityUp);
}

// Mirrors GlowUpStep, with the same margin of a ten-thousandth of maxIntensity, and sets exactly 0
// at the end so that no trace of glow remains.
void HeroViewController::GlowDownStep() {
    const bool reached = glowIntensity - deltaIntensityDown <= maxIntensity * 1e-4f;
    if (reached) m_ramp.CancelAll();
    SetGlow(reached ? 0 : glowIntensity - deltaIntensityDown);
}

// ShowWeapon, GlowUpStep and GlowDownStep are registered under the same strings that the delayed
// calls are given, so a rename has to change both places.
void HeroViewController::Describe(Class<HeroViewController, Behaviour>& type) {
    type.Method("HideWeapon", &HeroViewController::HideWeapon)
        .Method("ShowWeapon", &HeroViewController::ShowWeapon)
        .Method("BeginWeaponGlow1", &HeroViewController::BeginWeaponGlow1)
        .Method("EndWeaponGlow1", &HeroViewController::EndWeaponGlow1)
        .Method("BeginWeaponGlow2", &HeroViewController::BeginWeaponGlow2)
        .Method("EndWeaponGlow2", &HeroViewController::EndWeaponGlow2)
        .Message("GlowUpStep", &HeroViewController::GlowUpStep)
        .Message("GlowDownStep", &HeroViewController::GlowDownStep)
        .Field("weapon1", &HeroViewController::weapon1, Stored)
        .Field("weapon2", &HeroViewController::weapon2, Stored)
        .Field("glowUpTime", &HeroViewController::glowUpTime, Stored)
        .Field("glowDownTime", &HeroViewController::glowDownTime, Stored)
        .Stored("maxIntensity", &HeroViewController::maxIntensity)
        .Stored("animFPS", &HeroViewController::animFPS);
}

const Described<OverlayBuffController> kOverlayBuffController("Tamsel.Battle.OverlayBuffController");
const Described<HeroViewController> kHeroViewController("Tamsel.Battle.HeroViewController");

}  // namespace vorn
