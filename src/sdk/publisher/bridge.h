// What the bridges to the publisher's three libraries share. Each has a static facade; a caller, which packs
// calls to the library's proxy class; and a receiver, which gets the library's answers as JSON messages.
#pragma once

#include "base/immortal.h"
#include "base/settings.h"
#include "phone/phone.h"
#include "scene/behaviour.h"

namespace vorn {

// A text that a script may leave nil.
using OptionalText = std::optional<std::string_view>;

inline bool IsNullOrEmpty(OptionalText text) {
    return !text || text->empty();
}

// How the libraries take a map: { "array":[{"k":"a","v":"1"}]}. Nothing for an empty one.
std::optional<std::string> DictionaryText(const TextPairs& entries);

class BridgeReceiver : public Behaviour {
public:
    static constexpr std::string_view kMethodName = "onNativeCallback";

    // A malformed message is dropped with an error line, which never quotes it: it may hold a token.
    void onNativeCallback(std::string_view text);

    // A text inside the message's parameter object; empty when either is missing.
    static std::string getInnerJsonParamterValue(const Variant& message, std::string_view key);

    static void Describe(Class<BridgeReceiver, Behaviour>& type);

protected:
    // Thrown while a message is read, before any callback has run.
    class MalformedMessage final : public Error {
    public:
        using Error::Error;
    };

    using Decoder = Variant (*)(OptionalText json);

    explicit BridgeReceiver(Decoder decoder) : m_decoder(decoder) {}

    virtual void LogArrival(std::string_view /*text*/) const {}
    // False for a function that it does not know.
    virtual bool Handle(std::string_view function, const Variant& message) = 0;

    Variant Decode(std::string_view json) const;
    static Variant ParameterOf(const Variant& message);
    // Empty when it is missing.
    static std::string TextOf(const Variant& value, std::string_view what);
    static std::string ParameterText(const Variant& message);
    static void LogFunction(std::string_view function, std::string_view parameter);

    template <class Callback, class... Args>
    static void RunOrLog(const Callback& callback, std::string_view name, const Args&... arguments) {
        if (!callback) return Log::Info("===> can't run {}(), no delegate object.", name);
        callback(arguments...);
    }

    // The receiver on a hidden object of its own, which outlives every scene.
    template <class Receiver>
    static Receiver& Single() {
        Ref<Receiver>& instance = Global<Ref<Receiver>>();
        if (!instance) instance = CreateHost(Receiver::kObjectName)->template AddComponent<Receiver>();
        return *instance;
    }

private:
    static Ref<SceneObject> CreateHost(std::string_view name);

    void Dispatch(const Variant& message);

    Decoder m_decoder;
};

template <class Receiver>
class BridgeCaller {
protected:
    BridgeCaller(std::string_view name, std::string_view classSetting)
        : JavaClassName(Settings::Text(classSetting)) {
        Receiver::getInstance();
        if (!jc) Log::Info("===> {} instanced.", name);
        Bind();
    }

    void Bind() const {
        if (!jc) jc = Phone::Instance().Bind(JavaClassName);
    }

    // On a phone without the class it does nothing, and gives "".
    template <class... Args>
    static std::string Call(std::string_view method, const Args&... arguments) {
        return jc ? jc->Call(method, std::array<Variant, sizeof...(Args)>{Box(arguments)...}) : std::string();
    }

    // A call that begins by telling the library where its answers go.
    template <class... Args>
    static void Introduce(std::string_view method, const Args&... arguments) {
        Call(method, Receiver::kObjectName, Receiver::kMethodName, arguments...);
    }

private:
    static inline PhoneClass* jc = nullptr;

    std::string JavaClassName;
};

template <class Caller>
class BridgeFacade {
public:
    BridgeFacade() = delete;

    // The one caller, made on first use.
    static Caller& instanceOfCall() {
        if (!polyCall()) polyCall().emplace();
        return *polyCall();
    }

protected:
    static std::optional<Caller>& polyCall() { return Global<std::optional<Caller>>(); }

    // Null before the library is initialised, which is logged as a failure of the operation.
    static Caller* Initialized(std::string_view operation) {
        if (isInited) return &instanceOfCall();
        Log::Info("Fail to call {}(), please initialize the {} first!!!", operation, Caller::kLibraryName);
        return nullptr;
    }

    static inline bool isInited = false;
};

}  // namespace vorn
