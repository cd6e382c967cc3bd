#include "phone/phone.h"

#include "scene/frame_loop.h"
#include "scene/scene_manager.h"

namespace vorn {

void Phone::SendMessage(std::string object, std::string method, std::string text) {
    FrameLoop::Post([object = std::move(object), method = std::move(method), text = std::move(text)] {
        const Ref<SceneObject> receiver = SceneManager::Find(object);
        if (!receiver || !receiver->SendMessage(method, std::array{Variant(text)})) {
            Log::Warning("The phone's message \"{}\" found no receiver on \"{}\"", method, object);
        }
    });
}

}  // namespace vorn
