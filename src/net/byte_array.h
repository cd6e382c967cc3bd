// A growing list of bytes with one position for reading and writing, for the binary files of the update flow.
// Numbers are little-endian. A read past the end throws, and leaves the position where it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/maths/vector.h"
#include "codec/little_endian.h"

namespace vorn {

class VornByteArray {
public:
    VornByteArray() = default;
    explicit VornByteArray(std::string_view buff) { resetBuff(buff); }

    void resetBuff(std::string_view buff);
    void Clear() { resetBuff({}); }
    VornByteArray Clone() const { return VornByteArray(_buff); }

    // It may be set beyond the end, where a write appends.
    int Position() const { return _position; }
    void SetPosition(int position);
    int Capacity() const { return static_cast<int>(_buff.size()); }
    int BytesAvailable() const { return Capacity() - _position; }
    std::string Buffer() const { return _buff; }

    std::string readBuff(int length) { return std::string(Take(length)); }
    std::string ReadBytes(int length) { return readBuff(length); }
    bool ReadBool() { return Read<bool>(); }
    std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
    std::int16_t ReadShort() { return Read<std::int16_t>(); }
    std::uint16_t ReadUShort() { return Read<std::uint16_t>(); }
    std::int32_t ReadInt() { return Read<std::int32_t>(); }
    std::uint32_t ReadUInt() { return Read<std::uint32_t>(); }
    std::int64_t ReadLong() { return Read<std::int64_t>(); }
    std::uint64_t ReadULong() { return Read<std::uint64_t>(); }
    float ReadFloat() { return Read<float>(); }
    Vector2 ReadVector2();
    Vector3 ReadVector3();
    std::string ReadUTFString();
    VornByteArray ReadVornByteArray(int length) { return VornByteArray(Take(length)); }
    VornByteArray ReadByteArray(int length) { return ReadVornByteArray(length); }

    // Overwrites from the position on, and grows where it must.
    void writeBuff(std::string_view buff);
    void WriteBytes(std::string_view bytes) { writeBuff(bytes); }
    void WriteBool(bool value) { writeBuff(LittleEndian(value)); }
    void WriteByte(std::uint8_t value) { writeBuff(LittleEndian(value)); }
    void WriteShort(std::int16_t value) { writeBuff(LittleEndian(value)); }
    void WriteUShort(std::uint16_t value) { writeBuff(LittleEndian(value)); }
    void WriteInt(std::int32_t value) { writeBuff(LittleEndian(value)); }
    void WriteUInt(std::uint32_t value) { writeBuff(LittleEndian(value)); }
    void WriteLong(std::int64_t value) { writeBuff(LittleEndian(value)); }
    void WriteULong(std::uint64_t value) { writeBuff(LittleEndian(value)); }
    void WriteFloat(float value) { writeBuff(LittleEndian(value)); }
    // A component is stored as hundredths in 16 bits, so it wraps outside -327.68 to 327.67.
    void WriteVector2(Vector2 vector);
    void WriteVector3(Vector3 vector);
    // The byte count in 32 bits, then the text.
    void WriteUTF(std::string_view text);
    // At the end, wherever the position is.
    void WriteVornByteArray(const VornByteArray& other);
    void WriteByteArray(const VornByteArray& other) { WriteVornByteArray(other); }

private:
    template <class Number>
    Number Read() {
        return LittleEndian<Number>::Read(Take(sizeof(Number)));
    }

    std::string_view Take(int length);
    template <class Vector>
    Vector ReadVector();
    template <class Vector>
    void WriteVector(Vector vector);

    std::string _buff;
    int _position = 0;
};

using ByteArray = VornByteArray;

}  // namespace vorn
