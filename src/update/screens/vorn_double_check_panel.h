// The update screen's dialog, with two buttons or one. An action runs at most once.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class Text;

class VornDoubleCheckPanel final : public Behaviour {
public:
    void Show(std::string title, std::string content, Action<> ok, Action<> cancel);
    void Show(std::string title, std::string content, Action<> ok);
    void SetBtnText(std::string ok, std::string cancel);
    void SetBtnText(std::string single);

    // It hides before the action, which may therefore show it again. The other two hide after theirs.
    void OnClickDoubleOK();
    void OnClickDoubleCancel() { RunAndHide(currentDoubleCancel); }
    void OnClickSingleOK() { RunAndHide(currentSingleOk); }

    static void Describe(Class<VornDoubleCheckPanel, Behaviour>& type);

    Ref<Text> titleText;
    Ref<Text> contentText;
    // Each has its label in a child named "Text".
    Ref<SceneObject> doubleOkButton;
    Ref<SceneObject> doubleCancelButton;
    Ref<SceneObject> singleOkButton;

private:
    enum class Buttons { One, Two };

    void Open(std::string title, std::string content, Buttons buttons);
    void RunAndHide(Action<>& action);

    Action<> currentDoubleOK;
    Action<> currentDoubleCancel;
    Action<> currentSingleOk;
};

}  // namespace vorn
