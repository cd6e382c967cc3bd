// Picks a colour with three sliders, of hue, saturation and value, and shows it on a preview, as hexadecimal
// text and on the tracks of the sliders. Bound, it also colours a swatch image and either a light (and the
// ambient sky) or the colour filter of a profile's colour adjustments.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class ColorAdjustments;
class Image;
class Light;
class Slider;
class Text;

class ColorPicker final : public Behaviour {
public:
    // Light mode off. The sliders take the image's colour, and it goes out at once.
    void Setup(const Ref<Image>& image, const Ref<ColorAdjustments>& adjustments);
    // Light mode on; the light may be none.
    void Setup(const Ref<Image>& image, const Ref<Light>& target, bool ambient);

    static void Describe(Class<ColorPicker, Behaviour>& type);

    Ref<Image> _color;
    Ref<Text> _text;
    Ref<Slider> _hSilder, _sSilder, _vSilder;
    // The tracks of the saturation and value sliders, and the mask over the saturation one.
    Ref<Image> _sColor, _sMaskColor, _vColor;
    float _h = 0, _s = 0, _v = 0;
    bool isLight = false;
    bool isAmbientLight = false;
    Ref<Image> colorImage;
    Ref<Light> light;
    Ref<ColorAdjustments> colorAdjustments;

private:
    void Awake() override;

    void TakeImageColor();
    void Recolor() const;
};

}  // namespace vorn
