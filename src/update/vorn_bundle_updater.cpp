#include "update/vorn_bundle_updater.h"

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/types/class.h"
#include "content/asset.h"
#include "content/json_reader.h"
#include "content/resources.h"
#include "core/player_settings.h"
#include "core/toolkit/ext.h"
#include "host/application.h"
#include "host/preferences.h"
#include "sdk/publisher/wembo_trace_api.h"
#include "update/content_folder.h"
#include "update/drux_app_client_config.h"
#include "update/patcher_const.h"
#include "update/patcher_utils.h"
#include "update/version_record.h"
#include "update/vorn_updater.h"
#include "web/http.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;

constexpr std::array<std::string_view, 4> kTestAppIds = {"10000", "10001", "20000", "20001"};
constexpr std::string_view kMinimalSet = "min";
constexpr int kChineseLanguageType = 1;

constexpr int kRecordAttempts = 3;
constexpr int kFileAttempts = 5;
constexpr auto kRecordTimeout = 10s;
constexpr std::size_t kLongestRecord = 1 << 20;

// In seconds.
constexpr float kStartDelay = 0.1f;
constexpr float kRetryDelay = 0.1f;
constexpr float kSkipMessageTime = 0.5f;
constexpr float kFinalMessageTime = 1;

// By error number, from 1.
constexpr std::array kFailureKeys = {
    "UPDATE_ERROR_NETWORK", "UPDATE_ERROR_VERSION",   "UPDATE_ERROR_CSV",     "UPDATE_ERROR_BUNDLELIST",
    "UPDATE_ERROR_CANCEL",  "UPDATE_ERROR_VERVERIFY", "UPDATE_ERROR_DOWNLOAD"};

// What the work gives, or nothing when it throws. The reason is logged, since the player is told only the
// step.
template <class Work>
auto Attempt(Work work) -> std::optional<decltype(work())> {
    try {
        return work();
    } catch (const std::exception& exception) {
        Log::Warning(exception.what());
        return std::nullopt;
    }
}

VornPlayerSetting PlayerSetting() {
    const std::optional<std::string> text = VornPlayerSettings::Instance();
    if (!text) return VornPlayerSetting::Fallback();
    return Attempt([&] { return FromJson<VornPlayerSetting>(*text); })
        .value_or(VornPlayerSetting::Fallback());
}

std::pair<int, int> MajorAndMinor(std::string_view version) {
    const std::vector<std::string> parts = Split(version, '.');
    const std::optional<int> major = ParseNumber<int>(parts[0]);
    const std::optional<int> minor = parts.size() > 1 ? ParseNumber<int>(parts[1]) : std::nullopt;
    if (!major || !minor) throw Error("\"{}\" is not a version", version);
    return {*major, *minor};
}

std::string SizeText(std::int64_t bytes) {
    return Ext::ToSizeString(static_cast<float>(bytes));
}

bool IsInPlace(const NeededFile& file) {
    return Attempt([&] { return HashFileMatches(file.savePath, file.hash); }).value_or(false);
}

}  // namespace

// The numbers go out in the tracking events.
enum class VornBundleUpdater::Failure {
    Network = 1,
    ClientConfig,
    Record,
    BundleList,
    Cancelled,
    Comparison,
    Download
};

// Thrown by a step that ends the run.
struct VornBundleUpdater::Failed {
    Failure failure;
    std::string fileName;
};

void VornBundleUpdater::Awake() {
    localizedTextSafe = GetDict(Preferences::GetInt("lang_type") == kChineseLanguageType ? "ZH" : "EN");
    localizedText = localizedTextSafe;

    const VornPlayerSetting setting = PlayerSetting();
    userResState = setting.res_state;
    try {
        if (setting.locale != "EN") localizedText = GetDict(setting.locale);
    } catch (const std::exception&) {
        Log::Error("读取语言文件失败");
    }
}

VornBundleUpdater::MessageTable VornBundleUpdater::GetDict(std::string_view language) {
    const Ref<TextAsset> file = Resources::Load<TextAsset>(fmt::format("UpdaterLang/{}", language));
    if (!file) throw Error("there is no message table for the language \"{}\"", language);
    const Variant table = VornHashTabelJson::JsonDecode(file->Text());
    return table.Is<MessageTable>() ? table.As<MessageTable>() : nullptr;
}

std::optional<std::string> VornBundleUpdater::GetStringByName(std::string_view key) const {
    for (const MessageTable& table : {localizedText, localizedTextSafe}) {
        if (!table || !table.Contains(key)) continue;
        const Variant value = table[key];
        return value.GetKind() == Kind::Text ? std::optional<std::string>(value.Text()) : std::nullopt;
    }
    return std::string(key);
}

std::string VornBundleUpdater::Formatted(std::string_view key, std::string_view argument) const {
    const std::string text = Localized(key);
    return Attempt([&] { return fmt::format(fmt::runtime(text), argument); }).value_or(text);
}

void VornBundleUpdater::Restart() {
    if (current) current->Stop();
    current = StartRoutine(StartUpdate());
}

Routine VornBundleUpdater::StartUpdate() {
    WemboTraceApi::traceKey("T011");
    startUpdateTime = PatcherUtils::GetRealTimeMS();
    co_await WaitSeconds(kStartDelay);
    try {
        co_await Run();
    } catch (const Failed& failed) {
        Report(failed);
    }
}

Routine VornBundleUpdater::Run() {
    if (Application::InternetReachability() == NetworkReachability::NotReachable) {
        throw Failed{Failure::Network};
    }
    CallProgress(0);
    CallMessage(Localized("START_UPDATE"));
    ReadClientConfig();
    CallMessage(Formatted("IN_UPDATE"));

    std::optional<std::string> line;
    co_await FetchVersionRecord(line);
    if (!line) co_return;
    if (line->empty()) throw Failed{Failure::Record};

    if (skip_hotfix) {
        CallMessage(Localized("SKIP_UPDATE"));
        co_await WaitSeconds(kSkipMessageTime);
    } else {
        const std::optional<VersionRecord> server = VersionRecord::Parse(*line);
        if (!server) throw Failed{Failure::Record};
        if (!Admits(*server)) co_return;
        co_await UpdateContent(*server);
        co_await WaitSeconds(kFinalMessageTime);
    }
    CallSuccess(clientVersionStr.value(), appId.value());
}

void VornBundleUpdater::ReadClientConfig() {
    const std::optional<DruxAppClientConfig> config = Attempt(DruxAppClientConfig::Load);
    if (!config) throw Failed{Failure::ClientConfig};
    clientVersionStr = config->client_version;
    appId = config->app_id;
    initResState = config->res_state;
}

Routine VornBundleUpdater::FetchVersionRecord(std::optional<std::string>& line) {
    for (int attempt = 0; attempt < kRecordAttempts; ++attempt) {
        if (const auto fetched = Attempt([this] { return GetCSVData(); })) {
            line = *fetched;
            co_return;
        }
        Report({Failure::Record});
        co_await WaitSeconds(kRetryDelay);
    }
}

std::optional<std::string> VornBundleUpdater::GetCSVData() {
    const std::string version = clientVersionStr.value_or("");
    const std::string id = appId.value_or("");
    const std::string platform = PatcherUtils::GetRuntimePlatformString();
    if (std::ranges::count(kTestAppIds, id) > 0) {
        csv_str = HttpGet(
            fmt::format("{}/{}/{}/{}", Settings::Text("update.test_endpoint"), version, id, platform));
    } else {
        const std::string address = HttpGet(fmt::format(
            "{}/entry/{}_{}_{}.csv", Settings::Text("update.entry_endpoint"), version, id, platform));
        csv_str = HttpGet(std::string(Trim(address)));
    }
    return csv_str;
}

std::string VornBundleUpdater::HttpGet(std::string url) {
    std::string text;
    const auto receive = [&](std::string_view piece) {
        text += piece;
        if (text.size() > kLongestRecord) throw Error("the answer is too long for a version record");
    };
    FetchBlocking({.url = std::move(url),
                   .headers = {{"Content-Type", "text/html;charset=UTF-8"}},
                   .receiver = receive,
                   .timeout = kRecordTimeout});
    return std::string(WithoutByteOrderMark(text));
}

bool VornBundleUpdater::Admits(const VersionRecord& server) {
    if (server.inMaintenance) {
        OnServerMaintenance();
        return false;
    }
    const std::optional<bool> outdated =
        Attempt([&] { return checkNeedApkUpdate(clientVersionStr.value(), server.serverVersion); });
    if (!outdated) throw Failed{Failure::Record};
    if (*outdated) OnUpdateAPK(server.packagePage);
    return !*outdated;
}

bool VornBundleUpdater::checkNeedApkUpdate(std::string_view clientVersion, std::string_view serverVersion) {
    return MajorAndMinor(serverVersion) > MajorAndMinor(clientVersion);
}

Routine VornBundleUpdater::UpdateContent(VersionRecord server) {
    VornUpdater updater(server.contentRoot, server.contentRoot, kFileAttempts);
    VornByteArray oldList = InstalledList();
    VornByteArray newList;
    co_await FetchServerList(updater, newList);

    std::vector<NeededFile> files;
    std::int64_t totalSize = 0;
    const int count = api->GetNeedUpdateInfo(newList, oldList, &files, totalSize);
    if (Application::InternetReachability() != NetworkReachability::ViaLocalNetwork) {
        co_await ConfirmDownload(server.serverVersion, totalSize);
    }
    if (count < 0) throw Failed{Failure::Comparison};

    co_await DownloadFiles(updater, std::move(files), totalSize);
    api->OverrideLocalBundleInfo(newList);
    ReportCompletion(count != 0);
}

VornByteArray VornBundleUpdater::InstalledList() const {
    std::optional<VornByteArray> list = api->GetLocalBundleInfo();
    if (!list) list = api->GetApplicationBundleInfo();
    return std::move(list).value_or(VornByteArray());
}

std::string VornBundleUpdater::GetRemoteBundleInfoFileName() {
    const bool minimal = initResState == kMinimalSet && (userResState.empty() || userResState == kMinimalSet);
    return minimal ? PatcherConst::BUNDLELIST_MIN : PatcherConst::BUNDLELIST;
}

Routine VornBundleUpdater::FetchServerList(VornUpdater& updater, VornByteArray& list) {
    const std::string name = GetRemoteBundleInfoFileName();
    const std::string path = fmt::format("{}/temp/remote{}", Application::PersistentDataPath(), name);
    co_await updater.StartUpdate(name, path, "", false);
    if (updater.hasError) throw Failed{Failure::BundleList};

    const std::optional<std::string> stored = Attempt([&] { return ReadFile(path); });
    const std::optional<std::string> inflated =
        stored ? PatcherUtils::deflateDeCompressByte(*stored) : std::nullopt;
    if (!inflated) throw Failed{Failure::BundleList};
    list.resetBuff(*inflated);
}

Routine VornBundleUpdater::ConfirmDownload(std::string serverVersion, std::int64_t totalSize) {
    const std::string question = fmt::format(
        "检测到您并没有处于WIFI网络环境下。\n您的安装包需要更新:您的版本{0} "
        "远程版本{1}。\n您需要下载{2}的资源",
        clientVersionStr.value(), serverVersion, SizeText(totalSize));
    const Ref<SelectDialogOperation> answer = CallSelectDialog(question, "确定", "取消，退出游戏");
    co_await WaitUntil([&] { return !answer->result.empty(); });
    if (answer->result == "0") throw Failed{Failure::Cancelled};
}

Ref<VornBundleUpdater::SelectDialogOperation> VornBundleUpdater::CallSelectDialog(const std::string&,
                                                                                  const std::string&,
                                                                                  const std::string&) {
    const Ref<SelectDialogOperation> answer = New<SelectDialogOperation>();
    answer->result = '1';
    return answer;
}

Routine VornBundleUpdater::DownloadFiles(VornUpdater& updater, std::vector<NeededFile> files,
                                         std::int64_t totalSize) {
    std::int64_t counted = 0;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const NeededFile& file = files[index];
        CallMessage(Formatted("UPDATING_FILE", fmt::format("  {}/{}({}/{})", index, files.size(),
                                                           SizeText(counted), SizeText(totalSize))));
        CallLeftSize(static_cast<int>(
            std::clamp<std::int64_t>(totalSize - counted, 0, std::numeric_limits<int>::max())));
        counted += file.size;

        if (!IsInPlace(file)) {
            co_await updater.StartUpdate(file.relativeName, file.savePath, file.hash, false);
        }
        if (updater.hasError) throw Failed{Failure::Download, file.relativeName};
        CallProgress(static_cast<float>(index) / static_cast<float>(files.size()));
    }
}

void VornBundleUpdater::ReportCompletion(bool downloaded) {
    CallProgress(1);
    CallMessage(Localized(downloaded ? "UPDATE_COMPLETE" : "UPDATE_NOTHING"));
    const std::int64_t duration = PatcherUtils::GetRealTimeMS() - startUpdateTime;
    WemboTraceApi::traceDictionary(
        "T012", {{"F", "0"}, {"U", "1"}, {"P", clientVersionStr.value()}, {"D", std::to_string(duration)}});
}

void VornBundleUpdater::Report(const Failed& failed) {
    const int number = static_cast<int>(failed.failure);
    OnError(Formatted(kFailureKeys[number - 1], failed.fileName));
    WemboTraceApi::traceDictionary("T013", {{"F", "0"}, {"E", std::to_string(number)}});
}

void VornBundleUpdater::Describe(Class<VornBundleUpdater, Behaviour>& type) {
    type.Variable("initResState", &initResState)
        .Variable("csv_str", [] { return csv_str; })
        .Variable("clientVersionStr", [] { return clientVersionStr; })
        .Variable("appId", [] { return appId; })
        .Stored("skip_hotfix", &VornBundleUpdater::skip_hotfix);
}

const Described<VornBundleUpdater> kVornBundleUpdater("VornBundleUpdater");

}  // namespace vorn
