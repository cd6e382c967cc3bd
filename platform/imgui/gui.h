// The debug GUI: buttons, labels and windows that a GuiBehaviour asks for again in every frame, from its
// OnGUI, and that are drawn over everything else. Nothing of the game's interface uses it.
//
// Its rectangles are screen pixels measured from the top left, as a window system places windows, so that a
// panel keeps its place at the screen's corner whatever the screen's height. Outside OnGUI every call
// throws.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/maths/shapes.h"
#include "scene/behaviour.h"

namespace vorn {

// A component with a debug panel. Its OnGUI runs once a frame while it is active and enabled and a surface is
// open; the hooks run in the order their components were made.
class GuiBehaviour : public Behaviour {
public:
    ~GuiBehaviour() override;

    virtual void OnGUI() = 0;

protected:
    GuiBehaviour();
};

// The size that an automatically placed control takes, where it is not the size of its text.
struct GuiSize {
    std::optional<float> width, height;
};

class Gui {
public:
    Gui() = delete;

    // True in the frame in which a finger or the mouse that went down on it comes up on it.
    static bool Button(const Rect& area, std::string_view text);
    // The text wraps at the rectangle's width, and what lies outside the rectangle is cut off.
    static void Label(const Rect& area, std::string_view text);

    // A window with a title bar, at least as large as the rectangle and as large as its contents, which
    // `contents` draws with the controls of GuiLayout, given the id. The result is where the window is now,
    // which the caller passes back in the next frame.
    static Rect Window(int id, const Rect& area, const std::function<void(int)>& contents,
                       std::string_view title);
    // Inside a window's contents: a finger or the mouse that goes down on the window, off its controls, moves
    // it while it is held.
    static void DragWindow();
};

// Controls placed one below the other: in the window whose contents are being drawn, else from the top left
// of the screen. In a window a button is as wide as the window; elsewhere as wide as its text.
class GuiLayout {
public:
    GuiLayout() = delete;

    static bool Button(std::string_view text, const GuiSize& size = {});
    static void Label(std::string_view text, const GuiSize& size = {});
};

}  // namespace vorn
