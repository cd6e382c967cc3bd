/*
 * Pins the buffer's byte layout, its growth up to a limit, its pool and its cipher. Writes add at
 * the end, TryGet reads at an offset, and Skip consumes from the front.
 */
#include "net/net_buffer.h"

#include <gmock/gmock.h>

#include "base/error.h"

namespace vorn {
namespace {

TEST(NetBuffers, WriteEachItemAndPeekAtItWithoutConsuming) {
    NetBuffer buffer(2, 64);
    EXPECT_EQ(buffer.WriteShort(std::int16_t{-2}), 2);
    EXPECT_EQ(buffer.WriteFloat(1), 4);
    EXPECT_EQ(buffer.Write("é"), 3);
    EXPECT_EQ(buffer.WriteWString("é", NetBuffer::Encoding::Utf16), 4);
    EXPECT_EQ(buffer.WriteByte(9), 1);
    // Numbers are little-endian: -2 is fe ff. A string has its length in bytes in front, 2 for c3
    // a9 and 2 for e9 0.
    EXPECT_EQ(buffer.printdata(), " fe ff 0 0 80 3f 2 c3 a9 2 0 e9 0 9");

    int start = 2;
    float single = 0;
    std::uint16_t fixed = 0;
    std::string text;
    EXPECT_TRUE(buffer.TryGet(&fixed, 0) && fixed == 0xFFFE);
    EXPECT_TRUE(buffer.TryGet(&single, start) && single == 1);
    EXPECT_TRUE(buffer.TryGet(&text, start) && text == "é");
    EXPECT_TRUE(buffer.TryGetWString(&text, start, NetBuffer::Encoding::Utf16) && text == "é");

    // start has gone from 2 to 6, 9 and 13. The last byte, 9, is now taken for a length with
    // nothing behind it.
    EXPECT_TRUE(!buffer.TryGet(&text, start) && text.empty());
    EXPECT_TRUE(!buffer.TryGet(&single, start) && single == 0);
    EXPECT_EQ(start, 13);
    EXPECT_FALSE(buffer.Skip(0) || buffer.Skip(15));
    EXPECT_EQ(buffer.DataLength(), 14);
}

TEST(NetBuffers, CompactBeforeGrowingAndWriteAllOrNothing) {
    NetBuffer buffer(8, 12);
    buffer.WriteBytes("abcdefg");
    EXPECT_EQ(buffer.writeableBytes(), 0);
    buffer.Skip(3);
    // 4 unread and 4 new bytes fit into 8 once the 3 skipped ones are reclaimed.
    buffer.WriteBytes("hijk");
    EXPECT_EQ(buffer.Data().size(), 8u);

    EXPECT_EQ(buffer.WriteuBytes("lmno"), 0);
    EXPECT_EQ(buffer.Data().size(), 12u);
    EXPECT_THAT([&] { buffer.Write(std::string(256, 'x')); },
                testing::ThrowsMessage<Error>("data length is over max length"));
    EXPECT_EQ(buffer.WriteBytes("lmno"), 4);
    EXPECT_EQ(buffer.Readable(), "defghijklmno");
}

TEST(NetBuffers, ThePoolKeepsThirtyTwoEmptiedButStillGrown) {
    std::vector<std::unique_ptr<NetBuffer>> taken(33);
    // All 33 are held at once, so one more comes back than the pool keeps.
    std::ranges::generate(taken, NetBuffer::CreateBuffer);
    for (auto& buffer : taken) {
        buffer->WriteBytes(std::string(2000, 'x'));
        NetBuffer::ReleaseBuffer(std::move(buffer));
    }
    std::ranges::generate(taken, NetBuffer::CreateBuffer);
    EXPECT_EQ(taken[31]->Data().size(), 2000u);
    EXPECT_EQ(taken[31]->DataLength(), 0);
    EXPECT_EQ(taken[32]->Data().size(), 1024u);
}

TEST(NetBuffers, DecryptInPiecesWhatWasEncryptedWhole) {
    const std::string plain(1000, 'p');
    NetBuffer sent(0, 1000), received(0, 1000);
    sent.WriteBytes(plain);
    std::uint8_t cipher = 7;
    int remain = 0;
    sent.Encrypt(cipher, remain);
    EXPECT_NE(sent.Readable(), plain);

    cipher = 7;
    remain = 0;
    for (int offset = 0; offset < 1000; offset += 125) {
        // cipher and remain carry the state from one piece to the next, which is why both are
        // reset before the first.
        received.Decrypt(received.WriteBytes(sent.Readable().substr(offset, 125)), cipher, remain);
    }
    EXPECT_EQ(received.Readable(), plain);
}

}  // namespace
}  // namespace vorn
