// The stencil mask of the studio and the pooled cells inside it. UIMaskEx is the toolkit's mask, drawn with
// the part-mask shader, and its stencil stays written until the camera has drawn everything else, so that the
// models and effects of the cells below it, which the camera draws after the canvas, are cut by it too. A
// UIMaskCell puts the materials of every renderer below it into that stencil test, and takes them out again
// when its pool takes it back.
#pragma once

#include "graphics/render_state.h"
#include "resources/pool_item.h"
#include "uikit/drawing/masks.h"

namespace vorn {

class Image;

class UIMaskEx final : public Mask {
public:
    static void Describe(Class<UIMaskEx, Mask>& type);

protected:
    void Awake() override;
    void Start() override;

private:
    void GivePartMaskMaterial(Image& image) const;
};

class UIMaskCell final : public Behaviour, public IPoolItem {
public:
    // Takes the renderers below out of the stencil test, if it had put them in.
    void OnRecycle() override;

    static void Describe(Class<UIMaskCell, Behaviour>& type);

    bool isEnable = true;
    // Whether the renderers below are in the test.
    bool isStencil = false;

protected:
    void OnEnable() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }

private:
    // Puts them in, once, inside a UIMaskEx.
    void Refresh();
    void SetStencil(int reference, Compare compare) const;
};

}  // namespace vorn
