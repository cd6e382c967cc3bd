// A small progress widget: a slider and a line of text.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class Slider;
class Text;

class UpdaterProgress final : public Behaviour {
public:
    void SetText(std::string text);
    void SetProgress(float value);

    static void Describe(Class<UpdaterProgress, Behaviour>& type);

private:
    Ref<Slider> m_slider;
    Ref<Text> m_text;
};

}  // namespace vorn
