// Rewarded videos. It starts the ad network, and passes the name of each of its events to "OnAdEvent".
#pragma once

#include "phone/services.h"
#include "scene/behaviour.h"

namespace vorn {

class RewardedAdsSDK final : public Behaviour {
public:
    bool isRewardedVideoAvailable() const;
    // Does nothing while none is available.
    void showRewardAD();
    // Tells the scripts of a reward that was not earned.
    void Debug_RewardedVideoAdRewardedEvent();

    static void Describe(Class<RewardedAdsSDK, Behaviour>& type);

private:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void OnAdEvent(AdEvent event, std::string_view text);
};

}  // namespace vorn
