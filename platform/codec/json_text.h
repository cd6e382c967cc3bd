// For JSON that is put together as text.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

// The text in double quotes. Only what JSON forbids there is escaped; every other byte stays.
std::string QuoteJson(std::string_view text);

}  // namespace vorn
