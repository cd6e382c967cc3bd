// The scripts' data source for a cell scroller: it turns the scroller's three questions into script
// callbacks, recycles rows made from a template, and in grid mode shows each row as a line of grid cells.
#pragma once

#include "imgui/gui.h"
#include "lists/cell_scroller.h"

namespace vorn {

class ScrollRectDataSource final : public Behaviour, public lists::CellDataSource {
public:
    using GetCellViewDelegate = Delegate<Ref<lists::CellView>(Ref<lists::CellScroller>, int, int),
                                         "Nedrin.GUIs.ScrollRectDataSource.GetCellViewDelegate">;
    using GetCellViewSizeDelegate = Delegate<float(Ref<lists::CellScroller>, int),
                                             "Nedrin.GUIs.ScrollRectDataSource.GetCellViewSizeDelegate">;
    using GetNumberOfCellsDelegate =
        Delegate<int(Ref<lists::CellScroller>), "Nedrin.GUIs.ScrollRectDataSource.GetNumberOfCellsDelegate">;
    using SetCellViewDelegate = Action<Ref<lists::CellScroller>, Ref<lists::CellView>>;
    using SetGridCellViewDelegate = Action<Ref<lists::CellScroller>, Ref<lists::GridCellView>>;

    // Becomes the scroller's data source, and reloads it from the start.
    void Init();

    // In grid mode, rows of `lineGridCellCount` cells.
    int GetNumberOfCells(lists::CellScroller& listView) override;
    float GetCellViewSize(lists::CellScroller& listView, int dataIndex) override;
    // None without a template or a `getCellView` that gives one; the scroller leaves that row empty.
    Ref<lists::CellView> GetCellView(lists::CellScroller& listView, int dataIndex, int cellIndex) override;

    static void Describe(Class<ScrollRectDataSource, Behaviour>& type);

    GetCellViewDelegate getCellView;
    GetCellViewSizeDelegate getCellViewSize;
    GetNumberOfCellsDelegate getNumberOfCells;
    SetCellViewDelegate setCellView;
    SetGridCellViewDelegate setGridCellView;
    bool loadCellFromTemplate = true;  // kept for the scripts
    std::string cellPath;
    Ref<lists::CellView> cellView;
    bool useGridLayout = false;
    int lineGridCellCount = 1;
    bool loadGridCellFromTemplate = true;  // kept for the scripts
    std::string gridCellPath;
    Ref<lists::GridCellView> gridCellView;

private:
    void Awake() override;
    void OnDestroy() override;

    // Below 1 counts as 1.
    int CellsInRow() const { return std::max(lineGridCellCount, 1); }
    void FillGridRow(lists::CellScroller& listView, lists::CellView& row);

    Ref<lists::CellScroller> m_scroller;
};

// Shows a list of coloured rows from a data source, and reloads it with new colours at the press of "Init".
class TestScroller final : public GuiBehaviour {
public:
    void OnGUI() override;

    static void Describe(Class<TestScroller, GuiBehaviour>& type);

    Ref<lists::CellScroller> scroller;
    Ref<ScrollRectDataSource> dataSource;
    float height = 100;
    int size = 29;

private:
    void Start() override;
    void Initialize();

    std::vector<Color> m_colors;
};

}  // namespace vorn
