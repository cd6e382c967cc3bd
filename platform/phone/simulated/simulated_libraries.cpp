#include "phone/simulated/simulated_libraries.h"

#include "base/settings.h"
#include "codec/json_text.h"

namespace vorn {
namespace {

constexpr std::string_view kGuestId = "simulated-guest";
constexpr std::string_view kLoginToken = "simulated-login-token";
constexpr std::string_view kLoginMode = "1";

std::string TextAt(Arguments arguments, std::size_t index) {
    if (index >= arguments.size()) throw Error("the phone's method takes more arguments");
    return arguments[index].As<std::string>();
}

}  // namespace

bool SimulatedLibrary::Provides(std::string_view className) const {
    return IsPresent() && className == Settings::Text(m_classSetting);
}

std::string SimulatedLibrary::Call(std::string_view method, Arguments arguments) {
    Record(method, arguments);
    if (method == m_introduction) {
        m_object = TextAt(arguments, 0);
        m_method = TextAt(arguments, 1);
    }
    return Serve(method, arguments);
}

void SimulatedLibrary::Answer(std::string_view function, std::string_view parameter) const {
    if (m_object.empty()) return;
    const std::string message =
        fmt::format(R"({{"callbackMessageKeyFunctionName":{},"callbackMessageKeyParameter":{}}})",
                    QuoteJson(function), parameter);
    Repeat([&] { Phone::SendMessage(m_object, m_method, message); });
}

std::string SimulatedAccount::Serve(std::string_view method, Arguments) {
    if (method == "KepraUGgidLogin") AnswerLogin("Ggid", kGuestId);
    if (method == "KepraUTokenLogin") AnswerLogin("Token", kLoginToken);
    if (method == "accountLogin") AnswerWholeLogin();
    if (!Succeeds()) return {};
    if (method == "getLoginedGGid") return std::string(kGuestId);
    return method == Settings::Text("account.social_token_method") ? "simulated-social-token" : "";
}

void SimulatedAccount::AnswerLogin(std::string_view login, std::string_view value) const {
    Answer(fmt::format("KepraSDK_{}_Login_{}", login, Succeeds() ? "Success" : "Fail"),
           Succeeds() ? JsonObject({{"paramter", value}, {"mode", kLoginMode}})
                      : JsonObject({{"paramter", Refusal()}}));
}

void SimulatedAccount::AnswerWholeLogin() const {
    if (!Succeeds()) return Answer("Init_Error_Complete", QuoteJson(Refusal()));
    Answer(
        "Init_Succeed_Complete",
        JsonObject({{"gameGuestId", kGuestId}, {"signedRequest", kLoginToken}, {"loginMode", kLoginMode}}));
}

const char* SimulatedAccount::Refusal() const {
    return GetOutcome() == Outcome::Cancel ? "cancelled" : "simulated failure";
}

std::string SimulatedTracking::Serve(std::string_view method, Arguments arguments) {
    if (method == "getConversionData") AnswerQuestion("Attr_OnConversionData", TextAt(arguments, 0));
    if (method == "getPayUserLayer") AnswerQuestion("OnPayUserLayer", "1");
    if (method == "setCustomerId") m_customerId = TextAt(arguments, 0);
    if (method == "getCustomerId") return m_customerId;
    if (method == "getOpenId") return "simulated-open-id";
    return method == "getUserId" && Succeeds() ? "simulated-user" : "";
}

void SimulatedTracking::AnswerQuestion(const std::string& question, std::string_view result) const {
    Answer(question + (Succeeds() ? "Success" : "Fail"),
           QuoteJson(Succeeds() ? result : "simulated failure"));
}

std::string SimulatedSupport::Serve(std::string_view method, Arguments) {
    if (method != "setNewReplayCallback") return {};
    if (GetOutcome() == Outcome::Failure) {
        Answer("HelvSDK_REPLY_Fail", JsonObject({{"msg", "simulated failure"}}));
    } else {
        Answer("HaveNewMessage_Complete", QuoteJson(fmt::format(R"({{"haveNewMessage":{}}})", Succeeds())));
    }
    return {};
}

}  // namespace vorn
