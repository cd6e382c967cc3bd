/*
 * Stands between a cell scroller and the scripts: the scroller asks for the number, size and view
 * of its rows, and the answers come from the callbacks or from a row template. Init registers the
 * source and reloads, so the callbacks should be in place before it, as TestScroller does it. In
 * grid mode the scripts count cells while the scroller counts rows; GetNumberOfCells and
 * FillGridRow convert between the two.
 */
#include "ui/lists/scroll_rect_data_source.h"

#include "base/random.h"
#include "base/types/class.h"
#include "core/helpers/transform_ex.h"
#include "scene/cloning.h"
#include "timeline/playable_loader.h"
#include "uikit/drawing/image.h"
#include "uikit/layout/layout_groups.h"

namespace vorn {

using lists::CellScroller;
using lists::CellView;
using lists::GridCellView;

namespace {

// The template of a cell view kind, from the asset path when the field is empty.
template <class View>
void LoadTemplate(Ref<View>& field, const std::string& path) {
    // A template already set wins over the path. If the path gives no object, or one without the
    // view, the field stays empty, and GetCellView then turns to the getCellView callback for its
    // rows.
    if (field || path.empty()) return;
    if (const Ref<SceneObject> found = PlayableLoader::LoadAssetAtPath<SceneObject>(path)) {
        field = found->GetComponent<View>();
    }
}

}  // namespace

void ScrollRectDataSource::Awake() {
    m_scroller = GetComponent<CellScroller>();
    LoadTemplate(cellView, cellPath);
    // Loaded only if grid mode is on at this point; if it is switched on later, gridCellView has
    // to be set directly.
    if (useGridLayout) LoadTemplate(gridCellView, gridCellPath);
}

void ScrollRectDataSource::Init() {
    // Looked up again for an Init that runs before Awake, or for a scroller added since.
    if (!m_scroller) m_scroller = GetComponent<CellScroller>();
    if (!m_scroller) throw Error("the data source on \"{}\" has no cell scroller beside it", Name());
    m_scroller->SetDataSource(this);
    m_scroller->ReloadData(0);
}

// A callback that fails is logged, and its answer counts as missing.
int ScrollRectDataSource::GetNumberOfCells(CellScroller& listView) {
    int count = 0;
    if (getNumberOfCells) Guarded([&] { count = getNumberOfCells(&listView); });
    if (!useGridLayout) return count;
    // Rounded up, so that a partly filled last row counts: 10 cells at 4 a row make 3 rows. The
    // cast to double matters, as integer division would already have dropped the rest and given 2.
    return static_cast<int>(std::ceil(static_cast<double>(count) / CellsInRow()));
}

// In grid mode dataIndex is a row's index, so the script gives the size of a whole line. Without a
// callback the size is 0.
float ScrollRectDataSource::GetCellViewSize(CellScroller& listView, int dataIndex) {
    float size = 0;
    if (getCellViewSize) Guarded([&] { size = getCellViewSize(&listView, dataIndex); });
    return size;
}

Ref<CellView> ScrollRectDataSource::GetCellView(CellScroller& listView, int dataIndex, int cellIndex) {
    Ref<CellView> view;
    Guarded([&] {
        // The template takes precedence: getCellView is asked only when there is none.
        if (cellView) {
            view = listView.GetCellView(cellView);
        } else if (getCellView) {
            view = getCellView(&listView, dataIndex, cellIndex);
        }
    });
    if (!view) return nullptr;
    // Grid mode depends on setCellView too: it must be set for the row to get its indices and be
    // filled, although only setGridCellView is then called.
    if (setCellView) {
        // Written before the callbacks, which read them, and before FillGridRow, which works out
        // each cell's index from the row's.
        view->cellIndex = cellIndex;
        view->dataIndex = dataIndex;
        if (!useGridLayout) {
            setCellView.InvokeGuarded(&listView, view);
        } else if (setGridCellView) {
            FillGridRow(listView, *view);
        }
    }
    // Tested again because script code has run since and may have destroyed the row. It is
    // activated only now, once its content is set.
    if (view) view->GetSceneObject().SetActive(true);
    return view;
}

void ScrollRectDataSource::FillGridRow(CellScroller& listView, CellView& row) {
    // The row may still be inactive here, since GetCellView activates it after the filling, so
    // inactive objects are searched as well.
    const Ref<LayoutGroup> group =
        row.GetSceneObject().GetComponentInChildren<LayoutGroup>(Include::Inactive);
    if (!group) {
        Log::Error("the grid row \"{}\" has no layout group below it", row.Name());
        return;
    }
    const Ref<Transform> line = &group->GetTransform();
    if (gridCellView) {
        // Cells are added only up to the row's number, so a recycled row keeps those it has.
        // Without a template the error is logged, but cells already in the line are still filled.
        while (line->ChildCount() < CellsInRow()) {
            TransformEx::AddChild(line, Instantiate(gridCellView->GetSceneObject()), false);
        }
    } else {
        Log::Error("null grid cell, make sure grid cell or it's path is set");
    }

    const int rows = GetNumberOfCells(listView);
    int used = CellsInRow();
    // Only the last row can be short. With 10 cells at 4 a row, row 2 has a rest of 2, so places 0
    // and 1 are used and 2 and 3 hidden. With 12 cells the rest is 0, which means a full row, not
    // an empty one.
    if (row.dataIndex >= rows - 1) {
        int count = 0;
        if (getNumberOfCells) Guarded([&] { count = getNumberOfCells(&listView); });
        const int rest = count % CellsInRow();
        if (rest > 0) used = rest;
    }
    // The script may take cells out of the line while it fills them.
    for (int k = 0; k < CellsInRow() && k < line->ChildCount(); ++k) {
        Transform& place = line->GetChild(k);
        if (k >= used) {
            // Hidden by its scale and left active; when the row is reused with this place filled,
            // the scale is set back to 1 below.
            place.SetLocalScale({});
            continue;
        }
        const Ref<GridCellView> cell = place.GetComponent<GridCellView>();
        if (!cell) continue;
        cell->rowIndex = row.dataIndex;
        cell->columnIndex = k;
        // Counts cells across rows: at 4 a row, column 1 of row 2 is cell 9.
        cell->dataIndex = k + row.dataIndex * CellsInRow();
        setGridCellView.InvokeGuarded(&listView, cell);
        // The callback may have destroyed the cell, hence the second test.
        if (cell) cell->GetTransform().SetLocalScale({1, 1, 1});
    }
}

// The callbacks may hold the scripts' functions.
void ScrollRectDataSource::OnDestroy() {
    getCellView = nullptr;
    getCellViewSize = nullptr;
    getNumberOfCells = nullptr;
    setCellView = nullptr;
    setGridCellView = nullptr;
}

void ScrollRectDataSource::Describe(Class<ScrollRectDataSource, Behaviour>& type) {
    type.Method("Init", &ScrollRectDataSource::Init)
        .Field("getCellView", &ScrollRectDataSource::getCellView)
        .Field("getCellViewSize", &ScrollRectDataSource::getCellViewSize)
        .Field("getNumberOfCells", &ScrollRectDataSource::getNumberOfCells)
        .Field("setCellView", &ScrollRectDataSource::setCellView)
        .Field("setGridCellView", &ScrollRectDataSource::setGridCellView)
        .Field("loadCellFromTemplate", &ScrollRectDataSource::loadCellFromTemplate, Stored)
        .Field("cellPath", &ScrollRectDataSource::cellPath, Stored)
        .Field("cellView", &ScrollRectDataSource::cellView, Stored)
        .Field("useGridLayout", &ScrollRectDataSource::useGridLayout, Stored)
        .Field("lineGridCellCount", &ScrollRectDataSource::lineGridCellCount, Stored)
        .Field("loadGridCellFromTemplate", &ScrollRectDataSource::loadGridCellFromTemplate, Stored)
        .Field("gridCellPath", &ScrollRectDataSource::gridCellPath, Stored)
        .Field("gridCellView", &ScrollRectDataSource::gridCellView, Stored);
}

void TestScroller::Start() {
    if (!dataSource) throw Error("the test scroller on \"{}\" has no data source", Name());
    dataSource->getCellViewSize = {this, [this](Ref<CellScroller>, int) { return height; }};
    dataSource->getNumberOfCells = {this, [this](Ref<CellScroller>) { return size; }};
    dataSource->setCellView = {this, [this](Ref<CellScroller>, Ref<CellView> view) {
                                   view->GetSceneObject().SetName(fmt::format("{}", view->dataIndex));
                                   const Ref<Image> image = view->GetComponent<Image>();
                                   const int index = view->dataIndex;
                                   // The colours number as many as `size` was at the last
                                   // Initialize, while the row count follows the present `size`,
                                   // so an index may lie beyond them.
                                   if (image && index >= 0 && index < std::ssize(m_colors)) {
                                       image->SetColor(m_colors[index]);
                                   }
                               }};
    dataSource->setGridCellView = {
        this, [](Ref<CellScroller>, Ref<GridCellView> cell) {
            cell->GetSceneObject().SetName(fmt::format("{}-{}", cell->rowIndex, cell->columnIndex));
        }};
    Initialize();
}

void TestScroller::Initialize() {
    m_colors.clear();
    for (int index = 0; index < size; ++index) {
        m_colors.push_back(
            {0, Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)});
    }
    // The colours are made first, since the rows set during the reload read them. The source is
    // tested here because the button can get here even after Start has thrown for want of one.
    if (dataSource) dataSource->Init();
}

void TestScroller::OnGUI() {
    if (Gui::Button({0, 0, 100, 50}, "Init")) Initialize();
}

void TestScroller::Describe(Class<TestScroller, GuiBehaviour>& type) {
    type.Field("scroller", &TestScroller::scroller, Stored)
        .Field("dataSource", &TestScroller::dataSource, Stored)
        .Field("height", &TestScroller::height, Stored)
        .Field("size", &TestScroller::size, Stored);
}

const Described<ScrollRectDataSource> kScrollRectDataSource("Nedrin.GUIs.ScrollRectDataSource");
const Described<TestScroller> kTestScroller("TestScroller");

}  // namespace vorn
