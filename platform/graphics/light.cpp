/*
 * Turns the enabled lights into shader values, one set for each layer. Lights enter and leave a
 * shared list as they are enabled and disabled, and either change marks the sets of all layers as
 * stale. ValuesFor rebuilds a layer's set at most once a frame otherwise, and Build does the work:
 * it picks the main light, ranks the others by brightness and fills the slots. ShadowCaster makes
 * its own choice without regard to layers, and Build compares its main light with that one to
 * decide whether the layer receives shadows.
 */
#include "graphics/light.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/types/class.h"
#include "graphics/render_settings.h"

namespace vorn {
namespace {

// The function of the same name below hides this type, which is why later uses have to say "struct
// Lights". The pointers in `enabled` are plain ones, valid because OnDisable takes them out.
// `builtInFrame` holds the frame in which a layer's values were built, or -1 for none. `chosen` is
// scratch space for Build, kept so that its memory is reused.
struct Lights {
    std::vector<Light*> enabled;
    std::array<ShaderProperties, SceneObject::kLayers> byLayer;
    std::array<int, SceneObject::kLayers> builtInFrame;
    std::vector<const Light*> chosen;

    Lights() { builtInFrame.fill(-1); }
};

// Built once, so that names such as "_LightColor0" are not formatted again for each build.
struct LightIds {
    std::vector<PropertyId> position, color, direction;

    LightIds() {
        for (int index = 0; index < Light::kMaxAdditional; ++index) {
            position.emplace_back(fmt::format("_LightPosition{}", index));
            color.emplace_back(fmt::format("_LightColor{}", index));
            direction.emplace_back(fmt::format("_LightDirection{}", index));
        }
    }
};

Vector4 With(Vector3 vector, float w) {
    return {vector.x, vector.y, vector.z, w};
}

const PropertyId kMainDirection("_MainLightDirection"), kMainColor("_MainLightColor");
const PropertyId kMainShadow("_MainLightShadowParams");

Vector4 Strength(const Light& light, float kind) {
    return {light.color.r * light.intensity, light.color.g * light.intensity, light.color.b * light.intensity,
            kind};
}

// Takes the strongest channel, not a perceived brightness: colour (0.2, 0.5, 1) at intensity 2
// gives 2. Distance and range play no part.
float Brightness(const Light& light) {
    return std::max({light.color.r, light.color.g, light.color.b}) * light.intensity;
}

// The shift binds before the &, so this tests the layer's bit: mask 5 holds layer 2 (5 >> 2 is 1)
// but not layer 1 (5 >> 1 is 2, whose lowest bit is 0).
bool Lights(const Light& light, int layer) {
    return (light.cullingMask >> layer & 1) != 0 && light.intensity > 0;
}

void Build(ShaderProperties& values, int layer) {
    auto& lights = Global<struct Lights>();
    const Ref<Light> sun = RenderSettings::Sun();
    // A sun that is disabled, dark or masked out for this layer leaves the place open, and a
    // directional light from the list takes it.
    const Light* main = sun && sun->IsActiveAndEnabled() && Lights(*sun, layer) ? sun.Get() : nullptr;
    std::vector<const Light*>& others = lights.chosen;
    others.clear();
    for (const Light* light : lights.enabled) {
        if (!Lights(*light, layer) || light == main) continue;
        if (!main && light->type == LightType::Directional) {
            main = light;
            continue;
        }
        // A brighter directional light takes over, and the exchange moves the previous one to the
        // others. Without a sun, A at 1 and then B at 2 leave B as main and A among the others. On
        // a tie the earlier light stays, and the sun is never displaced.
        if (main && light->type == LightType::Directional && main != sun.Get() &&
            Brightness(*light) > Brightness(*main)) {
            others.push_back(std::exchange(main, light));
            continue;
        }
        others.push_back(light);
    }
    // Brightest first, since only the first kMaxAdditional get a slot: of five lights the dimmest
    // is dropped. The stable sort keeps equal lights in list order, so they do not trade places
    // between builds.
    std::ranges::stable_sort(others, std::greater(), [](const Light* light) { return Brightness(*light); });

    if (main) {
        values.SetVector(kMainDirection, With(-main->GetTransform().Forward(), 0));
        values.SetVector(kMainColor, Strength(*main, 3));
    } else {
        values.SetVector(kMainDirection, {0, 1, 0, 0});
        values.SetVector(kMainColor, {0, 0, 0, 0});
    }
    // The caster is chosen for the whole scene and may differ from this layer's main light. Its
    // shadow map would then belong to another light, so both values stay 0.
    const bool shadowed = main && main == Light::ShadowCaster();
    values.SetVector(kMainShadow,
                     {shadowed ? 1.0f : 0, shadowed && main->shadows == LightShadows::Soft ? 1.0f : 0});
    const LightIds& ids = Global<LightIds>();
    for (int index = 0; index < Light::kMaxAdditional; ++index) {
        const Light* light = index < std::ssize(others) ? others[index] : nullptr;
        if (!light) {
            // A zero in w marks the slot as empty. Its position and direction keep their old
            // values, so they mean nothing while the kind is 0.
            values.SetVector(ids.color[index], {0, 0, 0, 0});
            continue;
        }
        const Transform& place = light->GetTransform();
        const float kind = light->type == LightType::Point ? 1 : light->type == LightType::Spot ? 2 : 3;
        // A range of 0 or less goes in as 0.0001, which keeps w above zero.
        values.SetVector(ids.position[index], With(place.Position(), std::max(light->range, 1e-4f)));
        values.SetVector(ids.color[index], Strength(*light, kind));
        // The angle runs from edge to edge, so it is halved: 30 degrees gives the cosine of 15,
        // about 0.966.
        values.SetVector(ids.direction[index],
                         With(-place.Forward(), std::cos(light->spotAngle * kRadiansPerDegree / 2)));
    }
}

}  // namespace

const ShaderProperties& Light::ValuesFor(int layer) {
    auto& lights = Global<struct Lights>();
    layer = std::clamp(layer, 0, SceneObject::kLayers - 1);
    // The exchange stores the current frame and returns the one before it. In frame 7 the first
    // call finds 6 and builds, and later calls find 7 and reuse the result. A light's field
    // changed after that shows in the next frame, unless a light is enabled or disabled first.
    if (std::exchange(lights.builtInFrame[layer], Time::FrameCount()) != Time::FrameCount()) {
        Build(lights.byLayer[layer], layer);
    }
    return lights.byLayer[layer];
}

Light* Light::ShadowCaster() {
    const Ref<Light> sun = RenderSettings::Sun();
    // An enabled sun ends the search even if it is dark or casts no shadow: the checks below then
    // give null, not the next best light. They test the type again because the sun may be a light
    // of any type.
    Light* main = sun && sun->IsActiveAndEnabled() ? sun.Get() : nullptr;
    if (!main) {
        for (Light* light : Global<struct Lights>().enabled) {
            if (light->type == LightType::Directional && light->intensity > 0 &&
                (!main || Brightness(*light) > Brightness(*main))) {
                main = light;
            }
        }
    }
    const bool casts = main && main->type == LightType::Directional && main->intensity > 0 &&
                       main->shadows != LightShadows::None;
    return casts ? main : nullptr;
}

void Light::OnEnable() {
    Global<struct Lights>().enabled.push_back(this);
    // Makes layers already built in this frame build again, so the new light is seen at once.
    Global<struct Lights>().builtInFrame.fill(-1);
}

void Light::OnDisable() {
    std::erase(Global<struct Lights>().enabled, this);
    Global<struct Lights>().builtInFrame.fill(-1);
}

std::vector<Ref<Light>> Light::DirectionalLightsOf(int layer) {
    std::vector<Ref<Light>> found;
    for (Light* light : Global<struct Lights>().enabled) {
        // Intensity is not tested, so unlike in Build a light at 0 is included.
        if (light->type == LightType::Directional && (light->cullingMask >> layer & 1) != 0) {
            found.emplace_back(light);
        }
    }
    return found;
}

void Light::Describe(Class<Light, Behaviour>& type) {
    type.Field("type", &Light::type, Stored)
        .Field("color", &Light::color, Stored)
        .Field("intensity", &Light::intensity, Stored)
        .Field("range", &Light::range, Stored)
        .Field("spotAngle", &Light::spotAngle, Stored)
        .Field("cullingMask", &Light::cullingMask, Stored)
        .Field("shadows", &Light::shadows, Stored);
}

const DescribedEnum<LightType> kLightType("Engine.LightType", {{"Spot", LightType::Spot},
                                                               {"Directional", LightType::Directional},
                                                               {"Point", LightType::Point}});
const DescribedEnum<LightShadows> kLightShadows("Engine.LightShadows", {{"None", LightShadows::None},
                                                                        {"Hard", LightShadows::Hard},
                                                                        {"Soft", LightShadows::Soft}});
const Described<Light> kLight("Engine.Light");

}  // namespace vorn
