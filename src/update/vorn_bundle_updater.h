// Brings the content folder up to date with the content server: it checks the version, compares the server's
// bundle list with the local one, and downloads what differs. What the player sees, and what happens at the
// end, is up to the derived class.
#pragma once

#include <unordered_set>

#include "net/vorn_hash_tabel_json.h"
#include "scene/behaviour.h"
#include "update/vorn_updater_refector.h"
#include "web/http.h"

namespace vorn {

struct VersionRecord;
class VornUpdater;

class VornBundleUpdater : public Behaviour {
public:
    using IUpdaterRefector = vorn::IUpdaterRefector;
    using MessageTable = VornHashTabelJson::Table;

    // A question to the player. The run waits until `result` is "1" to go on or "0" to cancel.
    struct SelectDialogOperation : Object {
        std::string result;
    };

    // One run. Only one may go on at a time.
    Routine StartUpdate();

    // The key itself when neither table has it, and nothing when its value is not a text.
    std::optional<std::string> GetStringByName(std::string_view key) const;
    // None when the language's resource is not a JSON object. Throws when there is no such resource.
    static MessageTable GetDict(std::string_view language);
    // Blocks, and throws on failure.
    static std::string HttpGet(std::string url);
    // Whether the server's major or its minor number is ahead of the client's. Throws when either has none.
    // Waits while the frames go on, and throws on failure.
    static Routine HttpGetInBackground(std::string url, std::string& answer);
    static bool checkNeedApkUpdate(std::string_view clientVersion, std::string_view serverVersion);

    static void Describe(Class<VornBundleUpdater, Behaviour>& type);

    // What the last run found out, which start-up hands to the scripts: the server's version record, and
    // three values of the client configuration.
    static inline std::optional<std::string> csv_str;
    static inline std::optional<std::string> clientVersionStr;
    static inline std::optional<std::string> appId;
    static inline std::optional<std::string> initResState;

    std::unique_ptr<IUpdaterRefector> api = std::make_unique<VornUpdaterRefector>();
    // Makes a run succeed as soon as it has the version record.
    bool skip_hotfix = false;

protected:
    void Awake() override;

    virtual std::string GetRemoteBundleInfoFileName();
    // Throws when the fetch fails. Nothing ends the run without a word.
    virtual std::optional<std::string> GetCSVData();
    // The same, while the frames go on: this is what a run asks.
    virtual Routine FetchCSVData(std::optional<std::string>& record);
    virtual void OnError(const std::string& /*message*/) {}
    virtual void OnUpdateAPK(const std::string& /*page*/) {}
    virtual void OnServerMaintenance() {}
    virtual void CallProgress(float /*progress*/) {}
    virtual void CallMessage(const std::string& /*message*/) {}
    virtual void CallLeftSize(int /*bytes*/) {}
    virtual void CallSuccess(const std::string& /*clientVersion*/, const std::string& /*applicationId*/) {}
    virtual Ref<SelectDialogOperation> CallSelectDialog(const std::string& message, const std::string& ok,
                                                        const std::string& cancel);

    // Starts a run in place of the one that was started last.
    void Restart();
    // The key's text, to show.
    std::string Localized(std::string_view key) const { return GetStringByName(key).value_or(""); }

private:
    enum class Failure;
    struct Failed;
    struct RecordRoad {
        std::string address;
        // The address gives a file that holds the record's address.
        bool viaEntry;
    };

    Routine Run();
    void ReadClientConfig();
    static RecordRoad RoadToRecord();
    static HttpRequest RecordRequest(std::string url, const std::shared_ptr<std::string>& text);
    Routine FetchVersionRecord(std::optional<std::string>& line);
    // False when the server will not have this client.
    bool Admits(const VersionRecord& server);
    Routine UpdateContent(VersionRecord server);
    Routine FetchServerList(VornUpdater& updater, VornByteArray& list);
    VornByteArray InstalledList() const;
    Routine ConfirmDownload(std::string serverVersion, std::int64_t totalSize);
    void ForgetReplaced(VornByteArray& oldList, const std::vector<NeededFile>& files);
    // Takes out of `unfinished` the name of every file that is done.
    Routine DownloadFiles(VornUpdater& updater, std::vector<NeededFile> files, std::int64_t totalSize,
                          std::unordered_set<std::string>& unfinished);
    // Those of the unfinished files, and of their hash files, stay for the next run to reuse.
    static void RemoveAbandonedPartials(const std::unordered_set<std::string>& unfinished);
    void ReportCompletion(bool downloaded);
    void Report(const Failed& failed);
    // The key's text with its "{0}" filled in.
    std::string Formatted(std::string_view key, std::string_view argument = {}) const;

    MessageTable localizedText = nullptr;
    MessageTable localizedTextSafe = nullptr;
    std::string userResState;
    std::int64_t startUpdateTime = 0;
    Ref<RunningRoutine> current;
};

}  // namespace vorn
