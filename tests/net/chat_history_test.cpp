/*
 * Drives the Lua chat storage against real files and checks both the bytes and what is read back.
 * CreateFolder picks the account and must come first; WriteFile then appends a record for a
 * partner and ReadFile returns those it can recover. Two tests write in a child process, so that
 * only what reached the disk counts.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "base/files.h"
#include "base/text.h"
#include "support/script_world.h"

namespace vorn {
namespace {

using namespace std::literals;
using testing::HasSubstr;

class ChatHistory : public testing::Test, public ScriptWorld {
protected:
    // "stamp/sender/receiver/content;" for each message from partner 9 of account 7.
    Variant Summary() const {
        // The list is indexed from 0. The assert turns the text form back into a 64-bit integer,
        // to show that neither form lost digits.
        return Eval(R"(
            CChatMsgStorage.CreateFolder(7)
            local messages, text = CChatMsgStorage.ReadFile(9), ""
            for index = 0, messages.Count - 1 do
                local m = messages[index]
                assert(m.timeStamp == loadstring("return " .. m.timeStampStr .. "LL")())
                text = text .. table.concat({m.timeStampStr, m.senderID, m.receiverID, m.content}, "/") .. ";"
            end
            return text)");
    }

    const std::string file = folder / "data/7/msg_9";
};

TEST_F(ChatHistory, WhatOneProcessWritesTheNextReads) {
    const auto write = [&] {
        // The stamp is 2^53 + 1, which a double cannot hold, so it would change if it passed
        // through an ordinary Lua number.
        Eval(R"(
            CChatMsgStorage.CreateFolder(7)
            CChatMsgStorage.WriteFile(9, CChatMsg.New(9007199254740993LL, 7, 9, "é"))
            local reply = CChatMsg.New()
            reply.timeStamp, reply.senderID, reply.content = -5, 9, ""
            CChatMsgStorage.WriteFile(9, reply))");
        // Leaves without running destructors, so WriteFile must have handed its bytes to the
        // system by now.
        std::_Exit(0);
    };
    EXPECT_EXIT(write(), testing::ExitedWithCode(0), "");
    // A record is an 8-byte stamp, sender, receiver and content length of 4 bytes each, then the
    // content: 20 + 2 = 22 bytes here.
    EXPECT_EQ(ToHex(ReadFile(file).substr(0, 22)), "0100000000002000070000000900000002000000c3a9");
    EXPECT_EQ(Summary(), "9007199254740993/7/9/é;-5/9/0/;");

    SetGlobal("file", file);
    // DeleteFile takes the path, not the partner's number, and a second call raises nothing.
    Eval("CChatMsgStorage.DeleteFile(file); CChatMsgStorage.DeleteFile(file)");
    EXPECT_EQ(Summary(), "");
    EXPECT_TRUE(IsFile(file));
}

TEST_F(ChatHistory, ADamagedEndKeepsTheRecordsBeforeIt) {
    // Stamp 1, sender 2, receiver 3. The s suffix keeps the zero bytes, at which a plain literal
    // would end.
    const std::string fields = "\1\0\0\0\0\0\0\0\2\0\0\0\3\0\0\0"s;
    // A length cut short or negative drops its record; one larger than the rest of the file yields
    // the bytes that are left.
    const std::pair<std::string, std::string> cases[] = {
        {"\1\0\0"s, ""}, {"\xFF\xFF\xFF\xFFrest", ""}, {"\xFF\xFF\xFF\x7Fsome", "1/2/3/some;"}};
    for (const auto& [end, more] : cases) {
        folder.Write("data/7/msg_9", fields + "\2\0\0\0hi"s + fields + end);
        EXPECT_EQ(Summary(), "1/2/3/hi;" + more);
    }
}

TEST_F(ChatHistory, WhatIsWrittenAfterACutOffWriteStillReadsBack) {
    const auto writeOverTheLimit = [&] {
        // Passing the size limit raises this signal, which by default kills the process; ignored,
        // it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        Eval(
            "CChatMsgStorage.CreateFolder(7); CChatMsgStorage.WriteFile(9, CChatMsg.New(1, 7, 9, 'before'))");
        // The first record fills 20 + 6 = 26 bytes. The second needs 80 but gets 24: its 20-byte
        // head and "cutc". The limit ends with the child.
        const rlimit limit{.rlim_cur = 50, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool failed = Eval(R"(
            return not pcall(CChatMsgStorage.WriteFile, 9, CChatMsg.New(2, 7, 9, string.rep('cut', 20))))")
                                .As<bool>();
        std::_Exit(failed ? 0 : 1);
    };
    EXPECT_EXIT(writeOverTheLimit(), testing::ExitedWithCode(0), "");
    ASSERT_EQ(ReadFile(file).size(), 50u);
    EXPECT_EQ(Summary(), "1/7/9/before;2/7/9/cutc;") << "a torn end reads back";

    Eval(R"(CChatMsgStorage.WriteFile(9, CChatMsg.New(3, 9, 7, 'after'))
            CChatMsgStorage.WriteFile(9, CChatMsg.New(4, 7, 9, 'again')))");
    // The torn record was readable until now, but the next write replaces it, so its claimed
    // length of 60 cannot swallow the records after it.
    EXPECT_EQ(Summary(), "1/7/9/before;3/9/7/after;4/7/9/again;");
}

TEST_F(ChatHistory, AMistakeIsRaisedBeforeAnyFileIsTouched) {
    EXPECT_THAT(ErrorOf("CChatMsgStorage.ReadFile(9)"), HasSubstr("CreateFolder"));
    EXPECT_THAT(ErrorOf("CChatMsgStorage.WriteFile(9, CChatMsg.New(1, 2, 3, ''))"),
                HasSubstr("CreateFolder"));
    EXPECT_THAT(ErrorOf("CChatMsgStorage.CreateFolder(7); CChatMsgStorage.WriteFile(9, CChatMsg.New())"),
                HasSubstr("no content"));
    // The last call had a folder but no content, and still left no empty file behind.
    EXPECT_FALSE(IsFile(file));
}

}  // namespace
}  // namespace vorn
