#include "core/util.h"

#include <chrono>
#include <cmath>

#include "base/files.h"
#include "base/local_time.h"
#include "base/random.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/types/class.h"
#include "codec/digest.h"
#include "content/resources.h"
#include "core/app_const.h"
#include "core/file_utils.h"
#include "core/util/device_report.h"
#include "core/util/table_checker.h"
#include "graphics/camera.h"
#include "host/application.h"
#include "host/device.h"
#include "luahost/lua_helper.h"
#include "luahost/lua_manager.h"
#include "uikit/controls/button.h"
#include "uikit/rect_transform.h"
#include "web/http.h"

namespace vorn {
namespace {

constexpr std::string_view kTitleMarker = "[TITLE:";
constexpr std::size_t kNowhere = std::string_view::npos;

template <class Number>
Number ToNumber(const Variant& value) {
    switch (value.GetKind()) {
        case Kind::Nil: return 0;
        case Kind::Bool: return value.Bool();
        case Kind::Enum: return Variant(value.Integer()).As<Number>();
        case Kind::Number:
            return Variant(std::integral<Number> ? std::nearbyint(value.Number()) : value.Number())
                .As<Number>();
        case Kind::Text:
            if (const auto number = ParseNumber<Number>(value.Text())) return *number;
            throw Error("\"{}\" does not read as {}", value.Text(), TypeOf<Number>().Name());
        default: return value.As<Number>();
    }
}

template <Ref<SceneObject> (*Find)(const SceneObject&, std::string_view)>
Ref<SceneObject> FromNode(const Transform& node, std::string_view subnode) {
    return Find(node.GetSceneObject(), subnode);
}

std::string Post(std::string url, std::string body) {
    return FetchBlocking({.url = std::move(url),
                          .method = "POST",
                          .headers = {{"Content-Type", "application/x-www-form-urlencoded;charset=utf-8"}},
                          .body = std::move(body),
                          .timeout = std::chrono::seconds(3)});
}

// The order shows: "&amp;lt;" becomes "&lt;", and "&lt;br /&gt;" a line feed.
std::string DecodeEntities(std::string_view encoded) {
    static constexpr std::pair<const char*, const char*> kEntities[] = {
        {"&nbsp;", " "},  {"&lt;", "<"},   {"&gt;", ">"},   {"&amp;", "&"},
        {"&quot;", "\""}, {"&apos;", "'"}, {"<br />", "\n"}};
    std::string text(encoded);
    for (const auto& [entity, character] : kEntities) text = ReplaceAll(text, entity, character);
    return text;
}

}  // namespace

int Util::Int(const Variant& o) {
    return ToNumber<int>(o);
}

std::int64_t Util::Long(const Variant& o) {
    return ToNumber<std::int64_t>(o);
}

float Util::Float(const Variant& o) {
    return static_cast<float>(std::nearbyint(ToNumber<float>(o) * 100.0) / 100);
}

int Util::Random(int min, int max) {
    return Random::Range(min, max);
}

float Util::Random(float min, float max) {
    return Random::Range(min, max);
}

int Util::RangeLuaArray(int count) {
    return 1 + Random(0, std::max(count, 0));
}

std::string Util::Uid(std::string_view uid) {
    return std::string(uid.substr(uid.rfind('_') + 1));
}

std::int64_t Util::GetTime() {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

std::string Util::md5(std::string_view source) {
    return ToHex(Md5(source));
}

std::string Util::md5file(std::string_view file) {
    try {
        return md5(ReadFile(file));
    } catch (const std::exception& failure) {
        throw Error("md5file() fail, error:{}", failure.what());
    }
}

std::string Util::GetFileText(std::string_view path) {
    return FileUtils::ReadText(path);
}

void Util::SaveLog(std::string_view logName, std::string_view log) {
    const std::string time = LocalTime::Now().Format("%F %H.%M.%S");
    ReplaceFile(fmt::format("{}/{}_{}.txt", Application::CacheFolder(), logName, time), log);
}

Ref<SceneObject> Util::Child(const SceneObject& go, std::string_view subnode) {
    return go.FindChild(subnode);
}

Ref<SceneObject> Util::Peer(const SceneObject& go, std::string_view subnode) {
    return go.Parent() ? Child(*go.Parent(), subnode) : nullptr;
}

void Util::ClearChild(const Ref<Transform>& go) {
    if (!go) return;
    for (int index = go->ChildCount() - 1; index >= 0; --index) {
        go->GetChild(index).GetSceneObject().Destroy();
    }
}

void Util::ClearBtnAllListen(Button& button) {
    EventBase& click = *button.onClick;
    for (int index = 0; index < click.WiredListenerCount(); ++index) {
        click.SetWiredListenerEnabled(index, false);
    }
    click.RemoveAllListeners();
}

Vector2 Util::ScreenPosToUIPos(const RectTransform& rectangle, Vector2 screenPoint,
                               const Ref<Camera>& camera) {
    return rectangle.LocalPointFromScreen(screenPoint, camera).value_or(Vector2{-100, -100});
}

Vector2 Util::WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint) {
    return RectTransform::WorldToScreenPoint(worldPoint, camera);
}

bool Util::NetAvailable() {
    return Application::Reachability() != NetworkReachability::NotReachable;
}

bool Util::IsWifi() {
    return Application::Reachability() == NetworkReachability::ViaLocalNetwork;
}

std::string Util::AppContentPath() {
    switch (Application::Platform()) {
        case RuntimePlatform::IPhone: return Application::DataPath() + "/Raw/";
        case RuntimePlatform::Android: return "jar:file://" + Application::DataPath() + "!/assets/";
        default: return fmt::format("{}/{}/", Application::DataPath(), AppConst::AssetDir);
    }
}

int Util::CheckRuntimeFile() {
    const std::string generated = AppConst::FrameworkRoot() + "/Binding/Generated";
    return Application::IsEditor() && (!IsFolder(generated) || ListFolder(generated).files.empty()) ? -2 : 0;
}

// The framework's own objects are counted, so they leave nothing to collect.
void Util::ClearMemory() {
    Resources::UnloadUnusedAssets();
    if (const Ref<LuaManager> manager = LuaHelper::GetLuaManager()) manager->LuaGC();
}

std::optional<std::vector<Variant>> Util::CallMethod(std::string_view module, std::string_view func,
                                                     const std::optional<std::vector<Variant>>& args) {
    const Ref<LuaManager> manager = LuaHelper::GetLuaManager();
    if (!manager) return std::nullopt;
    return manager->CallFunction(fmt::format("{}.{}", module, func), args ? *args : Arguments());
}

void Util::VerifySid(std::string_view username, std::string_view password, std::string url) {
    const std::string credentials = fmt::format("{}:{}", username, password);
    const std::string digest = ToUpper(md5(credentials + Settings::Text("login.salt")));
    const Variant answer = Post(std::move(url), fmt::format("TALVIC,{},{}", credentials, digest));
    CallMethod("LoginController", "loginCallback", std::vector{answer});
}

void Util::SendAuthJson(std::string ip, std::string auth_json,
                        const Action<std::string, bool>& finishCallBack) {
    std::string outcome;
    bool failed = false;
    try {
        outcome = Post(std::move(ip), std::move(auth_json));
    } catch (const std::exception& failure) {
        outcome = failure.what();
        failed = true;
    }
    finishCallBack.InvokeGuarded(outcome, failed);
}

Util::Text Util::ExtractAnnoncementTitle(std::string_view givenContent) {
    const std::size_t marker = givenContent.find(kTitleMarker);
    const std::size_t end = givenContent.find(']', marker);
    if (end == kNowhere) return std::nullopt;
    return DecodeEntities(givenContent.substr(0, end).substr(marker + kTitleMarker.size()));
}

Util::Text Util::ExtractAnnoncementBody(std::string_view givenContent) {
    const std::size_t marker = givenContent.find(kTitleMarker);
    if (marker == kNowhere) return Text(givenContent);
    const std::size_t end = givenContent.find(']', marker);
    return end == kNowhere ? std::nullopt : Text(DecodeEntities(givenContent.substr(end + 1)));
}

void Util::Describe(Class<Util>& type) {
    type.Function("Int", &Int, Names("o"))
        .Function("Float", &Float, Names("o"))
        .Function("Long", &Long, Names("o"))
        .Function("Random", Overload<int, int>(&Random), Names("min", "max"))
        .Function("Random", Overload<float, float>(&Random), Names("min", "max"))
        .Function("RangeLuaArray", &RangeLuaArray, Names("count"))
        .Function("Uid", &Uid, Names("uid"))
        .Function("GetTime", &GetTime)
        .Function("md5", &md5, Names("source"))
        .Function("md5file", &md5file, Names("file"))
        .Function("GetFileText", &GetFileText, Names("path"))
        .Function("SaveLog", &SaveLog, Names("logName", "log"))
        .Function("CheckerTables", &TableChecker::Check)
        .Function("Child", &Child, Names("node", "subnode"))
        .Function("Child", &FromNode<&Child>, Names("node", "subnode"))
        .Function("Peer", &Peer, Names("node", "subnode"))
        .Function("Peer", &FromNode<&Peer>, Names("node", "subnode"))
        .Function("ClearChild", &ClearChild, Names("node"))
        .Function("ClearBtnAllListen", &ClearBtnAllListen, Names("button"))
        .Function("IsNull", &IsNull, Names("obj"))
        .Function("ScreenPosToUIPos", &ScreenPosToUIPos, Names("rectangle", "screenPoint", "camera"),
                  Defaults(nullptr))
        .Function("WorldToScreenPoint", &WorldToScreenPoint, Names("camera", "worldPoint"))
        .Variable("NetAvailable", &NetAvailable)
        .Variable("IsWifi", &IsWifi)
        .Function("AppContentPath", &AppContentPath)
        .Function("CheckRuntimeFile", &CheckRuntimeFile)
        .Function("CheckEnvironment", &CheckEnvironment)
        .Function("EditorPlay", &EditorPlay, Names("isPlay"))
        .Function("ClearMemory", &ClearMemory)
        .Function("CallMethod", &CallMethod, Names("module", "func", "args"), Defaults(nullptr))
        .Function("GetMacAddress", &DeviceReport::GetMacAddress)
        .Function("GetUDID", &Device::UniqueIdentifier)
        .Function("GetDeviceInfo", [] { return DeviceReport::Gather().Info(); })
        .Function("GetDeviceExtraInfo", [] { return DeviceReport::Gather().ExtraInfo(); })
        .Function("VerifySid", &VerifySid, Names("username", "password", "url"))
        .Function("SendAuthJson", &SendAuthJson, Names("ip", "auth_json", "finishCallBack"))
        .Function("ExtractAnnoncementTitle", &ExtractAnnoncementTitle, Names("givenContent"))
        .Function("ExtractAnnoncementBody", &ExtractAnnoncementBody, Names("givenContent"))
        .Constructor<>();
}

const Described<Util> kUtil("Util");

}  // namespace vorn
