#include "distance_text/ui_text.h"

#include "graphics/sprite.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"

namespace vorn::distance_text {
namespace {

class DistanceTextTest : public testing::Test {
protected:
    template <class T>
    Ref<T> AddText(Rect area, int size, std::string shown) {
        const auto text = AddWidget<T>(*canvas, area);
        text->SetFontSize(size);
        text->SetText(std::move(shown));
        return text;
    }

    ScriptWorld world;
    TestScreen screen{400, 300};
    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
};

TEST_F(DistanceTextTest, Picture) {
    AddText<UIText>({0, 200, 400, 100}, 96, "Ag");
    AddText<Text>({200, 200, 200, 100}, 96, "Ag");
    AddText<UIText>({0, 150, 400, 30}, 12, "Distance text at twelve");
    world.Step();
    TestScreen::Save("/tmp/dt.png");
}

}  // namespace
}  // namespace vorn::distance_text
