/*
 * Shows log messages on a panel over the game and runs commands typed below them. Record gathers
 * messages under a mutex, and Update later puts them on the panel, so logging itself does not
 * touch the user interface. A submitted line is split into words, matched to a registered static
 * member, and its words are converted to that member's types. Completion splits lines the same
 * way, so what it offers can be run as it stands. ExportLog writes the longer history kept beside
 * the panel's lines to an HTML page.
 */
#include "console/debug_console.h"

#include "base/files.h"
#include "base/local_time.h"
#include "base/text.h"
#include "base/types/type.h"
#include "codec/base64.h"
#include "graphics/render_texture.h"
#include "graphics/texture_2d.h"
#include "host/input.h"
#include "uikit/canvas/canvas.h"
#include "uikit/controls/input_field.h"
#include "uikit/drawing/image.h"
#include "uikit/events/raycaster.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

constexpr std::size_t kLines = 60;
// In bytes, and for the panel only; the export keeps whole messages.
constexpr std::size_t kLongestLine = 400;
// What the export holds.
constexpr std::size_t kEntries = 2000;
constexpr float kMargin = 8;
constexpr float kCommandLineHeight = 32;

Ref<DebugConsole> s_instance;

// True only in a frame in which a touch begins and exactly three are down, so fingers that stay
// down do not toggle the panel again.
bool ThirdFingerWentDown() {
    return Input::Touches().size() == 3 &&
           std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

// Words parted by spaces; a word in double quotes may hold spaces.
std::vector<std::string> WordsOf(std::string_view line) {
    std::vector<std::string> words;
    // Empty between words, which tells "no word" from a word without characters: say "" gives two
    // words, the second one empty.
    std::optional<std::string> word;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            if (!word) word.emplace();
        } else if (c == ' ' && !quoted) {
            // Further spaces find no word and add nothing.
            if (word) words.push_back(std::move(*std::exchange(word, std::nullopt)));
        } else {
            if (!word) word.emplace();
            *word += c;
        }
    }
    // A quote left open runs to the end of the line.
    if (word) words.push_back(std::move(*word));
    return words;
}

// The word as a value of the type, or an error that says why not.
Variant ValueOf(const std::string& word, const Type& type) {
    switch (type.GetKind()) {
        case Kind::Text: return Box(word);
        case Kind::Bool:
            if (word == "true" || word == "false") return Box(word == "true");
            break;
        case Kind::Enum:
            // An enum accepts a name or, by falling through, a number.
            if (const std::optional<std::int64_t> value = type.FindEnumValue(word)) {
                // Boxed as a double like any typed number; the conversion to the parameter's type
                // comes later.
                return Box(static_cast<double>(*value));
            }
            [[fallthrough]];
        case Kind::Integer:
        case Kind::Long:
        case Kind::Number:
            if (const std::optional<double> number = ParseNumber<double>(word)) return Box(*number);
            break;
        default: break;
    }
    throw Error("\"{}\" is no {}", word, type.Name());
}

std::vector<Variant> ArgumentsFor(const Member& member, std::span<const std::string> words) {
    // Words are matched against the first overload only, even where the member has more.
    const Invokable& overload = member.overloads.front();
    std::vector<Variant> arguments;
    for (std::size_t index = 0; index < words.size(); ++index) {
        if (index >= overload.parameters.size())
            throw Error("{} takes {} arguments", member.name, overload.parameters.size());
        const Parameter& parameter = overload.parameters[index];
        if (parameter.passing == Parameter::Passing::Rest) {
            // The rest parameter takes all remaining words as texts. The inner loop moves the
            // outer index, so nothing is left to read afterwards.
            for (; index < words.size(); ++index) arguments.push_back(Box(words[index]));
            break;
        }
        arguments.push_back(ValueOf(words[index], *parameter.type));
    }
    return arguments;
}

// A float as short as it reads back, not as the double that holds it.
std::string Shown(const Variant& value, const Type& type) {
    if (type == TypeOf<float>()) return fmt::format("{}", value.As<float>());
    return value.ToString();
}

// One pass over the input, so the ampersands of entities already written are not escaped again.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// These names are the CSS classes that the style sheet in ExportLog colors.
const char* LevelOf(LogType type) {
    switch (type) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Exception: return "exception";
        default: return "log";
    }
}

std::string ScreenshotPng() {
    RenderTexture& screen = RenderTexture::OfScreen();
    const Ref<Texture2D> picture = New<Texture2D>(screen.Width(), screen.Height());
    // The active texture is put aside for the read and set again afterwards, so that drawing under
    // way keeps its target.
    const Ref<RenderTexture> active = RenderTexture::Active();
    RenderTexture::SetActive(nullptr);
    picture->ReadPixels({0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())}, 0,
                        0);
    RenderTexture::SetActive(active);
    return picture->EncodePng();
}

}  // namespace

DebugConsole& DebugConsole::Instance() {
    // Created on first use, and again whenever the reference tests empty.
    if (!s_instance) s_instance = SceneObject::Create("DebugConsole")->AddComponent<DebugConsole>();
    return *s_instance;
}

void DebugConsole::Awake() {
    GetSceneObject().KeepAcrossScenes();
    BuildPanel();
    SetVisible(false);
    m_subscription = Log::Subscribe([this](std::string_view message, std::string_view stackTrace,
                                           LogType type) { Record(message, stackTrace, type); });
}

void DebugConsole::Update() {
    if (touchDetector && ThirdFingerWentDown()) SetVisible(!IsVisible());
    // A hidden panel leaves m_changed set, so what was logged meanwhile appears in the first
    // update after it is shown.
    if (!IsVisible()) return;
    if (m_input->IsFocused() && Input::GetKeyDown(KeyCode::Tab)) {
        const std::string typed = m_input->GetText();
        const std::vector<std::string> candidates = Complete(typed);
        if (candidates.size() == 1) {
            m_input->SetText(candidates.front());
            // The selection counts UTF-16 units, not the bytes of the string. An empty range at
            // the end puts the caret there, ready for more typing.
            const int end = Utf16Length(candidates.front());
            m_input->SelectRange(end, end);
        } else if (!candidates.empty()) {
            ListCandidates(candidates);
        }
    }

    std::unique_lock lock(m_mutex);
    // The flag is read and cleared under the lock that Record sets it under, so a message that
    // arrives later sets it anew and is not missed.
    if (!std::exchange(m_changed, false)) return;
    std::string text = fmt::format("{}", fmt::join(m_lines, "\n"));
    // Released before the text is set, so that threads that log need not wait for the user
    // interface.
    lock.unlock();
    m_text->SetText(std::move(text));
}

void DebugConsole::BuildPanel() {
    m_panel = RectTransform::Create("Panel", GetSceneObject())->GetSceneObject();
    // The highest order draws the panel over other canvases.
    m_panel->AddComponent<Canvas>()->SetSortingOrder(std::numeric_limits<int>::max());
    m_panel->AddComponent<Image>()->SetColor(kBlack.WithAlpha(0.85f));
    m_panel->AddComponent<GraphicRaycaster>();

    const Ref<RectTransform> area = RectTransform::Create("Lines", m_panel);
    area->Stretch();
    // Leaves 48 units free at the bottom: the command line ends at 8 + 32 = 40, and a margin of 8
    // follows.
    area->SetOffsets({kMargin, kCommandLineHeight + 2 * kMargin}, {-kMargin, -kMargin});
    m_text = area->GetSceneObject().AddComponent<Text>();
    m_text->SetColor(kWhite);
    // Markup in a message is shown as it was logged.
    m_text->SetRichText(false);
    // With the text held at the bottom and free to overflow, the newest lines stay in view and
    // older ones run out at the top.
    m_text->SetAlignment(TextAnchor::LowerLeft);
    m_text->SetVerticalOverflow(VerticalOverflow::Overflow);
    BuildCommandLine();
}

// At the foot of the panel: enter runs the line, tab completes it.
void DebugConsole::BuildCommandLine() {
    const Ref<RectTransform> row = RectTransform::Create("CommandLine", m_panel);
    // Anchored to both lower corners, so the row follows the panel's width while the offsets fix
    // its height.
    row->SetAnchors({0, 0}, {1, 0});
    row->SetOffsets({kMargin, kMargin}, {-kMargin, kMargin + kCommandLineHeight});
    row->GetSceneObject().AddComponent<Image>()->SetColor(kWhite.WithAlpha(0.15f));
    m_input = row->GetSceneObject().AddComponent<InputField>();

    const Ref<RectTransform> label = RectTransform::Create("Text", row->GetSceneObject());
    label->Stretch();
    label->SetSizeDelta({-kMargin, 0});
    const Ref<Text> text = label->GetSceneObject().AddComponent<Text>();
    text->SetColor(kWhite);
    text->SetRichText(false);
    text->SetAlignment(TextAnchor::MiddleLeft);
    m_input->SetTextComponent(text);
    m_input->onEndEdit->AddListener({this, [this](std::string line) { OnSubmit(line); }});
}

void DebugConsole::OnSubmit(const std::string& line) {
    // Editing can also end without the return key, for instance when the field loses focus; the
    // line then stays unrun in the field.
    if (!Input::GetKeyDown(KeyCode::Return) || Trim(line).empty()) return;
    // Logged before the command runs, so that its output follows the line that caused it.
    Log::Info("> {}", line);
    Execute(line);
    m_input->SetText("");
    // Takes the focus back for the next command.
    m_input->ActivateInputField();
}

// Commands a line each, with what they do; the values of an argument all on one line.
void DebugConsole::ListCandidates(const std::vector<std::string>& candidates) const {
    // Candidates for an argument are whole lines such as "load first", which Find does not know as
    // a command, so the first one tells which sort the list holds.
    if (!Find(candidates.front())) return Log::Info(fmt::format("{}", fmt::join(candidates, "    ")));
    for (const std::string& name : candidates) Log::Info("{}    {}", name, Find(name)->description);
}

void DebugConsole::Record(std::string_view message, std::string_view stackTrace, LogType type) {
    const std::lock_guard lock(m_mutex);
    // Dropping the oldest before adding keeps the queue at its limit; the entries below do the
    // same with their own.
    if (m_lines.size() == kLines) m_lines.pop_front();
    m_lines.emplace_back(message.substr(0, kLongestLine));
    if (m_entries.size() == kEntries) m_entries.pop_front();
    m_entries.push_back({type, std::string(message), std::string(stackTrace)});
    m_changed = true;
}

// Stops at the first member that cannot be run; commands before it in the list stay registered.
// The member is kept by pointer and must outlive the console's use of it.
void DebugConsole::RegisterCommands(const Type& type, std::initializer_list<CommandDescription> commands) {
    for (const CommandDescription& command : commands) {
        const Member* member = type.FindMember(command.member);
        const bool runnable =
            member && member->isStatic &&
            (member->sort == Member::Sort::Function || member->sort == Member::Sort::Variable);
        if (!runnable) throw Error("{} has no static member \"{}\" to run", type.Name(), command.member);
        // Registering a name again replaces the earlier command and moves it to the end.
        std::erase_if(m_commands, [&](const ConsoleCommand& known) { return known.name == command.member; });
        m_commands.push_back({command.member, command.description, member, command.completion});
    }
}

// The result points into m_commands, so it must not be kept across RegisterCommands.
const ConsoleCommand* DebugConsole::Find(std::string_view name) const {
    for (const ConsoleCommand& command : m_commands) {
        if (EqualsIgnoringCase(command.name, name)) return &command;
    }
    return nullptr;
}

void DebugConsole::Execute(std::string_view line) {
    const std::vector<std::string> words = WordsOf(line);
    if (words.empty()) return;
    const ConsoleCommand* command = Find(words.front());
    if (!command) return Log::Error("There is no command \"{}\"", words.front());
    const std::span<const std::string> rest = std::span(words).subspan(1);
    const Member& member = *command->member;
    // Everything that can throw on wrong words or inside the command itself runs within this call.
    Guarded([&] {
        // A variable alone prints its value; with one word it is set first.
        if (member.sort == Member::Sort::Variable) {
            if (rest.size() > 1) throw Error("{} takes one value", command->name);
            if (rest.size() == 1) {
                if (!member.setter) throw Error("{} cannot be set", command->name);
                member.Set({}, ValueOf(rest.front(), member.ValueType()));
            }
            // Read back through the getter, so the log shows what the setter made of the word.
            return Log::Info("{} = {}", command->name, Shown(member.Get({}), member.ValueType()));
        }
        const std::vector<Variant> arguments = ArgumentsFor(member, rest);
        const Variant result = member.Call({}, arguments);
        // A command that returns nothing prints nothing.
        if (!result.IsNil()) Log::Info("{}", Shown(result, *member.overloads.front().result));
    });
}

// Gives whole lines, not just the missing part, because Update replaces the entire input with a
// single candidate.
std::vector<std::string> DebugConsole::Complete(std::string_view line) const {
    std::vector<std::string> candidates;
    const std::vector<std::string> words = WordsOf(line);
    const bool newWord = line.empty() || line.back() == ' ';
    // True while the first word is being typed: "" counts 0 + 1 and "lo" counts 1 + 0, but "lo "
    // counts 1 + 1 and goes on to the arguments.
    if (words.size() + (newWord ? 1 : 0) <= 1) {
        const std::string typed = words.empty() ? "" : words.front();
        for (const ConsoleCommand& command : m_commands) {
            if (ToLower(command.name).starts_with(ToLower(typed))) candidates.push_back(command.name);
        }
        return candidates;
    }
    const ConsoleCommand* command = Find(words.front());
    if (!command || !command->completion) return candidates;
    const std::string typed = newWord ? "" : words.back();
    // The words that stay as they are: "load le" keeps one and completes "le", while "load " keeps
    // one and completes an empty word.
    const std::size_t kept = words.size() - (newWord ? 0 : 1);
    std::string head;
    for (std::size_t index = 0; index < kept; ++index) head += (index ? " " : "") + words[index];
    for (const std::string& value : command->completion()) {
        if (!ToLower(value).starts_with(ToLower(typed))) continue;
        // A value with a space is quoted, so that WordsOf reads it as one word.
        candidates.push_back(
            fmt::format("{} {}", head, value.find(' ') == std::string::npos ? value : '"' + value + '"'));
    }
    return candidates;
}

void DebugConsole::ExportLog(const std::string& path, bool screenshot) const {
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Log</title>\n"
        "<style>body{font-family:monospace} .warning{color:#a60} .error,.exception,.assert{color:#c00}"
        " pre{margin:0 0 0 2em;color:#666}</style></head><body>\n";
    page += fmt::format("<h1>Log of {}</h1>\n", Escaped(LocalTime::Now().Format("%Y-%m-%d %H:%M:%S")));
    page += "<table>\n";
    // The providers run without the lock, here and below, so they may log while they gather their
    // values.
    for (const GameInfoProvider& provider : gameInfoProviders) {
        for (const auto& [name, value] : provider()) {
            page += fmt::format("<tr><th>{}</th><td>{}</td></tr>\n", Escaped(name), Escaped(value));
        }
    }
    page += "</table>\n";
    // The picture is embedded as Base64, which keeps the page a single file.
    if (screenshot)
        page +=
            fmt::format("<img alt=\"screen\" src=\"data:image/png;base64,{}\">\n", ToBase64(ScreenshotPng()));
    page += "<div class=\"log\">\n";
    {
        // Held only while the entries are read, since other threads may be adding to them.
        const std::lock_guard lock(m_mutex);
        for (const Entry& entry : m_entries) {
            page += fmt::format("<div class=\"{}\">{}", LevelOf(entry.type), Escaped(entry.message));
            if (!entry.stackTrace.empty()) page += fmt::format("<pre>{}</pre>", Escaped(entry.stackTrace));
            page += "</div>\n";
        }
    }
    page += "</div>\n";
    for (const SaveFileProvider& provider : saveFileProviders) {
        for (const auto& [name, contents] : provider()) {
            page += fmt::format("<h2>{}</h2>\n<pre>{}</pre>\n", Escaped(name), Escaped(contents));
        }
    }
    page += "</body></html>\n";
    // The folders must exist before the file can be put in its place.
    CreateFoldersFor(path);
    ReplaceFile(path, page);
}

}  // namespace vorn
