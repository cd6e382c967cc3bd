// A control that shows one of its options, and opens a list of them all to choose from.
#pragma once

#include "base/types/collections.h"
#include "uikit/controls/dropdown_list.h"

namespace vorn {

class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler, public CancelHandler {
public:
    class DropdownEvent : public Event<int> {};

    class Option final : public Object {
    public:
        explicit Option(std::string text = {}, Ref<Sprite> image = nullptr)
            : text(std::move(text)), image(std::move(image)) {}

        static void Describe(Class<Option>& type);

        std::string text;
        Ref<Sprite> image;
    };

    // The index of an option.
    int GetValue() const { return m_value; }
    void SetValue(int value);

    // After a change made to the list itself, call RefreshShownValue.
    const List<Ref<Option>>& Options() const { return m_options; }
    void SetOptions(const List<Ref<Option>>& options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    bool IsOpen() const { return m_list != nullptr; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData&) override { Show(); }
    void OnCancel(EventData&) override { Hide(); }

    static void Describe(Class<Dropdown, Selectable>& type);

    // It is copied for each list, and holds one toggle, which is copied for each option.
    Ref<RectTransform> listTemplate;
    Ref<Text> captionText, itemText;
    Ref<Image> captionImage, itemImage;
    Ref<DropdownEvent> onValueChanged = New<DropdownEvent>();

protected:
    void Awake() override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    Ref<DropdownItem> AddItem(const DropdownItem& model, int index);
    void Choose(int index);

    int m_value = 0;
    List<Ref<Option>> m_options;
    Ref<SceneObject> m_list, m_fadingList, m_blocker;
};

}  // namespace vorn
