#include "phone/services.h"

#include "base/types/class.h"

namespace vorn {

void PushNotification::Describe(Class<PushNotification>& type) {
    type.Constructor<>()
        .Field("title", &PushNotification::title)
        .Field("body", &PushNotification::body)
        .Field("channelId", &PushNotification::channelId);
}

void PushMessage::Describe(Class<PushMessage>& type) {
    type.Constructor<>()
        .Field("notification", &PushMessage::notification)
        .Field("from", &PushMessage::from)
        .Field("link", &PushMessage::link)
        .ReadOnly("data", &PushMessage::data);
}

const Described<PushNotification> kPushNotification("Engine.Phone.PushNotification");
const Described<PushMessage> kPushMessage("Engine.Phone.PushMessage");
const DescribedEnum<PushDependencies> kPushDependencies("Engine.Phone.PushDependencies",
                                                        {{"Available", PushDependencies::Available},
                                                         {"Disabled", PushDependencies::Disabled},
                                                         {"Missing", PushDependencies::Missing},
                                                         {"OutOfDate", PushDependencies::OutOfDate}});

}  // namespace vorn
