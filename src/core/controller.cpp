/*
 * Keeps command types by name and name lists by view, both under one mutex. ExecuteCommand takes
 * its receivers from ReceiversOf, which locks and copies, and then calls them with the mutex free.
 */
#include "core/controller.h"

#include <algorithm>

#include "base/types/value.h"

namespace vorn {

void Controller::InitializeController() {
    const std::lock_guard lock(m_syncRoot);
    m_commandMap.clear();
    m_viewCmdMap.Clear();
}

void Controller::RegisterCommand(std::string_view commandName, const Type& commandType) {
    const std::lock_guard lock(m_syncRoot);
    // A second registration replaces the first. The map holds a bare pointer, so the type must
    // outlive its entry.
    m_commandMap[std::string(commandName)] = &commandType;
}

void Controller::RegisterViewCommand(const Ref<IView>& view, const Names& commandNames) {
    const std::lock_guard lock(m_syncRoot);
    // A new view takes the list as given; a known one gains the names that it lacks.
    if (m_viewCmdMap.TryAdd(view, commandNames)) return;
    Names& names = m_viewCmdMap[view];
    for (const std::string& name : commandNames) {
        if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
}

void Controller::ExecuteCommand(const Ref<IMessage>& note) {
    const auto [commandType, views] = ReceiversOf(note->Name());
    if (commandType) {
        // A new command object is made for each message, so it carries no state from one to the
        // next.
        const Ref<ICommand> command = commandType->Create().As<Ref<Object>>().As<ICommand>();
        if (command) command->Execute(note);
    }
    for (const Ref<IView>& view : views) {
        if (view) view->OnMessage(note);
    }
}

void Controller::RemoveCommand(std::string_view commandName) {
    const std::lock_guard lock(m_syncRoot);
    m_commandMap.erase(std::string(commandName));
}

void Controller::RemoveViewCommand(const Ref<IView>& view, const Names& commandNames) {
    const std::lock_guard lock(m_syncRoot);
    Names* names = m_viewCmdMap.Find(view);
    if (!names) return;
    // A view that loses its last name keeps an empty list.
    for (const std::string& name : commandNames) std::erase(*names, name);
}

bool Controller::HasCommand(std::string_view commandName) const {
    const std::lock_guard lock(m_syncRoot);
    return m_commandMap.contains(commandName);
}

Controller::Receivers Controller::ReceiversOf(const std::string& name) const {
    const std::lock_guard lock(m_syncRoot);
    // A command hides the views, whose list then stays empty.
    if (const auto found = m_commandMap.find(name); found != m_commandMap.end()) return {found->second, {}};
    Receivers receivers;
    for (const auto& [view, names] : m_viewCmdMap) {
        if (std::ranges::count(names, name) > 0) receivers.views.push_back(view);
    }
    return receivers;
}

}  // namespace vorn
