/*
 * Keeps a colour as _h, _s and _v, which the slider listeners added in Awake write, and sends it
 * out through Recolor after each change. Setup chooses the targets, moves the sliders to the
 * swatch's colour and fires them, so the colour takes the same path as when a user drags them.
 * Setup therefore needs Awake to have run: without the listeners, firing the sliders reaches
 * neither the components nor the targets.
 */
#include "ui/kit/color_picker.h"

#include "base/maths/color_spaces.h"
#include "base/types/class.h"
#include "graphics/light.h"
#include "graphics/pipeline/volume.h"
#include "graphics/render_settings.h"
#include "uikit/controls/track_control.h"
#include "uikit/drawing/image.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

// Calls the listeners by hand with the present value, so that they run even where setting the
// slider changed nothing.
void Fire(const Ref<Slider>& slider) {
    if (slider) slider->onValueChanged->Invoke(slider->GetValue());
}

void Paint(const Ref<Image>& image, Color color) {
    if (image) image->SetColor(color);
}

}  // namespace

// The listeners outlive a picker that is destroyed before its sliders, so they hold it by a Ref.
void ColorPicker::Awake() {
    const Ref<ColorPicker> self(*this);
    const auto bind = [&](const Ref<Slider>& slider, float ColorPicker::*component) {
        if (!slider) return;
        slider->onValueChanged->AddListener([self, component](float value) {
            if (!self) return;
            // Stored first, because Recolor reads the fields and not the slider.
            self.Get()->*component = value;
            self->Recolor();
        });
    };
    bind(_hSilder, &ColorPicker::_h);
    bind(_sSilder, &ColorPicker::_s);
    bind(_vSilder, &ColorPicker::_v);
    Fire(_sSilder);
    Fire(_vSilder);
}

void ColorPicker::Setup(const Ref<Image>& image, const Ref<ColorAdjustments>& adjustments) {
    colorImage = image;
    colorAdjustments = adjustments;
    // The mode and the targets are set before the sliders fire, as each firing already sends a
    // colour out.
    isLight = false;
    TakeImageColor();
}

void ColorPicker::Setup(const Ref<Image>& image, const Ref<Light>& target, bool ambient) {
    colorImage = image;
    light = target;
    isAmbientLight = ambient;
    isLight = true;
    TakeImageColor();
}

void ColorPicker::TakeImageColor() {
    // Read once, before the sliders move: Recolor paints colorImage too, and between the firings
    // it does so with a mix of new and old components. The last firing has all three. Without an
    // image the picker keeps its own colour.
    const Hsv hsv = RgbToHsv(colorImage ? colorImage->GetColor() : HsvToRgb(_h, _s, _v));
    if (_hSilder) _hSilder->SetValue(hsv.h);
    if (_sSilder) _sSilder->SetValue(hsv.s);
    if (_vSilder) _vSilder->SetValue(hsv.v);
    Fire(_hSilder);
    Fire(_sSilder);
    Fire(_vSilder);
}

void ColorPicker::Recolor() const {
    const Color color = HsvToRgb(_h, _s, _v);
    Paint(_color, color);
    if (_text) _text->SetText("#" + ToRgbHex(color));
    Paint(colorImage, color);
    if (isLight) {
        // Both can apply: the ambient flag does not keep a given light from being coloured.
        if (isAmbientLight) RenderSettings::SetAmbientSkyColor(color);
        if (light) light->color = color;
    } else if (colorAdjustments) {
        colorAdjustments->colorFilter->value = color;
    }
    // The saturation track shows the present hue and value at full saturation, under a mask of the
    // grey of that value. With hue 0, saturation 0.5 and value 1 the track is pure red and the
    // mask white.
    Paint(_sColor, HsvToRgb(_h, 1, _v));
    Paint(_sMaskColor, {_v, _v, _v, 1});
    Paint(_vColor, HsvToRgb(_h, 1, 1));
}

void ColorPicker::Describe(Class<ColorPicker, Behaviour>& type) {
    using WithAdjustments = void (ColorPicker::*)(const Ref<Image>&, const Ref<ColorAdjustments>&);
    using WithLight = void (ColorPicker::*)(const Ref<Image>&, const Ref<Light>&, bool);
    type.Method("Setup", static_cast<WithAdjustments>(&ColorPicker::Setup))
        .Method("Setup", static_cast<WithLight>(&ColorPicker::Setup))
        .Field("_color", &ColorPicker::_color, Stored)
        .Field("_text", &ColorPicker::_text, Stored)
        .Field("_hSilder", &ColorPicker::_hSilder, Stored)
        .Field("_sSilder", &ColorPicker::_sSilder, Stored)
        .Field("_vSilder", &ColorPicker::_vSilder, Stored)
        .Field("_sColor", &ColorPicker::_sColor, Stored)
        .Field("_sMaskColor", &ColorPicker::_sMaskColor, Stored)
        .Field("_vColor", &ColorPicker::_vColor, Stored)
        .Field("_h", &ColorPicker::_h)
        .Field("_s", &ColorPicker::_s)
        .Field("_v", &ColorPicker::_v)
        .Field("isLight", &ColorPicker::isLight)
        .Field("isAmbientLight", &ColorPicker::isAmbientLight)
        .Field("colorImage", &ColorPicker::colorImage)
        .Field("light", &ColorPicker::light)
        .Field("colorAdjustments", &ColorPicker::colorAdjustments);
}

const Described<ColorPicker> kColorPicker("ColorPicker");

}  // namespace vorn
