// The pop-up list of a dropdown, apart from the control: its template, its items, their layout and the
// blocker.
#pragma once

#include "uikit/canvas/canvas.h"
#include "uikit/controls/toggle.h"
#include "uikit/drawing/image.h"
#include "uikit/text/text.h"

namespace vorn {

// One row of the list. The pointer selects it, and a cancel goes on to the dropdown.
class DropdownItem : public Widget, public PointerEnterHandler, public CancelHandler {
public:
    void OnPointerEnter(PointerEvent& event) override;
    void OnCancel(EventData& event) override;

    static void Describe(Class<DropdownItem, Widget>& type);

    Ref<Text> text;
    Ref<Image> image;
    Ref<Toggle> toggle;
};

// Either part may be missing. The image is enabled only with a sprite.
void ShowOption(const Ref<Text>& text, const Ref<Image>& image, const std::string& caption,
                const Ref<Sprite>& sprite);

// Makes the template's first toggle its item, and gives the template a canvas above all others. False, with
// the reason logged, for a template that cannot serve.
bool PrepareListTemplate(const Ref<RectTransform>& listTemplate, const Ref<Text>& itemText,
                         const Ref<Image>& itemImage);

// Stacks the items downwards as `model` stands, links them for the arrow keys, fits the content and the list
// to them, and flips the list along an axis where it would leave the root canvas.
void LayOutList(RectTransform& list, const DropdownItem& model, std::span<const Ref<DropdownItem>> items,
                const Canvas& root);

// An invisible button over the whole root canvas, just below the list.
Ref<SceneObject> CreateListBlocker(const Canvas& root, const Canvas& list, const Listener<>& onClick);

}  // namespace vorn
