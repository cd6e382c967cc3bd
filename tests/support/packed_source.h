// Content for a test, packed in its own process:
//
//   TestWorld world;
//   Install({{"Lua/main.lua", "function main() end"}, {"Assets/UI/Panel.prefab", "{}"}});
#pragma once

#include "pack/packer.h"

namespace vorn {

// Packs the source, and makes the result the application package of the TestWorld. A source without scripts
// gets a "main.lua" that does nothing. Call it before anything reads a shipped resource.
Packed Install(Files source, Shipping shipping = Shipping::Full);

// Makes the application package one that holds just these files, as they are: for content that Pack would
// refuse, such as a replaced resource that does not import.
void InstallUnchecked(const Files& files);

// As Pack, with the same default script.
Packed PackWithScript(Files source, Shipping shipping = Shipping::Full);

}  // namespace vorn
