// Sits beside a toolkit text: gives it a localised fixed text when enabled, and, when asked, keeps its spaces
// from breaking the line.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class Text;

class TextHelper final : public Behaviour {
public:
    enum class TextType { Static = 0 };

    static void Describe(Class<TextHelper, Behaviour>& type);

    TextType type = TextType::Static;
    std::string textName;
    bool isNoBreakingSpace = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void KeepSpacesTogether();

    Ref<Text> _text;
};

}  // namespace vorn
