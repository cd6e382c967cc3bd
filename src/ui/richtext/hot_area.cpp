/*
 * Puts HotArea into the type system under its full script name.
 */
#include "ui/richtext/hot_area.h"

#include "base/types/class.h"

namespace vorn {

const Described<HotArea> kHotArea("GameApp.EmojiText.HotArea");

}  // namespace vorn
