/*
 * Drives the login, tracking and customer service bridges from scripts and from C++ against a
 * simulated phone, then compares what the scripts heard, what the phone was called with and what
 * was logged. A request made in Eval() is answered during a later Step(), or a test plays the
 * phone itself through Answer(), which takes effect at once. Heard() hands over the notes gathered
 * so far and empties them, so its place among the calls decides what it covers.
 * Settings::Override() picks the phone's outcome for the requests that follow it.
 */
#include <gmock/gmock.h>

#include "scene/scene_manager.h"
#include "sdk/publisher/helv_sdk_api.h"
#include "sdk/publisher/kepra_sdk_api.h"
#include "sdk/publisher/wembo_trace_api.h"
#include "support/phone_world.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class AccountLogin : public testing::Test, public PhoneWorld {
protected:
    AccountLogin() {
        LaunchHearing({});
        // A full login reports two codes to this one delegate: 0 then 2 on success, -1 then -2 on
        // failure.
        Eval("KepraSDKHelper.addLoginResultDelegate(Note('login'))");
    }

    // Empties Heard() as well, so a test sees only the codes reported after this login.
    void LogIn() {
        Eval("KepraSDKHelper.init()");
        Step();
        Heard();
    }
    std::string Variables() const {
        return Eval("local k = KepraSDKHelper return k.ggid .. ' ' .. k.mode .. ' ' .. k.ggidToken")
            .ToString();
    }
    static void Answer(std::string_view function, std::string_view parameter) {
        PhoneWorld::Answer(KepraSDKObject::kObjectName, function, parameter);
    }
};

TEST_F(AccountLogin, ReportsBothLoginsLaterAndInitialisesOnce) {
    // accountLogin() ahead of init() only logs; the list of calls at the end of the test has no
    // entry for it.
    Eval("KepraSDKHelper.accountLogin() KepraSDKHelper.init()");
    EXPECT_THAT(log.Lines(),
                Contains("Fail to call accountLogin(), please initialize the  KepraSDK first!!!"));
    EXPECT_THAT(Heard(), IsEmpty());

    Step();
    EXPECT_THAT(Heard(), ElementsAre("login:0", "login:2"));
    EXPECT_EQ(Variables(), "simulated-guest 1 simulated-login-token");
    EXPECT_THAT(WholeLog(), Not(HasSubstr("simulated-login-token")));

    Settings::Override("phone.account", "failure");
    // The Single load replaces the scene, yet the delegate still hears the second login. Both
    // logins are asked for again, while initSdk stays at one call.
    SceneManager::Open("Other", LoadSceneMode::Single, {});
    Eval("KepraSDKHelper.init()");
    Step();
    EXPECT_THAT(Heard(), ElementsAre("login:-1", "login:-2"));
    EXPECT_THAT(
        CallsTo("account"),
        ElementsAre(R"(initSdk("KepraSDK_Callback_Object", "onNativeCallback", "1000"))", "KepraUGgidLogin()",
                    "KepraUTokenLogin()", "KepraUGgidLogin()", "KepraUTokenLogin()"));
}

TEST_F(AccountLogin, AWholeLoginSetsEverythingAndEachErrorUsesUpOneCallback) {
    LogIn();
    Answer("Init_Succeed_Complete", R"({"gameGuestId": "g", "signedRequest": "a\u003db", "loginMode": "7"})");
    EXPECT_EQ(Variables(), "g 7 a=b");

    // Three errors yield two codes: the first takes -1, the second -2, and the third finds no
    // callback left.
    for (int error = 0; error < 3; ++error) Answer("Init_Error_Complete", R"("offline")");
    EXPECT_THAT(Heard(), ElementsAre("login:0", "login:2", "login:-1", "login:-2"));
}

TEST_F(AccountLogin, AMalformedMessageIsDroppedWithAnErrorThatDoesNotQuoteIt) {
    LogIn();
    const std::string before = Variables();
    // Each entry must cost exactly one error and change nothing, even where part of it is usable.
    // In the Init_Succeed_Complete entry "g" is well formed, but the list in signedRequest rejects
    // the whole message.
    const std::pair<const char*, const char*> kMalformed[] = {
        {"KepraSDK_Token_Login_Success", R"("secret")"},
        {"KepraSDK_Token_Login_Success", R"({"paramter": "secret", "mode": 1})"},
        {"KepraSDK_Token_Login_Success", R"({"paramter": "secret", "mode": 1-1})"},
        {"KepraSDK_Token_Login_Success", R"({"paramter": "secret)"},
        {"KepraSDK_Ggid_Login_Success", R"({"paramter": "other"})"},
        {"Init_Succeed_Complete", R"({"gameGuestId": "g", "signedRequest": ["secret"], "loginMode": "7"})"},
        {"Init_Error_Complete", "{}"},
    };
    for (const auto& [function, parameter] : kMalformed) Answer(function, parameter);
    // An unknown function name is logged as an ordinary line, so it does not add to the error
    // count below.
    Answer("Unheard_Of", "1");

    EXPECT_THAT(log.Errors(), SizeIs(std::size(kMalformed)));
    EXPECT_THAT(log.Lines(), Contains("===> onTargetCallback unkown function:Unheard_Of"));
    EXPECT_THAT(WholeLog(), Not(HasSubstr("secret")));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Variables(), before);
}

TEST_F(AccountLogin, ARefusedIdDoesNotBlockALaterOne) {
    // An empty id must leave the SDK uninitialised; if it counted as the one initialisation, the
    // init() below would be turned away.
    KepraSDKApi::initSDK("");
    EXPECT_FALSE(KepraSDKApi::isKepraSDKInited());
    Eval("KepraSDKHelper.init()");
    Step();
    EXPECT_THAT(Heard(), ElementsAre("login:0", "login:2"));
}

TEST_F(AccountLogin, APhoneWithoutTheLibraryIsNeverCalled) {
    // With the library absent, init() passes quietly and the id reads as an empty string instead
    // of raising an error.
    Settings::Override("phone.account", "absent");
    LogIn();
    EXPECT_EQ(Eval("return KepraSDKHelper.getLoginedGGid()").ToString(), "");
    EXPECT_THAT(CallsTo("account"), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

class Tracking : public testing::Test, public PhoneWorld {
protected:
    Tracking() {
        LaunchHearing({"onConversionDataSuccess", "onConversionDataFail", "onPayUserLayerSuccess",
                       "onPayUserLayerFail", "onHelvSDKMsg"});
    }

    // Drops the first two tracking calls, initTrace and enalbeDebugMode. Tracking must therefore
    // be initialised before this is used: with fewer than two recorded calls, begin() + 2 would
    // lie past the end.
    static std::vector<std::string> CallsSinceInit() {
        const std::vector<std::string> calls = CallsTo("tracking");
        return {calls.begin() + 2, calls.end()};
    }
};

TEST_F(Tracking, TheFirstInitialisationThatIsNotRefusedWins) {
    // The empty second argument gets this call refused, so it does not use up the single
    // initialisation, and the traceKey() after it still only logs.
    WemboTraceApi::initTraceSDK("1", "", WemboTraceZone::WemboTraceSDKZoneDomestic);
    WemboTraceApi::traceKey("early");
    EXPECT_THAT(log.Lines(),
                Contains("Fail to call traceKey(), please initialize the analysis SDK first!!!"));

    // Adding MyHelvSDK initialises tracking as well as support. WemboSDK.init() then finds the
    // work done, which is why one initTrace is expected.
    Eval("Add(MyHelvSDK)");
    Step();
    Eval("WemboSDK.init()");
    EXPECT_THAT(
        CallsTo("tracking"),
        ElementsAre(R"(initTrace("WemboTraceSDK_Callback_Object", "onNativeCallback", "1000", "2001", 0))",
                    "enalbeDebugMode(True)"));
    EXPECT_THAT(CallsTo("support"), ElementsAre(R"(init("1000"))"));
}

TEST_F(Tracking, SendsWhatPassesItsChecks) {
    // Key length counts characters: 128 times é passes although it takes 256 bytes in UTF-8, while
    // 129 times k is refused. An empty string can be valid, as guestLogin shows, but the nil
    // arguments here are refused. tracePaymentForIos() leaves no call on this platform.
    Eval(R"(
        WemboSDK.traceKey(string.rep("k", 129))
        WemboSDK.traceKey(nil)
        WemboSDK.traceString("key", nil)
        WemboSDK.traceCommonLogin("player", nil)
        WemboSDK.tracePaymentForAndroid("player", nil, nil)
        WemboSDK.tracePaymentForIos("player", "shop", "receipt")
        WemboSDK.traceKey(string.rep("é", 128))
        WemboSDK.traceSocialLogin("player", "token")
        WemboSDK.traceGuestLogin("")
    )");
    WemboTraceApi::traceDictionary("empty", {});
    WemboTraceApi::traceDictionary("map", {{"b", "é\"\\\n"}, {"a", "1"}});

    EXPECT_THAT(log.Lines(), testing::IsSupersetOf(
                                 {"the key's length must be lower than 128.", "can't trace a null value.",
                                  "===> fail to call portalLogin(), portalId can't be null.",
                                  "===> fail to call logReport(), iabPurchaseOriginalJson can't be null.",
                                  "can't trace a null dictionary."}));
    EXPECT_THAT(
        CallsSinceInit(),
        ElementsAre(HasSubstr("logKey(\"éé"), R"(socialLogin("player", "", "token"))", R"(guestLogin(""))",
                    R"(logMap("map", "{ "array":[{"k":"b","v":"é\"\\\u000a"},{"k":"a","v":"1"}]}"))"));
}

TEST_F(Tracking, AQuestionIsAnsweredOnce) {
    // The phone answers twice. The first answer uses up the delegate, so the second can only be
    // logged.
    Settings::Override("phone.tracking", "duplicate");
    Eval("WemboSDK.init() WemboSDK.AsyncGetConversionData() WemboSDK.AsyncGetPayUserLayer()");
    Step();
    EXPECT_THAT(Heard(), ElementsAre("onPayUserLayerSuccess:1"));
    EXPECT_THAT(log.Lines(),
                Contains("===> can't run getPayUserLayerSucceedCallback(), no delegate object."));

    Settings::Override("phone.tracking", "failure");
    // _conversionData is filled first here; the same request in the chunk above ran without that
    // and brought no callback.
    Eval("AttributionSDK._conversionData = '{}' WemboSDK.AsyncGetConversionData()");
    Step();
    EXPECT_THAT(Heard(), ElementsAre("onConversionDataFail:simulated failure"));
}

TEST_F(Tracking, AnAnswersHandlerCanAskAgain) {
    // The handler replaces itself and asks again while the first answer is still being delivered.
    // This works only if the old delegate is given up before the handler runs; clearing it
    // afterwards would throw away the new one. Each of the two answers needs its own step.
    Eval(R"(
        WemboSDK.init()
        function onPayUserLayerSuccess() onPayUserLayerSuccess = Note("again") WemboSDK.AsyncGetPayUserLayer() end
        WemboSDK.AsyncGetPayUserLayer()
    )");
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("again:1"));
}

using CustomerService = Tracking;

TEST_F(CustomerService, EveryAnswerReachesTheScripts) {
    Eval("support = Add(MyHelvSDK)");
    // success gives True with "success", cancel gives False with "fail", and failure passes on the
    // phone's own text.
    for (const char* outcome : {"success", "cancel", "failure"}) {
        Settings::Override("phone.support", outcome);
        Eval("support:HaveNewMessage()");
        Step();
    }
    // The parameter is a JSON string that itself holds JSON, so it has to be decoded twice. The
    // number 1 is not taken for true: the message ends as an error and the handler does not run.
    Answer(HelvSDKObject::kObjectName, "HaveNewMessage_Complete", R"("{\"haveNewMessage\": 1}")");
    Answer(HelvSDKObject::kObjectName, "HelvSDK_REPLY_Success");

    EXPECT_THAT(Heard(), ElementsAre("onHelvSDKMsg:True|success", "onHelvSDKMsg:False|fail",
                                     "onHelvSDKMsg:False|simulated failure", "onHelvSDKMsg:True|success"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("haveNewMessage is not a boolean")));
}

TEST_F(CustomerService, AnEmptyProductIdInitialisesNothing) {
    // The empty id stops everything that follows from init(), so tracking stays uninitialised
    // along with support.
    HelvSDKApi::init("");
    EXPECT_THAT(log.Lines(), ElementsAre("===> call init in HelvSDKAPI", "===> HelvSDKCall instanced.",
                                         "===> no productid"));
    EXPECT_FALSE(WemboTraceApi::isTraceSDKInited());
    EXPECT_THAT(CallsTo("support"), IsEmpty());
}

}  // namespace
}  // namespace vorn
