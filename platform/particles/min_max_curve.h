// A value that a particle system draws for each particle: one number, a random one between two, or a curve
// over a span from 0 to 1, or a random blend of two curves, scaled by a multiplier.
#pragma once

#include "base/maths/animation_curve.h"

namespace vorn {

enum class CurveMode { Constant, Curve, TwoCurves, TwoConstants };

struct MinMaxCurve {
    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMax(constant) {}  // NOLINT: a number stands for a constant curve
    MinMaxCurve(float min, float max) : mode(CurveMode::TwoConstants), constantMin(min), constantMax(max) {}

    // At `time`, from 0 to 1 of its span, and `blend` of the way from its lower bound to its upper one.
    float Evaluate(float time, float blend = 1) const;

    // The constant of a constant curve, the upper one of two constants.
    float Constant() const { return constantMax; }
    void SetConstant(float constant) { constantMax = constant; }
    // What scales it: a constant, or the curves' multiplier.
    float Multiplier() const;
    void SetMultiplier(float multiplier);
    // Scales all that it gives.
    void Scale(float factor);

    static void Describe(Class<MinMaxCurve>& type);

    CurveMode mode = CurveMode::Constant;
    float constantMin = 0, constantMax = 0;
    Ref<AnimationCurve> curveMin, curveMax;
    float curveMultiplier = 1;
};

}  // namespace vorn
