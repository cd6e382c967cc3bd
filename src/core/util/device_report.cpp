#include "core/util/device_report.h"

#include "base/log.h"
#include "base/text.h"
#include "base/types/value.h"
#include "content/json.h"
#include "core/util.h"
#include "host/device.h"
#include "host/network_interface.h"
#include "host/screen.h"

namespace vorn {
namespace {

std::string CleanedJson(std::string name) {
    constexpr std::size_t kLongestName = 32;
    std::erase_if(name, [](char character) { return character == '<' || character == '>'; });
    std::u16string units = ToUtf16(name).substr(0, kLongestName);
    if (!units.empty() && IsHighSurrogate(units.back())) units.pop_back();
    return QuoteJson(ToUtf8(units));
}

template <class Enum>
std::string NameOf(Enum value) {
    return TypeOf<Enum>().EnumName(static_cast<int>(value));
}

}  // namespace

DeviceReport DeviceReport::Gather() {
    return {Device::Model(), Device::Name(), Device::GraphicsName()};
}

std::string DeviceReport::GetMacAddress() {
    for (const auto& [description, address] : NetworkInterface::All()) {
        Log::Info(description);
        if (description == "en0" || !address.empty()) return ToUpper(ToHex(address));
    }
    return {};
}

std::string DeviceReport::Info() const {
    return fmt::format(R"({{"dModel":{},"dName":{},"gName":{},"gMemorySize":{},"sMemorySize":{},"uuid":{}}})",
                       CleanedJson(model), CleanedJson(name), CleanedJson(graphicsName),
                       Device::GraphicsMemoryMegabytes(), Device::SystemMemoryMegabytes(),
                       QuoteJson(Device::UniqueIdentifier()));
}

std::string DeviceReport::ExtraInfo() const {
    const std::string hardware = fmt::format("{}#{}#{}#{}##{}", model, NameOf(Device::Kind()),
                                             Device::ProcessorType(), Device::ProcessorCount(), graphicsName);
    return fmt::format(
        R"({{"device_model":{},"device_height":{},"device_width":{},"os_name":"{}","os_ver":{},)"
        R"("mac_addr":"{}","udid":{},"network":"{}","app_channel":"official","app_ver":"1.0.0.0"}})",
        QuoteJson(hardware), Screen::Height(), Screen::Width(), NameOf(Device::Family()),
        QuoteJson(Device::OperatingSystem()), GetMacAddress(), QuoteJson(Device::UniqueIdentifier()),
        Util::IsWifi() ? "wifi" : "4g");
}

}  // namespace vorn
