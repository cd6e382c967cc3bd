// Facts about the machine. Its type and its system's family follow the platform that the host reports.
#pragma once

#include <string>

#include "base/types/type_of.h"

namespace vorn {

enum class DeviceType { Unknown, Handheld, Console, Desktop };
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
enum class SystemFamily { Other, MacOSX, Windows, Linux };
enum class SystemLanguage {
    Unknown,
    English,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    French,
    German,
    Spanish,
    Portuguese,
    Italian,
    Russian,
    Turkish,
    Arabic,
    Thai,
    Vietnamese,
    Indonesian,
};

class Device {
public:
    Device() = delete;

    static std::string Model();
    static std::string Name();
    static DeviceType Kind();
    // 32 hexadecimal digits, drawn at random once for each data folder.
    static std::string UniqueIdentifier();

    static std::string ProcessorType();
    static int ProcessorCount();
    static int SystemMemoryMegabytes();
    // These two open the drawing surface.
    static std::string GraphicsName();
    static int GraphicsMemoryMegabytes();
    static std::string GraphicsVendor();
    // The driver's version text.
    static std::string GraphicsVersion();
    // Ten times the major version of the drawing interface, plus the minor: 32 for 3.2.
    static int GraphicsShaderLevel();
    // How many colour targets a draw can write at once, and the most samples a target can have.
    static int MaxRenderTargets();
    static int MaxSamples();

    // From 0 to 1, or -1 where the machine has no battery that it reports.
    static float BatteryLevel();
    static BatteryStatus GetBatteryStatus();

    static std::string OperatingSystem();
    static SystemFamily Family();
    // From the locale that the environment names.
    static SystemLanguage Language();

    static void Describe(Class<Device>& type);
};

}  // namespace vorn
