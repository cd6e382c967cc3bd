// Completes the content folder while the game runs, after a first update that fetched only the minimal set.
// It shows nothing: the scripts poll its fields.
#pragma once

#include "update/vorn_bundle_updater.h"

namespace vorn {

class ResBackgroundUpdater final : public VornBundleUpdater {
public:
    static constexpr int kUnknownSize = (1 << 30) - 1;

    // Replaces a run that is under way. The callback hears of success and of every error, but not of
    // maintenance or an outdated package.
    void Begin(Action<bool> callback);

    static void Describe(Class<ResBackgroundUpdater, VornBundleUpdater>& type);

    bool isAllComplete = false;
    float progress = 0;
    int leftSize = kUnknownSize;

protected:
    void Start() override;

    std::string GetRemoteBundleInfoFileName() override;
    std::optional<std::string> GetCSVData() override { return csv_str; }
    Routine FetchCSVData(std::optional<std::string>& record) override;
    void OnError(const std::string&) override { mCallback.InvokeGuarded(false); }
    void CallProgress(float reached) override { progress = reached; }
    void CallLeftSize(int bytes) override { leftSize = bytes; }
    void CallSuccess(const std::string&, const std::string&) override;

private:
    Action<bool> mCallback;
};

}  // namespace vorn
