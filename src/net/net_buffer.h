// The byte buffer of the TCP layer: written at its tail, read at its head, and growing up to a limit. One
// thread uses it at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codec/little_endian.h"

namespace vorn {

class NetBuffer {
public:
    enum class Encoding { Utf8, Utf16 };

    static constexpr int DEFAULT_BUFFER_SIZE = 1024;
    static constexpr int MAX_BUFFER_SIZE = 4 << 20;
    static constexpr Encoding DefaultEncoding = Encoding::Utf8;

    NetBuffer(int bufferLen, int maxBufferLen);
    // Works in the given array, which it does not count as data and never outgrows.
    explicit NetBuffer(std::vector<char> data);

    // The pool of send buffers. One thread takes from it; any may give back.
    static std::unique_ptr<NetBuffer> CreateBuffer();
    static void ReleaseBuffer(std::unique_ptr<NetBuffer> buffer);
    void CleanUp() { m_Head = m_Tail = 0; }

    std::span<char> Data() { return m_Buffer; }
    int Offset() const { return m_Head; }
    int DataLength() const { return std::max(m_Tail - m_Head, 0); }
    std::string_view Readable() const { return {m_Buffer.data() + m_Head, std::size_t(DataLength())}; }
    int writeIndex() const { return m_Tail; }
    void moveWriteIndex(int len) { moveWriteTo(m_Tail + len); }
    void moveWriteTo(int index);
    // What the receive path may fill, which is one byte less than the writers may.
    int writeableBytes() const { return BufferLen() - m_Tail - 1; }

    bool Peek(std::span<char> buf, int fromIndex) const;
    bool Peek(int len) const { return len <= DataLength(); }
    bool Skip(int len);

    // Moves the data to the front and grows by that many bytes. False when the limit cut the growth short.
    bool Resize(int size);
    bool optimizeAndResize(int target);
    bool CanWrite(int len);

    // The writers give the number of bytes written: all of them, or 0 when they do not fit.
    int Write(std::string_view buf, int len);
    int WriteBytes(std::string_view buf);
    int WriteByte(std::uint8_t value) { return WriteBytes(LittleEndian(value)); }
    int WriteSByte(std::int8_t value) { return WriteBytes(LittleEndian(value)); }
    int WriteBool(bool value) { return WriteBytes(LittleEndian(value)); }
    int WriteChar(char16_t value) { return WriteBytes(LittleEndian(value)); }
    int WriteShort(std::int16_t value) { return WriteBytes(LittleEndian(value)); }
    [[noreturn]] int WriteShort(int value);
    int WriteUShort(std::uint16_t value) { return WriteBytes(LittleEndian(value)); }
    int WriteInt(std::int32_t value) { return WriteBytes(LittleEndian(value)); }
    int WriteUInt(std::uint32_t value) { return WriteBytes(LittleEndian(value)); }
    int WriteFloat(float value) { return WriteBytes(LittleEndian(value)); }
    int WriteLong(std::int64_t value) { return WriteBytes(LittleEndian(value)); }
    int WriteULong(std::uint64_t value) { return WriteBytes(LittleEndian(value)); }
    int WriteDouble(double value) { return WriteBytes(LittleEndian(value)); }

    // Behind a length of one byte, and of two. An item too long for its length throws.
    int Write(std::string_view data, Encoding encoding = DefaultEncoding);
    int WriteuBytes(std::string_view buf);
    int WriteWString(std::string_view data, Encoding encoding = DefaultEncoding);
    int WriteUBytes(std::string_view buf);

    // The readers consume nothing. They read `start` bytes after the head and move it on; when too few bytes
    // are there, they leave it and give an empty result.
    template <class Number>
    requires std::is_arithmetic_v<Number>
    bool TryGet(Number* ret, int& start) const {
        const bool present = Holds(start, sizeof(Number));
        *ret = present ? LittleEndian<Number>::Read(Readable().substr(start)) : Number();
        if (present) start += sizeof(Number);
        return present;
    }
    bool TryGet(std::uint16_t* ret, int&& fromIndex) const { return TryGet(ret, fromIndex); }
    bool TryGet(std::string* ret, int& start, Encoding encoding = DefaultEncoding) const;
    bool TryGetWString(std::string* ret, int& start, Encoding encoding = DefaultEncoding) const;
    bool TryGetUBytes(std::string* ret, int& start) const { return TryGetWString(ret, start); }

    std::string printdata() const;

    // A light stream cipher. Both sides keep the key byte and the countdown from one call to the next.
    void Encrypt(std::uint8_t& cipher, int& remain);
    // Of the bytes that were written last.
    void Decrypt(int size, std::uint8_t& cipher, int& remain);
    static int GetResetCipherRemain(std::uint8_t cipher);

private:
    int BufferLen() const { return static_cast<int>(m_Buffer.size()); }
    bool Holds(int start, int len) const { return start >= 0 && len >= 0 && len <= DataLength() - start; }

    template <class Length>
    int WritePrefixed(std::string_view bytes);
    template <class Length>
    bool TryGetPrefixed(std::string* ret, int& start, Encoding encoding) const;

    std::vector<char> m_Buffer;
    int m_MaxBufferLen;
    int m_Head = 0;
    int m_Tail = 0;
};

}  // namespace vorn
