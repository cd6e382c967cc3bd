// The scripts' small helpers: numbers, digests, scene look-ups, the environment, the login requests and
// announcement texts.
#pragma once

#include <optional>

#include "base/delegate.h"
#include "scene/scene_object.h"

namespace vorn {

class Button;
class Camera;
class RectTransform;

class Util {
public:
    using Text = std::optional<std::string>;

    // From a number, a text, a boolean or nil. Halves round to even, and what does not fit throws.
    static int Int(const Variant& o);
    static std::int64_t Long(const Variant& o);
    // To two decimals.
    static float Float(const Variant& o);
    // The first never gives `max` unless that is `min`; the second may.
    static int Random(int min, int max);
    static float Random(float min, float max);
    static int RangeLuaArray(int count);
    // What follows the last "_".
    static std::string Uid(std::string_view uid);
    // In milliseconds since 1970, UTC.
    static std::int64_t GetTime();

    static std::string md5(std::string_view source);
    static std::string md5file(std::string_view file);
    static std::string GetFileText(std::string_view path);
    // Into the temporary cache folder, under the name and the time.
    static void SaveLog(std::string_view logName, std::string_view log);

    // A subnode is a path of names with "/" between them. What is missing gives an empty Ref.
    static Ref<SceneObject> Child(const SceneObject& go, std::string_view subnode);
    static Ref<SceneObject> Peer(const SceneObject& go, std::string_view subnode);
    template <class T, class Start>
    static Ref<T> Get(const Ref<Start>& go, std::string_view subnode) {
        const Ref<SceneObject> child = go ? Child(ObjectOf(*go), subnode) : nullptr;
        return child ? child->GetComponent<T>() : nullptr;
    }
    // In place of the components of that type that the object has.
    template <class T, class Start>
    static Ref<T> Add(const Ref<Start>& go) {
        if (!go) return nullptr;
        SceneObject& object = ObjectOf(*go);
        for (const Ref<T>& component : object.GetComponents<T>()) component->Destroy();
        return object.AddComponent<T>();
    }
    static void ClearChild(const Ref<Transform>& go);
    // The template's listeners are switched off, and the others removed.
    static void ClearBtnAllListen(Button& button);
    static bool IsNull(const Variant& obj) { return obj.IsNil(); }
    // (-100, -100) for a point that misses the rectangle's plane.
    static Vector2 ScreenPosToUIPos(const RectTransform& rectangle, Vector2 screenPoint,
                                    const Ref<Camera>& camera = nullptr);
    static Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint);

    static bool NetAvailable();
    static bool IsWifi();
    static std::string AppContentPath();
    // -2 in an editor that has not generated its binding sources, else 0.
    static int CheckRuntimeFile();
    static bool CheckEnvironment() { return true; }
    static void EditorPlay(bool /*isPlay*/) {}
    static void ClearMemory();
    // Nothing without a Lua manager, and for a missing function.
    static std::optional<std::vector<Variant>> CallMethod(std::string_view module, std::string_view func,
                                                          const std::optional<std::vector<Variant>>& args);

    // Both block for up to three seconds. The first hands the answer to "LoginController.loginCallback" and
    // throws a failure; the second calls back with the answer and false, or with the failure and true.
    static void VerifySid(std::string_view username, std::string_view password, std::string url);
    static void SendAuthJson(std::string ip, std::string auth_json,
                             const Action<std::string, bool>& finishCallBack);

    // An announcement is "[TITLE:title]body", or only a body.
    static Text ExtractAnnoncementTitle(std::string_view givenContent);
    static Text ExtractAnnoncementBody(std::string_view givenContent);

    static void Describe(Class<Util>& type);

private:
    static SceneObject& ObjectOf(SceneObject& object) { return object; }
    static SceneObject& ObjectOf(const Component& component) { return component.GetSceneObject(); }
};

}  // namespace vorn
