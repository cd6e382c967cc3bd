/*
 * Plays a game script in the real client and works its touch widgets with mouse drags on a virtual
 * display. The script builds a card, a drop target and a ring of cards, and prints a line from
 * each callback; the test drags, waits for the line that proves the effect, and goes on. The
 * client's output only grows, so a check that a line is absent must come before the step that may
 * print it. The last drag makes the script quit with 5, which ends the client.
 */
#include "base/maths/vector.h"
#include "support/packed_source.h"
#include "support/virtual_display.h"

namespace vorn {
namespace {

using testing::HasSubstr;
using testing::Not;

// A card on the left to drop on a target on the right, over a ring of 12 cards in the middle of the screen.
constexpr std::string_view kGame = R"lua(
    function OnInit() end
    function OnApplicationLaunched() end
    function OnApplicationFocus() end
    function OnMouseButtonDown() end
    function main()
        local canvas = Engine.SceneObject("Canvas")
        canvas:AddComponent(typeof(Engine.UI.GraphicRaycaster))
        local function box(name, x)
            local object = Engine.SceneObject(name)
            object:AddComponent(typeof(Engine.UI.Image))
            object.transform:SetParent(canvas.transform, false)
            object.transform.anchoredPosition = Engine.Vector2(x, 150)
            return object
        end
        local drag = box("Hand", -80):AddComponent(typeof(VornDrag))
        drag:SetData("7", "card")
        drag.dragable = true
        local flying
        drag.OnBeginAction = function(object) print("begin " .. object.name) end
        drag.OnEndAction = function(object) print("end " .. object.name) flying = object end
        local drop = box("Target", 80):AddComponent(typeof(VornDrop))
        drop.Type = "card"
        drop.OnDropAction = function(type, data) print("drop " .. type .. " " .. data) end

        local camera = Engine.SceneObject("Camera")
        camera:AddComponent(typeof(Engine.Camera))
        camera:AddComponent(typeof(Engine.UIEvents.ColliderRaycaster))
        camera.transform.position = Engine.Vector3(0, 0, -12)
        local object = Engine.SceneObject("Ring")
        Engine.SceneObject("topcamera").transform:SetParent(object.transform)
        local top = object.transform:Find("topcamera")
        top.position = camera.transform.position
        top.gameObject:AddComponent(typeof(Engine.Camera)).depth = 1
        local source = object:AddComponent(typeof(ScrollRectBender3DDataSource))
        local ring = object:AddComponent(typeof(ScrollRectBender3D))
        local effect = object:AddComponent(typeof(ScollRectBender3DEffect_AddCenterCountNotChange))
        effect.gotoOutSideDummy = Engine.SceneObject("Outside").transform
        effect.gotoOutSideDummy.position = Engine.Vector3(4, 4, -4)
        for _, name in ipairs {"stayCurve_Position", "stayCurve_Rotation", "gotoOutSizeCurve_Position", "gotoOutSizeCurve_Rotation"} do
            effect[name] = Engine.AnimationCurve.Linear(0, 0, 0.3, 1)
        end
        local shown, held, heldFor = {}, nil, 0
        source.dataCountFunction = function() return 12 end
        source.slotRefreshFunction = function(slot)
            if slot.needShow and not slot.contentObject then
                slot.contentObject = Engine.SceneObject("card")
                slot.contentObject.transform:SetParent(slot.transform, false)
            end
            if slot.needShow then table.insert(shown, slot.dataIndex) end
        end
        source.centerSlotChangeFunction = function(slot) print("centre " .. slot.dataIndex) end
        source.slotClickFunction = function(slot)
            effect:PlayChangeState(nil)
            print("clicked " .. slot.dataIndex .. ", frozen " .. tostring(ring.frezDragAndClick))
        end
        local reported = false
        source.slotCountChangeRefreshData = function(operation)
            reported = true
            print(operation .. ", frozen " .. tostring(ring.frezDragAndClick) .. ", copy " ..
                  tostring(Engine.SceneObject.Find("card(Clone)") ~= nil))
        end
        source.slotBeginDragFunction = function(slot)
            held = Engine.SceneObject("held")
            DraggingCard.AddToObject(held)
        end
        source.slotEndDragFunction = function(slot, up) print("pulled up " .. tostring(up)) Engine.Application.Quit(5) end
        UpdateBeat:Add(function()
            if reported and not ring.frezDragAndClick and not ring.isPlayingEffect then
                print("thawed")
                reported = false
            end
            if flying ~= nil and not Engine.Object.IsAlive(flying) then print("landed") flying = nil end
            -- It follows from the frame after the one that made it.
            if held and Engine.Input.GetMouseButton(0) then heldFor = heldFor + 1 end
            if heldFor == 3 then
                print(string.format("held at z %.2f", held.transform.position.z))
                held, heldFor = nil, 0
            end
        end)
        ring:Init(4, 8, 40)
        ring:DoSyncToDataSource(true)
        table.sort(shown)
        print(string.format("radius %.2f, shown %s", ring.ringRadius, table.concat(shown, " ")))
        print("ready")
    end)lua";

class TouchWidgets : public testing::Test {
protected:
    // From the bottom left, one small step a frame.
    void Drag(Vector2 from, Vector2 to) const {
        // Moves to the start before pressing, so that the press falls on the object to be dragged.
        std::vector<std::string> command{"mousemove", fmt::to_string(static_cast<int>(from.x)), Row(from.y),
                                         "mousedown", "1"};
        // Ten equal steps: from 300 to 0 they fall on 270, 240 and so on to 0. The button is down
        // for at least half a second, enough for the script to count its three frames of holding.
        for (int step = 1; step <= 10; ++step) {
            const Vector2 point = Lerp(from, to, static_cast<float>(step) / 10);
            command.insert(command.end(), {"sleep", "0.05", "mousemove",
                                           fmt::to_string(static_cast<int>(point.x)), Row(point.y)});
        }
        // Rests at the last point, so that the client can take in that position before the button
        // comes up.
        command.insert(command.end(), {"sleep", "0.1", "mouseup", "1"});
        // The whole gesture goes out as one command, which leaves its timing to the sleeps within
        // it.
        display.Drive(command);
    }
    // Window rows count down.
    static std::string Row(float y) { return fmt::to_string(kHeight - 1 - static_cast<int>(y)); }

    // Must agree with the size that the client gets as text, or the drags miss their objects.
    static constexpr int kWidth = 320, kHeight = 480;
    TemporaryFolder folder;
    const VirtualDisplay display{kWidth, kHeight};
};

TEST_F(TouchWidgets, RealDragsDropACardAndSpinTheRing) {
    const std::string package =
        folder.Write("app.zip", Pack({{"Lua/main.lua", std::string(kGame)}}).application);
    Program client(Program::Built("vorn"),
                   {package, "--data", folder / "data", "--scene", "Launcher", "--size", "320x480", "--set",
                    "audio.output=none"},
                   display.Environment());
    // Printed at the end of main(), when the widgets are built and the ring has its first cards.
    client.WaitForOutput("ready");
    // Nine slots show out of the twelve cards, four on either side of the centre. The script sorts
    // the indexes, so the order in which slots are refreshed does not matter.
    EXPECT_THAT(client.Output(), HasSubstr("radius 9.88, shown -4 -3 -2 -1 0 1 2 3 4"));
    // The script puts the card at (-80, 150) and the target at (80, 150) from the centre (160,
    // 240), which gives (80, 390) and (240, 390) from the bottom left.
    Drag({80, 390}, {240, 390});
    client.WaitForOutput("drop card 7");
    // A drop that hits goes to the target's action and not to the end action. This has to be
    // checked before the next drag, which does print that line.
    EXPECT_THAT(client.Output(), Not(HasSubstr("end DragObject")));
    // Lets go 80 to the left of the target's centre and 60 below it, which is a miss.
    Drag({80, 390}, {160, 330});
    // The script prints this once the object that the end action handed over is no longer alive,
    // so the card's flight is over before the ring is dragged.
    client.WaitForOutput("landed");
    EXPECT_THAT(client.Output(), HasSubstr("end DragObject\n"));

    // Two sweeps to the left at mid-height, where the ring is, since one drag can cover no more
    // than the width of the window.
    Drag({300, 240}, {0, 240});
    Drag({300, 240}, {0, 240});
    client.WaitForOutput("centre 11");
    // The exact centre of the window, where card 11 has just come to rest in front.
    display.Click(160, 240);
    // The script starts the effect before it prints, so the ring must be frozen as soon as that
    // call returns.
    client.WaitForOutput("clicked 11, frozen true");
    // The change of data is reported while the ring is still frozen, and by then the copy of the
    // card must be gone.
    client.WaitForOutput("remove, frozen true, copy false");
    // Comes when the ring is neither frozen nor playing an effect. The next drag must wait for it,
    // because a frozen ring does not take drags.
    client.WaitForOutput("thawed");

    // Goes up by 90 and sideways by just 5, so it counts as pulling a card out and not as spinning
    // the ring.
    Drag({160, 240}, {165, 330});
    EXPECT_EQ(client.Wait(), 5) << client.Errors();
    // Read in the third frame of holding; with the camera at z -12, the held card is 11 in front
    // of it.
    EXPECT_THAT(client.Output(), HasSubstr("held at z -1.00"));
    EXPECT_THAT(client.Output(), HasSubstr("pulled up true"));
}

}  // namespace
}  // namespace vorn
