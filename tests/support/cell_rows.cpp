/*
 * Answers a scroller's questions about number, height and view from public fields that a test can
 * change at any time, and sets up scrollers that use it as their source.
 */
#include "support/cell_rows.h"

namespace vorn {

using lists::CellScroller;
using lists::CellView;

// The cell is added to the row's object, so `rowTemplate` has to stay declared before
// `cellTemplate`.
CellRows::CellRows()
    : rowTemplate(SceneObject::CreateTemplate("row", TypeOf<RectTransform>())),
      cellTemplate(rowTemplate->AddComponent<CellView>()) {}

int CellRows::GetNumberOfCells(CellScroller& /*scroller*/) {
    return count;
}

float CellRows::GetCellViewSize(CellScroller& /*scroller*/, int dataIndex) {
    return size ? size(dataIndex) : 50;
}

Ref<CellView> CellRows::GetCellView(CellScroller& scroller, int dataIndex, int /*cellIndex*/) {
    // Data indices start at 0, so the default of -1 leaves no row out.
    if (missing == dataIndex) return nullptr;
    const Ref<CellView> view = scroller.GetCellView(cellTemplate);
    if (named) view->GetSceneObject().SetName(fmt::format("row {}", dataIndex));
    return view;
}

Ref<CellScroller> CellRows::AddScroller(const Ref<SceneObject>& parent, Rect view) {
    const Ref<RectTransform> rect = RectTransform::Create("list", parent);
    // With both anchors at zero the offsets do not stretch with the parent, and the list is
    // exactly as large as `view`.
    rect->SetAnchors({}, {});
    rect->SetOffsets(view.Min(), view.Max());
    const Ref<CellScroller> scroller = rect->GetSceneObject().AddComponent<CellScroller>();
    scroller->GetScrollView().content = RectTransform::Create("content", rect->GetSceneObject());
    scroller->GetScrollView().horizontal = false;
    scroller->SetDataSource(this);
    return scroller;
}

}  // namespace vorn
