/*
 * Tests the list, table, nested scrolling and template variable components, mostly through scripts
 * as a game would use them. Fixtures build the scene in C++ and publish the components as script
 * globals; Eval then assigns the functions that answer for counts, sizes and contents. Those
 * functions are asked when a list is initialised, so they and their data must be in place before
 * that call. Results are read back from the scroller's views, from names the scripts gave them and
 * from pixels. Drags are split into steps, the first of which only begins the drag and moves
 * nothing.
 */
#include <gmock/gmock.h>

#include "content/resources.h"
#include "lists/list_view.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/touch_panel.h"
#include "ui/lists/drux_table_view.h"
#include "ui/lists/scroll_rect_data_source.h"
#include "ui/lists/scroll_rect_nest.h"
#include "ui/templates/c_template_var.h"
#include "uikit/canvas/canvas.h"
#include "uikit/controls/button.h"
#include "uikit/layout/layout_groups.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

using lists::CellScroller;
using lists::CellView;
using lists::GridCellView;

// Both anchors sit at the parent's bottom left corner, so the offsets are plain coordinates within
// the parent and the rectangle does not stretch when the parent does.
Ref<RectTransform> AddRect(const Ref<SceneObject>& parent, std::string name, Rect area) {
    const Ref<RectTransform> rect = RectTransform::Create(std::move(name), parent);
    rect->SetAnchors({}, {});
    rect->SetOffsets(area.Min(), area.Max());
    return rect;
}

// A list 200 by 400 on the left of a screen of 400 by 400, whose rows are made by its data source.
class DataSources : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    // The templates and their views are members with initialisers, so they already exist when this
    // body runs and dresses them.
    DataSources() {
        canvas->AddComponent<Canvas>();
        const Ref<RectTransform> list = AddRect(canvas, "list", {0, 0, 200, 400});
        scroller = list->GetSceneObject().AddComponent<CellScroller>();
        scroller->GetScrollView().content = RectTransform::Create("content", list->GetSceneObject());
        scroller->GetScrollView().horizontal = false;
        source = list->GetSceneObject().AddComponent<ScrollRectDataSource>();

        rowTemplate->AddComponent<Image>()->SetColor({0.2f, 0.4f, 0.8f, 1});
        // The cells of a grid row are placed in this child, and the tests look for them under the
        // row's first child. Anchors at opposite corners with no size delta make it exactly as
        // large as the row.
        const Ref<RectTransform> line = RectTransform::Create("line", rowTemplate);
        line->SetAnchors({0, 0}, {1, 1});
        line->SetSizeDelta({});
        const Ref<HorizontalLayoutGroup> group = line->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
        // The group places the cells but does not resize them, so they keep their 60 by 40. Three
        // of them with gaps of 5 take 190 of the row's 200.
        group->childControlWidth = group->childControlHeight = false;
        group->spacing = 5;
        cellTemplate->AddComponent<Image>()->SetColor({1, 0.6f, 0.1f, 1});
        RectTransform::Of(*cellTemplate)->SetSizeDelta({60, 40});

        SetGlobal("source", source);
        SetGlobal("scroller", scroller);
        // The functions read the globals count and filled when they are called, so a test can
        // change either and call Init again without assigning the functions anew. Each grid cell
        // filled leaves an entry of row, column and data index.
        Eval(R"lua(
            filled = {}
            source.getNumberOfCells = function(list) return count end
            source.getCellViewSize = function(list, index) return 50 end
            source.setCellView = function(list, view) view.gameObject.name = "row " .. view.dataIndex end
            source.setGridCellView = function(list, cell)
                filled[#filled + 1] = cell.rowIndex .. ":" .. cell.columnIndex .. "=" .. cell.dataIndex
            end
        )lua");
    }

    // A row without a view gives an empty reference, which some tests look for. Scales follows the
    // reference without asking, so it needs a row that is in view.
    Ref<CellView> Row(int dataIndex) const { return scroller->GetCellViewAtDataIndex(dataIndex); }
    // The scale of each cell of the row's line.
    std::vector<float> Scales(int dataIndex) const {
        std::vector<float> scales;
        const Transform& line = Row(dataIndex)->GetTransform().GetChild(0);
        for (int index = 0; index < line.ChildCount(); ++index)
            scales.push_back(line.GetChild(index).LocalScale().x);
        return scales;
    }

    TestScreen screen{400, 400};
    Ref<CellScroller> scroller;
    Ref<ScrollRectDataSource> source;
    // The order of these four matters: each view component is added to the template declared just
    // before it.
    const Ref<SceneObject> rowTemplate = SceneObject::CreateTemplate("row", TypeOf<RectTransform>());
    const Ref<CellView> rowView = rowTemplate->AddComponent<CellView>();
    const Ref<SceneObject> cellTemplate = SceneObject::CreateTemplate("cell", TypeOf<RectTransform>());
    const Ref<GridCellView> gridView = cellTemplate->AddComponent<GridCellView>();
};

// The list shows 400 / 50 = 8 rows at a time, so a thousand rows can be served by a few views that
// are used over and over.
TEST_F(DataSources, AThousandRowsFromATemplateKeepFewViews) {
    source->cellView = rowView;
    Eval("count = 1000; source:Init()");
    EXPECT_EQ(scroller->NumberOfCells(), 1000);
    EXPECT_EQ(Row(3)->GetSceneObject().Name(), "row 3");
    EXPECT_EQ(Row(3)->dataIndex, 3);

    // Each stop is 2500 / 50 = 50 rows on, far enough that no row is seen at two stops. The last
    // position, 25000, puts row 500 at the top.
    for (int step = 1; step <= 10; ++step) {
        scroller->SetScrollPosition(step * 2500.0f);
        Step();
    }
    EXPECT_EQ(Row(500)->GetSceneObject().Name(), "row 500");
    EXPECT_TRUE(Row(500)->GetSceneObject().ActiveFlag());
    // Views made anew at each of the ten stops would come to 80 or more, so 20 leaves room for a
    // few spares but not for a list that fails to recycle.
    EXPECT_LE(scroller->ActiveCellViewCount() + scroller->RecycledCellViewCount(), 20);
}

TEST_F(DataSources, ADragScrollsTheRowsThatTheScriptsFill) {
    source->cellView = rowView;
    // Without inertia the list rests where the pointer left it, so the position can be compared
    // exactly.
    scroller->GetScrollView().inertia = false;
    Eval(R"lua(
        source.setCellView = function(list, view)
            view:GetComponent(typeof(Engine.UI.Image)).color =
                view.dataIndex % 2 == 0 and Engine.Color(1, 0, 0, 1) or Engine.Color(0, 0, 1, 1)
        end
        count = 100
        source:Init()
    )lua");
    Step();
    // Screen coordinates run upwards, so row 0 fills 350 to 400 and 375 is its middle.
    EXPECT_EQ(TestScreen::Pixel(100, 375), (Color32{255, 0, 0, 255}));
    Drag({100, 100}, {100, 162.5f}, 5);  // 50, once the drag has begun
    Step();
    TestScreen::Keep("dragged_rows.png");
    // The drag covers 62.5 in five steps of 12.5, and the four that count make 50, exactly one
    // row. Row 1, blue, is then at the top with row 2, red, below it.
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 50);
    EXPECT_EQ(TestScreen::Pixel(100, 375), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(TestScreen::Pixel(100, 325), (Color32{255, 0, 0, 255}));
}

TEST_F(DataSources, SevenItemsAtThreeARowMakeThreeRowsAndTheLastShowsOnlyTheSeventh) {
    source->cellView = rowView;
    source->gridCellView = gridView;
    source->useGridLayout = true;
    source->lineGridCellCount = 3;
    Eval("count = 7; source:Init()");
    Step();
    TestScreen::Keep("grid_rows.png");
    // The count that the script gives is of items, and the rows are rounded up: 7 items at 3 a row
    // make 3 rows.
    EXPECT_EQ(scroller->NumberOfCells(), 3);
    // The data index is row * 3 + column, so the last row holds only 2:0=6. The script is not
    // called for the two places past the end.
    EXPECT_EQ(Eval("return table.concat(filled, ' ')").As<std::string>(),
              "0:0=0 0:1=1 0:2=2 1:0=3 1:1=4 1:2=5 2:0=6");
    EXPECT_EQ(Scales(0), (std::vector<float>{1, 1, 1}));
    // Places without an item keep their cell but at scale 0, so the line still has three children.
    EXPECT_EQ(Scales(2), (std::vector<float>{1, 0, 0}));
    // The last row's one cell is drawn, at its left; the others are not.
    const auto orange = [](Color32 pixel) { return IsNear(pixel, {255, 153, 26, 255}, 8); };
    // The third row lies between 250 and 300. A whole cell is 60 * 40 = 2400 pixels, so 1000
    // allows for its edges but not for a missing cell.
    EXPECT_GT(TestScreen::CountPixels({0, 250, 200, 50}, orange), 1000);
    EXPECT_EQ(TestScreen::CountPixels({80, 250, 120, 50}, orange), 0);

    // Six items fill two rows exactly, with no empty third. A view taken over from the short row
    // must get its hidden cells back at full scale.
    Eval("count = 6; filled = {}; source:Init()");
    EXPECT_EQ(Scales(1), (std::vector<float>{1, 1, 1}));
}

// Filling the grid depends on setCellView as well: without it the rows are still made and active,
// but keep their clone's name, get no cells in their line, and setGridCellView is never called.
TEST_F(DataSources, WithoutSetCellViewRowsComeUnfilled) {
    source->cellView = rowView;
    source->gridCellView = gridView;
    source->useGridLayout = true;
    source->lineGridCellCount = 3;
    Eval("source.setCellView = nil; count = 4; source:Init()");
    EXPECT_EQ(scroller->NumberOfCells(), 2);
    EXPECT_TRUE(Row(1)->GetSceneObject().ActiveFlag());
    EXPECT_EQ(Row(1)->GetSceneObject().Name(), "row(Clone)");
    EXPECT_EQ(Row(1)->GetTransform().GetChild(0).ChildCount(), 0);
    EXPECT_EQ(Eval("return #filled").As<int>(), 0);
}

TEST_F(DataSources, ScriptsMakeTheViewsAndBadAnswersAreHarmless) {
    // No row template is given to the source here, so the views come from the script alone.
    // Answering nil for row 1 leaves a gap there and must not stop row 2.
    Eval(R"lua(
        source.getCellView = function(list, data, cell)
            if data == 1 then return nil end
            return list:GetCellView(template)
        end
        count = 3
    )lua");
    // The script looks the template up by name when it is called, so setting it after the function
    // but before Init is soon enough.
    SetGlobal("template", rowView);
    Eval("source:Init()");
    EXPECT_TRUE(Row(0));
    EXPECT_FALSE(Row(1));
    EXPECT_TRUE(Row(2));

    Eval(R"lua(
        source.getNumberOfCells = Nedrin.GUIs.ScrollRectDataSource.GetNumberOfCellsDelegate(function() return -5 end)
        source:Init()
    )lua");
    // A negative count is taken as an empty list.
    EXPECT_EQ(scroller->NumberOfCells(), 0);
    // In Lua a NaN counts as true, so the expression gives NaN for row 1 and 1e30 for the others.
    // Init must come through both with its three rows counted.
    Eval(R"lua(
        count = 3
        source.getNumberOfCells = function() return count end
        source.getCellViewSize = function(list, index) return index == 1 and 0/0 or 1e30 end
        source:Init()
    )lua");
    EXPECT_EQ(scroller->NumberOfCells(), 3);
    EXPECT_TRUE(Row(0));
    // An error raised inside a script function ends up in the log with its message and does not
    // escape from Init.
    Eval("source.getCellViewSize = function() error('no size') end; source:Init()");
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_THAT(log.Errors().back(), testing::HasSubstr("no size"));
}

TEST_F(DataSources, TheTestScrollerFillsItsListAndInitGivesNewColours) {
    source->cellView = rowView;
    const Ref<TestScroller> test = canvas->AddComponent<TestScroller>();
    test->dataSource = source;
    test->scroller = scroller;
    test->size = 5;
    // The scroller's own script gets to run with this frame.
    Step();
    EXPECT_EQ(scroller->NumberOfCells(), 5);
    // The name is "3" and not "row 3", so the test scroller's functions have taken the place of
    // those the fixture assigned.
    EXPECT_EQ(Row(3)->GetSceneObject().Name(), "3");
    // The colour is copied before the tap, because the view it is read from may be refilled by it.
    const Color before = Row(1)->GetComponent<Image>()->GetColor();
    EXPECT_EQ(before.r, 0);
    Tap({50, 375});
    Step();
    EXPECT_NE(Row(1)->GetComponent<Image>()->GetColor(), before);
}

TEST_F(DataSources, ATemplateSetsTheListUpAndNamesItsParts) {
    // The parts are named by paths relative to the object that holds the components, so each
    // instance of the prefab must find its own Content and Row. Row is inactive because it serves
    // only as a template.
    Install({{"Resources/List.prefab", R"({
        "components": {
            "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [200, 400]},
            "ScrollView": {"content": "./Content", "horizontal": false},
            "CellScroller": {},
            "Nedrin.GUIs.ScrollRectDataSource": {"cellView": "./Row"},
            "Haldric.Component.CTemplateVar": {"varData": [{"name": "rows", "type": "SceneObject", "objValue": "./Content"}]}
        },
        "children": [
            {"name": "Content", "components": {"RectTransform": {}}},
            {"name": "Row", "active": false, "components": {"Image": {}, "CellView": {}}}
        ]
    })"}});
    const Ref<SceneObject> list =
        Instantiate(*Resources::Load<SceneObject>("List"), Ref<Transform>(&canvas->GetTransform()));
    // Takes the name over from the fixture's source, so the script that follows speaks to the
    // prefab's list.
    SetGlobal("source", list->GetComponent<ScrollRectDataSource>());
    SetGlobal("vars", list->GetComponent<CTemplateVar>());
    Eval(R"lua(
        source.getNumberOfCells = function() return 20 end
        source.getCellViewSize = function() return 40 end
        source.setCellView = function(list, view) view.gameObject.name = "row " .. view.dataIndex end
        source:Init()
    )lua");
    const Ref<CellScroller> listScroller = list->GetComponent<CellScroller>();
    // The list is 400 high and each row 40, so exactly ten fit and row 9 is the last one in view.
    EXPECT_EQ(listScroller->ActiveCellViewCount(), 10);
    EXPECT_EQ(listScroller->GetCellViewAtDataIndex(9)->GetSceneObject().Name(), "row 9");
    // The variable's type names the field that holds its value, and that field must point to the
    // Content of this instance.
    EXPECT_EQ(Eval("local var = vars.varData[0]; return var[vars:GetVarNameByType(var.type)]")
                  .As<Ref<SceneObject>>(),
              list->FindChild("Content"));
}

// A vertical list of 200 by 200 inside a horizontal strip of 400 by 400.
class Nests : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    // The pages are 1200 wide in a strip of 400, and the rows 1000 high in a list of 200, so each
    // has 800 to scroll and no drag in these tests meets an end. The rows start at -800 so that
    // their top meets the top of the list.
    Nests() {
        strip = Add<ScrollView>("strip", {0, 0, 400, 400});
        strip->vertical = false;
        strip->inertia = false;
        strip->content = RectTransform::Of(*AddBox("pages", {0, 0, 1200, 400}, strip->GetSceneObject()));
        const Ref<SceneObject> inner =
            AddBox("inner", {100, 100, 200, 200}, strip->content->GetSceneObject());
        list = inner->AddComponent<ScrollView>();
        list->content = RectTransform::Of(*AddBox("rows", {0, -800, 200, 1000}, inner));
        list->inertia = false;
        nest = inner->AddComponent<ScrollRectNest>();
        nest->parentScroll = strip;
        Step();
    }

    float StripMoved() const { return strip->content->AnchoredPosition().x; }
    float ListMoved() const { return list->content->AnchoredPosition().y; }

    Ref<ScrollView> strip, list;
    Ref<ScrollRectNest> nest;
};

TEST_F(Nests, ADragMostlyAcrossAVerticalListScrollsTheStripAndOneAlongItTheList) {
    // The fixture never sets these two on the list, whose direction is settled by the time its
    // first frame is over.
    EXPECT_FALSE(list->horizontal);
    EXPECT_TRUE(list->vertical);
    const float stripAt = StripMoved(), listAt = ListMoved();
    // Both drags start inside the inner list, so it is the nest that decides by direction which of
    // the two scrolls. Here 20 across outweighs 12 down.
    Drag({290, 150}, {190, 90}, 5);  // (-20, -12) a frame
    EXPECT_FALSE(nest->isSelf);
    // Less the first step, in which the drag begins.
    EXPECT_NEAR(StripMoved(), stripAt - 80, 0.01);
    EXPECT_EQ(ListMoved(), listAt);

    const float stripThen = StripMoved();
    Drag({150, 150}, {162, 250}, 5);  // (2.4, 20) a frame
    EXPECT_TRUE(nest->isSelf);
    // Again four steps, 4 * 20 = 80, and this time the sideways 2.4 a frame is not passed to the
    // strip.
    EXPECT_NEAR(ListMoved(), listAt + 80, 0.01);
    EXPECT_EQ(StripMoved(), stripThen);
}

TEST_F(Nests, ATieGoesToTheParentAndListenersHearEachStep) {
    int heard = 0;
    // The three listeners add different powers of ten, so one number tells how often each was
    // called.
    nest->onBeginDrag = [&](Ref<PointerEvent>) { heard += 100; };
    nest->onDrag = [&](Ref<PointerEvent>) { ++heard; };
    nest->onEndDrag = [&](Ref<PointerEvent>) { heard += 1000; };
    PointerEvent event;
    // In a vertical list the nest keeps a drag only when the vertical part is strictly the larger:
    // (3, 5) is its own, while (5, 3) and the tie (5, 5) go to the parent.
    for (const auto& [delta, self] :
         {std::pair{Vector2{5, 3}, false}, {Vector2{3, 5}, true}, {Vector2{5, 5}, false}}) {
        event.delta = delta;
        nest->OnBeginDrag(event);
        EXPECT_EQ(nest->isSelf, self) << delta.x << ", " << delta.y;
    }
    // With the direction turned, the same (5, 3) that went to the parent above now belongs to the
    // list.
    nest->scrollDirection = ScrollRectNest::ScrollDirection::Horizontal;
    event.delta = {5, 3};
    nest->OnBeginDrag(event);
    EXPECT_TRUE(nest->isSelf);
    nest->OnDrag(event);
    nest->OnEndDrag(event);
    // Four beginnings make 400, one step 1 and one end 1000. Listeners are told of a drag whether
    // the nest keeps it or passes it on.
    EXPECT_EQ(heard, 1401);
}

// Items of 100 in a view of 200 by 100, from the templates "Small" and "Big".
class TableViews : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    // The list view sits on the same object as the table and scrolls through it, so what is set on
    // the table holds for the list too. The order of the templates matters, since scripts pick one
    // by its index.
    TableViews() {
        const Ref<RectTransform> rect = AddRect(canvas, "table", {0, 0, 200, 100});
        table = rect->GetSceneObject().AddComponent<DruxTableView>();
        table->horizontal = false;
        table->content = RectTransform::Create("content", rect->GetSceneObject());
        list = rect->GetSceneObject().AddComponent<lists::ListView>();
        list->itemTemplates = List<Ref<SceneObject>>({Template("Small"), Template("Big")});
        SetGlobal("tableView", table);
        // Provide names each item by its index, so a test can tell which item a view was filled
        // for.
        Eval(R"lua(
            function Provide(view, index)
                local item = view:NewListViewItem("Small")
                item.gameObject.name = "item " .. index
                return item
            end
        )lua");
        Step();
    }

    // The templates differ in name only. At 200 by 100 an item is as large as the view, so
    // scrolling by 100 changes the one that is shown.
    Ref<SceneObject> Template(std::string name) {
        const Ref<SceneObject> object = SceneObject::CreateTemplate(std::move(name), TypeOf<RectTransform>());
        object->AddComponent<lists::ListItem>();
        object->AddComponent<Image>();
        RectTransform::Of(*object)->SetSizeDelta({200, 100});
        return object;
    }

    CellScroller& Scroller() const { return list->GetScroller(); }

    TestScreen screen{200, 100};
    Ref<DruxTableView> table;
    Ref<lists::ListView> list;
};

TEST_F(TableViews, AddingALastItemCountsItAndBringsItToTheStart) {
    Eval("tableView:InitListView(3, Provide)");
    EXPECT_EQ(table->viewDelegate, list);
    EXPECT_EQ(&Scroller().GetScrollView(), table.Get());
    EXPECT_EQ(Eval("return tableView.cellCount").As<int>(), 3);
    // True asks for the new item to be scrolled to. It has index 3 and so starts at 3 * 100 = 300,
    // which is also as far as four items in a view of 100 can scroll.
    Eval("tableView:AddCellItemToLast(true)");
    EXPECT_EQ(table->cellCount, 4);
    EXPECT_EQ(Scroller().NumberOfCells(), 4);
    EXPECT_FLOAT_EQ(Scroller().ScrollPosition(), 300);
    EXPECT_EQ(Eval("return tableView:GetItemByIndex(3).gameObject.name").As<std::string>(), "item 3");
    // Item 0 has been scrolled out of view, so there is nothing to return for it and the script
    // gets nil.
    EXPECT_EQ(Eval("return tableView:GetItemByIndex(0)"), Variant());

    Eval("tableView:RemoveOneItem()");
    EXPECT_EQ(table->cellCount, 3);
    EXPECT_EQ(Scroller().NumberOfCells(), 3);
    Eval("tableView:MoveToItemByIndex(1, 0)");
    EXPECT_FLOAT_EQ(Scroller().ScrollPosition(), 100);
}

// There are two counts, the table's own and the scroller's. A reload changes only the second,
// while adding and removing start from the first.
TEST_F(TableViews, AReloadShowsItsCountAndLeavesTheTableViewsOwn) {
    Eval("tableView:InitListView(3, Provide)");
    Eval("tableView:ReloadListView(10)");
    EXPECT_EQ(Scroller().NumberOfCells(), 10);
    EXPECT_EQ(table->cellCount, 3);
    Eval("tableView:AddCellItemToLast(false)");
    // Adding goes from the table's 3 to 4, not from the 10 that the reload showed to 11.
    EXPECT_EQ(Scroller().NumberOfCells(), 4);
    // The index is into the list of templates, counted from 0, so 1 is the second and 2 is already
    // out of range.
    EXPECT_EQ(Eval("return tableView:CreateCellItem(1).TemplateName").As<std::string>(), "Big");
    EXPECT_THAT(ErrorOf("tableView:CreateCellItem(2)"), testing::HasSubstr("range"));
}

TEST_F(TableViews, ADragScrollsTheItemsThatTheProviderGives) {
    table->inertia = false;
    Eval(R"lua(
        tableView:InitListView(10, function(view, index)
            local item = Provide(view, index)
            item:GetComponent(typeof(Engine.UI.Image)).color =
                index % 2 == 0 and Engine.Color(1, 0, 0, 1) or Engine.Color(0, 0, 1, 1)
            return item
        end)
    )lua");
    Step();
    EXPECT_EQ(TestScreen::Pixel(100, 50), (Color32{255, 0, 0, 255}));
    // Five steps of 25 with the first one lost make 100, one whole item, so red item 0 gives way
    // to blue item 1.
    Drag({100, 10}, {100, 135}, 5);  // 100, once the drag has begun
    Step();
    TestScreen::Keep("table_view_dragged.png");
    EXPECT_FLOAT_EQ(Scroller().ScrollPosition(), 100);
    EXPECT_EQ(TestScreen::Pixel(100, 50), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Eval("return tableView:GetItemByIndex(1).gameObject.name").As<std::string>(), "item 1");
}

// A panel with a title and a button, known by name.
class TemplateVars : public testing::Test, public ScriptWorld {
protected:
    // Each variable carries its kind and puts its value in the field that belongs to that kind.
    // All of it is set up on the template, before any clone is made.
    TemplateVars() {
        const Ref<RectTransform> title = RectTransform::Create("title", panel);
        const Ref<RectTransform> ok = RectTransform::Create("ok", panel);
        VarData titleVar{.name = "title", .type = VarType::UIText};
        titleVar.txtValue = title->GetSceneObject().AddComponent<Text>();
        VarData okVar{.name = "ok", .type = VarType::UIButton};
        okVar.btnValue = ok->GetSceneObject().AddComponent<Button>();
        vars->varData.Add(titleVar);
        vars->varData.Add(okVar);
    }

    // The panel has to be declared before the component that is added to it.
    const Ref<SceneObject> panel = SceneObject::CreateTemplate("panel", TypeOf<RectTransform>());
    const Ref<CTemplateVar> vars = panel->AddComponent<CTemplateVar>();
};

// The clone's variables must point to the clone's own title and button, not to those of the
// template it was made from.
TEST_F(TemplateVars, ACloneFindsItsOwnControlsByTheKindsFieldNames) {
    const Ref<SceneObject> clone = Instantiate(*panel);
    SetGlobal("vars", clone->GetComponent<CTemplateVar>());
    // Finds a value in two steps, as scripts do: the variable's type gives the name of a field,
    // and the variable is then read by that name.
    Eval(R"lua(
        function Value(index)
            local var = vars.varData[index]
            return var[vars:GetVarNameByType(var.type)]
        end
    )lua");
    EXPECT_EQ(Eval("return Value(0)").As<Ref<Text>>(), clone->FindChild("title")->GetComponent<Text>());
    EXPECT_EQ(Eval("return Value(1)").As<Ref<Button>>(), clone->FindChild("ok")->GetComponent<Button>());
    // The array is counted from 0 even in a script, so 1 is the second variable.
    EXPECT_EQ(Eval("return vars:GetVarArray()[1].name").As<std::string>(), "ok");

    // A copy: what changes in it stays there.
    Eval("local copy = vars:GetVarArray(); copy[0] = Haldric.Component.VarData()");
    EXPECT_EQ(Eval("return vars.varData[0].name").As<std::string>(), "title");

    // Once the object is gone the reference to its text reads as nothing, and the script gets nil
    // instead of a dead control.
    clone->FindChild("title")->DestroyNow();
    EXPECT_EQ(Eval("return Value(0)"), Variant());
}

// Scripts rely on these names and on their order, so adding or moving a kind changes what is
// expected here.
TEST_F(TemplateVars, TheFieldNamesComeInTheirOwnOrderAndAStrangeKindHasNone) {
    SetGlobal("vars", vars);
    EXPECT_EQ(Eval(R"lua(
        local names = {}
        local types = vars.varTypes
        for index = 0, types.Count - 1 do names[#names + 1] = types[index] end
        return table.concat(names, " ")
    )lua")
                  .As<std::string>(),
              "objValue tranValue txtValue imgValue btnValue scrollValue distanceTextValue inputValue "
              "skeletonValue listValue toggleValue sliderValue hypertextValue");
    // The field's name cannot be guessed from the kind's, which is why scripts ask for it.
    EXPECT_EQ(Eval("return vars:GetVarNameByType(Haldric.Component.VarType.DruxTableView)").As<std::string>(),
              "listValue");
    // The thirteen names above belong to the numbers 0 to 12, so 13 is the first with no field,
    // and the answer is empty instead of an error.
    EXPECT_EQ(vars->GetVarNameByType(static_cast<VarType>(13)), std::nullopt);
    EXPECT_EQ(Eval("return Haldric.Component.VarType.IntToEnum(12)"),
              Eval("return Haldric.Component.VarType.HypertextLabel"));
}

}  // namespace
}  // namespace vorn
