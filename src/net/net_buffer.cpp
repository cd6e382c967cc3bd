/*
 * Holds bytes between a head and a tail: writes add at the tail and Skip consumes at the head.
 * When the space behind the tail runs out, the data is first moved to the front, and the storage
 * grows only if that is not enough, up to a fixed limit. Strings carry a length prefix of one or
 * two bytes, and reading one moves the caller's index, not the head. Encrypt and Decrypt work in
 * place with a key that changes after every byte. Used buffers go back to a shared pool.
 */
#include "net/net_buffer.h"

#include <algorithm>
#include <limits>
#include <mutex>

#include "base/error.h"
#include "base/immortal.h"
#include "base/text.h"

namespace vorn {
namespace {

constexpr std::size_t kMaxReleased = 32;

// CreateBuffer uses m_Cache without the lock, so a single thread may take buffers. Any thread may
// release them, since m_ReleaseList is touched under the lock.
struct BufferPool {
    std::vector<std::unique_ptr<NetBuffer>> m_Cache;  // the taking thread's own
    std::mutex m_Lock;
    std::vector<std::unique_ptr<NetBuffer>> m_ReleaseList;
};

// How many bytes pass before the cipher's key is stirred.
constexpr auto s_RandMap = [] {
    std::array<int, 119> counts{};
    // The states run 75, 228, 138 and so on. As 257 is prime, none of them is 0, so each count
    // lies between 1 and 256.
    for (int state = 1; int& count : counts) count = state = state * 75 % 257;
    return counts;
}();

// The next key depends on the plain byte, so both ends must feed the same plain bytes in the same
// order. Key 51 and plain byte 0 give 256, which wraps to 0. If remain was 1, the new count is
// entry 0 of the table, 75, and the key becomes 0 ^ 75 = 75.
void AdvanceCipher(char plain, std::uint8_t& cipher, int& remain) {
    cipher = static_cast<std::uint8_t>(cipher * 5 + plain + 1);
    if (remain > 1) {
        --remain;
    } else {
        remain = NetBuffer::GetResetCipherRemain(cipher);
        cipher ^= static_cast<std::uint8_t>(remain);
    }
}

std::string Encode(std::string_view text, NetBuffer::Encoding encoding) {
    if (encoding == NetBuffer::Encoding::Utf8) return std::string(text);
    std::string bytes;
    // Two bytes for each UTF-16 unit, the low one first: "ab" becomes 61 00 62 00.
    for (const char16_t unit : ToUtf16(text)) bytes += LittleEndian(unit);
    return bytes;
}

std::string Decode(std::string_view bytes, NetBuffer::Encoding encoding) {
    if (encoding == NetBuffer::Encoding::Utf8) return std::string(bytes);
    std::u16string units;
    // An odd byte at the end is dropped.
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) units += LittleEndian<char16_t>::Read(bytes);
    return ToUtf8(units);
}

}  // namespace

NetBuffer::NetBuffer(int bufferLen, int maxBufferLen)
    : m_Buffer(bufferLen), m_MaxBufferLen(std::max(bufferLen, maxBufferLen)) {}

// The limit is the size of the data, so such a buffer cannot grow. BufferLen() needs m_Buffer to
// be initialised first, so m_Buffer must stay declared before m_MaxBufferLen.
NetBuffer::NetBuffer(std::vector<char> data) : m_Buffer(std::move(data)), m_MaxBufferLen(BufferLen()) {}

std::unique_ptr<NetBuffer> NetBuffer::CreateBuffer() {
    BufferPool& pool = Global<BufferPool>();
    if (pool.m_Cache.empty()) {
        const std::lock_guard lock(pool.m_Lock);
        // Takes over the whole release list at once, so the lock is needed only when the cache has
        // run dry.
        pool.m_Cache.swap(pool.m_ReleaseList);
    }
    if (pool.m_Cache.empty()) return std::make_unique<NetBuffer>(DEFAULT_BUFFER_SIZE, MAX_BUFFER_SIZE);
    std::unique_ptr<NetBuffer> buffer = std::move(pool.m_Cache.back());
    pool.m_Cache.pop_back();
    return buffer;
}

void NetBuffer::ReleaseBuffer(std::unique_ptr<NetBuffer> buffer) {
    BufferPool& pool = Global<BufferPool>();
    // Cleaned before the lock is taken, which keeps the locked part short. The buffer must not be
    // null.
    buffer->CleanUp();
    const std::lock_guard lock(pool.m_Lock);
    // Once 32 are waiting, a further buffer is not kept and is freed on return.
    if (pool.m_ReleaseList.size() < kMaxReleased) pool.m_ReleaseList.push_back(std::move(buffer));
}

void NetBuffer::moveWriteTo(int index) {
    if (index < 0 || index > BufferLen()) throw Error("{} is outside a buffer of {}", index, BufferLen());
    m_Tail = index;
}

bool NetBuffer::Peek(std::span<char> buf, int fromIndex) const {
    // The index counts from the head, not from the start of the storage. Nothing is consumed.
    if (!Holds(fromIndex, static_cast<int>(buf.size()))) return false;
    Readable().copy(buf.data(), buf.size(), fromIndex);
    return true;
}

bool NetBuffer::Skip(int len) {
    // A length of 0 is refused as well, so false does not always mean too little data.
    if (len <= 0 || len > DataLength()) return false;
    m_Head += len;
    return true;
}

// The size is the number of bytes to add, not the new total, and 0 only moves the data to the
// front. With 64 bytes and a limit of 100, Resize(50) adds 36 and returns false: it grew, but by
// less than was asked.
bool NetBuffer::Resize(int size) {
    const int growth = std::clamp(size, 0, m_MaxBufferLen - BufferLen());
    if (growth == 0 && size != 0) return false;

    const std::string_view data = Readable();
    // The view points into the storage, so the bytes must be moved before the reserve below can
    // reallocate it. Copying forward is right for the overlap, as the target lies before the
    // source.
    if (m_Head > 0) std::ranges::copy(data, m_Buffer.begin());
    m_Head = 0;
    m_Tail = static_cast<int>(data.size());

    // Left to itself, the vector would double its way past the limit.
    m_Buffer.reserve(BufferLen() + growth);
    m_Buffer.resize(BufferLen() + growth);
    return growth == size;
}

bool NetBuffer::optimizeAndResize(int target) {
    if (writeableBytes() > target) return true;
    Resize(0);
    // Grows by twice the target, to put off the next reallocation. The result can be false
    // although some room was added, when the limit cut the growth.
    return writeableBytes() > target || Resize(2 * std::min(target, m_MaxBufferLen));
}

bool NetBuffer::CanWrite(int len) {
    const auto room = [this] { return BufferLen() - m_Tail; };
    // With 10 bytes, head 6 and tail 8, a write of 7 finds room for 2. Moving the data puts the
    // tail at 2, and the room of 8 is enough without growing.
    if (room() < len) Resize(0);
    return room() >= len || Resize(len - room());
}

int NetBuffer::Write(std::string_view buf, int len) {
    if (len < 0 || len > std::ssize(buf)) throw Error("cannot write {} bytes out of {}", len, buf.size());
    // A write is never partial: without room for all of it, no byte is stored and the result is 0.
    if (!CanWrite(len)) return 0;
    std::ranges::copy_n(buf.begin(), len, m_Buffer.begin() + m_Tail);
    m_Tail += len;
    return len;
}

int NetBuffer::WriteBytes(std::string_view buf) {
    return Write(buf, static_cast<int>(buf.size()));
}

int NetBuffer::WriteShort(int) {
    throw Error("WriteShort is not implemented for a 32-bit value");
}

template <class Length>
int NetBuffer::WritePrefixed(std::string_view bytes) {
    // The limit applies to the encoded bytes, 255 or 65535. In UTF-16 a one-byte prefix therefore
    // allows 127 units.
    if (bytes.size() > std::numeric_limits<Length>::max()) throw Error("data length is over max length");
    // Room for prefix and content is secured together, so a prefix is not left without its
    // content. The result counts both: 3 bytes behind a two-byte prefix give 5.
    if (!CanWrite(static_cast<int>(sizeof(Length) + bytes.size()))) return 0;
    const int prefix = WriteBytes(LittleEndian(static_cast<Length>(bytes.size())));
    return prefix + WriteBytes(bytes);
}

int NetBuffer::Write(std::string_view data, Encoding encoding) {
    return WriteuBytes(Encode(data, encoding));
}

int NetBuffer::WriteuBytes(std::string_view buf) {
    return WritePrefixed<std::uint8_t>(buf);
}

int NetBuffer::WriteWString(std::string_view data, Encoding encoding) {
    return WriteUBytes(Encode(data, encoding));
}

int NetBuffer::WriteUBytes(std::string_view buf) {
    return WritePrefixed<std::uint16_t>(buf);
}

template <class Length>
bool NetBuffer::TryGetPrefixed(std::string* ret, int& start, Encoding encoding) const {
    ret->clear();
    int cursor = start;
    Length length = 0;
    // TryGet advances the cursor copy past the prefix. On failure the caller's start stays put, so
    // it can try again when more bytes are there, but its string has been cleared.
    if (!TryGet(&length, cursor) || !Holds(cursor, length)) return false;
    *ret = Decode(Readable().substr(cursor, length), encoding);
    start = cursor + length;
    return true;
}

bool NetBuffer::TryGet(std::string* ret, int& start, Encoding encoding) const {
    return TryGetPrefixed<std::uint8_t>(ret, start, encoding);
}

bool NetBuffer::TryGetWString(std::string* ret, int& start, Encoding encoding) const {
    return TryGetPrefixed<std::uint16_t>(ret, start, encoding);
}

std::string NetBuffer::printdata() const {
    std::string text;
    // Through unsigned char, so that bytes from 0x80 up do not print as negative. Digits are not
    // padded: byte 10 prints as " a".
    for (const unsigned char byte : Readable()) text += fmt::format(" {:x}", byte);
    return text;
}

// Covers everything readable. The key and the count carry over to the next call, so encrypt each
// byte once and in sending order.
void NetBuffer::Encrypt(std::uint8_t& cipher, int& remain) {
    for (char& byte : Data().subspan(m_Head, DataLength())) {
        const char plain = byte;
        byte ^= cipher;
        AdvanceCipher(plain, cipher, remain);
    }
}

void NetBuffer::Decrypt(int size, std::uint8_t& cipher, int& remain) {
    if (!Holds(0, size)) throw Error("cannot decrypt {} bytes out of {}", size, DataLength());
    // Takes the last bytes before the tail, the newest ones, so that data decrypted earlier and
    // still unread is not changed again.
    for (char& byte : Data().subspan(m_Tail - size, size)) {
        byte ^= cipher;
        // The byte is plain by now, the same value that Encrypt passes, which keeps the keys of
        // both ends in step.
        AdvanceCipher(byte, cipher, remain);
    }
}

int NetBuffer::GetResetCipherRemain(std::uint8_t cipher) {
    // The remainder keeps the index within the 119 entries: key 119 uses entry 0 again.
    return s_RandMap[cipher % s_RandMap.size()];
}

}  // namespace vorn
