/*
 * Prepares canvases, moves a subtree's sorting orders onto another block of a hundred, and cuts
 * rich text to a visible length. The three operations are independent and do nothing for a null
 * object or absent text. SetObjOrder works out a base, an offset and a layer, then runs the orders
 * below the object through Rebased. ShrinkText counts UTF-16 units, with FindTags marking what
 * stays out of the count and WholeUnits guarding the cut.
 */
#include "ui/screens/ui_utils.h"

#include "base/log.h"
#include "base/text.h"
#include "base/types/class.h"
#include "graphics/renderer.h"
#include "graphics/sorting_layers.h"
#include "ui/screens/canvas_helper.h"
#include "uikit/canvas/canvas.h"
#include "uikit/canvas/canvas_scaler.h"
#include "uikit/events/raycaster.h"

namespace vorn {
namespace {

constexpr int kOrderStep = 100;
// The canvas's extra vertex channels: texture coordinates 1 and 2, as bits.
constexpr int kSecondAndThirdTextureCoordinates = 3;

// Within the hundred, wrapping over its top.
int Rebased(int base, int order, int offset) {
    // With base 300, order 250 and offset 0 give 350, while order 20 and offset 90 give 310. A
    // negative sum is not wrapped: order -5 at offset 0 gives 295.
    const int shifted = order + offset;
    return base + (shifted < kOrderStep ? shifted : shifted % kOrderStep);
}

struct Tag {
    std::size_t start, end;  // of the whole tag, "<" to ">" inclusive of both
};

// The shortest matches of "<(.+?)>", where "." takes line breaks too.
std::vector<Tag> FindTags(std::u16string_view text) {
    std::vector<Tag> tags;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find(u'<', at);
        if (open == std::u16string_view::npos) break;
        // The search starts two units on, as a tag needs at least one unit between its brackets.
        const std::size_t close =
            open + 2 <= text.size() ? text.find(u'>', open + 2) : std::u16string_view::npos;
        if (close == std::u16string_view::npos) {
            at = open + 1;
            continue;
        }
        tags.push_back({open, close + 1});
        at = close + 1;
    }
    return tags;
}

// The length of the text's first `count` units, less one when that would split a surrogate pair.
std::size_t WholeUnits(std::u16string_view text, std::size_t count) {
    // A pair fills two units, so a count of 1 at the start of one becomes 0.
    if (count > 0 && count < text.size() && IsHighSurrogate(text[count - 1]) && IsLowSurrogate(text[count]))
        return count - 1;
    return count;
}

}  // namespace

void UIUtils::SetCanvas(const Ref<SceneObject>& go, const Ref<Camera>& camera, int order, float distance) {
    if (!go) return;
    const Ref<Canvas> canvas = go->GetOrAddComponent<Canvas>();
    const Ref<SceneObject> parent = go->Parent();
    // Asked of the parent, since the object itself has a canvas by now.
    if (parent && Canvas::Around(parent)) {
        canvas->SetOverrideSorting(true);
    } else {
        const Ref<CanvasScaler> scaler = go->GetOrAddComponent<CanvasScaler>();
        scaler->scaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = kReferenceResolution;
        scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    }
    canvas->SetSortingOrder(order);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(distance);
    canvas->SetRenderMode(RenderMode::ScreenCamera);
    canvas->shaderChannels = kSecondAndThirdTextureCoordinates;
    go->GetOrAddComponent<GraphicRaycaster>();
}

void UIUtils::SetObjOrder(const Ref<SceneObject>& go, int rootOrder) {
    if (!go) return;
    int base = 0, offset = 0, layer = 0;
    if (rootOrder >= 0) {
        layer = SortingLayers::Find("Default").value_or(0);
        // A rootOrder of 1230 gives base 1200 and offset 30. A nonzero offset is added again on
        // each call: order 5 becomes 1235, and a repeat makes it 1265.
        base = rootOrder - rootOrder % kOrderStep;
        offset = rootOrder % kOrderStep;
    } else {
        const Ref<Canvas> around = Canvas::Around(go);
        if (!around) return;
        int order = around->SortingOrder();
        layer = around->SortingLayer();
        // The warning comes with any negative rootOrder, but only -1 rounds. Inside a canvas at
        // 1230, -1 gives base 1200 and offset 0, and -2 gives base 1200 and offset 30.
        if (order % kOrderStep != 0) {
            Log::Warning("{}->{}: 界面的order必须为100的整数倍!", go->Name(),
                         around->GetSceneObject().Name());
            if (rootOrder == -1) order -= order % kOrderStep;
        }
        base = order - order % kOrderStep;
        offset = order % kOrderStep;
    }
    for (const Ref<Renderer>& renderer : go->GetComponentsInChildren<Renderer>(Include::Inactive)) {
        renderer->sortingLayer = layer;
        renderer->sortingOrder = Rebased(base, renderer->sortingOrder, offset);
    }
    for (const Ref<Canvas>& canvas : go->GetComponentsInChildren<Canvas>(Include::Inactive)) {
        const Ref<CanvasHelper> helper = canvas->GetSceneObject().GetComponent<CanvasHelper>();
        // Only the canvas itself is spared; renderers below it were already moved by the loop
        // above.
        if (helper && helper->fixedOrder) continue;
        canvas->SetSortingLayer(layer);
        canvas->SetSortingOrder(Rebased(base, canvas->SortingOrder(), offset));
    }
}

std::optional<std::string> UIUtils::ShrinkText(const std::optional<std::string>& text, int limit,
                                               const std::optional<std::string>& append) {
    if (!text || text->empty()) return text;
    const std::u16string units = ToUtf16(*text);
    const std::size_t wanted = static_cast<std::size_t>(std::max(limit, 0));
    const std::vector<Tag> tags = FindTags(units);
    std::size_t cut = units.size();
    if (tags.empty()) {
        cut = WholeUnits(units, std::min(wanted, units.size()));
    } else {
        std::size_t counted = 0, from = 0;
        for (std::size_t index = 0; index < tags.size(); ++index) {
            const Tag& tag = tags[index];
            counted += tag.start - from;
            from = tag.end;
            if (counted <= wanted) continue;
            // The count was within the limit at the tag before, so the excess lies wholly in the
            // run of text that ends here.
            const std::size_t excess = counted - wanted;
            const bool closing = units.compare(tag.start, 2, u"</") == 0;
            // Take limit 3. Two plain letters and then two bold ones reach 4 at the closing tag,
            // so the cut falls at the opening tag and two letters stay. Four plain letters before
            // an opening tag are one over and are cut to three.
            cut = closing && index > 0 ? tags[index - 1].start : WholeUnits(units, tag.start - excess);
            break;
        }
    }
    // Uncut text is returned as it came, with no round trip through UTF-16 and no append.
    std::string result = cut < units.size() ? ToUtf8(std::u16string_view(units).substr(0, cut)) : *text;
    if (append && cut < units.size()) result += *append;
    return result;
}

void UIUtils::Describe(Class<UIUtils>& type) {
    type.Variable("ReferenceResolution", [] { return kReferenceResolution; })
        .Function("SetCanvas", &SetCanvas, Names("go", "camera", "order", "distance"))
        .Function("SetObjOrder", &SetObjOrder, Names("go", "rootOrder"))
        .Function("ShrinkText", &ShrinkText, Names("text", "limit", "append"));
}

const Described<UIUtils> kUIUtils("GameApp.Util.UIUtils");

}  // namespace vorn
