/*
 * Answers calls made by method name to the activity, the memory probe and the clipboard, and takes
 * mails to send. An unknown method name ends in an Error. The activity, the probe and the mail
 * service list a call before they check anything, so refused calls are listed too, while the
 * clipboard lists nothing.
 */
#include "phone/simulated/simulated_objects.h"

#include <fstream>

#include "base/text.h"
#include "host/application.h"
#include "host/clipboard.h"

namespace vorn {
namespace {

constexpr std::string_view kPackageName = "com.brinmoor.android";

// The value of a "Name:   123 kB" line of a file of /proc, or nothing.
std::optional<std::int64_t> ProcKilobytes(const char* file, std::string_view name) {
    // A file that cannot be opened gives no lines, so it ends like a missing name: with nothing,
    // which lets the caller try another file.
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // The colon must follow the name directly, or "Pss" would also match a line such as
        // "Pss_Anon:". The size test keeps that index inside the line.
        if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') continue;
        // From "Pss:   123 kB" this leaves "123 kB", and the cut at the blank leaves "123".
        // Without a blank, find gives npos and the whole value is parsed.
        std::string_view value = Trim(std::string_view(line).substr(name.size() + 1));
        return ParseNumber<std::int64_t>(value.substr(0, value.find(' ')));
    }
    return std::nullopt;
}

}  // namespace

bool SimulatedActivity::IsPresent() const {
    return Application::Platform() == RuntimePlatform::Android && SimulatedService::IsPresent();
}

std::string SimulatedActivity::Call(std::string_view method, Arguments arguments) {
    Record(method, arguments);
    if (method == "getPackageName") return std::string(kPackageName);
    throw Error("the activity has no method \"{}\"", method);
}

std::string SimulatedMemoryProbe::Call(std::string_view method, Arguments arguments) {
    Record(method, arguments);
    if (method != "GetTotalPss") throw Error("{} has no method \"{}\"", kClass, method);
    if (!Succeeds()) throw Error("the memory probe failed");
    std::optional<std::int64_t> kilobytes = ProcKilobytes("/proc/self/smaps_rollup", "Pss");
    if (!kilobytes) kilobytes = ProcKilobytes("/proc/self/status", "VmRSS");
    if (!kilobytes) throw Error("the system does not say how much memory the process holds");
    return std::to_string(*kilobytes);
}

std::string SimulatedClipboard::Call(std::string_view method, Arguments arguments) {
    if (method == "getText") return Clipboard::Text();
    if (method != "setText") throw Error("the clipboard has no method \"{}\"", method);
    if (arguments.empty()) throw Error("setText takes the text");
    Clipboard::SetText(arguments.front().As<std::string>());
    return {};
}

void SimulatedMail::Send(std::string_view recipient, std::string_view subject, std::string_view body,
                         std::span<const Attachment> attachments) {
    std::vector<Variant> arguments{Box(std::string(recipient)), Box(std::string(subject)),
                                   Box(std::string(body))};
    for (const Attachment& attachment : attachments) {
        arguments.push_back(Box(fmt::format("{} ({})", attachment.path, attachment.mimeType)));
    }
    // Recorded before the presence check, so the list shows the mail even when the Error follows.
    // An attachment appears as "shot.png (image/png)".
    Record("send", arguments);
    if (!IsPresent()) throw Error("the phone has no mail application");
}

}  // namespace vorn
