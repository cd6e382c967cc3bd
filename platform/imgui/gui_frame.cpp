/*
 * Runs one Dear ImGui frame per call of Run and turns its draw data into a single mesh. The order
 * matters: rebuild the font if glyphs were asked for, set size, time and pointer, open a
 * full-screen window, run the hooks, render, build the mesh. Enqueue then offers that mesh to the
 * overlay's draw queue. Characters that the font lacks are collected while the hooks run and join
 * it at the next Run. ImGui's y runs down and the overlay's up, so points are flipped on the way
 * in and on the way out.
 */
#include "imgui/gui_frame.h"

#include <imgui.h>

#include <cstring>

#include "base/error.h"
#include "base/game_time.h"
#include "base/immortal.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "graphics/render_state.h"
#include "host/input.h"
#include "uikit/canvas/clipping.h"
#include "uikit/text/font_face.h"

namespace vorn {
namespace {

constexpr float kFontSize = 18;
constexpr int kLatinFace = 0, kChineseFace = 1;
// Above every canvas of the overlay.
constexpr DrawOrder kOnTop{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
// The controls measure time in their own way, and a frame of no time stops them.
constexpr float kShortestStep = 1e-4f;
constexpr ImGuiWindowFlags kScreenFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_NoBringToFrontOnFocus |
                                          ImGuiWindowFlags_NoFocusOnAppearing;

std::vector<ImWchar> Ranges(const ImWchar* common, const std::unordered_set<char32_t>& extra) {
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(common);
    for (const char32_t character : extra) builder.AddChar(static_cast<ImWchar>(character));
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    return {ranges.begin(), ranges.end()};
}

void AddFace(ImFontAtlas& atlas, const FontFace& face, const std::vector<ImWchar>& ranges, bool merge) {
    ImFontConfig config;
    // The face keeps its bytes for the life of the process.
    config.FontDataOwnedByAtlas = false;
    config.FontNo = face.Index();
    // Merged, the face's glyphs join the font added before it, so a character that the first face
    // lacks comes from the second.
    config.MergeMode = merge;
    void* bytes = const_cast<char*>(face.Bytes().data());
    // ImGui keeps the pointer to the ranges and not a copy, so the vector must live until the
    // atlas is cleared; BuildFont passes members for that reason.
    atlas.AddFontFromMemoryTTF(bytes, static_cast<int>(face.Bytes().size()), kFontSize, &config,
                               ranges.data());
}

Color32 ToColor32(ImU32 color) {
    const auto channel = [color](int shift) { return static_cast<std::uint8_t>((color >> shift) & 0xFF); };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
            channel(IM_COL32_A_SHIFT)};
}

// The controls count down from the top of the screen, and the overlay up from its bottom.
Vector2 FromTop(ImVec2 point, Vector2 screen) {
    return {point.x, screen.y - point.y};
}

// The clip holds left, top, right and bottom, so its bottom becomes the lower y: on a screen 600
// high, a clip from 100 down to 250 becomes 350 to 500.
Rect ClipArea(const ImVec4& clip, Vector2 screen) {
    return Rect::Between(FromTop({clip.x, clip.w}, screen), FromTop({clip.z, clip.y}, screen));
}

bool Inside(const std::array<Vertex, 3>& triangle, const Rect& clip) {
    return std::ranges::all_of(triangle, [&](const Vertex& corner) {
        const Vector3& p = corner.position;
        return p.x >= clip.x && p.x <= clip.XMax() && p.y >= clip.y && p.y <= clip.YMax();
    });
}

// Whether the pointer that moved last is a finger.
bool PointerIsFinger(bool wasFinger) {
    bool finger = wasFinger;
    for (const InputEvent& event : Input::Events()) {
        if (const auto* pointer = std::get_if<PointerInput>(&event)) finger = pointer->id >= 0;
    }
    return finger;
}

}  // namespace

GuiFrame& GuiFrame::Instance() {
    return Global<GuiFrame>();
}

GuiFrame::GuiFrame() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the panels is remembered between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    m_material = New<Material>(Shader::Require("UI/Default"));
    m_material->SetInt(RenderState::kCull, CullMode::Off);
    BuildFont();
    SetShown(true);
}

void GuiFrame::Run(const std::function<void()>& hooks) {
    // Done before NewFrame, since ImGui locks the atlas while a frame is open.
    if (std::exchange(m_fontChanged, false)) BuildFont();
    const Vector2 screen = RenderTexture::OfScreen().Size();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {std::max(screen.x, 1.0f), std::max(screen.y, 1.0f)};
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), kShortestStep);
    FeedInput(screen);

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##screen", nullptr, kScreenFlags);
    {
        m_inPass = true;
        // The flag falls also when the hooks throw; otherwise a later call from outside OnGUI
        // would get past RequirePass.
        const ScopeExit passed([this] { m_inPass = false; });
        hooks();
    }
    ImGui::End();
    ImGui::Render();
    BuildMesh(screen);
}

void GuiFrame::RequirePass() const {
    if (!m_inPass) throw Error("the debug GUI is drawn only from OnGUI");
}

void GuiFrame::NeedGlyphs(std::string_view text) {
    const ImFont* font = ImGui::GetFont();
    while (!text.empty()) {
        const char32_t character = TakeCodePoint(text);
        // A code point above the maximum does not fit ImWchar, and the cast would turn it into
        // another character: 0x1F600 would become 0xF600.
        if (character < 0x80 || character > IM_UNICODE_CODEPOINT_MAX) continue;
        // A character that neither face has stays in the set, so it causes one rebuild and not one
        // in every frame.
        if (m_extraGlyphs.contains(character) || font->FindGlyphNoFallback(static_cast<ImWchar>(character))) {
            continue;
        }
        m_extraGlyphs.insert(character);
        m_fontChanged = true;
    }
}

void GuiFrame::Enqueue(DrawQueue& queue) {
    // The mesh is in screen pixels, so it goes only into the queue that has no camera.
    if (queue.GetCamera() || m_mesh->Indices().empty()) return;
    queue.Add(kOnTop, {.mesh = m_mesh.Get(), .material = m_material.Get(), .overrides = &m_overrides});
}

void GuiFrame::BuildFont() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Cleared first, since the old font still points into the range vectors that are replaced
    // next.
    atlas.Clear();
    m_latinRanges = Ranges(atlas.GetGlyphRangesDefault(), m_extraGlyphs);
    m_chineseRanges = Ranges(atlas.GetGlyphRangesChineseSimplifiedCommon(), m_extraGlyphs);
    AddFace(atlas, FontFace::System(kLatinFace), m_latinRanges, false);
    AddFace(atlas, FontFace::System(kChineseFace), m_chineseRanges, true);
    if (!atlas.Build()) throw Error("the debug GUI's font cannot be built");

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    // Both count rows from the first, so the atlas's texture coordinates hold as they are.
    m_atlas = New<Texture2D>(width, height, TextureFormat::Alpha8);
    std::memcpy(m_atlas->Bytes().data(), pixels, m_atlas->Bytes().size());
    // The pixels are in the texture by now. This frees ImGui's copy and keeps the glyph positions,
    // which the controls still need.
    atlas.ClearTexData();
    atlas.SetTexID(m_atlas.Get());
    m_overrides.SetTexture(kMainTexture, m_atlas);
}

void GuiFrame::FeedInput(Vector2 screen) {
    ImGuiIO& io = ImGui::GetIO();
    // The controls see a button that went down and up in one frame go up in the next, where the pointer is
    // still over them.
    m_fingerPointer = PointerIsFinger(m_fingerPointer);
    // MouseDown still holds the state of the frame before. While it is set, a lifted finger keeps
    // its position for one more frame, so that the release is seen over the button and counts as a
    // press.
    const bool away = m_fingerPointer && Input::Touches().empty() && !io.MouseDown[0];
    const Vector2 pointer = Input::MousePosition();
    io.MousePos = away ? ImVec2(-FLT_MAX, -FLT_MAX) : ImVec2(pointer.x, screen.y - pointer.y);
    for (int button = 0; button < 3; ++button) {
        io.MouseDown[button] = Input::GetMouseButton(button) || Input::GetMouseButtonDown(button);
    }
    const Vector2 wheel = Input::MouseScrollDelta();
    io.MouseWheel = wheel.y;
    io.MouseWheelH = wheel.x;
}

void GuiFrame::BuildMesh(Vector2 screen) {
    m_mesh->Clear();
    std::vector<Vertex>& vertices = m_mesh->EditVertices();
    std::vector<int>& indices = m_mesh->EditIndices();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        // Each list numbers its vertices from 0, so its indices are raised by the number of
        // vertices already in the mesh.
        const int base = static_cast<int>(vertices.size());
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            const Vector2 position = FromTop(vertex.pos, screen);
            vertices.push_back({.position = {position.x, position.y, 0},
                                .color = ToColor32(vertex.col),
                                .uv0 = {vertex.uv.x, vertex.uv.y}});
        }
        for (const ImDrawCmd& command : list->CmdBuffer) {
            // All commands end up in one mesh with one draw, so the clip rectangle of each is
            // applied to its triangles here.
            const Rect clip = ClipArea(command.ClipRect, screen);
            const auto first = list->IdxBuffer.begin() + command.IdxOffset;
            for (auto index = first; index < first + command.ElemCount; index += 3) {
                std::array<int, 3> corners;
                for (int corner = 0; corner < 3; ++corner) {
                    corners[corner] = base + static_cast<int>(command.VtxOffset) + index[corner];
                }
                // Copied by value: AppendClipped gets the vertex array itself, and references into
                // it would dangle if it grew.
                const std::array<Vertex, 3> triangle{vertices[corners[0]], vertices[corners[1]],
                                                     vertices[corners[2]]};
                if (Inside(triangle, clip)) {
                    indices.insert(indices.end(), corners.begin(), corners.end());
                } else {
                    AppendClipped(triangle, clip, vertices, indices);
                }
            }
        }
    }
}

}  // namespace vorn
