// The facade's messages, and what receives them: a command, or else the views that listen to the name.
#pragma once

#include <optional>
#include <string>

#include "base/types/variant.h"

namespace vorn {

class IMessage : public Object {
public:
    virtual const std::string& Name() const = 0;
    virtual const Variant& Body() const = 0;
    virtual void SetBody(Variant body) = 0;
    virtual const std::optional<std::string>& Type() const = 0;
    virtual void SetType(std::optional<std::string> type) = 0;

    static void Describe(Class<IMessage>& type);
};

class Message final : public IMessage {
public:
    explicit Message(std::string name, Variant body = {}, std::optional<std::string> type = {})
        : m_name(std::move(name)), m_body(std::move(body)), m_type(std::move(type)) {}

    const std::string& Name() const override { return m_name; }
    const Variant& Body() const override { return m_body; }
    void SetBody(Variant body) override { m_body = std::move(body); }
    const std::optional<std::string>& Type() const override { return m_type; }
    void SetType(std::optional<std::string> type) override { m_type = std::move(type); }
    std::string ToString() const override;

private:
    std::string m_name;
    Variant m_body;
    std::optional<std::string> m_type;
};

class IView {
public:
    virtual void OnMessage(const Ref<IMessage>& message) = 0;

protected:
    virtual ~IView() = default;
};

class ICommand {
public:
    virtual void Execute(const Ref<IMessage>& message) = 0;

protected:
    virtual ~ICommand() = default;
};

// The controller makes a command from its type, so each one needs a Described line.
class ControllerCommand : public Object, public ICommand {
public:
    void Execute(const Ref<IMessage>& /*message*/) override {}
};

}  // namespace vorn
