// A value that is one number of a fixed width, a text or an object, and refuses to be read as anything else.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "base/types/value.h"

namespace vorn {

class LValue {
public:
    enum class Type : int {
        Int8,
        UInt8,
        Int16,
        UInt16,
        Int32,
        UInt32,
        Float,
        Int64,
        UInt64,
        Double,
        Object,
        String
    };

    // The argument's own type decides the tag.
    template <class T>
    static LValue Ctor(T val) {
        LValue value;
        value.m_val = std::move(val);
        value.m_isInit = true;
        return value;
    }

    Type GetType() const { return static_cast<Type>(m_val.index()); }
    bool isNull() const { return !m_isInit; }

    std::int8_t ToInt8() const { return Read<std::int8_t>(); }
    std::uint8_t ToUInt8() const { return Read<std::uint8_t>(); }
    std::int16_t ToInt16() const { return Read<std::int16_t>(); }
    std::uint16_t ToUInt16() const { return Read<std::uint16_t>(); }
    std::int32_t ToInt32() const { return Read<std::int32_t>(); }
    std::uint32_t ToUInt32() const { return Read<std::uint32_t>(); }
    std::int64_t ToInt64() const { return Read<std::int64_t>(); }
    std::uint64_t ToUInt64() const { return Read<std::uint64_t>(); }
    float ToFloat() const { return Read<float>(); }
    double ToDouble() const { return Read<double>(); }
    std::string ToString() const { return Read<std::string>(); }
    // An object of another class throws.
    template <class T = Object>
    Ref<T> ToObject() const {
        return Variant(Read<Ref<Object>>()).As<Ref<T>>();
    }

private:
    template <class T>
    const T& Read() const {
        if (const T* value = std::get_if<T>(&m_val)) return *value;
        throw Error("LValue 读取错误类型数据");
    }

    // In the order of Type.
    std::variant<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, float,
                 std::int64_t, std::uint64_t, double, Ref<Object>, std::string>
        m_val;
    bool m_isInit = false;
};

}  // namespace vorn
