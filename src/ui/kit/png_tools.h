// Saves a region of a texture, drawn through a shader, as a PNG file.
#pragma once

#include <string>

#include "base/maths/shapes.h"
#include "base/ref.h"

namespace vorn {

class RenderTexture;
class Shader;
class Texture;

class PNGTools {
public:
    // Draws the texture through the shader into a target of its size, then saves the region of that. False,
    // and logged, without the texture or the shader, and as below; a shader that does not compile saves the
    // texture as it is.
    static bool SaveTextureToPNG(const Ref<Texture>& inputTex, const Ref<Shader>& outputShader, Rect cutRect,
                                 const std::string& directory, const std::string& pngName);
    // Writes directory/pngName.png, making the folder and replacing any file there. False, and logged, when
    // there is nothing to read or the file cannot be written.
    static bool InternalExportPNG(const Ref<RenderTexture>& rt, Rect cutRect, const std::string& directory,
                                  const std::string& pngName);
};

}  // namespace vorn
