// The splash scene, which moves on to "Update" as soon as that has loaded.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class CanvasGroup;

class VornSplash final : public Behaviour {
public:
    // Waits while it fades a picture.
    class SplashFadeOperation final : public Wait {
    public:
        SplashFadeOperation(Ref<CanvasGroup> picture, float from, float to, float seconds)
            : splashObject(std::move(picture)), fromAlpha(from), toAlpha(to), fadeTime(seconds) {}

        bool IsOver() override;
        bool await_ready() { return IsOver(); }

    private:
        Ref<CanvasGroup> splashObject;
        float fromAlpha;
        float toAlpha;
        float fadeTime;
        float flipTime = 0;
    };

    // Either answer hides the question and starts the pictures.
    void OnClickUseSDK();
    void OnClickDontUseSdk() { OnClickUseSDK(); }

    static void Describe(Class<VornSplash, Behaviour>& type);

    // How the application was started.
    static inline std::string_view startFrom = "Launcher";
    static inline bool fromSplashScene = false;

    float splashStayTime = 0;
    float splashFadeTime = 0;
    std::vector<Ref<CanvasGroup>> splashImages;
    Ref<SceneObject> askUseSdkPanel;

private:
    void Awake() override;
    // Shows the pictures one after another, and then loads "Update".
    Routine ExcuteSplashPipeline();
};

}  // namespace vorn
