// The reward drop of the reward screens: gold, experience and stone items land around a point, each turned at
// random and playing one of the drop animations.
#pragma once

#include "animation/animator.h"
#include "graphics/camera.h"

namespace vorn {

// One kind of reward: its template, how many of it a drop may hold, and where its counter stands on the
// screen.
struct ResourceItem {
    static void Describe(Class<ResourceItem>& type);

    int id = 0;
    Ref<SceneObject> prefab;
    int minNum = 10;
    int maxNum = 15;
    // In viewport units, 0 to 1 on each axis.
    Vector2 targetPos;
    Ref<Transform> icon;
};

class GoldExpController final : public Behaviour {
public:
    static constexpr int kKinds = 3;

    // Adds num1 gold, num2 experience and num3 stone items around the point, on the ground of their kind; the
    // point's height is not used. Items of earlier drops stay.
    void Spawn(Vector3 pos, int num1, int num2, int num3);
    // Ends a flight and takes every item away.
    void StartFly();

    // What the drops have left in the scene.
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    const std::vector<Ref<Transform>>& Items() const { return m_items; }
    const std::vector<int>& Kinds() const { return m_kinds; }
    const std::vector<float>& FlyTimes() const { return m_flyTimes; }
    const std::vector<float>& Delays() const { return m_delays; }

    // Where a flight ends for a counter at that viewport position: 1 unit from the camera along its ray
    // through the point.
    static Vector3 FlightTarget(const Camera& camera, Vector2 viewport);

    static void Describe(Class<GoldExpController, Behaviour>& type);

    float maxDelayFlyTime = 0.5f;
    float maxFlyTime = 1.5f;
    float minFlyTime = 0.8f;
    ResourceItem goldItem, expItem, stoneItem;
    bool isTesting = false;
    int testSpawnNum = 100;
    std::vector<std::string> clipNameList = {"jinbi1", "jinbi2", "jinbi3", "jinbi4", "jinbi5"};
    std::vector<int> numList = std::vector<int>(kKinds, 0);
    std::vector<Vector3> targetPosList = std::vector<Vector3>(kKinds);

private:
    void Start() override;
    void Update() override;
    void OnDisable() override { RemoveItems(); }

    const ResourceItem& ItemOfKind(int kind) const;
    void SpawnOne(int kind, Vector3 pos);
    void RemoveItems();
    // Each item, once its delay is over, goes from where it started to its kind's counter, and is gone when
    // it arrives.
    void Fly();

    // One entry per item, in the order they were spawned. They are emptied together.
    std::vector<Ref<Transform>> m_items;
    std::vector<Ref<Animator>> m_animators;
    std::vector<int> m_kinds;
    std::vector<float> m_flyTimes;
    std::vector<float> m_delays;
    std::vector<Vector3> m_startPositions;
    bool m_flying = false;
    float m_flyTimer = 0;
};

}  // namespace vorn
