// What the two displays of a virtual texture share: the grid, the scroll position, and the virtual texture
// that they build once when they start and update each frame while there is a resource manager to load its
// tiles. A display that cannot show its grid says why, once, and shows nothing.
#pragma once

#include "scene/behaviour.h"
#include "virtual_texture/virtual_texture.h"

namespace vorn {

class VirtualTextureDisplay : public Behaviour {
public:
    // Null until it has started, and for a display that cannot show its grid.
    const VirtualTexture* Texture() const { return _vt.get(); }

    static void Describe(Class<VirtualTextureDisplay, Behaviour>& type);

    Ref<VirtualTextureScriptable> AssetConfig;
    // 0 to 1 across and down the whole picture.
    float ProgressX = 0, ProgressY = 0;

protected:
    VirtualTextureDisplay() = default;

    // Why it cannot show the window, or nothing once it has what it shows it with.
    virtual std::optional<std::string> Prepare() = 0;
    // The window, in pixels of the full-resolution picture.
    virtual Vector2 VisibleSize() const = 0;
    virtual void Show(const Ref<RenderTexture>& target) = 0;
    virtual void OnUVUpdate(float u, float v) = 0;
    // Lets go of what it showed the window with.
    virtual void Release() = 0;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::unique_ptr<VirtualTexture> _vt;
};

}  // namespace vorn
