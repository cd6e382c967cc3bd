// The registry of managers by key, and the front of the command controller. Main thread only.
#pragma once

#include "core/app_const.h"
#include "core/controller.h"
#include "scene/scene_object.h"

namespace vorn {

class Facade {
public:
    // The scene object that carries the managers.
    static Ref<SceneObject> AppGameManager();

    virtual void RegisterCommand(std::string_view commandName, const Type& commandType);
    virtual void RemoveCommand(std::string_view commandName);
    virtual bool HasCommand(std::string_view commandName) const;
    void RegisterMultiCommand(const Type& commandType, const IController::Names& commandNames);
    void RemoveMultiCommand(const IController::Names& commandNames);
    void SendMessageCommand(std::string message, Variant body = {});

    // The first registration under a key stays.
    void AddManager(std::string_view typeName, const Ref<Object>& manager);
    template <class T>
    Ref<T> AddManager(std::string_view typeName) {
        if (!IsRegistered(typeName)) AddManager(typeName, AppGameManager()->AddComponent<T>());
        return GetManager<T>(typeName);
    }
    // Empty for an unknown key; a manager of another type throws.
    template <class T>
    Ref<T> GetManager(std::string_view typeName) const {
        return Ref<T>::Unchecked(FindManager(typeName, TypeOf<T>()).GetLife());
    }
    // A component is destroyed too.
    void RemoveManager(std::string_view typeName);

protected:
    ~Facade() = default;

    virtual void InitFramework();

private:
    static bool IsRegistered(std::string_view typeName);
    static Ref<Object> FindManager(std::string_view typeName, const Type& type);

    IController* m_controller = nullptr;
};

class AppFacade final : public Facade, public Singleton<AppFacade> {
public:
    AppFacade() { InitFramework(); }

    // Runs the start-up command, the first time.
    void Startup();

private:
    void InitFramework() override;

    bool m_hasIniiltze = false;
};

}  // namespace vorn
