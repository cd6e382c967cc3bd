// Makes the content tree and the application package out of a source. docs/content.md describes all three.
#pragma once

#include "pack/pack_files.h"

namespace vorn {

// Whether the application package carries the content, or the first start downloads it.
enum class Shipping { Full, Thin };

// A fault in the source throws an Error that names the file and the place.
Packed Pack(const Files& source, Shipping shipping = Shipping::Full);
// Throws an Error that names the file and the line of the first script below Lua/ that does not compile. Pack
// leaves that to its caller, so that a client's handling of such a script can be tried.
void CompileScripts(const Files& source);

}  // namespace vorn
