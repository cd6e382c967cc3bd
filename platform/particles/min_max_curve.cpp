/*
 * Gives a value that is constant, random between two bounds or read from curves, according to its
 * mode. Evaluate reads the fields that the mode uses, while the multiplier methods let a caller
 * rescale the value without knowing its mode.
 */
#include "particles/min_max_curve.h"

#include "base/maths/scalar.h"
#include "base/types/class.h"

namespace vorn {
namespace {

// A curve that was not set counts as 0 throughout.
float Evaluated(const Ref<AnimationCurve>& curve, float time) {
    return curve ? curve->Evaluate(time) : 0;
}

}  // namespace

// Constants ignore `time` and `curveMultiplier`. The blend is not clamped: bounds 2 and 6 give 3
// at 0.25, and 10 at 2.
float MinMaxCurve::Evaluate(float time, float blend) const {
    switch (mode) {
        case CurveMode::Constant: return constantMax;
        case CurveMode::TwoConstants: return LerpUnclamped(constantMin, constantMax, blend);
        case CurveMode::Curve: return Evaluated(curveMax, time) * curveMultiplier;
        case CurveMode::TwoCurves:
            return LerpUnclamped(Evaluated(curveMin, time), Evaluated(curveMax, time), blend) *
                   curveMultiplier;
    }
    return 0;
}

float MinMaxCurve::Multiplier() const {
    return mode == CurveMode::Constant || mode == CurveMode::TwoConstants ? constantMax : curveMultiplier;
}

// Two constants keep their ratio: 2 and 4 set to 8 are scaled by 2 and become 4 and 8. With an
// upper bound of 0 there is no ratio to keep, so only that bound is set.
void MinMaxCurve::SetMultiplier(float multiplier) {
    if (mode == CurveMode::Curve || mode == CurveMode::TwoCurves) {
        curveMultiplier = multiplier;
    } else if (mode == CurveMode::TwoConstants && constantMax != 0) {
        Scale(multiplier / constantMax);
    } else {
        constantMax = multiplier;
    }
}

// Scales the fields of every mode, so a later change of mode finds them scaled too. The curve
// objects, which others may share, are left alone.
void MinMaxCurve::Scale(float factor) {
    constantMin *= factor;
    constantMax *= factor;
    curveMultiplier *= factor;
}

void MinMaxCurve::Describe(Class<MinMaxCurve>& type) {
    type.Constructor<float>(Names("constant"))
        .Constructor<float, float>(Names("min", "max"))
        .Method("Evaluate", &MinMaxCurve::Evaluate, Names("time", "blend"), Defaults(1.0f))
        .Property("constant", &MinMaxCurve::Constant, &MinMaxCurve::SetConstant, Stored)
        .Field("mode", &MinMaxCurve::mode, Stored)
        .Field("constantMin", &MinMaxCurve::constantMin, Stored)
        .Field("constantMax", &MinMaxCurve::constantMax, Stored)
        .Field("curveMin", &MinMaxCurve::curveMin, Stored)
        .Field("curveMax", &MinMaxCurve::curveMax, Stored)
        .Field("curveMultiplier", &MinMaxCurve::curveMultiplier, Stored);
}

const DescribedEnum<CurveMode> kCurveMode("Engine.Particles.CurveMode",
                                          {{"Constant", CurveMode::Constant},
                                           {"Curve", CurveMode::Curve},
                                           {"TwoCurves", CurveMode::TwoCurves},
                                           {"TwoConstants", CurveMode::TwoConstants}});
const Described<MinMaxCurve> kMinMaxCurve("Engine.Particles.MinMaxCurve");

}  // namespace vorn
