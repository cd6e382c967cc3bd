/*
 * Configure sizes the chain of levels for the frame, and Execute walks it down and back up before
 * writing the result over the camera's image. The two are tied by tmpIds: Configure marks the
 * slots it fills, and LevelCount tells Execute how many there are. Settings reach the pass only
 * through Copy.
 */
#include "render/features/fast_bloom.h"

#include "base/types/class.h"
#include "render/post_processing_utils.h"

namespace vorn {
namespace {

const PropertyId kShaderTex("ShaderTex"), kFilter("_Filter"), kIntensity("_Intensity"),
    kSourceTex("_SourceTex");

// The names of the levels, "tmpBloomRT1" on, made once.
const std::vector<PropertyId>& LevelNames() {
    static const std::vector<PropertyId> names = [] {
        std::vector<PropertyId> made;
        for (int level = 1; level <= FastBloomPass::kMostLevels; ++level) {
            made.emplace_back(fmt::format("tmpBloomRT{}", level));
        }
        return made;
    }();
    return names;
}

}  // namespace

void FastBloomPass::Copy(const FastBloomSettings& settings) {
    renderPassEvent = settings.renderPassEvent;
    intensity = settings.intensity;
    threshold = settings.threshold;
    softThreshold = settings.softThreshold;
    iterations = settings.iterations;
    debug = settings.debug;
}

// Configure fills the slots from the front without gaps, so the count is also the index just past
// the last level.
int FastBloomPass::LevelCount() const {
    return static_cast<int>(
        std::ranges::count_if(tmpIds, [](int id) { return id != TargetName::kCameraTarget; }));
}

void FastBloomPass::Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) {
    int width = cameraTarget.width, height = cameraTarget.height;
    // The last pass reads it only at its own size, where the nearest texel is what filtering would give, and
    // the driver finds that for less.
    Take(commands, kShaderTex, width, height, FilterMode::Point);
    ConfigureTarget(kShaderTex);
    // The pass outlives the frame, and a slot left from a taller target or more iterations would
    // still be counted as a level.
    tmpIds.fill(TargetName::kCameraTarget);
    // The height is tested before it is halved. A 1920x1080 target with 3 iterations gets 960x540,
    // 480x270 and 240x135; with 16 iterations it stops after nine levels, the last 2 pixels high.
    for (int level = 0; level < iterations && level < kMostLevels && height >= 4; ++level) {
        const PropertyId name = LevelNames()[level];
        tmpIds[level] = name.Number();
        width /= 2;
        height /= 2;
        Take(commands, name, width, height);
        tmpRTs[level] = name;
        ConfigureTarget(name);
    }
}

void FastBloomPass::Execute(RenderContext& context, const CameraData&) {
    const int levels = LevelCount();
    // With no level there is nothing to bloom, and the image stays as it is.
    if (levels == 0) return;
    const float knee = threshold * softThreshold;
    // A threshold of 1 and a soft threshold of 0.5 give a knee of 0.5 and the vector (1, 0.5, 1,
    // about 0.5). The small addend keeps the division finite when the knee is 0.
    material->SetVector(kFilter, {threshold, threshold - knee, 2 * knee, 0.25f / (knee + 0.00001f)});
    material->SetFloat(kIntensity, GammaToLinear(intensity));
    Run(context, [&](CommandBuffer& commands) {
        // The last blit writes to the source, so the image it has to read is copied aside first.
        commands.Blit(source(), kShaderTex, material, CopyAtCentresPass);
        commands.Blit(source(), tmpRTs[0], material, BoxDownPrefilterPass);
        for (int level = 1; level < levels; ++level) {
            commands.Blit(tmpRTs[level - 1], tmpRTs[level], material, BoxDownPass);
        }
        tmpRT1 = tmpRTs[levels - 1];
        // With three levels the way down fills 0, 1 and 2, and this loop draws 2 into 1 and 1 into
        // 0. With a single level both loops are skipped, and level 0 goes straight to the last
        // blit.
        for (int level = levels - 2; level >= 0; --level) {
            tmpRT2 = tmpRTs[level];
            commands.Blit(tmpRT1, tmpRT2, material, BoxUpPass);
            tmpRT1 = tmpRT2;
        }
        commands.SetGlobalTexture(kSourceTex, kShaderTex);
        commands.Blit(tmpRT1, source(), material, debug ? DebugBloomPass : ApplyBloomPass);
    });
}

Ref<Material> FastBloom::MakeMaterial() const {
    return PostEffectUtils::CheckShaderAndCreateMaterial(settings.shader);
}

bool FastBloom::Draws(const CameraData& camera) const {
    return NameHolds(camera, settings.targetCameraName);
}

void FastBloomSettings::Describe(Class<FastBloomSettings>& type) {
    type.Field("renderPassEvent", &FastBloomSettings::renderPassEvent, Stored)
        .Field("shader", &FastBloomSettings::shader, Stored)
        .Field("targetCameraName", &FastBloomSettings::targetCameraName, Stored)
        .Field("intensity", &FastBloomSettings::intensity, Stored)
        .Field("iterations", &FastBloomSettings::iterations, Stored)
        .Field("threshold", &FastBloomSettings::threshold, Stored)
        .Field("softThreshold", &FastBloomSettings::softThreshold, Stored)
        .Field("debug", &FastBloomSettings::debug, Stored);
}

void FastBloom::Describe(Class<FastBloom, RendererFeature>& type) {
    type.Field("settings", &FastBloom::settings, Stored);
}

const Described<FastBloomSettings> kFastBloomSettings("FastBloom.FastBloomSettings");
const Described<FastBloom> kFastBloom("FastBloom");

}  // namespace vorn
