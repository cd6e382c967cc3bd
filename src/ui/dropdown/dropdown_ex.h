// The framework's dropdown. Beside what the toolkit's dropdown does, it may hold several options at once, its
// value then being a set of bits (bit i for option i, up to option 31); it tells which options came and
// went, names no or several chosen options in its caption, recolours graphics and shows an image while its
// list is open, and reports each close of the list. The list is the toolkit's, laid out the same way.
#pragma once

#include "base/types/collections.h"
#include "ui/buttons/button_helper.h"
#include "uikit/controls/dropdown_list.h"

namespace vorn {

class DropdownEx : public Selectable, public PointerClickHandler, public SubmitHandler, public CancelHandler {
public:
    // The single-choice value that chooses no option.
    static constexpr unsigned kNoOption = 100000;

    // One option: its text, its image, and whether it is selected now.
    class OptionData final : public Object {
    public:
        OptionData() = default;
        explicit OptionData(std::string text) : m_Text(std::move(text)) {}
        explicit OptionData(Ref<Sprite> image) : m_Image(std::move(image)) {}
        OptionData(std::string text, Ref<Sprite> image)
            : m_Text(std::move(text)), m_Image(std::move(image)) {}
        OptionData(std::string text, bool selected) : m_Text(std::move(text)), m_Selected(selected) {}

        static void Describe(Class<OptionData>& type);

        std::string m_Text;
        Ref<Sprite> m_Image;
        // Kept in step with the dropdown's value.
        bool m_Selected = false;
    };

    // One row of the open list.
    class DropdownItem final : public vorn::DropdownItem {
    public:
        static void Describe(Class<DropdownItem, vorn::DropdownItem>& type);

        Ref<RectTransform> rectTransform;
    };

    // Gives the value, or the index of an option that was selected or deselected.
    class DropdownEvent : public Event<unsigned> {};

    unsigned Value() const { return m_Value; }
    // Throws, changing nothing, for a value that names an option there is not.
    void SetValue(unsigned value);
    bool AllowMultiSelect() const { return _multiSelect; }
    // Deselects what was selected, and starts again from nothing in the new mode.
    void SetAllowMultiSelect(bool multiSelect);
    int SelectedCount() const;
    List<Ref<OptionData>> SelectedOptions() const;

    const List<Ref<OptionData>>& Options() const { return m_Options; }
    void SetOptions(const List<Ref<OptionData>>& options);
    void AddOptions(const std::vector<Ref<OptionData>>& options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<Ref<Sprite>>& images);
    void ClearOptions();
    void RefreshShownValue();

    bool IsOpen() const { return m_Dropdown != nullptr; }
    void Show();
    // Also when no list is open, each call ends with onClickBlank.
    void Hide();
    void DeselectAll();

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData&) override { Show(); }
    void OnCancel(EventData&) override { Hide(); }

    static void Describe(Class<DropdownEx, Selectable>& type);

    Color selectedColor{0, 0, 0, 0};    // of the graphics below, once the list has closed
    Color deSelectedColor{0, 0, 0, 0};  // while it is open
    List<Ref<Graphic>> allGrahicWitchReciveSelectAndDeselectColorChange;
    bool selectedChangeEffect = false;
    // Shown while the list is open, with selectedChangeEffect.
    Ref<Image> selectedAppearImage;
    // It is copied for each list, and holds one toggle, which is copied for each option.
    Ref<RectTransform> m_Template;
    Ref<RectTransform> m_Content;  // of the template's scroll view
    float m_ItemSize = 0;
    Ref<Text> m_CaptionText;
    Ref<Image> m_CaptionImage;
    Ref<Text> m_ItemText;
    Ref<Image> m_ItemImage;
    unsigned m_Value = 0;
    // Whether a click beside the open list closes it. Without it, such a click reaches what lies below.
    bool useBlocker = true;
    std::string MultipleSelectedText = "Multiple Selected";
    std::string NothingSelectedText = "Nothing Selected";
    bool useClickSound = false;
    ButtonHelper::ButtonEvent buttonEvent = ButtonHelper::ButtonEvent::Cancel;
    Ref<DropdownEvent> m_OnValueChanged = New<DropdownEvent>();
    Ref<DropdownEvent> m_OnItemSelected = New<DropdownEvent>();
    Ref<DropdownEvent> m_OnItemDeselected = New<DropdownEvent>();
    Action<> onClickBlank;
    bool validTemplate = false;

protected:
    void Awake() override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

    // The steps that a dropdown of its own may do otherwise.
    virtual void updateOptionsState(unsigned added, unsigned removed);
    virtual Ref<SceneObject> CreateBlocker(const Canvas& rootCanvas);
    virtual void DestroyBlocker(const Ref<SceneObject>& blocker);
    virtual Ref<SceneObject> CreateDropdownList(const SceneObject& listTemplate);
    virtual void DestroyDropdownList(const Ref<SceneObject>& list);
    virtual Ref<DropdownItem> CreateItem(const DropdownItem& itemTemplate);
    virtual void DestroyItem(const Ref<DropdownItem>&) {}

private:
    bool SetupTemplate();
    void PlaceContent() const;
    void CheckValue(unsigned value) const;
    std::vector<unsigned> SelectedIndexes() const;
    void Commit(unsigned value);
    Ref<DropdownItem> AddItem(const DropdownItem& model, const OptionData& option);
    void Choose(const Ref<DropdownItem>& item, bool on);
    void RefreshSelectedEffect(bool opening) const;
    void Discard(const Ref<SceneObject>& list, const std::vector<Ref<DropdownItem>>& items);
    Routine DiscardLater(Ref<SceneObject> list, std::vector<Ref<DropdownItem>> items);

    bool _multiSelect = false;
    List<Ref<OptionData>> m_Options;
    Ref<SceneObject> m_Dropdown, m_Blocker;
    std::vector<Ref<DropdownItem>> m_Items;
    // Lists that fade out, each destroyed by its own routine.
    List<Ref<SceneObject>> m_fading;
};

}  // namespace vorn
