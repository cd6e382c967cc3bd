// One frame of the debug GUI: the frame's pointer goes in, the hooks ask for their controls, and what they
// asked for becomes one mesh that the overlay draws above everything else.
#pragma once

#include <unordered_set>

#include "graphics/drawable.h"

struct ImFontAtlas;

namespace vorn {

class GuiFrame final : public Drawable {
public:
    // Made with the first debug panel.
    static GuiFrame& Instance();

    GuiFrame();

    // Runs the hooks between the frame's input and its drawing.
    void Run(const std::function<void()>& hooks);
    // Throws unless the hooks are running.
    void RequirePass() const;

    // The font has the Latin glyphs and the common Chinese ones. A text with others has them added for the
    // next frame.
    void NeedGlyphs(std::string_view text);

    void Enqueue(DrawQueue& queue) override;

private:
    void BuildFont();
    void FeedInput(Vector2 screen);
    void BuildMesh(Vector2 screen);

    Ref<Texture2D> m_atlas;
    Ref<Material> m_material;
    Ref<Mesh> m_mesh = New<Mesh>();
    ShaderProperties m_overrides;
    // As the font builder takes them: pairs of first and last, ending with 0.
    std::vector<std::uint16_t> m_latinRanges, m_chineseRanges;
    std::unordered_set<char32_t> m_extraGlyphs;
    bool m_fontChanged = false;
    bool m_inPass = false;
    // A finger that has been lifted points at nothing; the mouse stays where it is.
    bool m_fingerPointer = false;
};

}  // namespace vorn
