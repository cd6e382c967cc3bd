/*
 * Builds a package from a prefab of widgets and a Lua script, runs the client on it in a virtual
 * display and works the widgets with a real mouse. The script hooks a callback to each widget and
 * prints a line when it fires; the test clicks or drags at places worked out from the prefab's
 * layout and waits for that line. The steps run in one client, so counts such as the number of
 * closes build up and the order of the steps matters.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "support/packed_source.h"
#include "support/virtual_display.h"

namespace vorn {
namespace {

using testing::HasSubstr;

// Side of both the display and the window, so their pixels agree. The prefab's anchored positions
// count from the centre, (200, 200): the dropdown at (-100, 150) is clicked at (100, 350).
constexpr int kSize = 400;

// A dropdown of three options at the top left, three list-cell toggles across the middle, pads for slides and
// for swipes along the bottom and a card of the scene at the top right.
constexpr std::string_view kWidgets = R"({
    "components": {"Canvas": {}, "GraphicRaycaster": {}},
    "children": [
        {"name": "Dropdown", "components": {
            "RectTransform": {"sizeDelta": [120, 30], "anchoredPosition": [-100, 150]},
            "Image": {"color": "#3050a0"},
            "DropdownEx": {"m_Template": "./Template#RectTransform", "m_CaptionText": "./Caption#Text",
                           "m_ItemText": "./Template/Content/Item/Label#Text", "_multiSelect": true}},
         "children": [
            {"name": "Caption", "components": {"RectTransform": {"sizeDelta": [120, 30]},
                                               "Text": {"fontSize": 14, "raycastTarget": false}}},
            {"name": "Template", "components": {
                "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                                  "sizeDelta": [0, 150]},
                "Image": {"color": "#202020"}},
             "children": [
                {"name": "Content", "components": {
                    "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                      "sizeDelta": [0, 20]}},
                 "children": [
                    {"name": "Item", "components": {
                        "RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 20]},
                        "Image": {"color": "#606060"}, "Toggle": {}},
                     "children": [
                        {"name": "Label", "components": {"RectTransform": {"sizeDelta": [120, 20]},
                                                         "Text": {"fontSize": 12, "raycastTarget": false}}}]}]}]}]},
        {"name": "Cells", "components": {"RectTransform": {"sizeDelta": [360, 50]}, "ToggleExGroupHandler": {}},
         "children": [
            {"name": "A", "components": {"RectTransform": {"sizeDelta": [100, 50], "anchoredPosition": [-120, 0]},
                                         "Image": {}, "ToggleEx": {"carrayDataIndex": 10}}},
            {"name": "B", "components": {"RectTransform": {"sizeDelta": [100, 50], "anchoredPosition": [0, 0]},
                                         "Image": {}, "ToggleEx": {"carrayDataIndex": 20}}},
            {"name": "C", "components": {"RectTransform": {"sizeDelta": [100, 50], "anchoredPosition": [120, 0]},
                                         "Image": {}, "ToggleEx": {"carrayDataIndex": 30}}}]},
        {"name": "Pad", "components": {"RectTransform": {"sizeDelta": [200, 100], "anchoredPosition": [-100, -120]},
                                       "Image": {"color": "#103010"}, "VornDirectSlideHandler": {}}},
        {"name": "Showcase", "components": {
            "RectTransform": {"sizeDelta": [200, 100], "anchoredPosition": [100, -120]},
            "Image": {"color": "#301010"}, "SwipeCharacter": {"CharacterTrans": "./Model#Transform"}},
         "children": [{"name": "Model"}]}
    ]
})";

// The card is placed from the screen point (340, 350), ten units before the camera, so the test
// can press it at a known pixel. Callbacks that could fire on many frames, the long hold and the
// turned model, print once and then disarm themselves, by setting a flag or by dropping the model.
constexpr std::string_view kScript = R"(
    function OnApplicationFocus() end
    function OnMouseButtonDown() end
    function OnKeyDown() end
    function OnInit() end
    function OnApplicationLaunched() end
    function main()
        local camera = Engine.SceneObject("Camera"):AddComponent(typeof(Engine.Camera))
        local card = Engine.SceneObject("Card")
        card.transform.position = camera:WorldPointFromScreen(Engine.Vector3(340, 350, 10))
        card:AddComponent(typeof(Engine.BoxCollider)).size = Engine.Vector3(2, 2, 0.2)
        local held = card:AddComponent(typeof(GameApp.Input.Selectable))
        local long = false
        held.onSelect = function(seconds)
            if seconds > 0.1 and not long then long = true print("held long") end
        end
        held.onDeselect = function() print("let go") end
        Engine.SceneObject("Picker"):AddComponent(typeof(GameApp.Input.Select))

        local widgets = Engine.Object.Instantiate(Engine.Resources.Load("Widgets", typeof(Engine.SceneObject)))
        local dropdown = widgets.transform:Find("Dropdown"):GetComponent(typeof(Engine.UI.DropdownEx))
        dropdown:AddOptions({"a", "b", "c"})
        local closes = 0
        dropdown.onClickBlank = function() closes = closes + 1 print("closed " .. closes) end
        dropdown.onValueChanged:AddListener(function(value)
            print("value " .. value .. " " .. dropdown.captionText.text)
        end)
        widgets.transform:Find("Cells"):GetComponent(typeof(ToggleExGroupHandler)).onValueChange =
            function(index, on) print("cell " .. index .. " " .. tostring(on)) end
        widgets.transform:Find("Pad"):GetComponent(typeof(VornDirectSlideHandler)).OnSlide =
            function(direction) print("slide " .. direction) end
        local model = widgets.transform:Find("Showcase/Model")
        UpdateBeat:Add(function()
            if model and model.localEulerAngles.y > 1 then print("turned") model = nil end
        end)
        print("ready")
    end)";

TEST(DropdownAndSlides, TakeRealClicksAndDrags) {
    const TemporaryFolder folder;
    const std::string package = folder.Write(
        "app.zip",
        Pack({{"Lua/main.lua", std::string(kScript)}, {"Resources/Widgets.prefab", std::string(kWidgets)}})
            .application);
    const VirtualDisplay display(kSize, kSize);
    Program client(Program::Built("vorn"),
                   {package, "--data", folder / "data", "--scene", "Launcher", "--size",
                    fmt::format("{}x{}", kSize, kSize), "--set", "audio.output=none"},
                   display.Environment());
    // The script prints this after its last callback is hooked up, so no click can come before its
    // listener.
    client.WaitForOutput("ready");

    // Options 0 and 2, each choice closing the list, and then a click beside the open list.
    for (const int row : {325, 285}) {
        display.Click(100, 350);
        // The list hangs from the dropdown's lower edge, at 350 - 15 = 335, and its rows are 20
        // high. Their centres are therefore 325, 305 and 285, for options 0, 1 and 2.
        display.Click(100, row);
    }
    // The value is a bit mask of the chosen options: option 0 gives 1 and option 2 gives 4,
    // together 5. With more than one chosen, the caption shows a general text and not an option's
    // name.
    client.WaitForOutput("value 5 Multiple Selected");
    // Two rounds of opening and choosing bring the count to 4, so a round with a choice adds two
    // calls of onClickBlank. The round below, which ends with a click beside the list, adds one.
    client.WaitForOutput("closed 4");
    display.Click(100, 350);
    // The list spans 40 to 160 across, so x = 300 is well outside it.
    display.Click(300, 300);
    client.WaitForOutput("closed 5");

    display.Click(200, 200);
    // The callback gets the cell's carrayDataIndex, 20 for the middle cell, and not its place in
    // the row.
    client.WaitForOutput("cell 20 true");
    display.Click(200, 200);
    // A second click on the same cell turns it off again, so the group lets every cell be off.
    client.WaitForOutput("cell 20 false");

    // Window rows count down.
    const auto row = [](int y) { return std::to_string(kSize - y); };
    // Takes points counted from the bottom, as Click does, and turns them into window rows for the
    // raw mouse commands: y = 50 becomes row 350. The stop halfway and the pauses give the client
    // time to see the press, the movement and the release in separate frames and not as one jump.
    const auto drag = [&](int fromX, int fromY, int toX, int toY) {
        display.Drive({"mousemove", std::to_string(fromX), row(fromY), "mousedown", "1", "sleep", "0.05",
                       "mousemove", std::to_string((fromX + toX) / 2), row((fromY + toY) / 2), "sleep",
                       "0.05", "mousemove", std::to_string(toX), row(toY), "sleep", "0.05", "mouseup", "1"});
    };
    // The pad spans 0 to 200 across and 30 to 130 up, so all four drags begin and end inside it.
    // In order they go up, down, left and right, which the handler numbers 1 to 4.
    drag(100, 50, 100, 120);
    drag(100, 120, 100, 50);
    drag(150, 80, 50, 80);
    drag(50, 80, 150, 80);
    // Waiting for the four lines as one text also checks their order and that nothing else was
    // printed between them, such as a second slide from one drag.
    client.WaitForOutput("slide 1\nslide 2\nslide 3\nslide 4");
    // Leftwards, which turns it the positive way.
    drag(350, 80, 250, 80);
    // The drag runs inside the right-hand pad, which spans 200 to 400 across. The script prints
    // this once the model's angle about y has passed one degree.
    client.WaitForOutput("turned");

    // A finger of the mouse is a new one only when its button was up as a frame began, and needs its button
    // down as one begins.
    display.Drive(
        {"mousemove", "340", row(350), "sleep", "0.2", "mousedown", "1", "sleep", "0.4", "mouseup", "1"});
    // The press lasts 0.4 seconds, well over the 0.1 after which the script speaks.
    client.WaitForOutput("held long");
    // This press lands far from the card, which stands at (340, 350), and gives the selection a
    // reason to end.
    display.Drive(
        {"mousemove", "200", row(60), "sleep", "0.2", "mousedown", "1", "sleep", "0.2", "mouseup", "1"});
    client.WaitForOutput("let go");

    client.Signal(SIGINT);
    EXPECT_EQ(client.Wait(), 0) << client.Errors();
    // Cell A, whose index is 10, covers 30 to 130 across and 175 to 225 up. No click or drag above
    // touches that area, so its callback must have stayed silent.
    EXPECT_THAT(client.Output(), testing::Not(HasSubstr("cell 10")));
}

}  // namespace
}  // namespace vorn
