// Named references to the parts of a template, set when it was authored, so that a script that drives the
// template reads them from a list rather than finding them by path.
#pragma once

#include "base/ordered_map.h"
#include "base/types/collections.h"
#include "scene/behaviour.h"

namespace vorn {

class Image;
class Text;
class Button;
class ScrollView;
class Toggle;
class Slider;
class DruxTableView;
namespace distance_text {
class UIText;
class InputField;
}  // namespace distance_text
namespace skeleton {
class UISkeleton;
}
namespace hypertext {
class HypertextLabel;
}

enum class VarType : std::uint8_t {
    SceneObject,
    Node,
    UIImage,
    UIText,
    UIButton,
    UIScrollView,
    DistanceText,
    DistanceTextInput,
    UISkeleton,
    DruxTableView,
    UIToggle,
    UISlider,
    HypertextLabel,
};

// One variable. Of the references, the one that `type` names is meaningful.
struct VarData {
    bool operator==(const VarData&) const = default;

    static void Describe(Class<VarData>& type);

    std::string name;
    VarType type = VarType::SceneObject;
    VarType lastType = VarType::SceneObject;  // for the authoring tool
    Ref<SceneObject> objValue;
    Ref<Transform> tranValue;
    Ref<Image> imgValue;
    Ref<Text> txtValue;
    Ref<Button> btnValue;
    Ref<ScrollView> scrollValue;
    Ref<distance_text::UIText> distanceTextValue;
    Ref<distance_text::InputField> inputValue;
    Ref<skeleton::UISkeleton> skeletonValue;
    Ref<DruxTableView> listValue;
    Ref<Toggle> toggleValue;
    Ref<Slider> sliderValue;
    Ref<hypertext::HypertextLabel> hypertextValue;
};

class CTemplateVar final : public Behaviour {
public:
    // The names of the fields of the kinds, in the order of the kinds but for text, which comes before image.
    List<std::string> VarTypes();
    // A copy.
    Array<VarData> GetVarArray() const;
    // The name of the field that holds a value of that kind; none for a value that is not a kind.
    std::optional<std::string> GetVarNameByType(VarType type);
    void TryInit();

    static void Describe(Class<CTemplateVar, Behaviour>& type);

    List<VarData> varData;
    OrderedMap<VarType, std::string> varKeys;
    int m_selectedIndex = -1;  // for the authoring tool
};

}  // namespace vorn
