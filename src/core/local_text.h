// A provider of localised texts.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

class ILocalText {
public:
    virtual std::string GetLocalText(std::string_view name) = 0;

protected:
    virtual ~ILocalText() = default;
};

}  // namespace vorn
