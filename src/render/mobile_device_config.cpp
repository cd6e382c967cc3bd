/*
 * Collects facts about the device as pairs of label and text, and writes them to the log.
 * LogSystemInfo picks one of three lists by the log level; AllFacts takes in the whole of
 * MoreFacts, while LessFacts is a short list of its own. Some values are asked of Device at the
 * time of the call, others are fixed here to suit the OpenGL ES renderer. The order of the rows in
 * the tables is the order of the lines in the log.
 */
#include "render/mobile_device_config.h"

#include "base/log.h"
#include "base/text.h"
#include "base/types/class.h"
#include "graphics/camera.h"
#include "host/device.h"

namespace vorn {
namespace {

using Fact = std::pair<std::string_view, std::string>;

// Overloads of Text let the tables wrap a bool, an int or a float alike. A string literal must not
// go through Text: its pointer would convert to bool and land in this overload, which is why
// literal values stand in the tables bare.
std::string Text(bool value) {
    return BoolText(value);
}

std::string Text(int value) {
    return std::to_string(value);
}

// The bare format gives the shortest text that reads back as the same float, so 0.5 becomes "0.5",
// where std::to_string would give "0.500000".
std::string Text(float value) {
    return fmt::format("{}", value);
}

// The switch has no default, so a compiler can warn when a new enumerator is not handled.
std::string DeviceTypeName(DeviceType type) {
    switch (type) {
        case DeviceType::Handheld: return "Handheld";
        case DeviceType::Console: return "Console";
        case DeviceType::Desktop: return "Desktop";
        case DeviceType::Unknown: break;
    }
    // Reached for Unknown and for a number that matches no enumerator, so there is a text to
    // return in either case.
    return "Unknown";
}

// Built like DeviceTypeName: Unknown leaves the switch and shares the return at the end with
// unlisted values.
std::string BatteryStatusName(BatteryStatus status) {
    switch (status) {
        case BatteryStatus::Charging: return "Charging";
        case BatteryStatus::Discharging: return "Discharging";
        case BatteryStatus::NotCharging: return "NotCharging";
        case BatteryStatus::Full: return "Full";
        case BatteryStatus::Unknown: break;
    }
    return "Unknown";
}

// Each label carries its own colon and space, because LogSystemInfo joins label and value with
// nothing between them.
std::vector<Fact> LessFacts() {
    return {{"graphicsDeviceName: ", Device::GraphicsName()},
            {"graphicsMemorySize: ", Text(Device::GraphicsMemoryMegabytes())},
            {"systemMemorySize: ", Text(Device::SystemMemoryMegabytes())}};
}

// Repeats the three rows of LessFacts among its own instead of calling it, so a change to one of
// those rows has to be made in both places.
std::vector<Fact> MoreFacts() {
    return {{"deviceModel: ", Device::Model()},
            {"deviceName: ", Device::Name()},
            {"deviceType: ", DeviceTypeName(Device::Kind())},
            {"deviceUniqueIdentifier: ", Device::UniqueIdentifier()},
            // The driver gives no number for the device or its maker.
            {"graphicsDeviceID: ", Text(0)},
            {"graphicsDeviceName: ", Device::GraphicsName()},
            {"graphicsDeviceType: ", "OpenGLES3"},
            {"graphicsDeviceVendor: ", Device::GraphicsVendor()},
            {"graphicsDeviceVendorID: ", Text(0)},
            {"graphicsDeviceVersion: ", Device::GraphicsVersion()},
            {"graphicsMemorySize: ", Text(Device::GraphicsMemoryMegabytes())},
            {"graphicsMultiThreaded: ", Text(false)},
            {"graphicsShaderLevel: ", Text(Device::GraphicsShaderLevel())},
            {"graphicsUVStartsAtTop: ", Text(false)},
            {"systemMemorySize: ", Text(Device::SystemMemoryMegabytes())},
            {"operatingSystem: ", Device::OperatingSystem()}};
}

// What the drawing interface does: OpenGL ES 3, whose compute shaders and multisampled textures come with
// 3.1, and whose geometry and tessellation shaders, cube map arrays and blending of each target with 3.2.
std::vector<Fact> AllFacts() {
    // Read once and compared as a two-digit number, 31 standing for 3.1 and 32 for 3.2. At 31
    // compute shaders come out true and the random write target count is 4, while geometry shaders
    // are still false; at 30 the count is 0.
    const int level = Device::GraphicsShaderLevel();
    std::vector<Fact> facts{{"batteryLevel: ", Text(Device::BatteryLevel())},
                            {"batteryStatus: ", BatteryStatusName(Device::GetBatteryStatus())},
                            {"copyTextureSupport: ", "Basic, TextureToRT, RTToTexture"}};
    // The list returned by MoreFacts lives until the loop ends and belongs to nobody else, so its
    // strings can be moved out instead of copied.
    for (Fact& fact : MoreFacts()) facts.push_back(std::move(fact));
    // The type of the expression decides how a row reads: level >= 31 is logged as a bool, but
    // level >= 31 ? 4 : 0 as a number. The row for multisampled textures is such a number too, the
    // sample count or 0.
    const std::vector<Fact> supports{
        {"supportedRandomWriteTargetCount: ", Text(level >= 31 ? 4 : 0)},
        {"supportedRenderTargetCount: ", Text(Device::MaxRenderTargets())},
        {"supports2DArrayTextures: ", Text(true)},
        {"supports32bitsIndexBuffer: ", Text(true)},
        {"supports3DRenderTextures: ", Text(true)},
        {"supports3DTextures: ", Text(true)},
        {"supportsAccelerometer: ", Text(false)},
        {"supportsAsyncCompute: ", Text(false)},
        {"supportsAsyncGPUReadback\t: ", Text(false)},
        {"supportsAudio: ", Text(true)},
        {"supportsComputeShaders: ", Text(level >= 31)},
        {"supportsCubemapArrayTextures: ", Text(level >= 32)},
        {"supportsGeometryShaders: ", Text(level >= 32)},
        {"supportsGraphicsFence: ", Text(true)},
        {"supportsGyroscope: ", Text(false)},
        {"supportsHardwareQuadTopology: ", Text(false)},
        {"supportsInstancing: ", Text(true)},
        {"supportsLocationService: ", Text(false)},
        {"supportsMipStreaming: ", Text(false)},
        {"supportsMotionVectors: ", Text(false)},
        {"supportsMultisampleAutoResolve: ", Text(false)},
        {"supportsMultisampledTextures: ", Text(level >= 31 ? Device::MaxSamples() : 0)},
        {"supportsRawShadowDepthSampling: ", Text(true)},
        {"supportsRayTracing: ", Text(false)},
        {"supportsSeparatedRenderTargetsBlend: ", Text(level >= 32)},
        {"supportsSetConstantBuffer: ", Text(true)},
        {"supportsShadows: ", Text(true)},
        {"supportsSparseTextures: ", Text(false)},
        {"supportsTessellationShaders: ", Text(level >= 32)},
        {"supportsTextureWrapMirrorOnce: ", Text(0)},
        {"supportsVibration: ", Text(false)},
        {"systemMemorySize: ", Text(Device::SystemMemoryMegabytes())},
        {"unsupportedIdentifier: ", "n/a"},
        {"usesLoadStoreActions: ", Text(false)},
        {"usesReversedZBuffer: ", Text(false)}};
    // Added last, so the log runs from the battery rows through those of MoreFacts to these. The
    // table is const, so its rows are copied.
    facts.insert(facts.end(), supports.begin(), supports.end());
    return facts;
}

}  // namespace

void MobileDeviceConfig::LogSystemInfo() const {
    // At LogLevel::None no branch below applies, the list stays empty and the loop logs nothing.
    std::vector<Fact> facts;
    if (logLevel == LogLevel::Less) facts = LessFacts();
    if (logLevel == LogLevel::More) facts = MoreFacts();
    if (logLevel == LogLevel::All) facts = AllFacts();
    // The labels are views of string literals, so they outlive the functions that built the lists.
    // Label and value go in as arguments, not as part of the format, so braces in a device name
    // are printed as they are.
    for (const auto& [label, value] : facts) Log::Info("{}{}", label, value);
}

void MobileDeviceConfig::Describe(Class<MobileDeviceConfig, Behaviour>& type) {
    // The fields ending in 1 and 2 are two sets of the same five settings, and a setting added to
    // one needs its twin in the other to keep them parallel.
    type.Method("LogSystemInfo", &MobileDeviceConfig::LogSystemInfo)
        .Field("logLevel", &MobileDeviceConfig::logLevel, Stored)
        .Field("forceTurnOff1", &MobileDeviceConfig::forceTurnOff1, Stored)
        .Field("deviceNameList1", &MobileDeviceConfig::deviceNameList1, Stored)
        .Field("gpuNameList1", &MobileDeviceConfig::gpuNameList1, Stored)
        .Field("minGraphicsMemorySize1", &MobileDeviceConfig::minGraphicsMemorySize1, Stored)
        .Field("minSystemMemorySize1", &MobileDeviceConfig::minSystemMemorySize1, Stored)
        .Field("forceTurnOff2", &MobileDeviceConfig::forceTurnOff2, Stored)
        .Field("deviceNameList2", &MobileDeviceConfig::deviceNameList2, Stored)
        .Field("gpuNameList2", &MobileDeviceConfig::gpuNameList2, Stored)
        .Field("minGraphicsMemorySize2", &MobileDeviceConfig::minGraphicsMemorySize2, Stored)
        .Field("minSystemMemorySize2", &MobileDeviceConfig::minSystemMemorySize2, Stored)
        .Field("cameraHolder", &MobileDeviceConfig::cameraHolder, Stored)
        .Field("cameras", &MobileDeviceConfig::cameras, Stored);
}

const Described<MobileDeviceConfig> kMobileDeviceConfig("MobileDeviceConfig");
// A new level needs a row here and a branch in LogSystemInfo; without the branch it would log
// nothing, just as None does.
const DescribedEnum<MobileDeviceConfig::LogLevel> kLogLevel("MobileDeviceConfig.LogLevel",
                                                            {{"None", MobileDeviceConfig::LogLevel::None},
                                                             {"Less", MobileDeviceConfig::LogLevel::Less},
                                                             {"More", MobileDeviceConfig::LogLevel::More},
                                                             {"All", MobileDeviceConfig::LogLevel::All}});

}  // namespace vorn
