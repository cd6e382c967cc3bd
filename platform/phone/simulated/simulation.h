// What the parts of the simulated phone have in common: the outcome that a setting picks for each, and the
// list of the calls that they got.
#pragma once

#include <functional>

#include "base/types/value.h"

namespace vorn {

enum class Outcome { Success, Failure, Cancel, Duplicate, Absent };

class PhoneSimulation {
public:
    PhoneSimulation() = delete;

    // The latest calls of all services, oldest first, each as `tracking.logKey("T011")`. The list is never
    // logged or stored, and holds no key.
    static std::vector<std::string> Calls();
    // Warns the application that memory runs short, on the main thread before the next Update.
    static void SendMemoryWarning();

    static void Describe(Class<PhoneSimulation>& type);
};

class SimulatedService {
protected:
    // The name is that of its setting, after "phone.".
    explicit SimulatedService(std::string_view name) : m_name(name) {}

    Outcome GetOutcome() const;
    bool Succeeds() const { return GetOutcome() == Outcome::Success || GetOutcome() == Outcome::Duplicate; }
    bool IsPresent() const { return GetOutcome() != Outcome::Absent; }
    // Gives a successful answer: twice when the outcome is a duplicate.
    void Repeat(const std::function<void()>& answer) const;

    void Record(std::string_view method, Arguments arguments = {}) const;
    void Record(std::string_view method, std::initializer_list<Variant> arguments) const {
        Record(method, Arguments(arguments.begin(), arguments.size()));
    }

private:
    std::string_view m_name;
};

// A JSON object of texts.
std::string JsonObject(std::initializer_list<std::pair<std::string_view, std::string_view>> members);

}  // namespace vorn
