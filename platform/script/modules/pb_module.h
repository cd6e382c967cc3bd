// The Lua module "pb": Protocol Buffers, for message types that are loaded at run time.
//
//   pb.load(bytes)           a descriptor set, as `protoc --include_imports -o` writes it; gives true
//   pb.encode(type, table)   gives the bytes; the type goes by its full name, "game.Hero"
//   pb.decode(type, bytes)   gives the table (proto_tables.h)
//
// Every failure is a Lua error.
#pragma once

struct lua_State;

namespace vorn {

int OpenPbModule(lua_State* L);

}  // namespace vorn
