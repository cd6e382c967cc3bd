#include "ui/dropdown/dropdown_ex.h"

#include <bit>

#include "base/game_time.h"
#include "base/profiler_markers.h"
#include "graphics/sprite.h"
#include "media/audio_manager.h"
#include "scene/cloning.h"
#include "uikit/canvas/canvas_group.h"
#include "uikit/controls/scroll_view.h"
#include "uikit/events/event_system.h"
#include "uikit/ui_tweens.h"

namespace vorn {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr int kBits = 32;
constexpr std::string_view kChoiceSound = "event:/UI/UI_btn_common";

// There from the start, for recorders to find.
const ProfilerMarker kValueMarker("DropdownEx.value");

void Fade(const SceneObject& list, float from, float to) {
    const Ref<CanvasGroup> group = list.GetComponent<CanvasGroup>();
    if (!group) return;
    Tween::KillAll(*group);
    group->SetAlpha(from);
    TweenFade(*group, to, kFadeSeconds)->SetUnscaled(true);
}

unsigned BitOf(int index) {
    return index >= 0 && index < kBits ? 1u << index : 0;
}

// The bits that name options there are.
unsigned BitsOf(int count) {
    return count >= kBits ? ~0u : (1u << count) - 1;
}

}  // namespace

void DropdownEx::SetValue(unsigned value) {
    if (IsOnTemplate()) {
        m_Value = value;
        return;
    }
    if (m_Options.Empty()) return;
    CheckValue(value);
    if (_multiSelect) {
        updateOptionsState(value & ~m_Value, m_Value & ~value);
        if (IsOpen()) Hide();
    } else {
        Raise(m_OnItemDeselected, m_Value);
        Raise(m_OnItemSelected, value);
    }
    Commit(value);
}

// The old value is read as what it was, not in the new mode.
void DropdownEx::SetAllowMultiSelect(bool multiSelect) {
    if (IsOnTemplate()) {
        _multiSelect = multiSelect;
        return;
    }
    const std::vector<unsigned> selected = SelectedIndexes();
    _multiSelect = multiSelect;
    if (!m_Options.Empty()) {
        if (_multiSelect) {
            // A single choice may lie beyond the bits of several.
            unsigned bits = 0;
            for (const unsigned index : selected) {
                if (index < kBits) {
                    bits |= 1u << index;
                } else {
                    m_Options[static_cast<int>(index)]->m_Selected = false;
                    Raise(m_OnItemDeselected, index);
                }
            }
            updateOptionsState(0, bits);
            if (IsOpen()) Hide();
        } else {
            for (const unsigned index : selected) Raise(m_OnItemDeselected, index);
            Raise(m_OnItemSelected, 0u);
        }
        Commit(0);
    }
    RefreshShownValue();
}

int DropdownEx::SelectedCount() const {
    return _multiSelect ? std::popcount(m_Value) : 1;
}

List<Ref<DropdownEx::OptionData>> DropdownEx::SelectedOptions() const {
    List<Ref<OptionData>> selected;
    for (const Ref<OptionData>& option : m_Options) {
        if (option && option->m_Selected) selected.Add(option);
    }
    return selected;
}

void DropdownEx::SetOptions(const List<Ref<OptionData>>& options) {
    m_Options = options ? options : List<Ref<OptionData>>();
    if (!IsOnTemplate()) RefreshShownValue();
}

void DropdownEx::AddOptions(const std::vector<Ref<OptionData>>& options) {
    for (const Ref<OptionData>& option : options) m_Options.Add(option ? option : New<OptionData>());
    RefreshShownValue();
}

void DropdownEx::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) m_Options.Add(New<OptionData>(text));
    RefreshShownValue();
}

void DropdownEx::AddOptions(const std::vector<Ref<Sprite>>& images) {
    for (const Ref<Sprite>& image : images) m_Options.Add(New<OptionData>(image));
    RefreshShownValue();
}

void DropdownEx::ClearOptions() {
    m_Options.Clear();
    RefreshShownValue();
}

// A value left over from a longer list of options shows as no choice.
void DropdownEx::RefreshShownValue() {
    if (m_Options.Empty()) {
        ShowOption(m_CaptionText, m_CaptionImage, "", nullptr);
        return;
    }
    for (const Ref<OptionData>& option : m_Options) {
        if (option) option->m_Selected = false;
    }
    const std::vector<unsigned> chosen = SelectedIndexes();
    const std::size_t selections = chosen.size();
    Ref<OptionData> shown;
    if (selections == 1) {
        shown = m_Options[static_cast<int>(chosen.front())];
    } else {
        for (const unsigned index : chosen) {
            if (const Ref<OptionData> option = m_Options[static_cast<int>(index)]) option->m_Selected = true;
        }
    }
    if (shown) shown->m_Selected = true;

    const std::string& caption = selections == 0  ? NothingSelectedText
                                 : selections > 1 ? MultipleSelectedText
                                 : shown          ? shown->m_Text
                                                  : NothingSelectedText;
    ShowOption(m_CaptionText, m_CaptionImage, caption, shown ? shown->m_Image : nullptr);
}

void DropdownEx::Show() {
    if (!TakesInput() || IsOpen() || (!validTemplate && !SetupTemplate())) return;
    const Ref<Canvas> canvas = Canvas::Around(GetSceneObject());
    if (!canvas) return;
    RefreshSelectedEffect(true);
    const Canvas& root = canvas->Root();

    SceneObject& listTemplate = m_Template->GetSceneObject();
    listTemplate.SetActive(true);
    m_Dropdown = CreateDropdownList(listTemplate);
    m_Dropdown->SetName("Dropdown List");
    m_Dropdown->SetActive(true);
    const Ref<DropdownItem> model = m_Dropdown->GetComponentInChildren<DropdownItem>(Include::Inactive);
    model->GetSceneObject().SetActive(true);

    m_Items.clear();
    for (const Ref<OptionData>& option : m_Options) {
        m_Items.push_back(AddItem(*model, option ? *option : *New<OptionData>()));
    }
    const std::vector<Ref<vorn::DropdownItem>> rows(m_Items.begin(), m_Items.end());
    LayOutList(*RectTransform::Of(*m_Dropdown), *model, rows, root);

    Fade(*m_Dropdown, 0, 1);
    listTemplate.SetActive(false);
    model->GetSceneObject().SetActive(false);
    m_Blocker = CreateBlocker(root);
}

// A list that goes while its dropdown is not running goes at once, with the blocker.
void DropdownEx::Hide() {
    if (IsOpen()) {
        RefreshSelectedEffect(false);
        const Ref<SceneObject> list = std::exchange(m_Dropdown, nullptr);
        std::vector<Ref<DropdownItem>> items = std::exchange(m_Items, {});
        if (const Ref<CanvasGroup> group = list->GetComponent<CanvasGroup>()) {
            group->SetBlocksRaycasts(false);
            Fade(*list, group->Alpha(), 0);
        }
        if (IsActiveAndEnabled()) {
            m_fading.Add(list);
            StartRoutine(DiscardLater(list, std::move(items)));
        } else {
            Discard(list, items);
        }
    }
    if (m_Blocker) DestroyBlocker(std::exchange(m_Blocker, nullptr));
    if (IsActiveAndEnabled()) Select();
    onClickBlank();
}

void DropdownEx::DeselectAll() {
    if (_multiSelect) SetValue(0);
}

void DropdownEx::OnPointerClick(PointerEvent&) {
    if (IsOpen()) {
        Hide();
    } else {
        Show();
    }
    if (useClickSound) ButtonHelper::PlaySound(buttonEvent);
}

void DropdownEx::Awake() {
    Selectable::Awake();
    if (m_CaptionImage) m_CaptionImage->SetEnabled(m_CaptionImage->GetSprite() != nullptr);
    if (m_Template) m_Template->GetSceneObject().SetActive(false);
}

void DropdownEx::OnDisable() {
    if (IsOpen()) Discard(std::exchange(m_Dropdown, nullptr), std::exchange(m_Items, {}));
    for (const Ref<SceneObject>& list : m_fading.ToVector()) Discard(list, {});
    m_fading.Clear();
    if (m_Blocker) DestroyBlocker(std::exchange(m_Blocker, nullptr));
    Selectable::OnDisable();
}

void DropdownEx::updateOptionsState(unsigned added, unsigned removed) {
    const auto change = [this](unsigned bits, bool selected, const Ref<DropdownEvent>& event) {
        for (; bits != 0; bits &= bits - 1) {
            const int index = std::countr_zero(bits);
            if (index < m_Options.Count() && m_Options[index]) m_Options[index]->m_Selected = selected;
            Raise(event, static_cast<unsigned>(index));
        }
    };
    change(added, true, m_OnItemSelected);
    change(removed, false, m_OnItemDeselected);
}

Ref<SceneObject> DropdownEx::CreateBlocker(const Canvas& rootCanvas) {
    const Ref<SceneObject> blocker =
        CreateListBlocker(rootCanvas, *m_Dropdown->GetComponent<Canvas>(), {this, &DropdownEx::Hide});
    blocker->SetActive(useBlocker);
    return blocker;
}

void DropdownEx::DestroyBlocker(const Ref<SceneObject>& blocker) {
    blocker->Destroy();
    blocker->SetActive(false);
}

Ref<SceneObject> DropdownEx::CreateDropdownList(const SceneObject& listTemplate) {
    return Instantiate(listTemplate, listTemplate.GetTransform().Parent());
}

// It takes no pointer from now on.
void DropdownEx::DestroyDropdownList(const Ref<SceneObject>& list) {
    list->Destroy();
    list->SetActive(false);
}

Ref<DropdownEx::DropdownItem> DropdownEx::CreateItem(const DropdownItem& itemTemplate) {
    return Instantiate(itemTemplate, itemTemplate.GetTransform().Parent());
}

// Fails, with the reason logged, for a template that cannot serve.
bool DropdownEx::SetupTemplate() {
    if (m_Template) m_Template->GetSceneObject().SetActive(true);
    validTemplate = PrepareListTemplate(m_Template, m_ItemText, m_ItemImage);
    if (!m_Template) return false;
    SceneObject& list = m_Template->GetSceneObject();
    if (validTemplate) {
        const Ref<vorn::DropdownItem> prepared =
            list.GetComponentInChildren<vorn::DropdownItem>(Include::Inactive);
        Ref<DropdownItem> item = prepared.As<DropdownItem>();
        if (!item) {
            SceneObject& row = prepared->GetSceneObject();
            prepared->DestroyNow();
            item = row.AddComponent<DropdownItem>();
            item->text = m_ItemText;
            item->image = m_ItemImage;
            item->toggle = row.GetComponent<Toggle>();
        }
        item->rectTransform = RectTransform::Of(item->GetSceneObject());

        if (const Ref<ScrollView> scroll = list.GetComponentInChildren<ScrollView>(Include::Inactive)) {
            m_Content = scroll->content;
        }
        if (m_Content && m_Content->ChildCount() > 0) {
            if (const Ref<RectTransform> first = RectTransform::Of(m_Content->GetChild(0).GetSceneObject())) {
                m_ItemSize = navigation.mode == NavigationMode::Horizontal ? first->GetRect().width
                                                                           : first->GetRect().height;
            }
            PlaceContent();
        }
    }
    list.SetActive(false);
    return validTemplate;
}

void DropdownEx::PlaceContent() const {
    if (!m_Content) return;
    Vector3 position = m_Content->LocalPosition();
    const float offset = m_ItemSize * static_cast<float>(m_Value);
    if (navigation.mode == NavigationMode::Horizontal) {
        position.x = offset;
    } else if (navigation.mode == NavigationMode::Vertical) {
        position.y = offset;
    } else {
        return;
    }
    m_Content->SetLocalPosition(position);
}

void DropdownEx::CheckValue(unsigned value) const {
    const int count = m_Options.Count();
    if (_multiSelect && (value & ~BitsOf(count)) != 0) {
        throw Error("The value {:#b} of {} chooses an option that it does not have: it has {}", value, Name(),
                    count);
    }
    if (!_multiSelect && value != kNoOption && value >= static_cast<unsigned>(count)) {
        throw Error("The value {} of {} names an option that it does not have: it has {}", value, Name(),
                    count);
    }
}

// The options that the value names and there are, in order.
std::vector<unsigned> DropdownEx::SelectedIndexes() const {
    const int count = m_Options.Count();
    std::vector<unsigned> indexes;
    if (!_multiSelect) {
        if (m_Value < static_cast<unsigned>(count)) indexes.push_back(m_Value);
        return indexes;
    }
    for (unsigned bits = m_Value & BitsOf(count); bits != 0; bits &= bits - 1) {
        indexes.push_back(static_cast<unsigned>(std::countr_zero(bits)));
    }
    return indexes;
}

void DropdownEx::Commit(unsigned value) {
    m_Value = value;
    RefreshShownValue();
    kValueMarker.Mark();
    PlaceContent();
    Raise(m_OnValueChanged, value);
}

Ref<DropdownEx::DropdownItem> DropdownEx::AddItem(const DropdownItem& model, const OptionData& option) {
    const Ref<DropdownItem> item = CreateItem(model);
    item->SetName(fmt::format("Item {}: {}", m_Items.size(), option.m_Text));
    const Ref<Toggle> toggle = item->toggle;
    if (toggle) toggle->SetIsOn(false);
    ShowOption(item->text, item->image, option.m_Text, option.m_Image);
    item->GetSceneObject().SetActive(true);
    if (!toggle) return item;
    toggle->SetIsOn(option.m_Selected);
    toggle->onValueChanged->AddListener({this, [this, item](bool on) { Choose(item, on); }});
    if (toggle->IsOn()) toggle->Select();
    return item;
}

// An item stands where its option does, after the item template.
void DropdownEx::Choose(const Ref<DropdownItem>& item, bool on) {
    if (!item) return;
    const int index = item->GetSceneObject().SiblingIndex() - 1;
    if (index < 0) return;
    // The options may have changed while the list was open.
    if (index < m_Options.Count() && (!_multiSelect || index < kBits)) {
        if (_multiSelect) {
            SetValue(on ? m_Value | BitOf(index) : m_Value & ~BitOf(index));
        } else {
            SetValue(static_cast<unsigned>(index));
        }
    }
    Hide();
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->PlayOneShot(std::string(kChoiceSound), 1, {});
}

void DropdownEx::RefreshSelectedEffect(bool opening) const {
    if (selectedChangeEffect && selectedAppearImage) selectedAppearImage->GetSceneObject().SetActive(opening);
    for (const Ref<Graphic>& graphic : allGrahicWitchReciveSelectAndDeselectColorChange) {
        if (graphic) graphic->SetColor(opening ? deSelectedColor : selectedColor);
    }
}

void DropdownEx::Discard(const Ref<SceneObject>& list, const std::vector<Ref<DropdownItem>>& items) {
    for (const Ref<DropdownItem>& item : items) {
        if (item) DestroyItem(item);
    }
    if (list) DestroyDropdownList(list);
}

Routine DropdownEx::DiscardLater(Ref<SceneObject> list, std::vector<Ref<DropdownItem>> items) {
    co_await WaitRealSeconds(kFadeSeconds);
    m_fading.Remove(list);
    Discard(list, items);
}

void DropdownEx::OptionData::Describe(Class<OptionData>& type) {
    type.Constructor<>()
        .Constructor<std::string>(Names("text"))
        .Constructor<Ref<Sprite>>(Names("image"))
        .Constructor<std::string, Ref<Sprite>>(Names("text", "image"))
        .Constructor<std::string, bool>(Names("text", "selected"))
        .Property("text", [](const OptionData& self) { return self.m_Text; })
        .Property("image", [](const OptionData& self) { return self.m_Image; })
        .Field("selected", &OptionData::m_Selected)
        .Stored("m_Text", &OptionData::m_Text)
        .Stored("m_Image", &OptionData::m_Image)
        .Stored("m_Selected", &OptionData::m_Selected);
}

void DropdownEx::DropdownItem::Describe(Class<DropdownItem, vorn::DropdownItem>& type) {
    type.Stored("rectTransform", &DropdownItem::rectTransform);
}

void DropdownEx::Describe(Class<DropdownEx, Selectable>& type) {
    type.Method("RefreshShownValue", &DropdownEx::RefreshShownValue)
        .Method("AddOptions", Overload<const std::vector<Ref<OptionData>>&>(&DropdownEx::AddOptions),
                Names("options"))
        .Method("AddOptions", Overload<const std::vector<std::string>&>(&DropdownEx::AddOptions),
                Names("options"))
        .Method("AddOptions", Overload<const std::vector<Ref<Sprite>>&>(&DropdownEx::AddOptions),
                Names("options"))
        .Method("ClearOptions", &DropdownEx::ClearOptions)
        .Method("OnPointerClick", &DropdownEx::OnPointerClick, Names("pointerEvent"))
        .Method("OnSubmit", &DropdownEx::OnSubmit, Names("eventData"))
        .Method("OnCancel", &DropdownEx::OnCancel, Names("eventData"))
        .Method("Show", &DropdownEx::Show)
        .Method("Hide", &DropdownEx::Hide)
        .Method("DeselectAll", &DropdownEx::DeselectAll)
        .Field("selectedColor", &DropdownEx::selectedColor, Stored)
        .Field("deSelectedColor", &DropdownEx::deSelectedColor, Stored)
        .Field("allGrahicWitchReciveSelectAndDeselectColorChange",
               &DropdownEx::allGrahicWitchReciveSelectAndDeselectColorChange, Stored)
        .Field("selectedChangeEffect", &DropdownEx::selectedChangeEffect, Stored)
        .Field("selectedAppearImage", &DropdownEx::selectedAppearImage, Stored)
        .Field("m_Value", &DropdownEx::m_Value, Stored)
        .Field("useBlocker", &DropdownEx::useBlocker, Stored)
        .Field("MultipleSelectedText", &DropdownEx::MultipleSelectedText, Stored)
        .Field("NothingSelectedText", &DropdownEx::NothingSelectedText, Stored)
        .Field("useClickSound", &DropdownEx::useClickSound, Stored)
        .Field("buttonEvent", &DropdownEx::buttonEvent, Stored)
        .Field("onClickBlank", &DropdownEx::onClickBlank)
        .Field("template", &DropdownEx::m_Template)
        .Field("captionText", &DropdownEx::m_CaptionText)
        .Field("captionImage", &DropdownEx::m_CaptionImage)
        .Field("itemText", &DropdownEx::m_ItemText)
        .Field("itemImage", &DropdownEx::m_ItemImage)
        .Property("AllowMultiSelect", &DropdownEx::AllowMultiSelect, &DropdownEx::SetAllowMultiSelect)
        .Property("options", &DropdownEx::Options, &DropdownEx::SetOptions)
        .Field("onValueChanged", &DropdownEx::m_OnValueChanged)
        .Field("onItemSelected", &DropdownEx::m_OnItemSelected)
        .Field("onItemDeselected", &DropdownEx::m_OnItemDeselected)
        .Property("value", &DropdownEx::Value, &DropdownEx::SetValue)
        .Property("SelectedOptions", &DropdownEx::SelectedOptions)
        .Property("SelectedCount", &DropdownEx::SelectedCount)
        .Stored("m_Template", &DropdownEx::m_Template)
        .Stored("m_Content", &DropdownEx::m_Content)
        .Stored("m_ItemSize", &DropdownEx::m_ItemSize)
        .Stored("m_CaptionText", &DropdownEx::m_CaptionText)
        .Stored("m_CaptionImage", &DropdownEx::m_CaptionImage)
        .Stored("m_ItemText", &DropdownEx::m_ItemText)
        .Stored("m_ItemImage", &DropdownEx::m_ItemImage)
        .Stored("_multiSelect", &DropdownEx::_multiSelect)
        .Stored("m_Options", &DropdownEx::Options, &DropdownEx::SetOptions)
        .Stored("m_OnValueChanged", &DropdownEx::m_OnValueChanged)
        .Stored("m_OnItemSelected", &DropdownEx::m_OnItemSelected)
        .Stored("m_OnItemDeselected", &DropdownEx::m_OnItemDeselected)
        .Stored("validTemplate", &DropdownEx::validTemplate);
}

const Described<DropdownEx> kDropdownEx("Engine.UI.DropdownEx");
const Described<DropdownEx::OptionData> kOptionData("Engine.UI.DropdownEx.OptionData");
const Described<DropdownEx::DropdownItem> kDropdownExItem("Engine.UI.DropdownEx.DropdownItem");
const Described<DropdownEx::DropdownEvent> kDropdownExEvent("Engine.UI.DropdownEx.DropdownEvent");

}  // namespace vorn
