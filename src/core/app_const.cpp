/*
 * Describes the shared build switches and names to the type system, so that scripts can reach
 * them. The two Describe functions list the members under their script names, and the constants at
 * the end tie each struct to its own name.
 */
#include "core/app_const.h"

#include "base/types/class.h"
#include "host/application.h"

namespace vorn {

const std::string& AppConst::FrameworkRoot() {
    return Application::DataPath();
}

void AppConst::Describe(Class<AppConst>& type) {
    // The switches that can be assigned at run time are passed by address. The constexpr strings
    // go through lambdas without captures that return them, and FrameworkRoot is a function too,
    // so it asks Application for the path on each call.
    type.Variable("LuaDebugMode", &LuaDebugMode)
        .Variable("LuaBundleMode", &LuaBundleMode)
        .Variable("Is64", &Is64)
        .Variable("Platform", &Platform)
        .Variable("PackageStatu", &PackageStatu)
        .Variable("AssetBundleMode", &AssetBundleMode)
        .Variable("Release", &Release)
        .Constant("GameFrameRate", GameFrameRate)
        .Constant("EnableLuaDirectoryLoad", EnableLuaDirectoryLoad)
        .Variable("AppName", [] { return AppName; })
        .Variable("AssetDir", [] { return AssetDir; })
        .Variable("RichIconSpriteAssetFile", [] { return RichIconSpriteAssetFile; })
        .Variable("win", [] { return win; })
        .Variable("android", [] { return android; })
        .Variable("ios", [] { return ios; })
        .Variable("osx", [] { return osx; })
        .Variable("editor", [] { return editor; })
        .Variable("STORE_URL", [] { return STORE_URL; })
        .Variable("FrameworkRoot", &FrameworkRoot)
        .Constructor<>();
}

void GameConst::Describe(Class<GameConst>& type) {
    type.Variable("LuaBrocast", [] { return LuaBrocast; }).Constructor<>();
}

const Described<AppConst> kAppConst("AppConst");
const Described<GameConst> kGameConst("GameConst");

}  // namespace vorn
