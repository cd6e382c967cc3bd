// Cuts received bytes into frames. Each connection has a parser of its own.
#pragma once

#include <optional>
#include <vector>

#include "net/net_buffer.h"
#include "net/net_message.h"

namespace vorn {

class INetParser {
public:
    using Messages = std::vector<std::unique_ptr<INetMessage>>;

    virtual ~INetParser() = default;

    // Consumes the whole frames at the head of the buffer, and says how many bytes the next one lacks.
    // Nothing means that the stream cannot be followed any further.
    virtual std::optional<Messages> Parse(NetBuffer& data, int* exNeedSize) = 0;
};

// The game server's frame: the length of the body in four bytes, then the body.
class DefaultParser final : public INetParser {
public:
    static constexpr int HDR_SIZE = 4;

    std::optional<Messages> Parse(NetBuffer& data, int* exNeedSize) override;

private:
    std::uint32_t BodyLength(std::uint32_t header);

    bool m_peerIsBigEndian = false;
};

}  // namespace vorn
