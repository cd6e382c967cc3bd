#include "update/vorn_bundle_updater.h"

#include <unordered_set>

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/types/class.h"
#include "content/asset.h"
#include "content/json_reader.h"
#include "content/resources.h"
#include "core/file_utils.h"
#include "core/player_settings.h"
#include "core/toolkit/ext.h"
#include "host/application.h"
#include "host/preferences.h"
#include "sdk/publisher/wembo_trace_api.h"
#include "update/asset_info_data.h"
#include "update/content_folder.h"
#include "update/drux_app_client_config.h"
#include "update/patcher_const.h"
#include "update/patcher_utils.h"
#include "update/version_record.h"
#include "update/vorn_updater.h"
#include "web/http.h"
#include "web/web_request.h"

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
    if (Application::Reachability() == NetworkReachability::NotReachable) {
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
        bool fetched = false;
        try {
            co_await FetchCSVData(line);
            fetched = true;
        } catch (const std::exception& exception) {
            Log::Warning(exception.what());
        }
        if (fetched) co_return;
        Report({Failure::Record});
        co_await WaitSeconds(kRetryDelay);
    }
}

// The test application ids ask for the record itself; every other id asks for a file that gives its address.
VornBundleUpdater::RecordRoad VornBundleUpdater::RoadToRecord() {
    const std::string version = clientVersionStr.value_or("");
    const std::string id = appId.value_or("");
    const std::string platform = PatcherUtils::GetRuntimePlatformString();
    if (std::ranges::count(kTestAppIds, id) > 0) {
        return {fmt::format("{}/{}/{}/{}", Settings::Text("update.test_endpoint"), version, id, platform),
                false};
    }
    return {
        fmt::format("{}/entry/{}_{}_{}.csv", Settings::Text("update.entry_endpoint"), version, id, platform),
        true};
}

std::optional<std::string> VornBundleUpdater::GetCSVData() {
    const RecordRoad road = RoadToRecord();
    const std::string answer = HttpGet(road.address);
    csv_str = road.viaEntry ? HttpGet(std::string(Trim(answer))) : answer;
    return csv_str;
}

Routine VornBundleUpdater::FetchCSVData(std::optional<std::string>& record) {
    const RecordRoad road = RoadToRecord();
    std::string answer;
    co_await HttpGetInBackground(road.address, answer);
    if (road.viaEntry) co_await HttpGetInBackground(std::string(Trim(answer)), answer);
    record = csv_str = answer;
}

// A record is one short line, so a longer answer is cut off.
HttpRequest VornBundleUpdater::RecordRequest(std::string url, const std::shared_ptr<std::string>& text) {
    return {.url = std::move(url),
            .headers = {{"Content-Type", "text/html;charset=UTF-8"}},
            .receiver =
                [text](std::string_view piece) {
                    *text += piece;
                    if (text->size() > kLongestRecord)
                        throw Error("the answer is too long for a version record");
                },
            .timeout = kRecordTimeout};
}

std::string VornBundleUpdater::HttpGet(std::string url) {
    const auto text = std::make_shared<std::string>();
    FetchBlocking(RecordRequest(std::move(url), text));
    return std::string(WithoutByteOrderMark(*text));
}

Routine VornBundleUpdater::HttpGetInBackground(std::string url, std::string& answer) {
    const auto text = std::make_shared<std::string>();
    const Ref<WebRequest> request = New<WebRequest>(RecordRequest(std::move(url), text));
    co_await request->Send();
    if (!request->Succeeded()) throw Error(request->ErrorText());
    answer = WithoutByteOrderMark(*text);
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
    // Each number alone: a server at 1.5 is ahead of a client at 2.0.
    const auto [serverMajor, serverMinor] = MajorAndMinor(serverVersion);
    const auto [clientMajor, clientMinor] = MajorAndMinor(clientVersion);
    return serverMajor > clientMajor || serverMinor > clientMinor;
}

Routine VornBundleUpdater::UpdateContent(VersionRecord server) {
    VornUpdater updater(server.contentRoot, server.contentRoot, kFileAttempts);
    VornByteArray oldList = InstalledList();
    VornByteArray newList;
    co_await FetchServerList(updater, newList);

    std::vector<NeededFile> files;
    std::int64_t totalSize = 0;
    const int count = api->GetNeedUpdateInfo(newList, oldList, &files, totalSize);
    if (Application::Reachability() != NetworkReachability::ViaLocalNetwork) {
        co_await ConfirmDownload(server.serverVersion, totalSize);
    }
    if (count < 0) throw Failed{Failure::Comparison};

    ForgetReplaced(oldList, files);
    std::unordered_set<std::string> unfinished;
    for (const NeededFile& file : files) unfinished.insert(file.relativeName);
    try {
        co_await DownloadFiles(updater, std::move(files), totalSize, unfinished);
    } catch (const Failed&) {
        RemoveAbandonedPartials(unfinished);
        throw;
    }
    RemoveAbandonedPartials({});
    api->OverrideLocalBundleInfo(newList);
    ReportCompletion(count != 0);
}

// Until the run is over, the local list is all that vouches for a file without a hash file of its own. So,
// before the first file lands, it stops naming those that the run replaces: an interruption, and a server
// that goes back to the old list, then find them needed.
void VornBundleUpdater::ForgetReplaced(VornByteArray& oldList, const std::vector<NeededFile>& files) {
    if (files.empty() || oldList.Capacity() == 0) return;
    std::unordered_set<std::string_view> replaced;
    for (const NeededFile& file : files) replaced.insert(file.relativeName);
    try {
        oldList.SetPosition(0);
        std::vector<AssetInfoData> kept = ReadBundleList(oldList);
        std::erase_if(kept, [&](const AssetInfoData& record) { return replaced.contains(record.name); });
        const std::string path = ContentPath(PatcherConst::BUNDLELIST);
        CreateFoldersFor(path);
        ReplaceFile(path, PatcherUtils::deflateCompressByte(WriteBundleList(kept).Buffer()).value());
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
        throw Failed{Failure::Download, PatcherConst::BUNDLELIST};
    }
}

// A killed download leaves its partial file, which only a later download of the same name would reuse.
void VornBundleUpdater::RemoveAbandonedPartials(const std::unordered_set<std::string>& unfinished) {
    Attempt([&] {
        const std::filesystem::path folder =
            std::filesystem::path(ContentPath(PatcherConst::BUNDLELIST)).parent_path();
        RemoveAbandonedReplacements(folder, [&](const std::filesystem::path& destination) {
            const std::string name = destination.lexically_relative(folder).generic_string();
            return unfinished.contains(name) || std::ranges::any_of(unfinished, [&](const std::string& file) {
                       return HashFileOf(file) == name;
                   });
        });
        return true;
    });
}

VornByteArray VornBundleUpdater::InstalledList() const {
    std::optional<VornByteArray> list = api->GetLocalBundleInfo();
    if (!list) list = api->GetApplicationBundleInfo();
    // Older clients took a list with a negative count for an empty one, and installed it as it came.
    if (list && list->Capacity() >= 4 && list->Clone().ReadInt() < 0) list.reset();
    return std::move(list).value_or(VornByteArray());
}

std::string VornBundleUpdater::GetRemoteBundleInfoFileName() {
    const bool minimal = initResState == kMinimalSet && (userResState.empty() || userResState == kMinimalSet);
    return minimal ? PatcherConst::BUNDLELIST_MIN : PatcherConst::BUNDLELIST;
}

Routine VornBundleUpdater::FetchServerList(VornUpdater& updater, VornByteArray& list) {
    const std::string name = GetRemoteBundleInfoFileName();
    const std::string path = fmt::format("{}/temp/remote{}", Application::DataFolder(), name);
    co_await updater.StartUpdate(name, path, "", false, FileUtils::kMostInflatedBytes);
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
                                         std::int64_t totalSize,
                                         std::unordered_set<std::string>& unfinished) {
    std::int64_t counted = 0;
    std::size_t current = 0;
    const auto begun = [&](std::size_t index) {
        current = index;
        CallMessage(Formatted("UPDATING_FILE", fmt::format("  {}/{}({}/{})", index, files.size(),
                                                           SizeText(counted), SizeText(totalSize))));
        CallLeftSize(static_cast<int>(
            std::clamp<std::int64_t>(totalSize - counted, 0, std::numeric_limits<int>::max())));
        counted += files[index].size;
    };
    const auto done = [&](std::size_t index) {
        unfinished.erase(files[index].relativeName);
        CallProgress(static_cast<float>(index) / static_cast<float>(files.size()));
    };
    co_await updater.StartUpdates(files, begun, done);
    if (updater.hasError) throw Failed{Failure::Download, files[current].relativeName};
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
