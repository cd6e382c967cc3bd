#include "timeline/playable_loader.h"

namespace vorn {

Ref<Object> PlayableLoader::Load(std::string_view /*path*/) {
    return nullptr;
}

}  // namespace vorn
