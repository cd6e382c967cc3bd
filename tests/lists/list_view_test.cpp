#include "lists/list_view.h"

#include <gmock/gmock.h>

#include "support/cell_rows.h"
#include "support/script_world.h"
#include "support/touch_panel.h"

namespace vorn {
namespace {

using lists::ListItem;
using lists::ListView;

// Every tenth item is big.
constexpr std::string_view kProvide = R"lua(
    asked = 0
    function Provide(view, index)
        asked = asked + 1
        local item = view:NewListViewItem(index % 10 == 0 and "Big" or "Small")
        item.gameObject.name = "item " .. index
        return item
    end
)lua";

class ListViews : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    ListViews() {
        list = rows.AddScroller(canvas, {0, 0, 200, 400})->GetSceneObject().AddComponent<ListView>();
        list->itemTemplates = List<Ref<SceneObject>>({Template("Small", 40), Template("Big", 100)});
        SetGlobal("list", list);
        Eval(kProvide);
        Step();
    }

    Ref<SceneObject> Template(std::string name, float height) {
        const Ref<SceneObject> object = SceneObject::CreateTemplate(std::move(name), TypeOf<RectTransform>());
        object->AddComponent<ListItem>();
        RectTransform::Of(*object)->SetSizeDelta({200, height});
        m_templates.push_back(object);
        return object;
    }

    // How far below the view's top the item's top is.
    float Depth(int itemIndex) const {
        const Ref<ListItem> item = list->GetShownItemByItemIndex(itemIndex);
        if (!item) throw Error("item {} is not shown", itemIndex);
        return list->GetRectTransform().WorldCorners()[1].y - item->GetRectTransform().WorldCorners()[1].y;
    }

    int Asked() const { return Eval("return asked").As<int>(); }

    CellRows rows;
    Ref<ListView> list;

private:
    std::vector<Ref<SceneObject>> m_templates;
};

TEST_F(ListViews, AThousandItemsKeepOnlyTheVisibleOnesAlive) {
    Eval("list:InitListView(1000, Provide)");
    EXPECT_EQ(list->ItemTotalCount(), 1000);
    // Item 8 starts 100 + 7 × 40 down, and 9 would start beyond the view.
    EXPECT_FLOAT_EQ(Depth(8), 380);
    EXPECT_EQ(list->GetScroller().ActiveCellViewCount(), 9);
    EXPECT_EQ(Eval("return list:GetShownItemByItemIndex(3).TemplateName").As<std::string>(), "Small");
    EXPECT_EQ(Eval("return list:GetShownItemByItemIndex(20)"), Variant());

    Eval("list:MovePanelToItemIndex(500, 0)");
    EXPECT_NEAR(Depth(500), 0, 1e-3f);
    EXPECT_EQ(Eval("return list:GetShownItemByItemIndex(500).ItemIndex").As<int>(), 500);
    EXPECT_EQ(list->GetShownItemByItemIndex(500)->GetSceneObject().Name(), "item 500");
    EXPECT_LT(list->GetScroller().ActiveCellViewCount() + list->GetScroller().RecycledCellViewCount(), 20);

    Eval("list:MovePanelToItemIndex(505, 30)");
    EXPECT_NEAR(Depth(505), 30, 1e-3f);
}

TEST_F(ListViews, ItemsAreAsLongAsTheirTemplates) {
    Eval("list:InitListView(30, Provide)");
    EXPECT_FLOAT_EQ(Depth(1), 100);
    EXPECT_FLOAT_EQ(Depth(2), 140);
    // Items not yet made are taken to be as long as the first template, and found out when shown.
    EXPECT_FLOAT_EQ(list->GetScroller().ScrollSize(), 100 + 29 * 40 - 400);
    Eval("list:MovePanelToItemIndex(29, 0)");
    EXPECT_FLOAT_EQ(list->GetScroller().ScrollSize(), 2 * 100 + 28 * 40 - 400);
    EXPECT_NEAR(Depth(29), 400 - 40, 1e-3f);
}

TEST_F(ListViews, ChangingTheCountKeepsTheScrollPosition) {
    Eval("list:InitListView(100, Provide)");
    Eval("list:MovePanelToItemIndex(50, 0)");
    const float position = list->GetScroller().ScrollPosition();
    Eval("list:SetListItemCount(101)");
    EXPECT_FLOAT_EQ(list->GetScroller().ScrollPosition(), position);
    EXPECT_NEAR(Depth(50), 0, 1e-3f);
    Eval("list:SetListItemCount(101, true)");
    EXPECT_FLOAT_EQ(list->GetScroller().ScrollPosition(), 0);

    const int asked = Asked();
    Eval("list:RefreshAllShownItem()");
    EXPECT_EQ(Asked(), asked + list->GetScroller().ActiveCellViewCount());
}

TEST_F(ListViews, AProviderThatChangesTheListIsHarmless) {
    Eval(R"lua(
        list:InitListView(100, function(view, index)
            if index == 3 then view:SetListItemCount(2) end
            if index == 5 then view:InitListView(3, Provide) end
            return view:NewListViewItem("Small")
        end)
    )lua");
    EXPECT_EQ(list->GetScroller().NumberOfCells(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_NEAR(Depth(index), index == 0 ? 0 : 100 + 40 * (index - 1), 0.01);
    EXPECT_EQ(list->GetShownItemByItemIndex(3), nullptr);
}

TEST_F(ListViews, AFailingProviderLeavesGaps) {
    Eval(R"lua(
        list:InitListView(10, function(view, index)
            if index == 1 then return nil end
            if index == 2 then error("no item for 2") end
            if index == 3 then return view:NewListViewItem("Huge") end
            return view:NewListViewItem("Small")
        end)
    )lua");
    EXPECT_FALSE(list->GetShownItemByItemIndex(1));
    EXPECT_FALSE(list->GetShownItemByItemIndex(2));
    EXPECT_FALSE(list->GetShownItemByItemIndex(3));
    EXPECT_TRUE(list->GetShownItemByItemIndex(4));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("no item for 2"),
                                                   testing::HasSubstr("no item template named \"Huge\"")));
    EXPECT_THAT(ErrorOf("list:NewListViewItem('Huge')"), testing::HasSubstr("\"Huge\""));
    EXPECT_THAT(ErrorOf("list:SetListItemCount(2^31 - 1)"), testing::HasSubstr("more than"));
    EXPECT_EQ(list->ItemTotalCount(), 10);
}

}  // namespace
}  // namespace vorn
