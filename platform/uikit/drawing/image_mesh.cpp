/*
 * Turns a rectangle and an ImageShape into quads appended to a mesh, keeping no state between
 * calls. Sliced and tiled layouts cut each axis on its own into spans that pair a stretch of the
 * area with a stretch of the texture, then cross columns with rows to get cells. Filled layouts
 * work in fractions of the area, using the same fraction for position and texture coordinate, so a
 * partial fill uncovers the sprite without squeezing it.
 */
#include "uikit/drawing/image_mesh.h"

#include "base/log.h"

namespace vorn {
namespace {

// It comes to 16250 quads of four vertices. Being a double, it keeps the sums on tile counts in
// floating point, where their product cannot overflow an int.
constexpr double kMostQuads = 65000 / 4;
// It also ends the loop in AddRadialFill, so a rounding remainder adds no sliver.
constexpr float kLeastFill = 0.001f;

// A stretch of one axis, and the stretch of the texture that it shows.
struct Span {
    float from, to, uvFrom, uvTo;
};

void AddCell(VertexList& mesh, Span across, Span up, Color32 color) {
    mesh.AddQuad(Rect::Between({across.from, up.from}, {across.to, up.to}), color,
                 Rect::Between({across.uvFrom, up.uvFrom}, {across.uvTo, up.uvTo}));
}

// The low border, the middle and the high border. Borders that do not fit are shrunk.
std::array<Span, 3> Slices(int axis, const Rect& area, const ImageShape& shape) {
    const float borders = shape.border[axis] + shape.border[axis + 2];
    // Borders of 10 and 30 in an area 20 wide give 0.5, so they are drawn 5 and 15 wide and the
    // middle is empty. Their texture coordinates stay whole, which squeezes the borders rather
    // than cropping them.
    const float fit = borders > 0 ? Clamp01(area.Size()[axis] / borders) : 1;
    const float low = area.Min()[axis], high = area.Max()[axis];
    const float innerLow = low + shape.border[axis] * fit, innerHigh = high - shape.border[axis + 2] * fit;
    return {{{low, innerLow, shape.outerUv.Min()[axis], shape.innerUv.Min()[axis]},
             {innerLow, innerHigh, shape.innerUv.Min()[axis], shape.innerUv.Max()[axis]},
             {innerHigh, high, shape.innerUv.Max()[axis], shape.outerUv.Max()[axis]}}};
}

// The tiles along one axis, between the two borders.
struct Tiling {
    Tiling(int axis, const Rect& area, const ImageShape& shape) : slices(Slices(axis, area, shape)) {
        tile = shape.size[axis] - shape.border[axis] - shape.border[axis + 2];
        // A sprite that is all border leaves no middle to repeat, so one tile takes the whole
        // room.
        if (tile <= 0) tile = Room();
        // A sprite of 32 with borders of 8 has tiles of 16, and a room of 100 needs ceil(6.25) = 7
        // of them. Without room the count is 0, which also avoids dividing zero by zero.
        count = Room() > 0 ? ToInt(std::ceil(Room() / tile)) : 0;
    }

    float Room() const { return slices[1].to - slices[1].from; }

    void Limit(double most) {
        // An axis without room stays empty; the minimum of 1 below would give it a tile of no
        // length.
        if (count == 0) return;
        count = std::max(1, ToInt(most));
        tile = Room() / static_cast<float>(count);
    }

    // -1 and `count` are the borders. The last tile is cut short.
    Span At(int index) const {
        if (index < 0 || index == count) return slices[index < 0 ? 0 : 2];
        const Span& middle = slices[1];
        const float from = middle.from + tile * static_cast<float>(index);
        const float to = std::min(from + tile, middle.to);
        // The seventh of those tiles runs from 96 to 100, so it shows 4 / 16 = 0.25 of the
        // middle's texture stretch.
        return {from, to, middle.uvFrom, Lerp(middle.uvFrom, middle.uvTo, (to - from) / tile)};
    }

    std::array<Span, 3> slices;
    float tile;
    int count;
};

void LimitTiles(Tiling& across, Tiling& up, bool bordered, bool fillCenter) {
    const double frame = bordered ? 2 : 0;
    const double columns = across.count + frame, rows = up.count + frame;
    // A hollow grid is just its outer ring, with the four corners counted once: 10 columns by 6
    // rows make 28 cells.
    if ((fillCenter ? columns * rows : (columns + rows) * 2 - 4) <= kMostQuads) return;

    Log::Warning(
        "an image has too many tiles, so they are enlarged; a repeating texture without borders has no "
        "limit");
    if (fillCenter) {
        // Keeps the ratio of rows to columns while their product meets the limit: 100 rows by 400
        // columns become about 63.7 by 255. The clamp leaves each axis its borders and at least
        // one tile, so a single row of 20000 stays one row and gets 16250 columns.
        const double fewerRows =
            Clamp(std::sqrt(kMostQuads * rows / columns), frame + 1, kMostQuads / (frame + 1));
        up.Limit(fewerRows - frame);
        across.Limit(kMostQuads / fewerRows - frame);
    } else {
        // The caller allows a hollow centre just with borders, so columns + rows - 4 is the number
        // of tiles on both axes. The ring has twice that plus 4 corners; 10000 and 6246 tiles get
        // a share of 0.5, and 5000 and 3123 make exactly 16250 quads.
        const double share = (kMostQuads - 4) / 2 / (columns + rows - 4);
        up.Limit(up.count * share);
        across.Limit(across.count * share);
    }
}

// Adds a quad whose corners are fractions of the area.
void AddPart(VertexList& mesh, const Rect& area, const ImageShape& shape,
             const std::array<Vector2, 4>& corners) {
    Quad quad;
    std::ranges::transform(corners, quad.begin(), [&](Vector2 corner) {
        return Vertex{.position = ToVector3(area.Min() + area.Size() * corner),
                      .color = shape.color,
                      .uv0 = shape.outerUv.Min() + shape.outerUv.Size() * corner};
    });
    mesh.AddQuad(quad);
}

// DialOf picks the centre of a Radial90 from this order by its origin, so the two must change
// together.
std::array<Vector2, 4> CornersBetween(Vector2 min, Vector2 max) {
    return {min, Vector2{min.x, max.y}, max, Vector2{max.x, min.y}};
}

std::array<Vector2, 4> StraightFill(int axis, const ImageFill& fill) {
    Vector2 min{0, 0}, max{1, 1};
    if (fill.origin == 1) {
        // An amount of 0.3 covers 0.7 to 1 from this end, and 0 to 0.3 from the other.
        min[axis] = 1 - fill.amount;
    } else {
        max[axis] = fill.amount;
    }
    return CornersBetween(min, max);
}

// A radial fill turns about its centre through one, two or four quadrants.
struct Dial {
    Vector2 center;
    Vector2 reach;
    int quadrants;
    // Where a clockwise fill starts, in quarter turns from up.
    int start;
};

Vector2 Direction(int quarterTurns) {
    constexpr Vector2 kClockwise[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // The mask wraps any whole number of turns, negative ones too: -1 becomes 3, which is left.
    return kClockwise[quarterTurns & 3];
}

Dial DialOf(const ImageFill& fill) {
    constexpr Vector2 kMiddle{0.5f, 0.5f};
    const int origin = fill.origin & 3;
    if (fill.method == FillMethod::Radial90) {
        return {CornersBetween({0, 0}, {1, 1})[origin], {1, 1}, 1, origin};
    }
    if (fill.method == FillMethod::Radial360) return {kMiddle, kMiddle, 4, 2 - origin};
    return {kMiddle - Direction(origin) / 2, origin % 2 == 0 ? Vector2{0.5f, 1} : Vector2{1, 0.5f}, 2,
            origin - 1};
}

// The quadrant between two arms, swept from the first by a fraction of the right angle.
std::array<Vector2, 4> SweptQuadrant(Vector2 center, Vector2 firstArm, Vector2 lastArm, float swept) {
    const Vector2 far = center + firstArm + lastArm;
    std::array<Vector2, 4> corners = CornersBetween(Min(center, far), Max(center, far));
    if (swept >= 1) return corners;

    const float slope = std::tan(swept * kPi / 2);
    // The cut is where the sweep meets the outer edge, and the far corner lies at half the right
    // angle. A third gives a slope of 0.577, and both the far corner and the last arm's end move
    // to the cut, leaving a triangle. Two thirds give 1.732, and just the last arm's end moves.
    const Vector2 cut = center + (slope <= 1 ? firstArm + lastArm * slope : firstArm / slope + lastArm);
    for (Vector2& corner : corners) {
        // Exact comparison works because centres and arms are made of halves and ones, which
        // floats hold exactly.
        if (corner == center + lastArm || (corner == far && slope <= 1)) corner = cut;
    }
    return corners;
}

void AddRadialFill(VertexList& mesh, const Rect& area, const ImageShape& shape, const ImageFill& fill) {
    const Dial dial = DialOf(fill);
    const int step = fill.clockwise ? 1 : -1;
    // An anticlockwise fill begins at the arm where the clockwise one would end, and steps back.
    int arm = fill.clockwise ? dial.start : dial.start + dial.quadrants;
    // Counts quadrants still to fill: 0.6 of a Radial360 is 2.4, which draws two whole ones and
    // then 0.4 of a third.
    for (float left = fill.amount * static_cast<float>(dial.quadrants); left >= kLeastFill;
         --left, arm += step) {
        AddPart(mesh, area, shape,
                SweptQuadrant(dial.center, Direction(arm) * dial.reach, Direction(arm + step) * dial.reach,
                              left));
    }
}

}  // namespace

Rect FitAspect(Rect area, Vector2 size, Vector2 pivot) {
    if (size.x <= 0 || size.y <= 0) return area;
    // The smaller scale wins: a 100 by 50 sprite in a 200 by 200 area becomes 200 by 100. A pivot
    // of 0.5 then leaves 50 on either side.
    const Vector2 fitted = size * std::min(area.width / size.x, area.height / size.y);
    const Vector2 min = area.Min() + (area.Size() - fitted) * pivot;
    return {min.x, min.y, fitted.x, fitted.y};
}

void AddSimpleImage(VertexList& mesh, const Rect& area, const ImageShape& shape) {
    mesh.AddQuad(area, shape.color, shape.outerUv);
}

void AddSlicedImage(VertexList& mesh, const Rect& area, const ImageShape& shape, bool fillCenter) {
    if (!shape.HasBorder()) return AddSimpleImage(mesh, area, shape);
    const std::array<Span, 3> columns = Slices(0, area, shape), rows = Slices(1, area, shape);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (fillCenter || column != 1 || row != 1) AddCell(mesh, columns[column], rows[row], shape.color);
        }
    }
}

Vector2 AddTiledImage(VertexList& mesh, const Rect& area, const ImageShape& shape, bool fillCenter) {
    const bool bordered = shape.HasBorder();
    if (!bordered && shape.repeats) {
        // Coordinates past 1 make the sampler repeat: an area 100 wide with a sprite of 32 runs to
        // 3.125, in one quad.
        mesh.AddQuad(area, shape.color, Rect::Between({}, area.Size() / shape.size));
        return area.Size();
    }
    fillCenter = fillCenter || !bordered;
    Tiling across(0, area, shape), up(1, area, shape);
    if (!bordered && (across.count == 0 || up.count == 0)) return {};
    LimitTiles(across, up, bordered, fillCenter);

    const int frame = bordered ? 1 : 0;
    for (int row = -frame; row < up.count + frame; ++row) {
        const bool hollow = !fillCenter && row >= 0 && row < up.count;
        // A hollow row jumps from the left border at -1 straight to the right one at the tile
        // count.
        for (int column = -frame; column < across.count + frame; column += hollow ? across.count + 1 : 1) {
            AddCell(mesh, across.At(column), up.At(row), shape.color);
        }
    }
    return {across.tile * static_cast<float>(across.count), up.tile * static_cast<float>(up.count)};
}

void AddFilledImage(VertexList& mesh, const Rect& area, const ImageShape& shape, const ImageFill& fill) {
    if (fill.amount < kLeastFill) return;
    if (fill.amount >= 1) return AddSimpleImage(mesh, area, shape);
    switch (fill.method) {
        case FillMethod::Horizontal: return AddPart(mesh, area, shape, StraightFill(0, fill));
        case FillMethod::Vertical: return AddPart(mesh, area, shape, StraightFill(1, fill));
        default: return AddRadialFill(mesh, area, shape, fill);
    }
}

}  // namespace vorn
