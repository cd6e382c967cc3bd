/*
 * Pins the byte layout of ByteArray and how its position moves. Values are written and compared
 * with exact hex, then read back from a clone in the same order, since the bytes carry no type
 * marks.
 */
#include "net/byte_array.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/text.h"

namespace vorn {
namespace {

TEST(ByteArrays, EncodeEachItemAndReadItBack) {
    VornByteArray written;
    written.WriteUTF("abc");
    written.WriteBool(true);
    written.WriteLong(-2);
    written.WriteFloat(1);
    written.WriteVector3({1.234f, -2.5f, 400});
    // Numbers are little-endian and a string follows its 4-byte length. Vector parts are
    // hundredths in 16 bits: 1.234 becomes 123 (7b00) and -2.5 becomes -250 (06ff). 400 becomes
    // 40000 (409c), which reads back as 40000 - 65536 = -25536, or -255.36.
    EXPECT_EQ(ToHex(written.Buffer()), "0300000061626301feffffffffffffff0000803f7b0006ff409c");

    ByteArray read = written.Clone();
    EXPECT_EQ(read.ReadUTFString(), "abc");
    EXPECT_TRUE(read.ReadBool());
    EXPECT_EQ(read.ReadLong(), -2);
    EXPECT_EQ(read.ReadFloat(), 1);
    EXPECT_EQ(read.ReadVector3(), (Vector3{1.23f, -2.5f, -255.36f}));
    EXPECT_EQ(read.BytesAvailable(), 0);
}

TEST(ByteArrays, OverwriteAtThePositionAndAppendBeyondIt) {
    ByteArray array("0123456");
    array.WriteBytes("abcd");
    array.WriteByte('e');
    array.WriteBytes("fgh");
    // A position past the end leaves no gap: the byte lands at index 8 and the position becomes 9.
    array.SetPosition(100);
    array.WriteByte('i');
    EXPECT_EQ(array.Position(), 9);
    array.SetPosition(0);
    // The array is its own source here and is appended whole, although the position is 0.
    array.WriteByteArray(array);
    EXPECT_EQ(array.Buffer(), "abcdefghiabcdefghi");
    EXPECT_EQ(array.Position(), 18);
}

TEST(ByteArrays, AFailedReadLeavesThePosition) {
    // Read as a length this is 2,147,483,647 with one byte left, and a vector needs 6 bytes where
    // 5 exist.
    ByteArray array("\xFF\xFF\xFF\x7F\xFF");
    EXPECT_THROW(array.ReadUTFString(), Error);
    EXPECT_THROW(array.ReadVector3(), Error);
    EXPECT_THROW(array.ReadBytes(-1), Error);
    EXPECT_EQ(array.Position(), 0);
    array.SetPosition(9);
    EXPECT_THROW(array.ReadByte(), Error);
}

}  // namespace
}  // namespace vorn
