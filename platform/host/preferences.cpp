/*
 * Keeps typed values in a sorted map that is read from the file on first use and written back
 * whole. Getters go through Find and setters through Put, and both reach the map by All, which
 * loads it when the Store has none. The Store's changed flag tells Save whether there is anything
 * to write. Close saves and then empties the Store, so a later access reads the file again.
 */
#include "host/preferences.h"

#include "base/files.h"
#include "base/immortal.h"
#include "base/text.h"
#include "base/types/class.h"
#include "host/application.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

struct Entry {
    bool operator==(const Entry&) const = default;

    std::string kind;
    std::string value;
};

using Entries = std::map<std::string, Entry, std::less<>>;

struct Store {
    std::optional<Entries> entries;
    bool changed = false;
};

std::string FilePath() {
    return Application::DataFolder() + "/preferences";
}

// Keys and texts are any bytes, so each field is "<length>:<bytes>" and a line break.
std::string Field(std::string_view bytes) {
    return fmt::format("{}:{}\n", bytes.size(), bytes);
}

std::string TakeField(std::string_view& text) {
    const std::size_t colon = text.find(':');
    const auto length = ParseNumber<std::size_t>(text.substr(0, colon));
    // The length must be strictly below what follows the colon, which leaves room for the line
    // break. In "3:abc\n" four bytes follow, so 3 passes, and 1 + 3 + 2 = 6 bytes are removed
    // below.
    if (colon == text.npos || !length || *length >= text.size() - colon - 1) {
        throw Error("a field is cut short");
    }
    const std::string_view field = text.substr(colon + 1, *length);
    text.remove_prefix(colon + *length + 2);
    return std::string(field);
}

Entries Load() {
    Entries entries;
    if (!IsFile(FilePath())) return entries;
    const std::string file = ReadFile(FilePath());
    try {
        for (std::string_view rest = file; !rest.empty();) {
            std::string key = TakeField(rest);
            // Braces evaluate from left to right, so the kind is taken before the value, as Save
            // writes them.
            entries[std::move(key)] = {TakeField(rest), TakeField(rest)};
        }
    } catch (const Error& error) {
        Log::Warning("{0}: {1}; a copy is kept as {0}.damaged", FilePath(), error.what());
        // The fields read before the damage stay in use, and the next Save replaces the file with
        // them alone, hence the copy.
        ReplaceFile(FilePath() + ".damaged", file);
    }
    return entries;
}

Entries& All() {
    Store& store = Global<Store>();
    if (!store.entries) store.entries = Load();
    return *store.entries;
}

// The view points into the map's entry, so it must be copied before that entry is changed or
// erased.
std::optional<std::string_view> Find(std::string_view key, std::string_view kind) {
    const auto found = All().find(key);
    if (found == All().end() || found->second.kind != kind) return std::nullopt;
    return found->second.value;
}

void Put(std::string_view key, Entry entry) {
    // A new key starts with an empty kind, which no setter uses, so it counts as changed even when
    // its value is an empty text.
    Entry& slot = All()[std::string(key)];
    if (slot == entry) return;
    slot = std::move(entry);
    Global<Store>().changed = true;
}

void Close() {
    Guarded(&Preferences::Save);
    Global<Store>() = {};
}

// The comma expression subscribes Close during static initialisation; the constant's value has no
// use of its own.
const bool kHooked = (FrameLoop::At(Slot::EndPreferences) += &Close, true);

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return ParseNumber<int>(Find(key, "int").value_or("")).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return ParseNumber<float>(Find(key, "float").value_or("")).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return std::string(Find(key, "text").value_or(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, {"int", fmt::to_string(value)});
}

void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, {"float", fmt::to_string(value)});
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, {"text", std::string(value)});
}

bool Preferences::HasKey(std::string_view key) {
    // The kind is not looked at: a key that holds text is found here, though GetInt gives its
    // fallback.
    return All().contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (All().erase(std::string(key)) > 0) Global<Store>().changed = true;
}

void Preferences::DeleteAll() {
    // The map is set to an empty one, not left unset, or All would load the old file again.
    Global<Store>() = {.entries = Entries(), .changed = true};
}

void Preferences::Save() {
    if (!Global<Store>().changed) return;
    std::string file;
    for (const auto& [key, entry] : All()) file += Field(key) + Field(entry.kind) + Field(entry.value);
    ReplaceFile(FilePath(), file);
    // Cleared only after the write, so that one that throws leaves the changes pending for the
    // next Save.
    Global<Store>().changed = false;
}

void Preferences::Describe(Class<Preferences>& type) {
    type.Function("GetInt", &GetInt, Names("key", "fallback"), Defaults(0))
        .Function("GetFloat", &GetFloat, Names("key", "fallback"), Defaults(0.0f))
        .Function("GetString", &GetString, Names("key", "fallback"), Defaults(""))
        .Function("SetInt", &SetInt, Names("key", "value"))
        .Function("SetFloat", &SetFloat, Names("key", "value"))
        .Function("SetString", &SetString, Names("key", "value"))
        .Function("HasKey", &HasKey, Names("key"))
        .Function("DeleteKey", &DeleteKey, Names("key"))
        .Function("DeleteAll", &DeleteAll)
        .Function("Save", &Save);
}

const Described<Preferences> kPreferences("Engine.Preferences");

}  // namespace vorn
