#include "update/screens/vorn_double_check_panel.h"

#include "base/types/class.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

void Label(const SceneObject& button, std::string label) {
    button.FindChild("Text")->GetComponent<Text>()->SetText(std::move(label));
}

}  // namespace

void VornDoubleCheckPanel::Show(std::string title, std::string content, Action<> ok, Action<> cancel) {
    Log::Info("call show");
    Open(std::move(title), std::move(content), Buttons::Two);
    currentDoubleOK = std::move(ok);
    currentDoubleCancel = std::move(cancel);
}

void VornDoubleCheckPanel::Show(std::string title, std::string content, Action<> ok) {
    Open(std::move(title), std::move(content), Buttons::One);
    currentSingleOk = std::move(ok);
}

void VornDoubleCheckPanel::Open(std::string title, std::string content, Buttons buttons) {
    GetSceneObject().SetActive(true);
    titleText->SetText(std::move(title));
    contentText->SetText(std::move(content));
    currentDoubleOK = currentDoubleCancel = currentSingleOk = nullptr;
    doubleOkButton->SetActive(buttons == Buttons::Two);
    doubleCancelButton->SetActive(buttons == Buttons::Two);
    singleOkButton->SetActive(buttons == Buttons::One);
}

void VornDoubleCheckPanel::SetBtnText(std::string ok, std::string cancel) {
    Label(*doubleOkButton, std::move(ok));
    Label(*doubleCancelButton, std::move(cancel));
}

void VornDoubleCheckPanel::SetBtnText(std::string single) {
    Label(*singleOkButton, std::move(single));
}

void VornDoubleCheckPanel::OnClickDoubleOK() {
    GetSceneObject().SetActive(false);
    std::exchange(currentDoubleOK, nullptr)();
}

void VornDoubleCheckPanel::RunAndHide(Action<>& action) {
    std::exchange(action, nullptr)();
    GetSceneObject().SetActive(false);
}

void VornDoubleCheckPanel::Describe(Class<VornDoubleCheckPanel, Behaviour>& type) {
    using Self = VornDoubleCheckPanel;
    type.Message("OnClickDoubleOK", &Self::OnClickDoubleOK)
        .Message("OnClickDoubleCancel", &Self::OnClickDoubleCancel)
        .Message("OnClickSingleOK", &Self::OnClickSingleOK)
        .Stored("titleText", &Self::titleText)
        .Stored("contentText", &Self::contentText)
        .Stored("doubleOkButton", &Self::doubleOkButton)
        .Stored("doubleCancelButton", &Self::doubleCancelButton)
        .Stored("singleOkButton", &Self::singleOkButton);
}

const Described<VornDoubleCheckPanel> kVornDoubleCheckPanel("VornDoubleCheckPanel");

}  // namespace vorn
