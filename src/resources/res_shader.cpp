/*
 * Loads a fixed set of shaders from one package, files them by name, hands the package to the
 * bundle cache and then warms them up.
 */
#include "resources/res_shader.h"

#include "base/immortal.h"
#include "graphics/shader.h"
#include "resources/loader/res_bundle_cache.h"
#include "resources/res_manifest.h"

namespace vorn {

TextMap<Ref<Shader>>& ResShader::Shaders() {
    static Immortal<TextMap<Ref<Shader>>> shaders;
    return *shaders;
}

void ResShader::Initilzie() {
    const Ref<Package> package = Package::Open(ResManifest::FileOf(SHADER_BUNDLE));
    for (const char* path : INIT_SHADERS) {
        const Ref<Shader> shader = package->Load<Shader>(path);
        if (!shader) throw Error("{} has no shader {}", SHADER_BUNDLE, path);
        // emplace leaves an existing entry alone and reports false, which also catches two paths
        // whose shaders share a name.
        if (!Shaders().emplace(shader->Name(), shader).second) {
            throw Error("the shader {} is loaded already", shader->Name());
        }
    }
    ResBundleCache::PutToCache(package, SHADER_BUNDLE);
    Shader::WarmUpAll();
}

}  // namespace vorn
