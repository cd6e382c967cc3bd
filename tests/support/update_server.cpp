/*
 * Offers a version record and content files over HTTP, and tells which files a client asked for.
 * The bundle list is made from the same bytes that are served, so the two agree, unless the
 * content brings a list of its own.
 */
#include "support/update_server.h"

#include "codec/deflate.h"
#include "update/asset_info_data.h"
#include "update/patcher_const.h"

namespace vorn {

UpdateServer::UpdateServer() {
    Answer(kRecordPath, Record());
}

std::string UpdateServer::Record(std::string_view version, std::string_view maintenance) const {
    // The fields go by position: a to d only fill the places between the package page and the
    // maintenance field.
    return fmt::format("{},{},{},a,b,c,d,{}", version, Url("/content"), kPackagePage, maintenance);
}

void UpdateServer::Publish(const Files& content) {
    std::vector<AssetInfoData> records;
    for (const auto& [name, bytes] : content) {
        Answer(PathOf(name), bytes);
        records.push_back(MakeAssetInfo(name, bytes));
    }
    if (!content.contains(PatcherConst::BUNDLELIST)) {
        Answer(PathOf(PatcherConst::BUNDLELIST), Deflate(WriteBundleList(records).Buffer()));
    }
}

std::string UpdateServer::PathOf(std::string_view name) {
    return fmt::format("/content/1.2/{}", name);
}

std::vector<std::string> UpdateServer::Fetched() const {
    std::vector<std::string> names;
    for (const std::string& path : Paths()) {
        // With no name, PathOf gives the bare prefix "/content/1.2/", whose length is then cut off
        // to leave the file's name.
        if (path.starts_with(PathOf("")) && !path.starts_with(PathOf("bundlelist."))) {
            names.push_back(path.substr(PathOf("").size()));
        }
    }
    return names;
}

}  // namespace vorn
