// Turns JSON into values of described types: the keys of an object are the names of stored members, and what
// is left out keeps its default. docs/content.md gives the short forms. A failure names the key.
#pragma once

#include <functional>

#include "base/types/value.h"
#include "content/json.h"
#include "scene/engine_object.h"

namespace vorn {

// Runs the work, and puts the name of a file or a key before the message of what it throws.
template <class Work>
decltype(auto) Naming(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& exception) {
        throw Error("{}: {}", place, exception.what());
    }
}

class JsonReader {
public:
    // Gives the object that a reference means, as one of the type.
    using Resolver = std::function<Ref<EngineObject>(std::string_view reference, const Type& type)>;
    enum class UnknownKeys { Refuse, Ignore };

    explicit JsonReader(Resolver resolve, UnknownKeys unknownKeys = UnknownKeys::Refuse)
        : m_resolve(std::move(resolve)), m_unknownKeys(unknownKeys) {}

    Variant Read(const Type& type, const Json& json);
    template <class T>
    T Read(const Json& json) {
        return Read(TypeOf<T>(), json).template As<T>();
    }

    // Sets the stored members of an object. `place` is the key that the JSON stands under.
    void Fill(const Variant& object, const Json& json, std::string_view place = {});
    // Sets one of them.
    void FillMember(const Variant& object, std::string_view key, const Json& json, std::string_view place);

    // The class that an object names under "$type", or that a text names. It must derive from `base`.
    static const Type& TypeNamedIn(const Json& json, const Type& base);
    static const Type& TypeNamed(std::string_view name, const Type& base);

private:
    template <class Work>
    void From(std::string_view place, Work&& work);
    template <class Work>
    void Under(std::string_view step, Work&& work);

    Variant ReadValue(const Type& type, const Json& json, Variant current = {});
    Variant ReadAny(const Json& json);
    Variant ReadComposite(const Type& type, const Json& json, Variant current);
    Variant ReadReference(const Type& type, const Json& json);
    Variant ReadSequence(const Type& type, const Json& json);
    Variant ReadMap(const Type& type, const Json& json);

    void SetMembers(const Variant& target, const Json& json);
    void SetInOrder(const Variant& target, const Json& json);
    void SetNamed(const Variant& target, std::string_view key, const Json& json);
    void Set(const Variant& target, const Member& member, const Json& json);

    Resolver m_resolve;
    UnknownKeys m_unknownKeys;
    std::string m_place;
};

// JSON into a plain described record, for configuration: keys that it does not have are ignored.
template <class T>
T FromJson(std::string_view text) {
    return JsonReader(nullptr, JsonReader::UnknownKeys::Ignore).Read<T>(Json::Parse(text));
}

}  // namespace vorn
