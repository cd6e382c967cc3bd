/*
 * Keeps the options and the chosen index, and runs the life of the pop-up list. Show copies the
 * template, adds an item for each option, lays them out and puts a blocker behind the list. An
 * item's toggle leads to Choose, which hides the list and then sets the value. The open list is in
 * m_list; Hide moves it to m_fadingList, where it stays while it fades out.
 */
#include "uikit/controls/dropdown.h"

#include "graphics/sprite.h"
#include "scene/cloning.h"
#include "uikit/ui_tweens.h"

namespace vorn {
namespace {

constexpr float kFadeSeconds = 0.15f;

Tween& Fade(const SceneObject& list, float from, float to) {
    // The group is dereferenced unchecked: PrepareListTemplate adds one to the template, and so
    // each copied list has it.
    CanvasGroup& group = *list.GetComponent<CanvasGroup>();
    // An earlier fade that is still running would go on writing the same alpha.
    Tween::KillAll(group);
    group.SetAlpha(from);
    return TweenFade(group, to, kFadeSeconds)->SetUnscaled(true);
}

// It takes no pointer from now on.
void Discard(const Ref<SceneObject>& object) {
    if (!object) return;
    object->Destroy();
    object->SetActive(false);
}

}  // namespace

// On a template the index is stored as it comes, with no clamp, no label and no event. Otherwise
// it is held to the options, so 7 becomes 2 when there are three, and setting the current index
// again does nothing.
void Dropdown::SetValue(int value) {
    if (IsOnTemplate()) {
        m_value = value;
    } else if (!m_options.Empty() && Assign(m_value, Clamp(value, 0, m_options.Count() - 1))) {
        RefreshShownValue();
        Raise(onValueChanged, m_value);
    }
}

void Dropdown::SetOptions(const List<Ref<Option>>& options) {
    // Null becomes an empty list, so the other methods can use m_options without a check.
    m_options = options ? options : List<Ref<Option>>();
    if (!IsOnTemplate()) RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) m_options.Add(New<Option>(text));
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_options.Clear();
    // The index goes back to 0 without raising onValueChanged.
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The clamp is for display alone: with an index of 4 and two options the second is shown, and
    // m_value stays 4.
    const Ref<Option> shown =
        m_options.Empty() ? nullptr : m_options[Clamp(m_value, 0, m_options.Count() - 1)];
    ShowOption(captionText, captionImage, shown ? shown->text : "", shown ? shown->image : nullptr);
}

void Dropdown::Show() {
    const Ref<Canvas> canvas = Canvas::Around(GetSceneObject());
    // The template is checked last because that step changes it and may log an error, which a
    // click on an open or disabled dropdown should not cause.
    if (!TakesInput() || IsOpen() || !canvas || !PrepareListTemplate(listTemplate, itemText, itemImage)) {
        return;
    }

    Discard(m_fadingList);
    const Ref<RectTransform> list = Instantiate(*listTemplate, listTemplate->Parent());
    list->SetName("Dropdown List");
    m_list = list->GetSceneObject();
    // Awake switched the template off, and the copy starts out the same.
    m_list->SetActive(true);

    const Ref<DropdownItem> model = m_list->GetComponentInChildren<DropdownItem>(Include::Inactive);
    // The copied item only serves as the model for the rows, so it stays hidden.
    model->GetSceneObject().SetActive(false);
    std::vector<Ref<DropdownItem>> items;
    for (int index = 0, count = m_options.Count(); index < count; ++index) {
        items.push_back(AddItem(*model, index));
    }
    // Needs all of the rows, since their number sets the height and each is linked to its
    // neighbours.
    LayOutList(*list, *model, items, canvas->Root());

    Fade(*m_list, 0, 1);
    // Comes after the list, whose canvas tells the blocker where to sort.
    m_blocker = CreateListBlocker(canvas->Root(), *m_list->GetComponent<Canvas>(), {this, &Dropdown::Hide});
}

void Dropdown::Hide() {
    Discard(std::exchange(m_blocker, nullptr));
    if (!IsOpen()) return;
    // With m_list empty IsOpen is false at once, so Show can open a new list during the fade.
    m_fadingList = std::exchange(m_list, nullptr);
    const Ref<CanvasGroup> group = m_fadingList->GetComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    // Starting at the present alpha keeps a list that is hidden halfway through its fade-in from
    // jumping to full.
    Fade(*m_fadingList, group->Alpha(), 0).OnComplete({this, [this] { Discard(m_fadingList); }});
    Select();
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (event.IsPrimary()) Show();
}

void Dropdown::Awake() {
    Selectable::Awake();
    if (listTemplate) listTemplate->GetSceneObject().SetActive(false);
}

void Dropdown::OnDisable() {
    // There is no fade here: whatever is left of the list and its blocker goes at once.
    for (Ref<SceneObject>* part : {&m_list, &m_fadingList, &m_blocker}) {
        Discard(std::exchange(*part, nullptr));
    }
    Selectable::OnDisable();
}

Ref<DropdownItem> Dropdown::AddItem(const DropdownItem& model, int index) {
    // A null entry is shown as an option with no text and no image.
    const Ref<Option> option = m_options[index] ? m_options[index] : New<Option>();
    const Ref<DropdownItem> item = Instantiate(model, model.GetTransform().Parent());
    item->SetName(fmt::format("Item {}: {}", index, option->text));
    ShowOption(item->text, item->image, option->text, option->image);
    // Set before the listener is added, so that marking the current row does not count as a
    // choice.
    item->toggle->SetIsOn(index == m_value);
    // The new state is ignored, so switching off the row that is already on is a choice too, and
    // closes the list.
    item->toggle->onValueChanged->AddListener({this, [this, index](bool) { Choose(index); }});
    item->GetSceneObject().SetActive(true);
    if (index == m_value) item->toggle->Select();
    return item;
}

void Dropdown::Choose(int index) {
    // Hidden first, so that listeners to onValueChanged find the dropdown closed.
    Hide();
    SetValue(index);
}

void Dropdown::Option::Describe(Class<Option>& type) {
    type.Constructor<std::string, Ref<Sprite>>(Names("text", "image"), Defaults("", nullptr))
        .Field("text", &Option::text, Stored)
        .Field("image", &Option::image, Stored);
}

void Dropdown::Describe(Class<Dropdown, Selectable>& type) {
    type.Method("AddOptions", &Dropdown::AddOptions, Names("options"))
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide)
        .Property("isOpen", &Dropdown::IsOpen)
        .Property("options", &Dropdown::Options, &Dropdown::SetOptions, Stored)
        .Property("value", &Dropdown::GetValue, &Dropdown::SetValue, Stored)
        .Field("template", &Dropdown::listTemplate, Stored)
        .Field("captionText", &Dropdown::captionText, Stored)
        .Field("captionImage", &Dropdown::captionImage, Stored)
        .Field("itemText", &Dropdown::itemText, Stored)
        .Field("itemImage", &Dropdown::itemImage, Stored)
        .Field("onValueChanged", &Dropdown::onValueChanged, Stored);
}

const Described<Dropdown> kDropdown("Engine.UI.Dropdown");
const Described<Dropdown::Option> kOption("Engine.UI.Dropdown.Option");
const Described<Dropdown::DropdownEvent> kDropdownEvent("Engine.UI.Dropdown.DropdownEvent");

}  // namespace vorn
