/*
 * Stores each message as a binary record: the time stamp in 8 bytes, sender, receiver and content
 * length in 4 each, then the content. CreateFolder sets the folder that HistoryFile needs, so it
 * must come before ReadFile and WriteFile. Writing first cuts the file back to its last whole
 * record and then appends. Reading walks the records from the start until one cannot be read, and
 * leaves the file's bytes as they are.
 */
#include "net/chat_msg_storage.h"

#include "base/files.h"
#include "base/immortal.h"
#include "base/log.h"
#include "base/types/class.h"
#include "host/application.h"
#include "net/byte_array.h"

namespace vorn {
namespace {

// The time stamp, the two ids and the length of the content.
constexpr int kFixedFieldsSize = 20;

// One folder for the whole process. Choosing another account redirects the reads and writes that
// follow.
struct ChatAccount {
    std::string folderNameWithID;
};

std::string HistoryFile(int userID) {
    const std::string& folder = Global<ChatAccount>().folderNameWithID;
    // An empty folder would otherwise give a path such as "/msg_7", at the root of the file
    // system.
    if (folder.empty()) throw Error("CChatMsgStorage.CreateFolder has not been called");
    return fmt::format("{}/msg_{}", folder, userID);
}

// Empty at the end of what can be read.
Ref<CChatMsg> ReadRecord(ByteArray& file) {
    // With 20 bytes at hand, none of the fixed fields below can run past the end. A message with
    // empty content takes exactly 20.
    if (file.BytesAvailable() < kFixedFieldsSize) return nullptr;
    const auto msg = New<CChatMsg>();
    msg->timeStamp = file.ReadLong();
    msg->timeStampStr = fmt::to_string(msg->timeStamp);
    msg->senderID = file.ReadInt();
    msg->receiverID = file.ReadInt();
    const int length = file.ReadInt();
    if (length < 0) return nullptr;
    // A length larger than what is left is cut to it, so a torn last message keeps the text that
    // did arrive. That uses up the file, and the next call ends the loop in ReadFile.
    msg->content = file.ReadBytes(std::min(length, file.BytesAvailable()));
    return msg;
}

// Where the last whole record ends.
int WholeRecordsEnd(ByteArray& file) {
    int end = 0;
    while (file.BytesAvailable() >= kFixedFieldsSize) {
        // Jumps to the length field, the last 4 of the fixed bytes. For a first record with 5
        // bytes of content it reads the length at 16, stands at 20 and sets the end to 25.
        file.SetPosition(end + kFixedFieldsSize - 4);
        const int length = file.ReadInt();
        // Checked before the sum below, so a damaged length can neither overflow it nor put the
        // end outside the file.
        if (length < 0 || length > file.BytesAvailable()) break;
        end = file.Position() + length;
        file.SetPosition(end);
    }
    return end;
}

// A write that was cut off leaves a torn record at the end. The next one is not appended to it, or a read
// would take the torn record's length from the bytes of the records after it.
void CutTornTail(const std::string& path) {
    if (!IsFile(path)) return;
    ByteArray file(vorn::ReadFile(path));
    const int end = WholeRecordsEnd(file);
    if (end < file.Capacity()) std::filesystem::resize_file(path, end);
}

}  // namespace

void CChatMsgStorage::CreateFolder(int id) {
    std::string& folder = Global<ChatAccount>().folderNameWithID;
    folder = fmt::format("{}/{}", Application::DataFolder(), id);
    std::filesystem::create_directories(folder);
}

void CChatMsgStorage::DeleteFile(const std::string& fileNameWithID) {
    if (IsFile(fileNameWithID)) std::filesystem::remove(fileNameWithID);
}

List<Ref<CChatMsg>> CChatMsgStorage::ReadFile(int userID) {
    const std::string path = HistoryFile(userID);
    if (!IsFile(path)) AppendToFile(path, {});
    // Qualified, because inside the class the plain name means this member function.
    ByteArray file(vorn::ReadFile(path));
    List<Ref<CChatMsg>> messages;
    while (const Ref<CChatMsg> msg = ReadRecord(file)) messages.Add(msg);
    Log::Info("ReadFile: ----done!");
    return messages;
}

void CChatMsgStorage::WriteFile(int userID, const CChatMsg& msg) {
    // Missing content is refused before the file is touched. Empty content is valid and is stored
    // with length 0.
    if (!msg.content) throw Error("the chat message has no content");
    ByteArray record;
    record.WriteLong(msg.timeStamp);
    record.WriteInt(msg.senderID);
    record.WriteInt(msg.receiverID);
    record.WriteUTF(*msg.content);
    const std::string path = HistoryFile(userID);
    CutTornTail(path);
    // The record is complete in memory by now, so it goes out in one append.
    AppendToFile(path, record.Buffer());
}

void CChatMsg::Describe(Class<CChatMsg>& type) {
    type.Constructor<>()
        .Constructor<std::int64_t, int, int, std::optional<std::string>>(
            Names("timeStamp", "senderID", "receiverID", "content"))
        .Field("timeStamp", &CChatMsg::timeStamp)
        .Field("timeStampStr", &CChatMsg::timeStampStr)
        .Field("senderID", &CChatMsg::senderID)
        .Field("receiverID", &CChatMsg::receiverID)
        .Field("content", &CChatMsg::content);
}

void CChatMsgStorage::Describe(Class<CChatMsgStorage>& type) {
    type.Function("CreateFolder", &CreateFolder, Names("id"))
        .Function("DeleteFile", &DeleteFile, Names("fileNameWithID"))
        .Function("ReadFile", &ReadFile, Names("userID"))
        .Function("WriteFile", &WriteFile, Names("userID", "msg"));
}

const Described<CChatMsg> kCChatMsg("CChatMsg");
const Described<CChatMsgStorage> kCChatMsgStorage("CChatMsgStorage");

}  // namespace vorn
