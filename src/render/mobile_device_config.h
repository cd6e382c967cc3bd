// Device tiers set in the scene, which nothing here evaluates, and a report of the device's facts in the log.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class Camera;

class MobileDeviceConfig final : public Behaviour {
public:
    enum class LogLevel { None, Less, More, All };

    // One line a fact, the label and the value, as many as the level asks for.
    void LogSystemInfo() const;

    static void Describe(Class<MobileDeviceConfig, Behaviour>& type);

    LogLevel logLevel = LogLevel::More;
    bool forceTurnOff1 = false;
    std::vector<std::string> deviceNameList1;
    std::vector<std::string> gpuNameList1;
    int minGraphicsMemorySize1 = 0;
    int minSystemMemorySize1 = 6000;
    bool forceTurnOff2 = false;
    std::vector<std::string> deviceNameList2;
    std::vector<std::string> gpuNameList2;
    int minGraphicsMemorySize2 = 0;
    int minSystemMemorySize2 = 6000;
    Ref<SceneObject> cameraHolder;
    std::vector<Ref<Camera>> cameras;
};

}  // namespace vorn
