// What QA scripts call: sampling runs of the runtime profiler, what one object costs in textures, meshes and
// vertices, the last frame's rate and render time, and a few helpers for test scenes.
#pragma once

#include "scene/scene_object.h"

namespace vorn {

class AutoQARuntimProfilerInitParam;

class AutoQARuntimeProfilerInterface final : public Object {
public:
    static void StartSample(const Ref<AutoQARuntimProfilerInitParam>& param);
    static void EndSample();
    static void EnterResourceTestScene();

    // Of the object and everything under it: each texture, and each mesh, counted once.
    static std::string GetRelativeTextureMemoryCost(const Ref<SceneObject>& obj);
    static std::string GetRelativeMeshMemoryCost(const Ref<SceneObject>& obj);
    static std::string GetRelativeMeshVertexCount(const Ref<SceneObject>& obj);

    // The render markers' milliseconds in the last frame.
    static float GetRenderMs();
    static float GetSampleFPS();
    // Drops the strong references of the asset cache, and nothing else.
    static void ClearAssetBundleCache();
    // Replaces the file with the text, making its folder when that is missing.
    static void WriteLog(const std::string& path, const std::string& content);

    static void Describe(Class<AutoQARuntimeProfilerInterface>& type);
};

}  // namespace vorn
