#include "host/device.h"

#include <GLES3/gl3.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "base/types/class.h"
#include "host/application.h"
#include "host/surface.h"

namespace vorn {
namespace {

// The first entry that a locale's name starts with decides.
constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
    {"en", SystemLanguage::English},
    {"zh_TW", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::ChineseSimplified},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"es", SystemLanguage::Spanish},
    {"pt", SystemLanguage::Portuguese},
    {"it", SystemLanguage::Italian},
    {"ru", SystemLanguage::Russian},
    {"tr", SystemLanguage::Turkish},
    {"ar", SystemLanguage::Arabic},
    {"th", SystemLanguage::Thai},
    {"vi", SystemLanguage::Vietnamese},
    {"id", SystemLanguage::Indonesian},
    {"C", SystemLanguage::English},
    {"POSIX", SystemLanguage::English},
};

std::string_view LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    return "C";
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

// The rest of the first line that starts with the label; the machine's architecture when there is none.
std::string HardwareFact(const char* path, std::string_view label) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(label)) return std::string(Trim(line.substr(label.size())));
    }
    return SystemNames().machine;
}

std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

std::string_view DriverText(GLenum name) {
    Surface::Current();
    return reinterpret_cast<const char*>(glGetString(name));
}

}  // namespace

std::string Device::Model() {
    return HardwareFact("/sys/class/dmi/id/product_name", "");
}

std::string Device::Name() {
    return SystemNames().nodename;
}

DeviceType Device::Kind() {
    const RuntimePlatform platform = Application::Platform();
    const bool phone = platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone;
    return phone ? DeviceType::Handheld : DeviceType::Desktop;
}

std::string Device::UniqueIdentifier() {
    const std::string path = Application::DataFolder() + "/device-id";
    if (!IsFile(path)) {
        std::random_device random;
        ReplaceFile(path, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return ReadFile(path);
}

std::string Device::ProcessorType() {
    return HardwareFact("/proc/cpuinfo", "model name\t:");
}

int Device::ProcessorCount() {
    return static_cast<int>(std::thread::hardware_concurrency());
}

int Device::SystemMemoryMegabytes() {
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

std::string Device::GraphicsName() {
    return std::string(DriverText(GL_RENDERER));
}

int Device::GraphicsMemoryMegabytes() {
    // A driver that does not tell draws from the system's memory.
    if (DriverText(GL_EXTENSIONS).find("GL_NVX_gpu_memory_info") == std::string_view::npos) {
        return SystemMemoryMegabytes();
    }
    constexpr GLenum kDedicatedKilobytes = 0x9047;
    GLint kilobytes = 0;
    glGetIntegerv(kDedicatedKilobytes, &kilobytes);
    return kilobytes / 1024;
}

std::string Device::GraphicsVendor() {
    return std::string(DriverText(GL_VENDOR));
}

std::string Device::GraphicsVersion() {
    return std::string(DriverText(GL_VERSION));
}

int Device::GraphicsShaderLevel() {
    DriverText(GL_VERSION);
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major * 10 + minor;
}

int Device::MaxRenderTargets() {
    DriverText(GL_VERSION);
    GLint targets = 0;
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &targets);
    return targets;
}

int Device::MaxSamples() {
    DriverText(GL_VERSION);
    GLint samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    return samples;
}

// The first battery that the system lists.
float Device::BatteryLevel() {
    const std::optional<int> percent = ParseNumber<int>(FirstLine("/sys/class/power_supply/BAT0/capacity"));
    return percent ? std::clamp(*percent, 0, 100) / 100.0f : -1;
}

BatteryStatus Device::GetBatteryStatus() {
    const std::string status(Trim(FirstLine("/sys/class/power_supply/BAT0/status")));
    if (status == "Charging") return BatteryStatus::Charging;
    if (status == "Discharging") return BatteryStatus::Discharging;
    if (status == "Not charging") return BatteryStatus::NotCharging;
    if (status == "Full") return BatteryStatus::Full;
    return BatteryStatus::Unknown;
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

SystemFamily Device::Family() {
    switch (Application::Platform()) {
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor: return SystemFamily::Windows;
        case RuntimePlatform::MacPlayer:
        case RuntimePlatform::MacEditor: return SystemFamily::MacOSX;
        case RuntimePlatform::LinuxPlayer: return SystemFamily::Linux;
        default: return SystemFamily::Other;
    }
}

SystemLanguage Device::Language() {
    for (const auto& [prefix, language] : kLocales) {
        if (LocaleName().starts_with(prefix)) return language;
    }
    return SystemLanguage::Unknown;
}

void Device::Describe(Class<Device>& type) {
    type.Variable("model", &Model)
        .Variable("name", &Name)
        .Variable("kind", &Kind)
        .Variable("uniqueIdentifier", &UniqueIdentifier)
        .Variable("processorType", &ProcessorType)
        .Variable("processorCount", &ProcessorCount)
        .Variable("systemMemoryMegabytes", &SystemMemoryMegabytes)
        .Variable("graphicsName", &GraphicsName)
        .Variable("graphicsMemoryMegabytes", &GraphicsMemoryMegabytes)
        .Variable("graphicsVendor", &GraphicsVendor)
        .Variable("graphicsVersion", &GraphicsVersion)
        .Variable("graphicsShaderLevel", &GraphicsShaderLevel)
        .Variable("maxRenderTargets", &MaxRenderTargets)
        .Variable("maxSamples", &MaxSamples)
        .Variable("batteryLevel", &BatteryLevel)
        .Variable("batteryStatus", &GetBatteryStatus)
        .Variable("operatingSystem", &OperatingSystem)
        .Variable("systemFamily", &Family)
        .Variable("language", &Language);
}

const Described<Device> kDevice("Engine.Device");
const DescribedEnum<BatteryStatus> kBatteryStatus("Engine.BatteryStatus",
                                                  {{"Unknown", BatteryStatus::Unknown},
                                                   {"Charging", BatteryStatus::Charging},
                                                   {"Discharging", BatteryStatus::Discharging},
                                                   {"NotCharging", BatteryStatus::NotCharging},
                                                   {"Full", BatteryStatus::Full}});
const DescribedEnum<DeviceType> kDeviceType("Engine.DeviceType", {{"Unknown", DeviceType::Unknown},
                                                                  {"Handheld", DeviceType::Handheld},
                                                                  {"Console", DeviceType::Console},
                                                                  {"Desktop", DeviceType::Desktop}});
const DescribedEnum<SystemFamily> kSystemFamily("Engine.SystemFamily", {{"Other", SystemFamily::Other},
                                                                        {"MacOSX", SystemFamily::MacOSX},
                                                                        {"Windows", SystemFamily::Windows},
                                                                        {"Linux", SystemFamily::Linux}});
const DescribedEnum<SystemLanguage> kSystemLanguage("Engine.SystemLanguage",
                                                    {{"Unknown", SystemLanguage::Unknown},
                                                     {"English", SystemLanguage::English},
                                                     {"ChineseSimplified", SystemLanguage::ChineseSimplified},
                                                     {"ChineseTraditional",
                                                      SystemLanguage::ChineseTraditional},
                                                     {"Japanese", SystemLanguage::Japanese},
                                                     {"Korean", SystemLanguage::Korean},
                                                     {"French", SystemLanguage::French},
                                                     {"German", SystemLanguage::German},
                                                     {"Spanish", SystemLanguage::Spanish},
                                                     {"Portuguese", SystemLanguage::Portuguese},
                                                     {"Italian", SystemLanguage::Italian},
                                                     {"Russian", SystemLanguage::Russian},
                                                     {"Turkish", SystemLanguage::Turkish},
                                                     {"Arabic", SystemLanguage::Arabic},
                                                     {"Thai", SystemLanguage::Thai},
                                                     {"Vietnamese", SystemLanguage::Vietnamese},
                                                     {"Indonesian", SystemLanguage::Indonesian}});

}  // namespace vorn
