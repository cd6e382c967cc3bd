/*
 * Gives messages a text form and describes them to scripts, for which Name has no setter.
 */
#include "core/message.h"

#include "base/types/class.h"

namespace vorn {

std::string Message::ToString() const {
    // A nil body and a missing type both print as null, so "Type:null" can also mean the literal
    // text.
    return fmt::format("Notification Name: {}\nBody:{}\nType:{}", m_name,
                       m_body.IsNil() ? "null" : m_body.ToString(), m_type.value_or("null"));
}

void IMessage::Describe(Class<IMessage>& type) {
    type.Property("Name", &IMessage::Name)
        .Property("Body", &IMessage::Body, &IMessage::SetBody)
        .Property("Type", &IMessage::Type, &IMessage::SetType);
}

const Described<IMessage> kIMessage("IMessage");
const Described<Message> kMessage("Message");

}  // namespace vorn
