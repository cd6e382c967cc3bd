#include <gmock/gmock.h>

#include "base/settings.h"
#include "phone/phone.h"
#include "support/test_world.h"

namespace vorn {
namespace {

TEST(SystemVersion, TheAPILevelIsAStaticFieldThatASettingGives) {
    const TestWorld world;
    PhoneClass* version = Phone::Instance().Bind("android.os.Build$VERSION");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetStaticInt("SDK_INT"), 30);
    Settings::Override("phone.sdk_int", "24");
    EXPECT_EQ(version->GetStaticInt("SDK_INT"), 24);
    EXPECT_THROW(version->GetStaticInt("RELEASE"), Error);
    EXPECT_THROW(version->Call("toString", {}), Error);
    // The other classes have no static fields.
    PhoneClass* account = Phone::Instance().Bind(Settings::Text("account.class"));
    ASSERT_NE(account, nullptr);
    EXPECT_THROW(account->GetStaticInt("SDK_INT"), Error);
}

}  // namespace
}  // namespace vorn
