// Routes each message to the command registered under its name or, when there is none, to the views that
// listen to the name.
#pragma once

#include <mutex>
#include <vector>

#include "base/ordered_map.h"
#include "base/text.h"
#include "core/message.h"
#include "core/singleton.h"

namespace vorn {

class IController {
public:
    using Names = std::vector<std::string>;

    virtual void RegisterCommand(std::string_view commandName, const Type& commandType) = 0;
    virtual void RegisterViewCommand(const Ref<IView>& view, const Names& commandNames) = 0;
    virtual void ExecuteCommand(const Ref<IMessage>& note) = 0;
    virtual void RemoveCommand(std::string_view commandName) = 0;
    virtual void RemoveViewCommand(const Ref<IView>& view, const Names& commandNames) = 0;
    virtual bool HasCommand(std::string_view commandName) const = 0;

protected:
    ~IController() = default;
};

class Controller final : public IController, public Singleton<Controller> {
public:
    Controller() { InitializeController(); }

    void InitializeController();
    void RegisterCommand(std::string_view commandName, const Type& commandType) override;
    void RegisterViewCommand(const Ref<IView>& view, const Names& commandNames) override;
    // The command and the views run outside the lock, so they may register and remove others.
    void ExecuteCommand(const Ref<IMessage>& note) override;
    void RemoveCommand(std::string_view commandName) override;
    void RemoveViewCommand(const Ref<IView>& view, const Names& commandNames) override;
    bool HasCommand(std::string_view commandName) const override;

private:
    struct Receivers {
        const Type* command = nullptr;
        std::vector<Ref<IView>> views;
    };

    Receivers ReceiversOf(const std::string& name) const;

    mutable std::mutex m_syncRoot;
    TextMap<const Type*> m_commandMap;
    OrderedMap<Ref<IView>, Names> m_viewCmdMap;
};

}  // namespace vorn
