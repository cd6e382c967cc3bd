/*
 * Draws a texture through a shader into a borrowed render texture, reads a rectangle of that back
 * into an image and writes it as a PNG. SaveTextureToPNG does the drawing and leaves the rest to
 * InternalExportPNG, which also serves callers with a render texture of their own. Scope guards
 * give back the target and restore the active render texture on every way out.
 */
#include "ui/kit/png_tools.h"

#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "graphics/graphics.h"
#include "graphics/material.h"
#include "graphics/render_texture.h"
#include "graphics/texture_2d.h"

namespace vorn {

bool PNGTools::SaveTextureToPNG(const Ref<Texture>& inputTex, const Ref<Shader>& outputShader, Rect cutRect,
                                const std::string& directory, const std::string& pngName) {
    if (!inputTex || !outputShader) {
        Log::Error("Export PNG failed: {} is missing", inputTex ? "the shader" : "the texture");
        return false;
    }
    const Ref<RenderTexture> target = RenderTexture::Borrow({.width = inputTex->Width(),
                                                             .height = inputTex->Height(),
                                                             .format = RenderFormat::RGBA32,
                                                             .sRGB = true});
    const ScopeExit release([&] { RenderTexture::GiveBack(target); });
    // The blit reports failure through a running count, so it is compared before and after: 3 then
    // 4 means that this one failed.
    const std::int64_t failedBefore = Graphics::FailedBlitCount();
    Graphics::Blit(inputTex, target, New<Material>(*outputShader));
    if (Graphics::FailedBlitCount() != failedBefore) {
        Log::Warning("Export PNG: the shader {} does not compile, so the texture is saved as it is",
                     outputShader->Name());
    }
    return InternalExportPNG(target, cutRect, directory, pngName);
}

bool PNGTools::InternalExportPNG(const Ref<RenderTexture>& rt, Rect cutRect, const std::string& directory,
                                 const std::string& pngName) {
    // Rounded up, so that a part of a pixel gets a whole one: 10.2 becomes 11, while 0 or a
    // negative size is refused below.
    const int width = static_cast<int>(std::ceil(cutRect.width));
    const int height = static_cast<int>(std::ceil(cutRect.height));
    if (!rt || width < 1 || height < 1) {
        Log::Error("Export PNG failed: {}", rt ? "the region is empty" : "the render texture is missing");
        return false;
    }
    const Ref<RenderTexture> previous = RenderTexture::Active();
    const ScopeExit restore([&] { RenderTexture::SetActive(previous); });
    // ReadPixels is not handed rt, so it has to be the active one by then.
    RenderTexture::SetActive(rt);
    const auto image = New<Texture2D>(width, height);
    image->ReadPixels(cutRect, 0, 0);
    const std::string path = directory + "/" + pngName + ".png";
    // A std::exception from making the folder, encoding or writing becomes a logged false.
    try {
        CreateFoldersFor(path);
        ReplaceFile(path, image->EncodePng());
    } catch (const std::exception& error) {
        Log::Error("Export PNG failed: {}", error.what());
        return false;
    }
    Log::Info("Export PNG Succeed, path =  " + path);
    return true;
}

}  // namespace vorn
