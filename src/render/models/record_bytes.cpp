/*
 * Turns values into a plain run of bytes and back. Nothing in the bytes tells the type of a value,
 * so a reader must ask for the same types in the same order as they were written. Numbers are
 * little-endian and of fixed size, and a text follows its own length. All reading goes through
 * Take, which checks the bytes left and moves the position on.
 */
#include "render/models/record_bytes.h"

#include "base/error.h"
#include "base/types/class.h"
#include "codec/little_endian.h"

namespace vorn {
namespace {

// A length takes at most five groups of seven bits.
constexpr int kLengthBytes = 5;

}  // namespace

void RecordWriter::WriteInt(std::int32_t value) {
    m_bytes += LittleEndian(value);
}

void RecordWriter::WriteFloat(float value) {
    m_bytes += LittleEndian(value);
}

void RecordWriter::WriteBool(bool value) {
    m_bytes += static_cast<char>(value ? 1 : 0);
}

void RecordWriter::WriteString(std::string_view text) {
    // The length in bytes goes out seven bits at a time, lowest first, with the high bit set while
    // more follow. For 300 the low group is 0x2C, written as 0xAC, and the rest is 0x02. An empty
    // text is a single zero byte.
    for (auto length = static_cast<std::uint32_t>(text.size());; length >>= 7) {
        const auto group = static_cast<std::uint8_t>(length & 0x7F);
        if (length < 0x80) {
            m_bytes += static_cast<char>(group);
            break;
        }
        m_bytes += static_cast<char>(group | 0x80);
    }
    m_bytes += text;
}

void RecordWriter::WriteVector3(Vector3 value) {
    for (const float number : {value.x, value.y, value.z}) WriteFloat(number);
}

void RecordWriter::WriteVector4(Vector4 value) {
    for (const float number : {value.x, value.y, value.z, value.w}) WriteFloat(number);
}

void RecordWriter::WriteColor(Color value) {
    for (const float number : {value.r, value.g, value.b, value.a}) WriteFloat(number);
}

std::string_view RecordReader::Take(std::size_t count, std::string_view what) {
    // The position never passes the end, so this subtraction cannot wrap. With 8 of 10 bytes read,
    // an int needs 4 and finds 2, and the throw leaves the position where it was.
    if (m_bytes.size() - m_read < count) {
        throw Error("the record ends at byte {} inside {}, which needs {} bytes", m_bytes.size(), what,
                    count);
    }
    // A view into the reader's own bytes; callers decode or copy it at once.
    const std::string_view taken = std::string_view(m_bytes).substr(m_read, count);
    m_read += count;
    return taken;
}

std::int32_t RecordReader::ReadInt() {
    return LittleEndian<std::int32_t>::Read(Take(4, "an int"));
}

float RecordReader::ReadFloat() {
    return LittleEndian<float>::Read(Take(4, "a float"));
}

bool RecordReader::ReadBool() {
    return Take(1, "a bool").front() != 0;
}

std::string RecordReader::ReadString() {
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
        // Refuses a sixth byte, which would also shift a 32-bit number by 35.
        if (group == kLengthBytes) throw Error("a text's length at byte {} runs on too long", m_read);
        const auto byte = static_cast<std::uint8_t>(Take(1, "a text's length").front());
        length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) break;
    }
    // Take compares the length with the bytes left before the string is made, so an overlong
    // length throws without allocating for it.
    return std::string(Take(length, "a text"));
}

Vector3 RecordReader::ReadVector3() {
    // Separate declarators fix the order x, y, z; arguments of a function call would have no such
    // order.
    const float x = ReadFloat(), y = ReadFloat(), z = ReadFloat();
    return {x, y, z};
}

Vector4 RecordReader::ReadVector4() {
    const float x = ReadFloat(), y = ReadFloat(), z = ReadFloat(), w = ReadFloat();
    return {x, y, z, w};
}

Color RecordReader::ReadColor() {
    // Works because WriteColor lays out r, g, b, a just as WriteVector4 does x, y, z, w.
    const Vector4 value = ReadVector4();
    return {value.x, value.y, value.z, value.w};
}

void RecordWriter::Describe(Class<RecordWriter, Object>& type) {
    type.Constructor<>()
        .Method("WriteInt", &RecordWriter::WriteInt, Names("value"))
        .Method("WriteFloat", &RecordWriter::WriteFloat, Names("value"))
        .Method("WriteBool", &RecordWriter::WriteBool, Names("value"))
        .Method("WriteString", &RecordWriter::WriteString, Names("text"))
        .Method("WriteVector3", &RecordWriter::WriteVector3, Names("value"))
        .Method("WriteVector4", &RecordWriter::WriteVector4, Names("value"))
        .Method("WriteColor", &RecordWriter::WriteColor, Names("value"))
        .Property("bytes", &RecordWriter::Bytes);
}

void RecordReader::Describe(Class<RecordReader, Object>& type) {
    type.Constructor<std::string>(Names("bytes"))
        .Method("ReadInt", &RecordReader::ReadInt)
        .Method("ReadFloat", &RecordReader::ReadFloat)
        .Method("ReadBool", &RecordReader::ReadBool)
        .Method("ReadString", &RecordReader::ReadString)
        .Method("ReadVector3", &RecordReader::ReadVector3)
        .Method("ReadVector4", &RecordReader::ReadVector4)
        .Method("ReadColor", &RecordReader::ReadColor)
        .Property("remaining", &RecordReader::Remaining);
}

// Described as nested in ModelRenderComponent, though in C++ both classes stand directly in the
// namespace.
const Described<RecordWriter> kRecordWriter("ModelRenderComponent.RecordWriter");
const Described<RecordReader> kRecordReader("ModelRenderComponent.RecordReader");

}  // namespace vorn
