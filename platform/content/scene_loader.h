// Loads scene files: those of the loaded packages, and the shipped ones, which are the resources below
// "Scenes/". A scene is named by its path or by its file name without the extension, in any case.
#pragma once

#include "base/operation.h"
#include "scene/scene_manager.h"

namespace vorn {

class SceneOperation final : public Operation {
public:
    // Once it is done: a bad file was logged, and the loaded scenes have stayed as they were.
    bool Failed() const { return m_failed; }
    void Fail();

    static void Describe(Class<SceneOperation, Operation>& type);

private:
    bool m_failed = false;
};

class SceneLoader {
public:
    static constexpr const char* kExtension = ".scene";

    SceneLoader() = delete;

    static bool Exists(std::string_view name);

    // At once. Throws for an unknown scene or a bad file, and then nothing has changed.
    static Scene Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // The file is read in the next frame, and the scene opens in the one after. An unknown scene is logged,
    // and gives no operation.
    static Ref<SceneOperation> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // In the next frame. A scene that is not loaded, or is the only one, is logged and gives no operation.
    static Ref<SceneOperation> UnloadAsync(std::string_view name);

    static void Describe(Class<SceneLoader>& type);
};

}  // namespace vorn
