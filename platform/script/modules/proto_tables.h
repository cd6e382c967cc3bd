// Protocol Buffers messages as Lua tables, keyed by field name.
//
// A repeated field is a sequence, a map is a table, an enum value is its name, and a 64-bit integer is the
// runtime's boxed one. A boxed integer cannot be looked up by value, so as the key of a map it is a number
// where that is exact, and else its decimal text.
#pragma once

struct lua_State;

namespace google::protobuf {
class Message;
}

namespace vorn {

// A field that the message lacks is nil where the format can tell, unless it declares a default. Otherwise it
// is zero or empty.
void PushProtoTable(lua_State* L, const google::protobuf::Message& message);

// From the table on top of the stack. Keys that name no field are ignored; a value that does not fit its
// field throws. Integers may also be given as numbers or decimal texts, and enum values as numbers.
void ReadProtoTable(lua_State* L, google::protobuf::Message& message);

}  // namespace vorn
