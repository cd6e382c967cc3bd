// Tints every renderer on its object and below by one colour, over the colour that each had at the start.
#pragma once

#include "base/maths/color.h"
#include "scene/behaviour.h"

namespace vorn {

class Renderer;

class ColorGroup final : public Behaviour {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color);

    static void Describe(Class<ColorGroup, Behaviour>& type);

private:
    struct Tinted {
        Ref<Renderer> renderer;
        Color baseColor;
    };

    void Start() override;
    void Retint() const;

    Color m_color = kWhite;
    std::vector<Tinted> m_tinted;
};

}  // namespace vorn
