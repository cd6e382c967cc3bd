/*
 * Checks the digest, Base64 and deflate functions against known values and by round trips, and
 * expects malformed input to throw Error rather than yield partial bytes.
 */
#include <gmock/gmock.h>

#include <random>

#include "base/error.h"
#include "base/text.h"
#include "codec/base64.h"
#include "codec/deflate.h"
#include "codec/digest.h"

namespace vorn {
namespace {

using namespace std::literals;

TEST(Digests, MatchThePublishedVectors) {
    Md5Digest digest;
    digest.Add("message ");
    digest.Add("digest");
    EXPECT_EQ(ToHex(digest.Finish()), "f96b697d7cb7938d525a2f31aaf161d0");
    // Finish also starts the digest over, so a second call gives the MD5 of no bytes at all.
    EXPECT_EQ(ToHex(digest.Finish()), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(HmacSha1({}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

TEST(Base64, GoesBothWaysAndRefusesWhatIsNotBase64) {
    const std::pair<std::string_view, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\0\xFB\xFF\0"sv, "APv/AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Whitespace is skipped wherever it stands, even between the two padding signs.
    EXPECT_EQ(FromBase64(" Zm\r\n9v\tZg= =\n"), "foof");
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z=g=", "Zm9-", "====", "Zm9v!!!!"}) {
        EXPECT_THROW(FromBase64(text), Error) << text;
    }
}

TEST(Deflate, RoundTripsAndRefusesBadStreams) {
    std::string bytes(300'000, '\0');
    std::ranges::generate(bytes, [random = std::minstd_rand()]() mutable { return random() % 64; });
    const std::string stream = Deflate(bytes);
    EXPECT_TRUE(Inflate(stream) == bytes);
    EXPECT_EQ(Inflate(Deflate("")), "");
    EXPECT_EQ(Inflate(""), "");
    // A stored block written by hand: 01 marks it as the last, 02 00 is the length 2 and FD FF its
    // complement. The bytes after "hi" lie behind the last block and are ignored.
    EXPECT_EQ(Inflate("\x01\x02\x00\xFD\xFFhi and more"sv), "hi");

    EXPECT_THROW(Inflate(stream.substr(0, stream.size() - 1)), Error);
    EXPECT_THROW(Inflate("\xFF\xFF\xFF"), Error);
    // The second argument caps the output, here at one byte less than the stream holds.
    EXPECT_THROW(Inflate(stream, bytes.size() - 1), Error);
}

}  // namespace
}  // namespace vorn
