// Draws the layers that it sees, into the screen or a render texture. It looks along its z axis. Screen
// points are pixels from the bottom left, with the distance in front of the camera as z.
#pragma once

#include "graphics/drawable.h"
#include "scene/behaviour.h"

namespace vorn {

// Skybox clears to the background colour and draws the sky of the render settings over it.
enum class CameraClear { Color, Depth, Nothing, Skybox };
// An overlay draws over the image of the cameras below it, and gets no post-processing.
enum class CameraRole { Base, Overlay };

class Camera final : public Behaviour {
public:
    static constexpr const char* kMainTag = "MainCamera";

    using DrawHandler = Delegate<void(Ref<Camera>), "Engine.Camera.DrawHandler">;
    // Raised for every camera that draws, whatever draws it: before it finds what it sees, before it draws
    // that, and once it has drawn. A camera whose part of its target has no pixels draws nothing, and gets
    // only the first.
    static DrawHandler& BeforeCulling();
    static DrawHandler& BeforeRendering();
    static DrawHandler& AfterRendering();

    // The enabled ones, in the order they draw: by depth.
    static std::vector<Ref<Camera>> All();
    static void CollectAll(std::vector<Ref<Camera>>& cameras);
    // The first of those with the main tag.
    static Ref<Camera> Main();

    bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }
    // Of the target texture, or of the screen.
    Rect PixelRect() const;
    float Aspect() const;

    Matrix4x4 WorldToView() const;
    Matrix4x4 Projection() const;
    // Half the height of what it sees at that distance.
    float HalfHeightAt(float distance) const;

    Vector3 ViewportPointFromWorld(Vector3 point) const;
    Vector3 WorldPointFromViewport(Vector3 point) const;
    Vector3 ScreenPointFromViewport(Vector3 point) const;
    Vector3 ViewportPointFromScreen(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const {
        return ScreenPointFromViewport(ViewportPointFromWorld(point));
    }
    Vector3 WorldPointFromScreen(Vector3 point) const {
        return WorldPointFromViewport(ViewportPointFromScreen(point));
    }
    // From the near plane.
    Ray RayFromScreenPoint(Vector2 point) const;

    // Its part of a target of that size, in pixels.
    Rect ViewportIn(Vector2 size) const;
    // The sky of the render settings, over the whole view at the far plane, as a Skybox clear draws it.
    void DrawSky(const RenderView& view) const;

    // Draws now, whether it is enabled or not, with its replacement shader if it has one, once what it draws
    // is brought up to date. A target without depth is still drawn with the depth test.
    void Render();
    // What Render brings up to date first: set by the layers above, which draw through the cameras.
    static inline void (*s_bringUpToDate)() = nullptr;
    void RenderInto(RenderTexture& target);
    // Draws now with that shader in place of its renderers' own, chosen by the tag (see Replacement).
    // Throws without a shader.
    void RenderWithShader(const Ref<Shader>& shader, std::string_view tag);
    // Draws with that shader in place of its renderers' own from now on; none draws with their own again.
    void SetReplacementShader(const Ref<Shader>& shader, std::string_view tag);
    void ResetReplacementShader() { SetReplacementShader(nullptr, {}); }
    const Ref<Shader>& ReplacementShader() const { return m_replacementShader; }
    // Once this frame's cameras have drawn, draws what this one shows on its target into a new texture of the
    // target's size, and hands that to the callback: none when the camera is gone by then, or nothing draws.
    void Capture(const Action<Ref<RenderTexture>>& done);

    static void Describe(Class<Camera, Behaviour>& type);

    // Scripts and templates may not give a size or a field of view that shows nothing, nor two planes at one
    // distance: a camera that wakes with them is logged.
    bool orthographic = false;
    float orthographicSize = 5;  // half the height
    float fieldOfView = 60;      // from top to bottom, in degrees
    float nearClipPlane = 0.3f, farClipPlane = 1000;
    float depth = 0;
    int cullingMask = -1;
    CameraClear clear = CameraClear::Color;
    Color backgroundColor = kBlack;
    Rect rect{0, 0, 1, 1};  // as fractions of the target
    Ref<RenderTexture> targetTexture;
    // HDR and multisampling apply where the quality level's pipeline settings have them. Occlusion culling is
    // a wish that this renderer, which culls nothing, keeps for the scripts.
    bool hdr = false;
    bool multisampling = true;
    bool postProcessing = false;
    bool occlusionCulling = true;
    CameraRole role = CameraRole::Base;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    DrawQueue m_queue;
    Ref<Shader> m_replacementShader;
    Replacement m_replacement;
    bool m_awake = false;  // till then, its planes are filled one by one and may meet on the way
};

}  // namespace vorn
