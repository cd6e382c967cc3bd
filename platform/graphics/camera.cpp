/*
 * Cameras enter a global list when they are enabled and leave it when they are disabled; All and
 * Main sort and search that list on each call. Point conversions go from world to viewport to
 * screen and back, with the viewport as the common step, and share HalfHeightAt with the
 * projection so that they agree with what is drawn. Render, RenderWithShader and the captures all
 * end in RenderPipeline::Render, after s_bringUpToDate has run. Values from scripts pass through
 * checking setters, while C++ code that writes the public fields does not.
 */
#include "graphics/camera.h"

#include "base/immortal.h"
#include "base/profiler_markers.h"
#include "base/types/class.h"
#include "graphics/pipeline/render_pipeline.h"
#include "graphics/render_settings.h"
#include "host/screen.h"
#include "host/surface.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

const ProfilerMarker kRenderMarker("Camera.Render");

// The order of enabling decides between cameras of equal depth, so entries are appended and never
// sorted in place.
struct EnabledCameras {
    std::vector<Ref<Camera>> inOrderOfEnabling;
};

struct CameraEvents {
    Camera::DrawHandler beforeCulling, beforeRendering, afterRendering;
};

struct Captures {
    std::vector<std::pair<Ref<Camera>, Action<Ref<RenderTexture>>>> pending;
};

// The result is null while no surface is open. A size below one pixel is raised to 1, so that the
// texture has at least one pixel each way.
Ref<RenderTexture> Picture(Camera& camera) {
    if (!Surface::IsOpen()) return nullptr;
    const Vector2 size = camera.targetTexture ? camera.targetTexture->Size() : Screen::Size();
    const Ref<RenderTexture> picture = New<RenderTexture>(
        std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1), RenderTexture::kDepthBits);
    // RenderInto does not bring anything up to date itself, and Render would draw into the
    // camera's own target instead of the picture.
    if (Camera::s_bringUpToDate) Camera::s_bringUpToDate();
    camera.RenderInto(*picture);
    return picture;
}

// Those asked for while the callbacks run wait for the next frame.
void TakeCaptures() {
    // The exchange leaves an empty list behind before the first callback runs, so a callback that
    // calls Capture cannot grow the vector that this loop walks.
    for (auto& [camera, done] : std::exchange(Global<Captures>().pending, {})) {
        Guarded([&] { done(camera ? Picture(*camera) : nullptr); });
    }
}

const bool kCapturesHooked = (FrameLoop::At(Slot::Captures) += &TakeCaptures, true);

// The block is kept between draws, and DrawSky overwrites both of its values each time.
struct SkyValues {
    PropertyBlock values;
};

const PropertyId kSunDirection("_SunDirection"), kSunColor("_SunColor");

// What scripts and templates set is refused where it would put every point on one pixel, or none on any, as a
// number that is not finite is.
void Refuse(std::string_view member, float value, std::string_view why) {
    throw Error("invalid value for Camera.{}: {} {}", member, value, why);
}

// The value is handed back so that a setter can test it in the same expression; NaN, which would
// slip through the comparisons, is stopped first.
float Finite(std::string_view member, float value) {
    if (!std::isfinite(value)) Refuse(member, value, "is not a finite number");
    return value;
}

void SetOrthographicSize(Camera& camera, float size) {
    // Zero would make Projection divide by zero. A negative size passes and flips the picture both
    // ways: -5 gives y = -0.2, and x takes its sign from y.
    if (Finite("orthographicSize", size) == 0) Refuse("orthographicSize", size, "shows nothing");
    camera.orthographicSize = size;
}

void SetFieldOfView(Camera& camera, float degrees) {
    // At 0 the half height is 0 and its inverse has no finite value; at 180 the tangent of the
    // half angle, 90 degrees, has none.
    if (Finite("fieldOfView", degrees) <= 0 || degrees >= 180) {
        Refuse("fieldOfView", degrees, "is not above 0 and below 180");
    }
    camera.fieldOfView = degrees;
}

// A template or a copy fills the planes one after the other, so that they may meet on the way; the pair is
// checked once they are both filled, when the camera wakes.
void SetNearClipPlane(Camera& camera, float distance, bool awake) {
    // A template with planes at 1000 and 2000 may set the near one first, when the far one still
    // has its default of 1000. Before waking, only the test for a finite number applies. A near
    // plane beyond the far one is accepted.
    if (Finite("nearClipPlane", distance) == camera.farClipPlane && awake) {
        Refuse("nearClipPlane", distance, "is the far plane's distance too");
    }
    camera.nearClipPlane = distance;
}

void SetFarClipPlane(Camera& camera, float distance, bool awake) {
    if (Finite("farClipPlane", distance) == camera.nearClipPlane && awake) {
        Refuse("farClipPlane", distance, "is the near plane's distance too");
    }
    camera.farClipPlane = distance;
}

}  // namespace

Camera::DrawHandler& Camera::BeforeCulling() {
    return Global<CameraEvents>().beforeCulling;
}

Camera::DrawHandler& Camera::BeforeRendering() {
    return Global<CameraEvents>().beforeRendering;
}

Camera::DrawHandler& Camera::AfterRendering() {
    return Global<CameraEvents>().afterRendering;
}

void Camera::Capture(const Action<Ref<RenderTexture>>& done) {
    if (!done) throw Error("Camera.Capture needs a callback");
    // The camera is not drawn here: the request waits in the list until TakeCaptures runs.
    Global<Captures>().pending.emplace_back(this, done);
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    CollectAll(cameras);
    return cameras;
}

// Each camera goes in before the first one of greater depth, so equal depths keep their order of
// enabling. Enabled as A (0), B (-1), C (0), they come out as B, A, C. The caller's vector is
// emptied first and can be reused from frame to frame.
void Camera::CollectAll(std::vector<Ref<Camera>>& cameras) {
    cameras.clear();
    for (const Ref<Camera>& camera : Global<EnabledCameras>().inOrderOfEnabling) {
        const auto later = std::ranges::find_if(
            cameras, [&](const Ref<Camera>& other) { return other->depth > camera->depth; });
        cameras.insert(later, camera);
    }
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (camera->GetSceneObject().Tag() == kMainTag) return camera;
    }
    return nullptr;
}

Rect Camera::PixelRect() const {
    return ViewportIn(targetTexture ? targetTexture->Size() : Screen::Size());
}

// The shape is that of the camera's own part of the target: the left half of a 1920 by 1080 screen
// gives 960 / 1080, about 0.89. Without pixels it is 1, which keeps Projection from dividing by
// zero.
float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

// This is the inverse of the camera's rotation and position; the scale of its object is left out.
// Unrotated at (0, 0, -10), it sees the world's origin at z = 10.
Matrix4x4 Camera::WorldToView() const {
    const Quaternion back = GetTransform().Rotation().Inverse();
    return Matrix4x4::TRS(back * -GetTransform().Position(), back, {1, 1, 1});
}

// Both kinds map the near plane to depth -1 and the far plane to 1. With planes at 1 and 3, range
// and middle are 2, and the orthographic depth is z - 2: -1 at 1 and 1 at 3.
Matrix4x4 Camera::Projection() const {
    const float y = 1 / HalfHeightAt(1), x = y / Aspect();
    const float range = farClipPlane - nearClipPlane, middle = (farClipPlane + nearClipPlane) / range;
    if (orthographic) return Matrix4x4::TRS({0, 0, -middle}, {}, {x, y, 2 / range});
    // The inner braces are columns, and the 1 in the third puts the view's z into w. With planes
    // at 1 and 3, depth before the division is 2z - 3: -1 over 1 at the near plane, 3 over 3 at
    // the far one.
    return {{{{x, 0, 0, 0},
              {0, y, 0, 0},
              {0, 0, middle, 1},
              {0, 0, -2 * farClipPlane * nearClipPlane / range, 0}}}};
}

// The distance matters only in perspective: with 60 degrees, half the height at 10 is 10 *
// tan(30°), about 5.77.
float Camera::HalfHeightAt(float distance) const {
    return orthographic ? orthographicSize : distance * std::tan(fieldOfView * kRadiansPerDegree / 2);
}

Vector3 Camera::ViewportPointFromWorld(Vector3 point) const {
    const Vector3 seen = WorldToView().MultiplyPoint(point);
    const float height = 2 * HalfHeightAt(seen.z);
    // In perspective, a point level with the camera (z = 0) has no place in the picture. One
    // behind it gets a negative height and so mirrored coordinates; callers can tell by the
    // negative z.
    if (height == 0) return {0, 0, seen.z};
    return {seen.x / (height * Aspect()) + 0.5f, seen.y / height + 0.5f, seen.z};
}

// The z is measured along the camera's forward axis, not along the line to the point, so points of
// equal z lie on a plane parallel to the near one.
Vector3 Camera::WorldPointFromViewport(Vector3 point) const {
    const float height = 2 * HalfHeightAt(point.z);
    const Vector3 seen{(point.x - 0.5f) * height * Aspect(), (point.y - 0.5f) * height, point.z};
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

// A camera on the right half of a 1920 by 1080 screen has its pixels from (960, 0), so its centre
// (0.5, 0.5) becomes (1440, 540).
Vector3 Camera::ScreenPointFromViewport(Vector3 point) const {
    const Rect pixels = PixelRect();
    return ToVector3(pixels.Min() + ToVector2(point) * pixels.Size(), point.z);
}

Vector3 Camera::ViewportPointFromScreen(Vector3 point) const {
    const Rect pixels = PixelRect();
    return ToVector3((ToVector2(point) - pixels.Min()) / pixels.Size(), point.z);
}

// Taking the direction from two points serves both projections: in perspective the rays fan out,
// in orthographic view they run parallel.
Ray Camera::RayFromScreenPoint(Vector2 point) const {
    const Vector3 origin = WorldPointFromScreen(ToVector3(point, nearClipPlane));
    return {origin, Normalized(WorldPointFromScreen(ToVector3(point, farClipPlane)) - origin)};
}

void Camera::Render() {
    if (s_bringUpToDate) s_bringUpToDate();
    RenderInto(targetTexture ? *targetTexture : RenderTexture::OfScreen());
}

void Camera::RenderInto(RenderTexture& target) {
    const auto measured = kRenderMarker.Measure();
    RenderPipeline::Render(*this, target, m_queue, m_replacementShader ? &m_replacement : nullptr);
}

void Camera::RenderWithShader(const Ref<Shader>& shader, std::string_view tag) {
    if (!shader) throw Error("Camera.RenderWithShader needs a shader");
    if (s_bringUpToDate) s_bringUpToDate();
    const auto measured = kRenderMarker.Measure();
    // The shader is held for the render, whatever its hooks drop.
    const Ref<Shader> held = shader;
    // The tag is copied, and the replacement applies to this render alone: it takes the place of
    // the one from SetReplacementShader, which stays set for later renders.
    const Replacement once{held.Get(), std::string(tag)};
    RenderPipeline::Render(*this, targetTexture ? *targetTexture : RenderTexture::OfScreen(), m_queue, &once);
}

void Camera::SetReplacementShader(const Ref<Shader>& shader, std::string_view tag) {
    m_replacementShader = shader;
    // The replacement takes the bare pointer from the shader that m_replacementShader holds, so
    // the two must change together.
    m_replacement = {shader.Get(), shader ? std::string(tag) : std::string()};
}

// Its shader finds the direction of each pixel from the view.
void Camera::DrawSky(const RenderView& view) const {
    const Ref<Material> sky = RenderSettings::Skybox();
    if (!sky || !sky->GetShader()) return;
    const Ref<Light> sun = RenderSettings::Sun();
    PropertyBlock& values = Global<SkyValues>().values;
    // A light shines along its forward axis, so the way to the sun is the opposite one. Without a
    // sun, it is straight up and the colour is black.
    const Vector3 toSun = sun ? -sun->GetTransform().Forward() : Vector3{0, 1, 0};
    values.SetVector(kSunDirection, {toSun.x, toSun.y, toSun.z, 0});
    const Color light = sun ? sun->color : kBlack;
    // A sun that is switched off still gives its direction, but its colour is multiplied by 0.
    const float intensity = sun && sun->IsActiveAndEnabled() ? sun->intensity : 0;
    values.SetVector(kSunColor, {light.r * intensity, light.g * intensity, light.b * intensity, 1});
    Graphics::Draw(view,
                   {.mesh = &Mesh::UnitQuad(), .material = sky.Get(), .model = {}, .overrides = &values});
}

void Camera::Awake() {
    // The flag is set before the check, so that the setters compare the planes from now on even if
    // this check throws.
    m_awake = true;
    if (nearClipPlane == farClipPlane)
        Refuse("nearClipPlane", nearClipPlane, "is the far plane's distance too");
}

void Camera::OnEnable() {
    // A camera that is disabled and enabled again moves behind the others of its depth.
    Global<EnabledCameras>().inOrderOfEnabling.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Global<EnabledCameras>().inOrderOfEnabling, this);
}

Rect Camera::ViewportIn(Vector2 size) const {
    return Rect::Between(rect.Min() * size, rect.Max() * size);
}

// Size, field of view and planes are properties, not plain fields, so that scripts and templates
// go through the checks. The events are given by the address of the global delegates, so scripts
// and C++ code add to the same ones.
void Camera::Describe(Class<Camera, Behaviour>& type) {
    type.Method("WorldToScreenPoint", &Camera::WorldToScreenPoint, Names("point"))
        .Method("WorldPointFromScreen", &Camera::WorldPointFromScreen, Names("point"))
        .Method("ViewportPointFromWorld", &Camera::ViewportPointFromWorld, Names("point"))
        .Method("WorldPointFromViewport", &Camera::WorldPointFromViewport, Names("point"))
        .Method("ViewportPointFromScreen", &Camera::ViewportPointFromScreen, Names("point"))
        .Method("ScreenPointFromViewport", &Camera::ScreenPointFromViewport, Names("point"))
        .Method("RayFromScreenPoint", &Camera::RayFromScreenPoint, Names("point"))
        .Method("Render", &Camera::Render)
        .Method("RenderWithShader", &Camera::RenderWithShader, Names("shader", "tag"))
        .Method("SetReplacementShader", &Camera::SetReplacementShader, Names("shader", "tag"))
        .Method("ResetReplacementShader", &Camera::ResetReplacementShader)
        .Method("Capture", &Camera::Capture, Names("done"))
        .StaticEvent("beforeCulling", &BeforeCulling())
        .StaticEvent("beforeRendering", &BeforeRendering())
        .StaticEvent("afterRendering", &AfterRendering())
        .Property("replacementShader", &Camera::ReplacementShader)
        .Field("orthographic", &Camera::orthographic, Stored)
        .Property(
            "orthographicSize", [](const Camera& camera) { return camera.orthographicSize; },
            &SetOrthographicSize, Stored)
        .Property(
            "fieldOfView", [](const Camera& camera) { return camera.fieldOfView; }, &SetFieldOfView, Stored)
        .Property(
            "nearClipPlane", [](const Camera& camera) { return camera.nearClipPlane; },
            [](Camera& camera, float distance) { SetNearClipPlane(camera, distance, camera.m_awake); },
            Stored)
        .Property(
            "farClipPlane", [](const Camera& camera) { return camera.farClipPlane; },
            [](Camera& camera, float distance) { SetFarClipPlane(camera, distance, camera.m_awake); }, Stored)
        .Field("depth", &Camera::depth, Stored)
        .Field("cullingMask", &Camera::cullingMask, Stored)
        .Field("clear", &Camera::clear, Stored)
        .Field("backgroundColor", &Camera::backgroundColor, Stored)
        .Field("rect", &Camera::rect, Stored)
        .Field("targetTexture", &Camera::targetTexture, Stored)
        .Field("hdr", &Camera::hdr, Stored)
        .Field("multisampling", &Camera::multisampling, Stored)
        .Field("postProcessing", &Camera::postProcessing, Stored)
        .Field("occlusionCulling", &Camera::occlusionCulling, Stored)
        .Field("role", &Camera::role, Stored)
        .Property("pixelRect", &Camera::PixelRect)
        .Property("aspect", &Camera::Aspect)
        .Property("worldToView", &Camera::WorldToView)
        .Property("projection", &Camera::Projection)
        .Variable("main", &Main)
        .Variable("all", &All);
}

const Described<Camera> kCamera("Engine.Camera");
const DescribedEnum<CameraClear> kCameraClear("Engine.CameraClear", {{"Color", CameraClear::Color},
                                                                     {"Depth", CameraClear::Depth},
                                                                     {"Nothing", CameraClear::Nothing},
                                                                     {"Skybox", CameraClear::Skybox}});
const DescribedEnum<CameraRole> kCameraRole("Engine.CameraRole",
                                            {{"Base", CameraRole::Base}, {"Overlay", CameraRole::Overlay}});

}  // namespace vorn
