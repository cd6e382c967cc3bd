// The publisher's three libraries, simulated: account login, tracking and customer service.
#pragma once

#include "phone/phone.h"
#include "phone/simulated/simulation.h"

namespace vorn {

class SimulatedLibrary : public PhoneClass, protected SimulatedService {
public:
    // Whether it is there, and is what that class name stands for.
    bool Provides(std::string_view className) const;

    std::string Call(std::string_view method, Arguments arguments) final;

protected:
    // `introduction` is the method whose first two arguments say where answers go.
    SimulatedLibrary(std::string_view name, std::string_view classSetting, std::string_view introduction)
        : SimulatedService(name), m_classSetting(classSetting), m_introduction(introduction) {}

    virtual std::string Serve(std::string_view method, Arguments arguments) = 0;
    // The parameter is JSON. Nothing is sent before the introduction.
    void Answer(std::string_view function, std::string_view parameter) const;

private:
    std::string_view m_classSetting;
    std::string_view m_introduction;
    std::string m_object;
    std::string m_method;
};

class SimulatedAccount final : public SimulatedLibrary {
public:
    SimulatedAccount() : SimulatedLibrary("account", "account.class", "initSdk") {}

private:
    std::string Serve(std::string_view method, Arguments arguments) override;
    void AnswerLogin(std::string_view login, std::string_view value) const;
    void AnswerWholeLogin() const;
    const char* Refusal() const;
};

class SimulatedTracking final : public SimulatedLibrary {
public:
    SimulatedTracking() : SimulatedLibrary("tracking", "tracking.class", "initTrace") {}

private:
    std::string Serve(std::string_view method, Arguments arguments) override;
    void AnswerQuestion(const std::string& question, std::string_view result) const;

    std::string m_customerId;
};

class SimulatedSupport final : public SimulatedLibrary {
public:
    SimulatedSupport() : SimulatedLibrary("support", "support.class", "setNewReplayCallback") {}

private:
    std::string Serve(std::string_view method, Arguments arguments) override;
};

}  // namespace vorn
