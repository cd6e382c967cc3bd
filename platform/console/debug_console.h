// The in-game debug console: the latest lines of the log, over everything else, and a command line that runs
// the commands that the game registers. It listens from its first use, and exports what it heard as a web
// page.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "scene/behaviour.h"

namespace vorn {

class InputField;
class Text;

// A static function or variable of a described class, run by its name. A variable is a value command: alone
// it shows the value, with one argument it sets it.
struct ConsoleCommand {
    // Offers the values that an argument may take.
    using Completion = std::vector<std::string> (*)();

    std::string name;
    std::string description;
    const Member* member = nullptr;
    Completion completion = nullptr;
};

class DebugConsole final : public Behaviour {
public:
    struct CommandDescription {
        const char* member;
        const char* description;
        ConsoleCommand::Completion completion = nullptr;
    };
    // Files to export beside the log: each a name and its contents.
    using SaveFileProvider = std::function<std::vector<std::pair<std::string, std::string>>()>;
    // Lines of "name: value" for the export's head.
    using GameInfoProvider = std::function<std::vector<std::pair<std::string, std::string>>()>;

    static DebugConsole& Instance();

    bool IsVisible() const { return m_panel->ActiveFlag(); }
    void SetVisible(bool visible) { m_panel->SetActive(visible); }

    // Each of the class's static functions and variables that is named, under its member's name. Throws for a
    // name that the class lacks.
    void RegisterCommands(const Type& type, std::initializer_list<CommandDescription> commands);
    const std::vector<ConsoleCommand>& Commands() const { return m_commands; }
    // "Name first "second argument" …": logs what the command gives, and an error for an unknown command or
    // arguments that do not fit it. What a command throws is logged.
    void Execute(std::string_view line);
    // What the line can go on as: the commands that its first word begins, else the values of the argument
    // being typed, of a command with a completion.
    std::vector<std::string> Complete(std::string_view line) const;

    std::vector<SaveFileProvider> saveFileProviders;
    std::vector<GameInfoProvider> gameInfoProviders;

    // One HTML page with the game's information, the log with its levels and stacks, and the save files; the
    // screenshot is the last frame. Throws when the file cannot be written.
    void ExportLog(const std::string& path, bool screenshot) const;

    // With it, putting a third finger on the screen shows or hides the console.
    bool touchDetector = false;

private:
    struct Entry {
        LogType type;
        std::string message;
        std::string stackTrace;
    };

    void Awake() override;
    void Update() override;

    void BuildPanel();
    void BuildCommandLine();
    void Record(std::string_view message, std::string_view stackTrace, LogType type);
    void OnSubmit(const std::string& line);
    void ListCandidates(const std::vector<std::string>& candidates) const;
    const ConsoleCommand* Find(std::string_view name) const;

    Ref<SceneObject> m_panel;
    Ref<Text> m_text;
    Ref<InputField> m_input;
    std::vector<ConsoleCommand> m_commands;

    mutable std::mutex m_mutex;
    std::deque<std::string> m_lines;
    std::deque<Entry> m_entries;
    bool m_changed = false;
    Log::Subscription m_subscription;
};

}  // namespace vorn
