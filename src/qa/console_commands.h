// The commands that the debug console offers testers, and two small components that open it.
#pragma once

#include "imgui/gui.h"

namespace vorn {

class ConsoleCommandList {
public:
    ConsoleCommandList() = delete;

    // Exports the log into the cache folder and mails it to the log recipient of the settings.
    static void Save();
    static void DoFunc();
    // The vertical part of the 2D gravity; setting it makes the gravity (0, value).
    static float Gravity();
    static void SetGravity(float value);
    // Only says what it was given.
    static void LoadLevel(const std::string& levelName);
    static void DynamicParamsMethod1(int number, Arguments args);
    static std::vector<std::string> LevelAutocomplete();

    // Adds the commands and the two providers to the console; twice adds the providers twice.
    static void Initilize();

    static void Describe(Class<ConsoleCommandList>& type);
};

class ConsoleSimpleDemo final : public Behaviour {
public:
    // Shows the console when it is hidden, and hides it when shown.
    void showConsole();

    static void Describe(Class<ConsoleSimpleDemo, Behaviour>& type);

private:
    void Awake() override;
};

// A button "ConsoleShow" in the debug GUI that shows the console.
class ShowConsole final : public GuiBehaviour {
public:
    static void Describe(Class<ShowConsole, GuiBehaviour>& type);

private:
    void OnGUI() override;
};

}  // namespace vorn
