// The chat history on the device: a folder for each account, and in it one append-only file for each partner.
#pragma once

#include "base/types/collections.h"

namespace vorn {

class CChatMsg final : public Object {
public:
    CChatMsg() = default;
    CChatMsg(std::int64_t timeStamp, int senderID, int receiverID, std::optional<std::string> content)
        : timeStamp(timeStamp), senderID(senderID), receiverID(receiverID), content(std::move(content)) {}

    static void Describe(Class<CChatMsg>& type);

    std::int64_t timeStamp = 0;
    std::optional<std::string> timeStampStr;  // of a message that was read from a file
    int senderID = 0;
    int receiverID = 0;
    std::optional<std::string> content;
};

class CChatMsgStorage {
public:
    CChatMsgStorage() = delete;

    // Chooses the account. Reading and writing throw until then.
    static void CreateFolder(int id);
    // By its full path.
    static void DeleteFile(const std::string& fileNameWithID);
    // Creates the file when it is missing. A damaged end costs only the records from there on.
    static List<Ref<CChatMsg>> ReadFile(int userID);
    static void WriteFile(int userID, const CChatMsg& msg);

    static void Describe(Class<CChatMsgStorage>& type);
};

}  // namespace vorn
