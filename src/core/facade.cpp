/*
 * Holds a process-wide registry of managers and passes command calls on to the controller.
 * InitFramework has to set the controller before any command call, which AppFacade does in its
 * constructor. The registry is global, so it does not depend on that step.
 */
#include "core/facade.h"

#include "base/error.h"
#include "base/types/type.h"
#include "core/start_up_command.h"
#include "scene/scene_manager.h"

namespace vorn {
namespace {

struct Registry {
    TextMap<Ref<Object>> managers;
    Ref<SceneObject> facadeObject;
};

}  // namespace

Ref<SceneObject> Facade::AppGameManager() {
    // A reference into the registry, so whichever assignment below succeeds is remembered for the
    // next call.
    Ref<SceneObject>& object = Global<Registry>().facadeObject;
    if (!object) object = SceneManager::Find("GameManager");
    if (!object) object = SceneObject::Create("GameManager");
    return object;
}

void Facade::InitFramework() {
    if (!m_controller) m_controller = &Controller::Instance();
}

void Facade::RegisterCommand(std::string_view commandName, const Type& commandType) {
    m_controller->RegisterCommand(commandName, commandType);
}

void Facade::RemoveCommand(std::string_view commandName) {
    m_controller->RemoveCommand(commandName);
}

bool Facade::HasCommand(std::string_view commandName) const {
    return m_controller->HasCommand(commandName);
}

void Facade::RegisterMultiCommand(const Type& commandType, const IController::Names& commandNames) {
    for (const std::string& name : commandNames) RegisterCommand(name, commandType);
}

void Facade::RemoveMultiCommand(const IController::Names& commandNames) {
    for (const std::string& name : commandNames) RemoveCommand(name);
}

void Facade::SendMessageCommand(std::string message, Variant body) {
    m_controller->ExecuteCommand(New<Message>(std::move(message), std::move(body)));
}

void Facade::AddManager(std::string_view typeName, const Ref<Object>& manager) {
    Global<Registry>().managers.emplace(typeName, manager);
}

void Facade::RemoveManager(std::string_view typeName) {
    // The entry leaves the registry before the component is destroyed, so code that runs during
    // the destruction no longer finds it.
    const auto entry = Global<Registry>().managers.extract(std::string(typeName));
    if (!entry) return;
    if (const Ref<Component> component = entry.mapped().As<Component>()) component->Destroy();
}

bool Facade::IsRegistered(std::string_view typeName) {
    return Global<Registry>().managers.contains(typeName);
}

// GetManager casts the result without a check and relies on the type test made here.
Ref<Object> Facade::FindManager(std::string_view typeName, const Type& type) {
    const auto& managers = Global<Registry>().managers;
    const auto found = managers.find(typeName);
    if (found == managers.end() || !found->second) return nullptr;
    if (const Type& actual = found->second->GetType(); !actual.IsA(type)) {
        throw Error("invalid cast: the manager \"{}\" is a {}, not a {}", typeName, actual.Name(),
                    type.Name());
    }
    return found->second;
}

void AppFacade::InitFramework() {
    // Must come first, since RegisterCommand uses the controller that it sets.
    Facade::InitFramework();
    RegisterCommand(NotiConst::StartUp, TypeOf<StartUpCommand>());
}

void AppFacade::Startup() {
    if (m_hasIniiltze) return;
    SendMessageCommand(NotiConst::StartUp);
    RemoveMultiCommand({NotiConst::StartUp});
    // Set last: if the command throws, it is still registered and the flag still false, so another
    // call can try again.
    m_hasIniiltze = true;
}

}  // namespace vorn
