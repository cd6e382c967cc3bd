// Loads assets by the path that the authoring tool gives them, for the playables and for the widgets that
// name their templates so. A player carries no such tool, so every path finds nothing.
#pragma once

#include <string_view>

#include "base/error.h"
#include "base/types/type.h"

namespace vorn {

class PlayableLoader {
public:
    PlayableLoader() = delete;

    // None when nothing is found; throws when what is found is not a T.
    template <class T>
    static Ref<T> LoadAssetAtPath(std::string_view path) {
        const Ref<Object> found = Load(path);
        if (!found) return nullptr;
        Ref<T> typed = found.As<T>();
        if (!typed) {
            throw Error("the asset at \"{}\" is a {}, not a {}", path, found->GetType().Name(),
                        TypeOf<T>().Name());
        }
        return typed;
    }

private:
    static Ref<Object> Load(std::string_view path);
};

}  // namespace vorn
