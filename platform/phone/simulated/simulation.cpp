/*
 * Turns the settings "phone.*" into outcomes and keeps one list of recent calls for all simulated
 * services. The services derive from SimulatedService: they record a call, ask for the outcome and
 * give their answer through Repeat, while PhoneSimulation shows the list to the outside. The
 * advertising identifier is served here as well, through a function pointer that a static
 * initialiser hands to Application.
 */
#include "phone/simulated/simulation.h"

#include <deque>

#include "base/immortal.h"
#include "base/settings.h"
#include "base/types/class.h"
#include "codec/json_text.h"
#include "host/application.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

// Some callers ask every frame.
constexpr std::size_t kCallsKept = 1000;

// A type of its own, so that Global has something distinct to hold the one list under.
struct CallList {
    std::deque<std::string> calls;
};

// The system's advertising identifier: the setting "phone.advertising_id". A cancel stands for a player who
// has turned tracking off.
class SimulatedAdvertising final : SimulatedService {
public:
    SimulatedAdvertising() : SimulatedService("advertising") {}

    // The result says whether an answer will come: with false the callback is never called, with
    // true it is called from the frame loop.
    bool Request(const Application::AdvertisingIdHandler& callback) const {
        Record("requestAdvertisingIdentifier");
        if (!IsPresent()) return false;
        FrameLoop::Post([this, callback] {
            // Read when the step runs, so a setting changed after the request still counts.
            const Outcome outcome = GetOutcome();
            if (outcome == Outcome::Failure) {
                callback.InvokeGuarded("", false, "the advertising identifier is not available");
                return;
            }
            const std::string& id = Settings::Text("phone.advertising_id");
            // A cancel still passes the identifier, with false for tracking and no error text. A
            // failure above passes an empty one with a message.
            Repeat([&] { callback.InvokeGuarded(id, outcome != Outcome::Cancel, ""); });
        });
        return true;
    }
};

bool AskAdvertisingId(const Application::AdvertisingIdHandler& callback) {
    return Global<SimulatedAdvertising>().Request(callback);
}

}  // namespace

// The application asks the phone that it runs on.
[[maybe_unused]] const bool kAdvertisingIdentifierSource =
    (Application::s_advertisingIdentifierSource = &AskAdvertisingId, true);

void PhoneSimulation::SendMemoryWarning() {
    FrameLoop::Post(&Application::SendMemoryWarning);
}

std::vector<std::string> PhoneSimulation::Calls() {
    const std::deque<std::string>& calls = Global<CallList>().calls;
    // A copy, so the caller's list does not change when further calls are recorded.
    return {calls.begin(), calls.end()};
}

Outcome SimulatedService::GetOutcome() const {
    using enum Outcome;
    // Asked anew at each use rather than kept. Services built with the same name share a setting:
    // the store, its controller and its extensions all follow "phone.store".
    return Settings::Choice<Outcome>(fmt::format("phone.{}", m_name), {{"success", Success},
                                                                       {"failure", Failure},
                                                                       {"cancel", Cancel},
                                                                       {"duplicate", Duplicate},
                                                                       {"absent", Absent}});
}

void SimulatedService::Repeat(const std::function<void()>& answer) const {
    answer();
    // The outcome is asked after the first answer has run, so an answer that changes the setting
    // decides whether it is repeated.
    if (GetOutcome() == Outcome::Duplicate) answer();
}

void SimulatedService::Record(std::string_view method, Arguments arguments) const {
    std::vector<std::string> texts;
    for (const Variant& argument : arguments) {
        // Texts get quotes so that "1" and 1 look different. Quotes inside a text are not escaped:
        // an entry is meant for reading, not for parsing.
        const bool isText = argument.GetKind() == Kind::Text;
        texts.push_back(isText ? fmt::format("\"{}\"", argument.Text()) : argument.ToString());
    }
    std::deque<std::string>& calls = Global<CallList>().calls;
    calls.push_back(fmt::format("{}.{}({})", m_name, method, fmt::join(texts, ", ")));
    // One call is added at a time, so dropping one is enough: the 1001st entry pushes out the
    // first.
    if (calls.size() > kCallsKept) calls.pop_front();
}

std::string JsonObject(std::initializer_list<std::pair<std::string_view, std::string_view>> members) {
    std::vector<std::string> texts;
    for (const auto& [name, text] : members) texts.push_back(QuoteJson(name) + ':' + QuoteJson(text));
    // The doubled braces stand for literal ones, so a pair of source and simulated gives
    // {"source":"simulated"}, and no members give {}.
    return fmt::format("{{{}}}", fmt::join(texts, ","));
}

void PhoneSimulation::Describe(Class<PhoneSimulation>& type) {
    type.Variable("calls", &Calls).Function("SendMemoryWarning", &SendMemoryWarning);
}

const Described<PhoneSimulation> kPhoneSimulation("Engine.Phone.Simulation");

}  // namespace vorn
