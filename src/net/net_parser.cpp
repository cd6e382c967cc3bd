#include "net/net_parser.h"

#include <arpa/inet.h>

#include <limits>

#include "base/log.h"

namespace vorn {

std::optional<INetParser::Messages> DefaultParser::Parse(NetBuffer& data, int* exNeedSize) {
    *exNeedSize = 0;
    Messages messages;
    while (data.Peek(HDR_SIZE)) {
        const std::uint32_t length = BodyLength(LittleEndian<std::uint32_t>::Read(data.Readable()));
        if (length > std::numeric_limits<int>::max() - HDR_SIZE) {
            // The frames before it are sound, so the failure waits for the next call.
            if (!messages.empty()) break;
            Log::Error(
                "网络包过大 无法处理，丢弃.. (a body of {} bytes, which cannot be passed over; the "
                "connection ends)",
                length);
            return std::nullopt;
        }
        const int frameSize = static_cast<int>(length) + HDR_SIZE;
        if (!data.Peek(frameSize)) {
            *exNeedSize = frameSize - data.DataLength();
            break;
        }
        messages.push_back(std::make_unique<NetMessage>(data.Readable().substr(HDR_SIZE, length)));
        data.Skip(frameSize);
    }
    return messages;
}

// Peers send either byte order, so small lengths are taken as they come. A big-endian multiple of 65,536
// looks like one of those, and is told apart by what the peer has sent before.
std::uint32_t DefaultParser::BodyLength(std::uint32_t header) {
    const bool small = header <= 0xFFFF;
    m_peerIsBigEndian |= !small;
    return !small || (m_peerIsBigEndian && (header & 0xFF) == 0) ? ntohl(header) : header;
}

}  // namespace vorn
