// The device as the scripts report it to the servers: two JSON objects of a fixed form.
#pragma once

#include <string>

namespace vorn {

struct DeviceReport {
    static DeviceReport Gather();
    // Twelve upper-case hexadecimal digits, or empty. Each interface that is looked at is logged.
    static std::string GetMacAddress();

    // Here the names lose their angle brackets and are cut to 32 characters.
    std::string Info() const;
    std::string ExtraInfo() const;

    std::string model;
    std::string name;
    std::string graphicsName;
};

}  // namespace vorn
