/*
 * Blends the profiles of the enabled volumes into one set of values and post-processes a camera's
 * image with them in place. Volumes enter and leave a global list as they are enabled and
 * disabled. Apply walks that list in order of priority, hands the result to one shared material,
 * builds the bloom levels if there is any bloom, and then runs the final pass over a copy of the
 * image. The material and the slots for the levels are global too, so each Apply sets all the
 * values anew and empties the slots when it ends.
 */
#include "graphics/pipeline/volume.h"

#include "base/immortal.h"
#include "base/scope_exit.h"
#include "base/types/class.h"
#include "content/importer.h"

namespace vorn {
namespace {

constexpr int kMostLevels = 6, kSmallestSide = 8;
// Indices of the passes in the "Hidden/VolumePostProcess" shader, so they must follow the order of
// the passes there.
constexpr int kPrefilterPass = 0, kDownPass = 1, kUpPass = 2, kFinalPass = 3;

const PropertyId kThreshold("_Threshold"), kBloomIntensity("_BloomIntensity"), kBloomTexture("_BloomTex");
const PropertyId kExposure("_Exposure"), kContrast("_Contrast"), kColorFilter("_ColorFilter");
const PropertyId kSaturation("_Saturation"), kBloomKeyword("BLOOM");

struct Volumes {
    // Pointers that own nothing, in the order of enabling until Blend sorts them.
    std::vector<Volume*> enabled;
    Ref<Material> material;
    std::array<Ref<RenderTexture>, kMostLevels> levels;
};

// What the enabled volumes make of each value, from the neutral ones up.
struct Blended {
    float threshold = 0.9f, intensity = 0;
    float exposure = 0, contrast = 0, saturation = 0;
    Color filter = kWhite;
};

// Moves the value so far towards the profile's by the weight; a missing value or one that does not
// override leaves it alone. An exposure of 1 at weight 1 and then 3 at weight 0.5 go from 0 to 1
// to 2.
template <class T>
void BlendInto(T& into, const Ref<ProfileValue<T>>& from, float weight) {
    if (from && from->overrides) into = Lerp(into, from->value, weight);
}

Blended Blend() {
    Blended blended;
    std::vector<Volume*>& enabled = Global<Volumes>().enabled;
    // Sorts the shared list itself. The highest priority comes last and so has the last word;
    // among equals the volume enabled later does.
    SortKeepingTies(enabled, [](const Volume* volume) { return volume->priority; });
    for (const Volume* volume : enabled) {
        if (!volume->profile) continue;
        const float weight = Clamp(volume->weight, 0, 1);
        if (const BloomEffect* bloom = volume->profile->bloom.Get(); bloom && bloom->active) {
            BlendInto(blended.threshold, bloom->threshold, weight);
            BlendInto(blended.intensity, bloom->intensity, weight);
        }
        if (const ColorAdjustments* adjustments = volume->profile->colorAdjustments.Get();
            adjustments && adjustments->active) {
            BlendInto(blended.exposure, adjustments->exposure, weight);
            BlendInto(blended.contrast, adjustments->contrast, weight);
            BlendInto(blended.filter, adjustments->colorFilter, weight);
            BlendInto(blended.saturation, adjustments->saturation, weight);
        }
    }
    return blended;
}

Material& PostMaterial() {
    Ref<Material>& material = Global<Volumes>().material;
    if (!material) material = New<Material>(Shader::Require("Hidden/VolumePostProcess"));
    return *material;
}

// The levels, each half the last, until the smallest side would fall under kSmallestSide pixels.
int MakeLevels(const Ref<RenderTexture>& image, Material& material) {
    std::array<Ref<RenderTexture>, kMostLevels>& levels = Global<Volumes>().levels;
    RenderTextureDescriptor descriptor{.format = RenderTexture::Supported(RenderFormat::HalfFloat)};
    int width = image->Width() / 2, height = image->Height() / 2, count = 0;
    // An image of 1920 by 1080 gives all six levels, from 960 by 540 down to 30 by 16. One of 100
    // by 40 gives 50 by 20 and 25 by 10 and stops, since 12 by 5 is too small. An image under 16
    // pixels on a side gives none.
    for (; count < kMostLevels && std::min(width, height) >= kSmallestSide; ++count) {
        descriptor.width = width;
        descriptor.height = height;
        levels[count] = RenderTexture::Borrow(descriptor);
        levels[count]->DiscardContents();
        Graphics::Blit(count == 0 ? Ref<Texture>(image) : Ref<Texture>(levels[count - 1]), levels[count],
                       &material, count == 0 ? kPrefilterPass : kDownPass);
        width /= 2;
        height /= 2;
    }
    // Goes back up from the smallest level, so that the bloom ends in levels[0]. With fewer than
    // two levels there is nothing to do.
    for (int level = count - 2; level >= 0; --level) {
        Graphics::Blit(levels[level + 1], levels[level], &material, kUpPass);
    }
    return count;
}

}  // namespace

Volume::~Volume() {
    std::erase(Global<Volumes>().enabled, this);
}

// Looks only at whether there is a profile, so a volume of weight 0 or with its effects inactive
// still counts, and its camera goes through Apply.
bool Volume::AnyActive() {
    return std::ranges::any_of(Global<Volumes>().enabled,
                               [](const Volume* volume) { return static_cast<bool>(volume->profile); });
}

void Volume::Apply(const Ref<RenderTexture>& image) {
    const Blended blended = Blend();
    Material& material = PostMaterial();
    // The knee is half the threshold. A threshold of 0.9 gives 0.9, 0.45, 0.9 and about 0.556; the
    // small addend keeps the last division finite when the threshold is 0.
    const float knee = blended.threshold * 0.5f;
    material.SetVector(kThreshold,
                       {blended.threshold, blended.threshold - knee, 2 * knee, 0.25f / (knee + 0.00001f)});
    material.SetFloat(kBloomIntensity, blended.intensity);
    // Stops become a factor: 0 gives 1, 1 gives 2 and -1 gives 0.5.
    material.SetFloat(kExposure, std::exp2(blended.exposure));
    // From -100 to 100 becomes a factor from 0 to 2 with 1 as neutral, so 25 gives 1.25.
    // Saturation goes the same way.
    material.SetFloat(kContrast, 1 + Clamp(blended.contrast, -100, 100) / 100);
    material.SetColor(kColorFilter, blended.filter);
    material.SetFloat(kSaturation, 1 + Clamp(blended.saturation, -100, 100) / 100);

    std::array<Ref<RenderTexture>, kMostLevels>& levels = Global<Volumes>().levels;
    // Set up before MakeLevels, so the levels already borrowed go back even if a later blit
    // throws. Emptying the slots keeps the next call from returning them a second time.
    const ScopeExit giveBack([&] {
        for (Ref<RenderTexture>& level : levels) RenderTexture::GiveBack(std::exchange(level, nullptr));
    });
    // The count is also 0 when the image is too small for a single level; the bloom keyword is
    // then off, whatever the intensity.
    const int count = blended.intensity > 0 ? MakeLevels(image, material) : 0;
    material.SetKeyword(kBloomKeyword, count > 0);
    material.SetTexture(kBloomTexture, count > 0 ? Ref<Texture>(levels[0]) : nullptr);

    RenderTextureDescriptor copy = image->Descriptor();
    copy.depthBits = 0;
    copy.samples = 1;
    // The final pass writes into the image, so it has to read from a copy: a texture cannot be
    // sampled reliably while it is the target.
    const Ref<RenderTexture> source = RenderTexture::Borrow(copy);
    const ScopeExit giveSource([&] { RenderTexture::GiveBack(source); });
    Graphics::Blit(image, source);
    Graphics::Blit(source, image, &material, kFinalPass);
    // The material outlives this call, and must not go on naming a level that is about to be given
    // back.
    material.SetTexture(kBloomTexture, nullptr);
}

void Volume::OnEnable() {
    Global<Volumes>().enabled.push_back(this);
}

void Volume::OnDisable() {
    std::erase(Global<Volumes>().enabled, this);
}

template <class T>
void ProfileValue<T>::Describe(Class<ProfileValue>& type) {
    type.Field("overrides", &ProfileValue::overrides, Stored).Field("value", &ProfileValue::value, Stored);
}

void BloomEffect::Describe(Class<BloomEffect>& type) {
    type.Field("active", &BloomEffect::active, Stored)
        .Field("threshold", &BloomEffect::threshold, Stored)
        .Field("intensity", &BloomEffect::intensity, Stored);
}

void ColorAdjustments::Describe(Class<ColorAdjustments>& type) {
    type.Field("active", &ColorAdjustments::active, Stored)
        .Field("exposure", &ColorAdjustments::exposure, Stored)
        .Field("contrast", &ColorAdjustments::contrast, Stored)
        .Field("colorFilter", &ColorAdjustments::colorFilter, Stored)
        .Field("saturation", &ColorAdjustments::saturation, Stored);
}

void EffectProfile::Describe(Class<EffectProfile, Asset>& type) {
    type.Field("bloom", &EffectProfile::bloom, Stored)
        .Field("colorAdjustments", &EffectProfile::colorAdjustments, Stored);
}

void Volume::Describe(Class<Volume, Behaviour>& type) {
    type.Field("isGlobal", &Volume::isGlobal, Stored)
        .Field("weight", &Volume::weight, Stored)
        .Field("priority", &Volume::priority, Stored)
        .Field("profile", &Volume::profile, Stored);
}

const Described<ProfileNumber> kProfileNumber("Engine.ProfileNumber");
const Described<ProfileColor> kProfileColor("Engine.ProfileColor");
const Described<BloomEffect> kBloomEffect("Engine.BloomEffect");
const Described<ColorAdjustments> kColorAdjustments("Engine.ColorAdjustments");
const Described<EffectProfile> kEffectProfile("Engine.EffectProfile");
const Described<Volume> kVolume("Engine.Volume");
// A ".volume" file holds an EffectProfile, the shared values, and not a Volume, which is the
// component that points to one.
const Importer kEffectProfiles({".volume"}, &ImportStored<EffectProfile>);

}  // namespace vorn
