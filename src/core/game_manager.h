// Finishes start-up, and then links the application's events to the scripts' global functions. A missing
// function is logged at each call, and a Lua error is thrown to the caller.
#pragma once

#include "core/local_text.h"
#include "core/manager.h"

namespace vorn {

class LuaState;

class GameManager final : public Manager, public ILocalText {
public:
    // The JSON of the preference "PLAYER_SETTINGS".
    struct SoundSettings {
        static void Describe(Class<SoundSettings>& type);

        bool sound = true;
        bool music = true;
    };

    static Ref<GameManager> Instance() { return s_Instance; }

    void Initlize() { OnInitialize(); }
    // Starts resources, network and scripts, and announces the launch.
    void OnInitialize();
    void InitLanguage() {}
    void InitAudio();
    void OnApplicationLaunched();

    const std::string& locale() const { return m_locale; }
    void SetLocale(std::string locale) { m_locale = std::move(locale); }
    // The scripts' text of that name, else "!!" and the name.
    std::string GetStringByName(std::string_view name);
    std::string GetLocalText(std::string_view name) override { return GetStringByName(name); }

    // Unloads the assets that nothing uses: at once, or when the loader next has time.
    void DoGC(bool nowait);

    void emitEvent(std::string_view name, std::string_view arg);
    void CallLuaFunction(std::string_view funcName, std::string_view str);

    void Update() override;

    static void Describe(Class<GameManager, Manager>& type);

private:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;

    Ref<LuaState> Scripts() const;

    static inline Ref<GameManager> s_Instance;

    std::string m_locale = "cn";
};

}  // namespace vorn
