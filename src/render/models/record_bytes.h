// The byte records in which a model's render components are saved: 32-bit little-endian integers and floats,
// a bool as one byte, and a text as its UTF-8 length in groups of seven bits, the lowest first, with the top
// bit set on every byte but the last, followed by its bytes.
#pragma once

#include <string>

#include "base/maths/color.h"
#include "base/maths/vector.h"
#include "base/ref.h"
#include "base/types/type_of.h"

namespace vorn {

class RecordWriter final : public Object {
public:
    void WriteInt(std::int32_t value);
    void WriteFloat(float value);
    void WriteBool(bool value);
    void WriteString(std::string_view text);
    void WriteVector3(Vector3 value);
    void WriteVector4(Vector4 value);
    void WriteColor(Color value);

    const std::string& Bytes() const { return m_bytes; }

    static void Describe(Class<RecordWriter, Object>& type);

private:
    std::string m_bytes;
};

// Each read throws, naming what it reads, where the record ends first; what it has read stays read.
class RecordReader final : public Object {
public:
    explicit RecordReader(std::string bytes) : m_bytes(std::move(bytes)) {}

    std::int32_t ReadInt();
    float ReadFloat();
    bool ReadBool();
    std::string ReadString();
    Vector3 ReadVector3();
    Vector4 ReadVector4();
    Color ReadColor();

    int Remaining() const { return static_cast<int>(m_bytes.size() - m_read); }

    static void Describe(Class<RecordReader, Object>& type);

private:
    std::string_view Take(std::size_t count, std::string_view what);

    std::string m_bytes;
    std::size_t m_read = 0;
};

}  // namespace vorn
