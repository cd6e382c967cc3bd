// Corrects the brightness of the interface on the graphics chips and older systems that show it wrong: once,
// when made, it looks its device up in the shipped "ui-color-calibration-config" and, on a match, gives the
// images, raw images and skeleton graphics below it the "UI-Gamma" material.
#pragma once

#include "graphics/material.h"
#include "scene/behaviour.h"

namespace vorn {

class UIColorCalibration final : public Behaviour {
public:
    static constexpr const char* kConfig = "ui-color-calibration-config";
    static constexpr const char* kKeyword = "GAMMA_COLOR_SPACE";

    struct Config {
        std::vector<std::string> gpuNameList;
        int SDK = 0;
        bool shouldExcludeRT = true;

        static void Describe(Class<Config>& type);
    };

    // The system's API level, from the phone's android.os.Build$VERSION.SDK_INT. Throws where the phone lacks
    // that class.
    static int GetSDKInt();
    // Whether a device of that chip and API level needs the correction; the level is asked for only when no
    // chip matches.
    static bool NeedsCorrection(const Config& config, std::string_view deviceName,
                                const std::function<int()>& sdkLevel);
    // The object first, then its children in order, depth first.
    void IterateImageInChildren(Transform& obj);

    static void Describe(Class<UIColorCalibration, Behaviour>& type);

    Ref<Material> gammaMat;
    bool shouldExcludeRT = true;

private:
    void Awake() override;
};

}  // namespace vorn
