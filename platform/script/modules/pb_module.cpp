#include "script/modules/pb_module.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "script/global_functions.h"
#include "script/lua_error.h"
#include "script/modules/proto_tables.h"

namespace vorn {
namespace {

namespace protobuf = google::protobuf;

class FirstError final : public protobuf::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& file, const std::string& element, const protobuf::Message*,
                  ErrorLocation, const std::string& message) override {
        if (text.empty()) text = fmt::format("{}: {}: {}", file, element, message);
    }

    std::string text;
};

// The library would write to the standard error what the Lua error says anyway.
bool ParseQuietly(protobuf::Message& message, std::string_view bytes) {
    const protobuf::LogSilencer quiet;
    return message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

// The types that one Lua state has loaded.
class Schema {
public:
    // A file that is there already may be loaded again, but not changed.
    void Load(std::string_view bytes) {
        protobuf::FileDescriptorSet set;
        if (!ParseQuietly(set, bytes)) throw Error("the bytes are not a descriptor set");
        for (const protobuf::FileDescriptorProto& file : set.file()) {
            FirstError error;
            if (!m_pool.BuildFileCollectingErrors(file, &error)) throw Error(error.text);
        }
    }

    // It lives in the arena, with all that is added to it.
    protobuf::Message& NewMessage(std::string_view name, protobuf::Arena& arena) {
        if (name.starts_with('.')) name.remove_prefix(1);
        const protobuf::Descriptor* type = m_pool.FindMessageTypeByName(std::string(name));
        if (!type) throw Error("no message type \"{}\" has been loaded", name);
        return *m_factory.GetPrototype(type)->New(&arena);
    }

private:
    protobuf::DescriptorPool m_pool;
    protobuf::DynamicMessageFactory m_factory;
};

// The userdata that the module's functions share. As a state closes, a script's finalizer may run after this
// one's, so it is emptied and not destroyed.
using SchemaSlot = std::unique_ptr<Schema>;

Schema& SchemaOf(lua_State* L) {
    const auto& slot = *static_cast<SchemaSlot*>(lua_touserdata(L, lua_upvalueindex(1)));
    if (!slot) throw Error("the Lua state is being closed");
    return *slot;
}

int ReleaseSchema(lua_State* L) {
    static_cast<SchemaSlot*>(lua_touserdata(L, 1))->reset();
    return 0;
}

void PushSchema(lua_State* L) {
    auto* slot = std::construct_at(static_cast<SchemaSlot*>(lua_newuserdata(L, sizeof(SchemaSlot))));
    lua_newtable(L);
    lua_pushcfunction(L, &ReleaseSchema);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    *slot = std::make_unique<Schema>();
}

std::string_view CheckBytes(lua_State* L, int argument) {
    luaL_checktype(L, argument, LUA_TSTRING);
    return TextAt(L, argument);
}

void CheckRequiredFields(const protobuf::Message& message) {
    if (message.IsInitialized()) return;
    throw Error("{} lacks required fields: {}", message.GetTypeName(), message.InitializationErrorString());
}

// With its maps in order, so that equal tables give equal bytes.
std::string Serialize(const protobuf::Message& message) {
    const protobuf::LogSilencer quiet;
    std::string bytes;
    protobuf::io::StringOutputStream output(&bytes);
    protobuf::io::CodedOutputStream coded(&output);
    coded.SetSerializationDeterministic(true);
    if (!message.SerializePartialToCodedStream(&coded)) throw Error("the message is too large");
    coded.Trim();
    return bytes;
}

int Load(lua_State* L) {
    SchemaOf(L).Load(CheckBytes(L, 1));
    lua_pushboolean(L, true);
    return 1;
}

int Encode(lua_State* L) {
    protobuf::Arena arena;
    protobuf::Message& message = SchemaOf(L).NewMessage(CheckBytes(L, 1), arena);
    luaL_checktype(L, 2, LUA_TTABLE);
    lua_settop(L, 2);
    ReadProtoTable(L, message);
    CheckRequiredFields(message);
    const std::string bytes = Serialize(message);
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

int Decode(lua_State* L) {
    protobuf::Arena arena;
    protobuf::Message& message = SchemaOf(L).NewMessage(CheckBytes(L, 1), arena);
    if (!ParseQuietly(message, CheckBytes(L, 2))) {
        throw Error("the bytes are not a {}", message.GetTypeName());
    }
    CheckRequiredFields(message);
    PushProtoTable(L, message);
    return 1;
}

}  // namespace

int OpenPbModule(lua_State* L) {
    constexpr luaL_Reg kFunctions[] = {
        {"load", &Catching<Load>}, {"encode", &Catching<Encode>}, {"decode", &Catching<Decode>}, {}};
    lua_newtable(L);
    PushSchema(L);
    luaL_setfuncs(L, kFunctions, 1);
    return 1;
}

}  // namespace vorn
