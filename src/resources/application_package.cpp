/*
 * Keeps one archive in storage shared by the whole program, built from the application's data path
 * by the first call on Android and handed out by pointer afterwards.
 */
#include "resources/application_package.h"

#include "base/immortal.h"
#include "base/log.h"
#include "content/zip_archive.h"
#include "host/application.h"

namespace vorn {
namespace {

struct Installed {
    std::optional<ZipArchive> archive;
};

}  // namespace

const ZipArchive* ApplicationPackage::Open(std::string* error) {
    error->clear();
    if (Application::Platform() != RuntimePlatform::Android) return nullptr;
    try {
        std::optional<ZipArchive>& archive = Global<Installed>().archive;
        // A constructor that throws leaves the optional empty, so a later call finds no archive
        // and builds again.
        return archive ? &*archive : &archive.emplace(Application::DataPath());
    } catch (const std::exception& failure) {
        *error = fmt::format("OpenStreamingForAndroid: exception[{}]", failure.what());
        Log::Error(*error);
        return nullptr;
    }
}

}  // namespace vorn
