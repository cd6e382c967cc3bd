// A data source of rows for cell scrollers, all made from one template: 50 high, unless told otherwise.
#pragma once

#include "lists/cell_scroller.h"

namespace vorn {

class CellRows final : public lists::CellDataSource {
public:
    CellRows();

    int GetNumberOfCells(lists::CellScroller& scroller) override;
    float GetCellViewSize(lists::CellScroller& scroller, int dataIndex) override;
    Ref<lists::CellView> GetCellView(lists::CellScroller& scroller, int dataIndex, int cellIndex) override;

    // A scroller of that view size on a new canvas, with these rows as its source.
    Ref<lists::CellScroller> AddScroller(const Ref<SceneObject>& parent, Rect view);

    int count = 100;
    std::function<float(int)> size;
    int missing = -1;  // the row without a view
    bool named = true;
    const Ref<SceneObject> rowTemplate;
    const Ref<lists::CellView> cellTemplate;
};

}  // namespace vorn
