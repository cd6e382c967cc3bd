/*
 * Builds the flat ground meshes that show where a skill reaches, and starts the effects that stand
 * on a hero model. Targeting values come in through UpdateSkillArea, which folds facing, offset
 * and hero yaw into one angle and hands it to BuildSector or BuildRectangle; the finished mesh
 * then goes to the object's renderer. Awake sends the component's own test values down the same
 * path for a preview child, and Start walks the effect records. The builders read testScaleX from
 * the component, so one area can come out differently on two models.
 */
#include "battle/battle_hero_view_config.h"

#include "base/log.h"
#include "base/types/class.h"
#include "battle/hero_show.h"

namespace vorn {

using battle::BattleTargetType;

Ref<SceneObject> BattleHeroViewConfig::CreateSkillArea(std::string name) const {
    const Ref<SceneObject> area = SceneObject::Create(std::move(name));
    area->AddComponent<MeshRenderer>();
    return area;
}

void BattleHeroViewConfig::UpdateSkillArea(const Ref<SceneObject>& obj, BattleTargetType type, float radius,
                                           float angle, float width, float angleOffset, bool isRotateByHero) {
    // A null object and an object without a renderer end in the same Error, before any mesh is
    // made.
    const Ref<MeshRenderer> renderer = obj ? obj->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) throw Error("the skill area needs a scene object with a mesh renderer");
    const bool sector = type == BattleTargetType::sector;
    const float opening = std::abs(angle);
    // BuildSector sweeps down from opening - offset to -offset, so this offset centres the sector
    // on +z. With angle 60 and no angleOffset it is 30 - 90 = -60, and the sweep runs from 120 to
    // 60 degrees, with 90 in the middle.
    float offset = sector ? opening / 2 + angleOffset - 90 : angleOffset;
    // The half turn goes to a sector with a negative angle, but to a rectangle with an angle of
    // zero or more: BuildRectangle lays its length towards -z, so its forward case is the one that
    // must be turned round.
    if (sector == (angle < 0)) offset += 180;
    if (isRotateByHero) offset += GetTransform().LocalEulerAngles().y;

    const Ref<Mesh> mesh = New<Mesh>();
    if (sector) {
        BuildSector(*mesh, radius, 0, opening, 60, offset);
    } else {
        // Whatever is not a sector is drawn as a rectangle, none included.
        BuildRectangle(*mesh, radius, width, offset);
    }
    // The renderer gets a new mesh, and only once it is filled, so a holder of the former mesh
    // sees no change.
    renderer->mesh = mesh;
}

void BattleHeroViewConfig::BuildSector(Mesh& mesh, float outer, float inner, float opening, int segments,
                                       float offset) const {
    std::vector<Vertex>& vertices = mesh.EditVertices();
    std::vector<int>& indices = mesh.EditIndices();
    vertices.clear();
    indices.clear();
    const float start = (opening - offset) * kRadiansPerDegree;
    const float step = opening / static_cast<float>(segments) * kRadiansPerDegree;
    const auto at = [&](float angle, float reach) {
        Vertex vertex;
        // x is narrowed before the texture coordinate is taken from it, so the picture narrows
        // with the shape. With testScaleX 2 and outer 4, the rim point at angle 0 lies at x = 2
        // and has u = 2 / 4 * 0.5 + 0.5 = 0.75.
        vertex.position = {std::cos(angle) * reach / testScaleX, 0, std::sin(angle) * reach};
        vertex.normal = kUp;
        // An area of no size has its texture's centre everywhere.
        vertex.uv0 = outer == 0 ? Vector2{0.5f, 0.5f}
                                : Vector2{vertex.position.x / outer * 0.5f + 0.5f,
                                          vertex.position.z / outer * 0.5f + 0.5f};
        return vertex;
    };
    // One more pair than segments, as both edges need vertices: 60 segments make 61 pairs, outer
    // vertex first.
    for (int k = 0; k <= segments; ++k) {
        const float angle = start - step * static_cast<float>(k);
        vertices.push_back(at(angle, outer));
        vertices.push_back(at(angle, inner));
    }
    for (int k = 0; k < segments; ++k) {
        const int c = 2 * k;
        // c is this pair's outer vertex and c + 1 its inner one; c + 2 and c + 3 are the next
        // pair's. With an inner radius of 0 the first triangle has no area and the second fills
        // the slice.
        indices.insert(indices.end(), {c, c + 3, c + 1, c + 2, c + 3, c});
    }
}

void BattleHeroViewConfig::BuildRectangle(Mesh& mesh, float length, float width, float offset) const {
    std::vector<Vertex>& vertices = mesh.EditVertices();
    std::vector<int>& indices = mesh.EditIndices();
    vertices.clear();
    const Quaternion turn = Quaternion::Euler({0, offset, 0});
    const std::pair<Vector3, Vector2> corners[] = {{{-width / 2, 0, 0}, {0, 1}},
                                                   {{width / 2, 0, 0}, {1, 1}},
                                                   {{width / 2, 0, -length}, {1, 0}},
                                                   {{-width / 2, 0, -length}, {0, 0}}};
    for (const auto& [corner, uv] : corners) {
        Vertex vertex;
        vertex.position = turn * corner;
        // The division follows the turn, so it acts along the model's x axis whichever way the
        // rectangle points.
        vertex.position.x /= testScaleX;
        vertex.normal = kUp;
        vertex.uv0 = uv;
        vertices.push_back(vertex);
    }
    // Assigning replaces whatever indices the mesh held, which is why only the vertices are
    // cleared above.
    indices = {0, 1, 2, 0, 2, 3};
}

void BattleHeroViewConfig::Awake() {
    ShowTestArea();
}

void BattleHeroViewConfig::Start() {
    SpawnStandingEffects();
}

void BattleHeroViewConfig::SpawnStandingEffects() {
    if (GetSceneObject().GetComponent<HeroShowController>() &&
        GetSceneObject().Name().find("Osmerith") != std::string::npos) {
        return;
    }
    if (!heroVFXDataList) return;
    for (const Ref<battle::EffectData>& record : heroVFXDataList) {
        // A record without an anchor has nowhere to stand, and the others still do.
        if (!record || !record->transform) continue;
        // This changes the shared record, not a copy, and does so even when the anchor is occupied
        // and nothing is spawned.
        record->last = 10000;
        // An anchor that already has a child is taken as furnished and gets no second effect.
        if (record->transform->ChildCount() == 0) SpawnVFX(*record);
    }
}

void BattleHeroViewConfig::SpawnVFX(const battle::EffectData& record) {
    if (!record.prefab) return;
    Log::Info("@@prefab " + record.prefab->Name());
    // Only slot 0, the record's own anchor, is served here; the other slots are logged and left
    // out.
    if (battle::AttachType::Slot(record.attachType) != 0) {
        Log::Warning("attachType != 0");
        return;
    }
    battle::AttachType::Spawn(record, &GetTransform(), nullptr);
}

void BattleHeroViewConfig::ShowTestArea() {
    Ref<SceneObject> area = GetSceneObject().FindChild("testObject");
    if (testTargetType == BattleTargetType::none) {
        if (area) area->Destroy();
        return;
    }
    if (!area || !area->GetComponent<MeshRenderer>()) {
        area = CreateSkillArea("testObject");
        area->SetParent(&GetSceneObject(), false);
        area->GetTransform().SetLocalPosition({});
    }
    // The hero's yaw goes into the mesh itself, so the child's own rotation has to cancel it
    // below.
    UpdateSkillArea(area, testTargetType, testTargetRadius, testTargetAngle, testTargetWidth, 0, true);
    const Vector3 scale = GetTransform().LocalScale();
    // The inverse scale keeps the area's size free of the model's: at scale 2 the child gets 0.5,
    // and a radius of 5 still measures 5 in the parent's units. Each axis is a divisor and must
    // not be 0.
    area->GetTransform().SetLocalScale({1 / scale.x, 1 / scale.y, 1 / scale.z});
    area->GetTransform().SetLocalEulerAngles(-GetTransform().LocalEulerAngles());
}

void BattleHeroViewConfig::Describe(Class<BattleHeroViewConfig, Behaviour>& type) {
    type.Method("CreateSkillArea", &BattleHeroViewConfig::CreateSkillArea, Names("name"))
        .Method("UpdateSkillArea", &BattleHeroViewConfig::UpdateSkillArea,
                Names("obj", "type", "radius", "angle", "width", "angleOffset", "isRotateByHero"))
        .Field("cid", &BattleHeroViewConfig::cid, Stored)
        .Field("level", &BattleHeroViewConfig::level, Stored)
        .Field("star", &BattleHeroViewConfig::star, Stored)
        .Field("exclusiveLevel", &BattleHeroViewConfig::exclusiveLevel, Stored)
        .Field("attackDistance", &BattleHeroViewConfig::attackDistance, Stored)
        .Field("attackCD", &BattleHeroViewConfig::attackCD, Stored)
        .Field("speed", &BattleHeroViewConfig::speed, Stored)
        .Field("radius", &BattleHeroViewConfig::radius, Stored)
        .Field("floatHeight", &BattleHeroViewConfig::floatHeight, Stored)
        .Field("heightList", &BattleHeroViewConfig::heightList, Stored)
        .Field("heroCenterTransform", &BattleHeroViewConfig::heroCenterTransform, Stored)
        .Field("skillBulletTime", &BattleHeroViewConfig::skillBulletTime, Stored)
        .Field("skillVFXDelayTime", &BattleHeroViewConfig::skillVFXDelayTime, Stored)
        .Field("skillVFXTransform", &BattleHeroViewConfig::skillVFXTransform, Stored)
        .Field("testDisableDamage", &BattleHeroViewConfig::testDisableDamage, Stored)
        .Field("testDisableSkill", &BattleHeroViewConfig::testDisableSkill, Stored)
        .Field("testDisableWalk", &BattleHeroViewConfig::testDisableWalk, Stored)
        .Field("testTargetType", &BattleHeroViewConfig::testTargetType, Stored)
        .Field("testTargetRadius", &BattleHeroViewConfig::testTargetRadius, Stored)
        .Field("testTargetAngle", &BattleHeroViewConfig::testTargetAngle, Stored)
        .Field("testTargetWidth", &BattleHeroViewConfig::testTargetWidth, Stored)
        .Field("testScaleX", &BattleHeroViewConfig::testScaleX, Stored)
        .Field("skillObjs", &BattleHeroViewConfig::skillObjs, Stored)
        .Field("skillViewDataList", &BattleHeroViewConfig::skillViewDataList, Stored)
        .Field("heroVFXDataList", &BattleHeroViewConfig::heroVFXDataList, Stored)
        .Field("reservedList", &BattleHeroViewConfig::reservedList, Stored);
}

const Described<BattleHeroViewConfig> kBattleHeroViewConfig("Tamsel.Battle.BattleHeroViewConfig");

}  // namespace vorn
