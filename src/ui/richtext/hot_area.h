// An invisible pointer target: a graphic that draws nothing but is hit over its rectangle, for the links and
// buttons of a rich text.
#pragma once

#include "uikit/drawing/graphic.h"

namespace vorn {

class HotArea final : public Graphic {
protected:
    void UpdateGeometry() override {}
    void UpdateMaterial() override {}
};

}  // namespace vorn
