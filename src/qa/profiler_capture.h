// Records the profiler's binary log on a development build, in parts of about 250 frames, each with a small
// summary beside it, from a draggable window with one start and stop button. Anywhere else it removes itself.
#pragma once

#include "base/maths/shapes.h"
#include "imgui/gui.h"

namespace vorn {

class VornProfilerSDK final : public GuiBehaviour {
public:
    static constexpr int frameFragmentCount = 250;

    // Creates the output folder; the window shows from then on.
    static void InitPath(const std::string& path);
    static void StartSample();
    static void EndSample();

    void DoVornProfilerWindow(int windowID);

    // The files of the present part, without their extensions.
    static std::string CurrentBase();
    static bool isSampleing();
    static bool useable();
    static const std::string& preSaveSize();

    static void Describe(Class<VornProfilerSDK, GuiBehaviour>& type);

    Rect rect;
    bool profileGPU = true;
    bool profileUI = true;
    bool profileMemory = true;

private:
    void Awake() override;
    void Update() override;
    void OnGUI() override;
};

// Gives the capture its output folder, under the data folder and named by the time, when it starts.
class Example final : public Behaviour {
public:
    static void Describe(Class<Example, Behaviour>& type);

private:
    void Start() override;
};

}  // namespace vorn
