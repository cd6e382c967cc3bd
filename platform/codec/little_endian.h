// Numbers to and from their bytes, least significant first.
#pragma once

#include <array>
#include <bit>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace vorn {

static_assert(std::endian::native == std::endian::little);

// Converts to the number's bytes, which last as long as it does.
template <class Number>
requires std::is_arithmetic_v<Number>
class LittleEndian {
public:
    explicit LittleEndian(Number number) : m_bytes(std::bit_cast<Bytes>(number)) {}

    operator std::string_view() const { return {m_bytes.data(), m_bytes.size()}; }

    // From the start of the bytes, of which there must be enough.
    static Number Read(std::string_view bytes) {
        if constexpr (std::is_same_v<Number, bool>) {
            return bytes.front() != 0;
        } else {
            Number number;
            std::memcpy(&number, bytes.data(), sizeof number);
            return number;
        }
    }

private:
    using Bytes = std::array<char, sizeof(Number)>;

    Bytes m_bytes;
};

}  // namespace vorn
