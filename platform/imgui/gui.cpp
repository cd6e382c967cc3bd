/*
 * Puts debug buttons, labels and windows on the screen through Dear ImGui. Once a frame RunPass
 * hands RunHooks to GuiFrame, which runs it between opening and rendering an ImGui frame; the
 * controls that the panels' OnGUI asks for are placed, tested against the pointer and drawn on the
 * spot. The shared Panels object holds the registered panels, the running control number and the
 * state of a drag.
 */
#include "imgui/gui.h"

// The internal header's arithmetic on points needs this before the first header of the library.
#define IMGUI_DEFINE_MATH_OPERATORS
#include <imgui.h>
#include <imgui_internal.h>

#include "base/immortal.h"
#include "base/scope_exit.h"
#include "base/types/class.h"
#include "host/surface.h"
#include "imgui/gui_frame.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

struct Panels {
    // In the order they were made; a gap is closed after the pass.
    std::vector<GuiBehaviour*> inOrder;
    // A control is known from frame to frame by its hook and its place among the hook's controls.
    int controls = 0;
    // How deep the calls of Window are nested at this moment; zero means that the full-screen
    // window of GuiFrame is the current one, which cannot be dragged.
    int windows = 0;
    // The window being dragged, and whether it moved in this frame.
    ImGuiID dragged = 0;
    ImVec2 dragStep;
    // From the first frame that had a panel.
    bool begun = false;
};

Panels& State() {
    return Global<Panels>();
}

void RunHooks() {
    Panels& panels = State();
    // One made by a hook draws from the next frame.
    const std::size_t count = panels.inOrder.size();
    // A hook may make or destroy panels, so the loop goes by index: push_back may move the array,
    // and a destructor leaves null in its place instead of shifting what follows.
    for (std::size_t index = 0; index < count; ++index) {
        GuiBehaviour* panel = panels.inOrder[index];
        if (!panel || !panel->IsActiveAndEnabled()) continue;
        // The control count restarts at 0 for each panel; the panel's address on the ID stack
        // keeps the first control of one apart from the first of another.
        ImGui::PushID(panel);
        const ScopeExit popped([] { ImGui::PopID(); });
        panels.controls = 0;
        Guarded([panel] { panel->OnGUI(); });
    }
    std::erase(panels.inOrder, nullptr);
}

void RunPass() {
    Panels& panels = State();
    // Once begun, the pass runs even with no panel left, so that the last panel's mesh is replaced
    // by an empty one.
    if (!Surface::IsOpen() || (!panels.begun && panels.inOrder.empty())) return;
    panels.begun = true;
    GuiFrame::Instance().Run(&RunHooks);
}

const bool kHooked = (FrameLoop::At(Slot::DebugGui) += &RunPass, true);

ImGuiID NextId() {
    // Numbers follow the order of calls, so a control that is drawn in some frames only shifts the
    // ids of those after it in the same panel.
    return ImGui::GetCurrentWindow()->GetID(State().controls++);
}

ImVec2 TextSize(std::string_view text, float wrapWidth = -1) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, wrapWidth);
}

void DrawText(const ImRect& area, std::string_view text, float wrapWidth, ImVec2 at) {
    const ImVec4 clip(area.Min.x, area.Min.y, area.Max.x, area.Max.y);
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), at,
                                        ImGui::GetColorU32(ImGuiCol_Text), text.data(),
                                        text.data() + text.size(), wrapWidth, &clip);
}

// Pressed when it is let go over the control on which it went down.
bool DrawButton(const ImRect& area, std::string_view text) {
    const ImGuiID id = NextId();
    if (!ImGui::ItemAdd(area, id)) return false;
    bool hovered = false, held = false;
    const bool pressed = ImGui::ButtonBehavior(area, id, &hovered, &held);
    const ImGuiCol colour = held && hovered ? ImGuiCol_ButtonActive
                            : hovered       ? ImGuiCol_ButtonHovered
                                            : ImGuiCol_Button;
    ImGui::RenderFrame(area.Min, area.Max, ImGui::GetColorU32(colour), true, ImGui::GetStyle().FrameRounding);
    const ImVec2 size = TextSize(text);
    // Text larger than the button starts at its edge: in a button from 100 to 200, text 60 wide
    // starts at 120, and text 140 wide at 100 instead of 80.
    const ImVec2 centred(std::max(area.Min.x, (area.Min.x + area.Max.x - size.x) / 2),
                         std::max(area.Min.y, (area.Min.y + area.Max.y - size.y) / 2));
    DrawText(area, text, 0, centred);
    return pressed;
}

void DrawLabel(const ImRect& area, std::string_view text) {
    ImGui::ItemAdd(area, NextId());
    DrawText(area, text, area.GetWidth(), area.Min);
}

// Relative to the window whose contents are drawn, or to the screen.
ImRect Placed(const Rect& area) {
    // Outside a window of Gui this is the full-screen window at 0, 0; inside one it is the corner
    // of its title bar.
    const ImVec2 origin = ImGui::GetWindowPos();
    return {origin + ImVec2(area.x, area.y), origin + ImVec2(area.XMax(), area.YMax())};
}

// Takes its place below the control before it.
ImRect Laid(ImVec2 size) {
    const ImVec2 at = ImGui::GetCurrentWindow()->DC.CursorPos;
    ImGui::ItemSize(size);
    return {at, at + size};
}

std::string_view Begun(std::string_view text) {
    GuiFrame& frame = GuiFrame::Instance();
    frame.RequirePass();
    frame.NeedGlyphs(text);
    return text;
}

}  // namespace

GuiBehaviour::GuiBehaviour() {
    State().inOrder.push_back(this);
}

GuiBehaviour::~GuiBehaviour() {
    std::ranges::replace(State().inOrder, this, nullptr);
}

bool Gui::Button(const Rect& area, std::string_view text) {
    return DrawButton(Placed(area), Begun(text));
}

void Gui::Label(const Rect& area, std::string_view text) {
    DrawLabel(Placed(area), Begun(text));
}

Rect Gui::Window(int id, const Rect& area, const std::function<void(int)>& contents, std::string_view title) {
    Begun(title);
    Panels& panels = State();
    // ImGui takes the part from ### on as the window's identity, so the title may change from
    // frame to frame; two panels that use the same id share one window.
    const std::string name = fmt::format("{}###window{}", title, id);
    ImGui::SetNextWindowPos({area.x, area.y});
    ImGui::SetNextWindowSizeConstraints({area.width, area.height}, {FLT_MAX, FLT_MAX});
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_AlwaysAutoResize);
    const ScopeExit ended([] { ImGui::End(); });
    const ImGuiID window = ImGui::GetCurrentWindow()->ID;
    ++panels.windows;
    const ScopeExit left([&panels] { --panels.windows; });
    panels.dragStep = {};
    contents(id);
    // The step shows one frame later: a window at 10, 20 dragged by 3, -1 is still drawn at 10,
    // 20, while 13, 19 is returned for the next call.
    const ImVec2 step = panels.dragged == window ? panels.dragStep : ImVec2();
    const ImVec2 at = ImGui::GetWindowPos() + step, size = ImGui::GetWindowSize();
    return {at.x, at.y, size.x, size.y};
}

void Gui::DragWindow() {
    GuiFrame::Instance().RequirePass();
    Panels& panels = State();
    if (panels.windows == 0) return;
    const ImGuiID window = ImGui::GetCurrentWindow()->ID;
    if (ImGui::IsMouseClicked(0)) {
        // A button becomes active while it is drawn, so only the controls called before DragWindow
        // keep a press on them from starting a drag.
        if (ImGui::IsWindowHovered() && !ImGui::IsAnyItemActive()) panels.dragged = window;
    } else if (panels.dragged == window) {
        if (ImGui::IsMouseDown(0)) {
            panels.dragStep = ImGui::GetIO().MouseDelta;
        } else {
            panels.dragged = 0;
        }
    }
}

bool GuiLayout::Button(std::string_view text, const GuiSize& size) {
    Begun(text);
    const ImVec2 padding = ImGui::GetStyle().FramePadding * 2;
    const ImVec2 fits = TextSize(text) + padding;
    const float wide = State().windows > 0 ? ImGui::GetContentRegionAvail().x : fits.x;
    return DrawButton(Laid({size.width.value_or(wide), size.height.value_or(fits.y)}), text);
}

void GuiLayout::Label(std::string_view text, const GuiSize& size) {
    Begun(text);
    // A given width wraps the text, and the height follows from the lines that result; without one
    // the text is measured unwrapped.
    const ImVec2 fits = TextSize(text, size.width.value_or(-1));
    DrawLabel(Laid({size.width.value_or(fits.x), size.height.value_or(fits.y)}), text);
}

const Described<GuiBehaviour> kGuiBehaviour("Engine.GuiBehaviour");

}  // namespace vorn
