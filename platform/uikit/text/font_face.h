// One font file, read through FreeType. Bold and italic are made from its regular outlines.
#pragma once

#include <span>

#include "uikit/text/font.h"

struct FT_FaceRec_;

namespace vorn {

class FontFace {
public:
    // Coverage, row by row from the top. It is good until the face is used again.
    struct Bitmap {
        int left = 0, top = 0, width = 0, height = 0, pitch = 0;
        const std::uint8_t* pixels = nullptr;
    };

    // Throws when the bytes hold no scalable font of that index.
    explicit FontFace(std::string bytes, int index = 0);

    // Those that stand in for a missing font or glyph: the Latin one, then the Chinese one. Each is read when
    // it is first asked for, and throws when the system has no font at all.
    static constexpr int kSystemFaces = 2;
    static FontFace& System(int which);

    bool Has(char32_t character) const;
    // The font file's bytes, and which face of the file this is.
    std::string_view Bytes() const { return m_bytes; }
    int Index() const { return m_index; }
    FontMetrics Metrics(int size) const;
    // A glyph that is corrupt has no advance and no ink.
    float Advance(GlyphKey key);
    Bitmap Draw(GlyphKey key);

private:
    struct Closer {
        void operator()(FT_FaceRec_* face) const;
    };

    bool Load(GlyphKey key);

    std::string m_bytes;
    int m_index;
    std::unique_ptr<FT_FaceRec_, Closer> m_face;
};

}  // namespace vorn
