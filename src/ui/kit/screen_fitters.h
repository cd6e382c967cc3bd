// Small pieces that fit the interface to the screen: the canvas scaler's match by the shape of the screen, a
// uniform scale that makes a rectangle cover it, a marker, and the safe area.
#pragma once

#include "uikit/widget.h"

namespace vorn {

class RendererConfiguration;
class RendererFeature;

// Matches the width on portrait screens and the height on landscape ones.
class CanvasMatchHandler final : public Behaviour {
public:
    void SetMatch() const;

private:
    void Awake() override { SetMatch(); }
};

// Scales its rectangle up, by the same factor on each axis, by as much as the screen's shape differs from
// that of the canvas scaler's reference resolution.
class RectScaleBySameRadio final : public Behaviour {
public:
    void UpdateScale() const;

private:
    void Start() override { UpdateScale(); }
};

// Marks an interface that is made to fit the screen. It does nothing itself.
class UIAutoFitScreen final : public Behaviour {};

// Holds a renderer configuration and one of its features, for trying them out by hand. It does nothing
// itself.
class TestToggleRenderFeature final : public Behaviour {
public:
    static void Describe(Class<TestToggleRenderFeature, Behaviour>& type);

    Ref<RendererConfiguration> renderer;
    Ref<RendererFeature> feature;
};

// The part of the screen that the interface may use: all of it, whatever cut-outs the display has.
class SafeAreaHelper final : public Object {
public:
    static Rect GetSafeArea();

    static void Describe(Class<SafeAreaHelper>& type);
};

}  // namespace vorn
