/*
 * Fills the debug console with sample commands and sample information, and lets a scene show the
 * console. ConsoleSimpleDemo calls Initilize when it awakes, which lists the commands by name for
 * the type, and Describe binds those names to the functions. Save and SetGravity act on the
 * program, while the other commands only write to the log.
 */
#include "qa/console_commands.h"

#include "base/local_time.h"
#include "base/settings.h"
#include "base/types/class.h"
#include "console/debug_console.h"
#include "host/application.h"
#include "phone/phone.h"
#include "physics/physics_2d.h"

namespace vorn {
namespace {

constexpr const char* kAttachmentType = "application/octet-stream";

}  // namespace

void ConsoleCommandList::Save() {
    Log::Info("Save");
    // The time is written with dots because some file systems refuse colons. It is exact to the
    // second, so two saves within one second get the same path.
    const std::string path = fmt::format("{}/log_{}.htm", Application::CacheFolder(),
                                         LocalTime::Now().Format("%Y-%m-%d %H.%M.%S"));
    // Exported before the recipient is looked at, so the log is on disk even when it is mailed to
    // no one.
    DebugConsole::Instance().ExportLog(path, false);
    const std::string& recipient = Settings::Text("console.log_recipient");
    if (recipient.empty())
        return Log::Warning("The log is in {}: console.log_recipient names no one to mail it to", path);
    const MailService::Attachment attachment{path, kAttachmentType};
    // Passes a view of the one local attachment, which lives only until this function returns.
    Phone::Instance().Mail().Send(recipient, "Log", path, {&attachment, 1});
}

void ConsoleCommandList::DoFunc() {
    Log::Info("DoFunc");
}

float ConsoleCommandList::Gravity() {
    return Physics2D::Gravity().y;
}

void ConsoleCommandList::SetGravity(float value) {
    // Replaces the whole vector: -9.8 gives {0, -9.8}, and a sideways pull set elsewhere is lost.
    // Gravity reads back only y.
    Physics2D::SetGravity({0, value});
}

void ConsoleCommandList::LoadLevel(const std::string& levelName) {
    Log::Info("现在传入的参数名称：'{}'!", levelName);
}

// The number 1 with the arguments 2 and "a" logs "1  then 2,a".
void ConsoleCommandList::DynamicParamsMethod1(int number, Arguments args) {
    std::vector<std::string> texts;
    for (const Variant& argument : args) texts.push_back(argument.ToString());
    Log::Info(
        fmt::format("Dynamic params method called with args: {}  then {}", number, fmt::join(texts, ",")));
}

// Suggestions for LoadLevel, which takes any other name as well.
std::vector<std::string> ConsoleCommandList::LevelAutocomplete() {
    return {"Map", "Main Menu", "Level1", "Level2", "Level3", "Intro Movie", "Game Over Screen"};
}

// Meant to run once: each call appends both providers again, so a second ConsoleSimpleDemo that
// awakes would double their entries.
void ConsoleCommandList::Initilize() {
    DebugConsole& console = DebugConsole::Instance();
    console.RegisterCommands(TypeOf<ConsoleCommandList>(),
                             {{"Save", "保存日志报表"},
                              {"DoFunc", "这里是无参调用"},
                              {"Gravity", "这里是调用GetSet方法"},
                              {"LoadLevel", "这个是带指定参数的方法调用.", &LevelAutocomplete},
                              {"DynamicParamsMethod1", "这个是带自定义参数传递."}});
    // Each pair is a file's name and its contents, built anew whenever the provider is called.
    console.saveFileProviders.emplace_back([] {
        return std::vector<std::pair<std::string, std::string>>{{"SaveFile.txt", "Your Save File Contents"}};
    });
    console.gameInfoProviders.emplace_back([] {
        return std::vector<std::pair<std::string, std::string>>{{"Current level", "Level Name"},
                                                                {"Score", "42"}};
    });
}

// Toggles, whereas the button of ShowConsole only opens.
void ConsoleSimpleDemo::showConsole() {
    DebugConsole& console = DebugConsole::Instance();
    console.SetVisible(!console.IsVisible());
}

void ConsoleSimpleDemo::Awake() {
    ConsoleCommandList::Initilize();
}

void ShowConsole::OnGUI() {
    if (GuiLayout::Button("ConsoleShow")) DebugConsole::Instance().SetVisible(true);
}

void ConsoleCommandList::Describe(Class<ConsoleCommandList>& type) {
    type.Function("Save", &Save)
        .Function("DoFunc", &DoFunc)
        .Variable("Gravity", &Gravity, &SetGravity)
        .Function("LoadLevel", &LoadLevel, Names("levelName"))
        .Function("DynamicParamsMethod1", &DynamicParamsMethod1, Names("number", "args"))
        .Function("LevelAutocomplete", &LevelAutocomplete)
        .Function("Initilize", &Initilize);
}

void ConsoleSimpleDemo::Describe(Class<ConsoleSimpleDemo, Behaviour>& type) {
    type.Message("showConsole", &ConsoleSimpleDemo::showConsole);
}

// Empty because it has no stored field and no message to bind.
void ShowConsole::Describe(Class<ShowConsole, GuiBehaviour>&) {}

const Described<ConsoleCommandList> kConsoleCommandList("ConsoleCommandList");
const Described<ConsoleSimpleDemo> kConsoleSimpleDemo("ConsoleSimpleDemo");
const Described<ShowConsole> kShowConsole("ShowConsole");

}  // namespace vorn
