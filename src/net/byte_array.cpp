/*
 * Typed reads go through Take, which checks the range before it moves the position. Typed writes
 * go through writeBuff, which moves the same position. Vectors and strings are built from those
 * two, and WriteVornByteArray alone bypasses them to append.
 */
#include "net/byte_array.h"

#include <utility>

#include "base/error.h"

namespace vorn {
namespace {

constexpr float kVectorScale = 100;

}  // namespace

void VornByteArray::resetBuff(std::string_view buff) {
    _buff = buff;
    _position = 0;
}

void VornByteArray::SetPosition(int position) {
    if (position < 0) throw Error("the position {} is before the start of the byte array", position);
    _position = position;
}

std::string_view VornByteArray::Take(int length) {
    // With the position beyond the end, BytesAvailable is negative, so even a read of 0 bytes
    // throws.
    if (length < 0 || length > BytesAvailable()) {
        throw Error("cannot read {} bytes at position {} of {}", length, _position, Capacity());
    }
    // The exchange yields the old position and advances it. The view points into _buff, so it must
    // be used before the next write.
    return std::string_view(_buff).substr(std::exchange(_position, _position + length), length);
}

template <class Vector>
Vector VornByteArray::ReadVector() {
    // Taken in one piece, 6 bytes for a Vector3, so a short buffer throws before the position
    // moves.
    VornByteArray components = ReadVornByteArray(Vector::kSize * sizeof(std::int16_t));
    Vector vector;
    for (int axis = 0; axis < Vector::kSize; ++axis) vector[axis] = components.ReadShort() / kVectorScale;
    return vector;
}

Vector2 VornByteArray::ReadVector2() {
    return ReadVector<Vector2>();
}

Vector3 VornByteArray::ReadVector3() {
    return ReadVector<Vector3>();
}

std::string VornByteArray::ReadUTFString() {
    const int start = _position;
    try {
        return readBuff(ReadInt());
    } catch (const Error&) {
        // ReadInt has already consumed the length when the text proves too short, so the start is
        // put back.
        _position = start;
        throw;
    }
}

void VornByteArray::writeBuff(std::string_view buff) {
    _position = std::min(_position, Capacity());
    // The count is cut at the end of the string: 4 bytes written at position 6 of 8 replace 2 and
    // add 2.
    _buff.replace(_position, buff.size(), buff);
    _position += static_cast<int>(buff.size());
}

template <class Vector>
void VornByteArray::WriteVector(Vector vector) {
    for (int axis = 0; axis < Vector::kSize; ++axis) {
        WriteShort(static_cast<std::int16_t>(ToInt(vector[axis] * kVectorScale)));
    }
}

void VornByteArray::WriteVector2(Vector2 vector) {
    WriteVector(vector);
}

void VornByteArray::WriteVector3(Vector3 vector) {
    WriteVector(vector);
}

void VornByteArray::WriteUTF(std::string_view text) {
    WriteInt(static_cast<int>(text.size()));
    writeBuff(text);
}

void VornByteArray::WriteVornByteArray(const VornByteArray& other) {
    _buff += other._buff;
    _position = Capacity();
}

}  // namespace vorn
