/*
 * Turns linear progress into eased progress. Evaluate answers the ends and the odd values itself,
 * then makes all three forms of a family from the one "In" function that it finds by the curve's
 * place in the enum. The enum's order and kFamilies must therefore change together. ParseEase goes
 * through the names given to kEase.
 */
#include "tween/ease.h"

#include "base/maths/scalar.h"
#include "base/types/class.h"

namespace vorn {
namespace {

// The highest of four parabolas. As t runs from 0 to 1, x runs from 2.75 down to 0, so the
// smallest hop comes first: at t = 0 it gives 0.015625 - 0.125 * 0.125 = 0.
float Bounce(float t) {
    const auto hop = [x = (1 - t) * 2.75f](float middle, float height) {
        return height - (x - middle) * (x - middle);
    };
    return std::max({hop(0, 1), hop(1.5f, 0.25f), hop(2.25f, 0.0625f), hop(2.625f, 0.015625f)});
}

float Exponential(float t) {
    return std::exp2(10 * (t - 1));
}

// The "In" curve of each family, in the order of the enum. The other two are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    &Exponential,
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return Exponential(t) * std::cos((1 - t) * 2 * kPi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    &Bounce,
};

}  // namespace

Ease ParseEase(std::string_view name) {
    const std::optional<std::int64_t> value = TypeOf<Ease>().FindEnumValue(name);
    if (!value) throw Error("there is no easing curve \"{}\"", name);
    return static_cast<Ease>(*value);
}

float Evaluate(Ease ease, float t) {
    // Exponential gives 1/1024 at 0, so the exact ends have to come from here.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // Default, and any number outside the enum, becomes OutQuad, which keeps the index below
    // inside kFamilies.
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;

    // InOutQuad lies 5 past InSine, which makes family 1, form 2.
    const auto [family, form] = std::div(static_cast<int>(ease) - static_cast<int>(Ease::InSine), 3);
    const auto in = kFamilies[family];
    if (form == 0) return in(t);
    if (form == 1) return 1 - in(1 - t);
    // Two half-size copies that meet at 0.5. InOutQuad gives 0.125 at 0.25 and 1 - 0.25 / 2 =
    // 0.875 at 0.75.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// clang-format off
const DescribedEnum<Ease> kEase("Engine.Tweening.Ease", {
    {"Default", Ease::Default}, {"Linear", Ease::Linear},
    {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
    {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
    {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
});
// clang-format on

}  // namespace vorn
