/*
 * Turns pointer and key input into a value and shows that value by moving anchors. A pointer
 * position becomes a fraction of the track, MoveHandleTo turns the fraction into a value, and
 * SetValue fits it, shows it and raises the event. Slider and Scrollbar supply the conversion
 * between fraction and value; direction is dealt with only in the shared code.
 */
#include "uikit/controls/track_control.h"

#include "uikit/drawing/image.h"

namespace vorn {

void TrackControl::SetValue(float value) {
    if (IsOnTemplate()) {
        // A template keeps the value unfitted; OnEnable fits it later.
        m_value = value;
    } else if (Assign(m_value, Fit(value))) {
        // Shown before the event, so listeners find the parts already in place.
        ShowValue();
        Raise(onValueChanged, m_value);
    }
}

void TrackControl::OnPointerDown(PointerEvent& event) {
    if (!event.IsPrimary() || !TakesInput()) return;
    Selectable::OnPointerDown(event);
    const std::optional<float> fraction = FractionUnder(event);
    const bool onHandle = m_handle && m_handle->ContainsScreenPoint(event.position, event.pressHit.camera);
    // Keeps the handle from jumping when it is taken off centre. With its middle at 0.5 and the
    // press at 0.55 the grip is 0.05, so dragging to 0.75 puts the middle at 0.7.
    m_grip = fraction && onHandle ? *fraction - HandleFraction() : 0;
    // A press beside the handle brings its middle to the pointer at once, as the grip is 0.
    if (!onHandle) OnDrag(event);
}

void TrackControl::OnDrag(PointerEvent& event) {
    if (!event.IsPrimary() || !TakesInput()) return;
    if (const std::optional<float> fraction = FractionUnder(event)) MoveHandleTo(*fraction - m_grip);
}

void TrackControl::OnMove(MoveEvent& event) {
    if (event.Axis() != Axis() || !TakesInput()) return Selectable::OnMove(event);
    // On a reversed track the sign is turned round, so the handle still moves the way of the key.
    SetValue(m_value + KeyStep() * (IsReversed() ? -event.Sign() : event.Sign()));
}

void TrackControl::OnEnable() {
    Selectable::OnEnable();
    // Fitted without raising the event.
    m_value = Fit(m_value);
    ShowValue();
}

// Across the track the part fills its parent. In a reversed direction the stretch is mirrored: 0
// to 0.3 becomes 0.7 to 1.
void TrackControl::Place(RectTransform& part, float from, float to) const {
    Vector2 min{0, 0}, max{1, 1};
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

// The result is below 0 or above 1 when the pointer is beyond the track's ends; Fit limits the
// value later. There is none without a track, or with one of no length, which could not be divided
// by.
std::optional<float> TrackControl::FractionUnder(const PointerEvent& event) const {
    const RectTransform* track = Track();
    if (!track || track->GetRect().Size()[Axis()] <= 0) return std::nullopt;
    const std::optional<Vector2> point = track->LocalPointFromScreen(event.position, event.pressHit.camera);
    if (!point) return std::nullopt;
    const float fraction = (*point - track->GetRect().Min())[Axis()] / track->GetRect().Size()[Axis()];
    return IsReversed() ? 1 - fraction : fraction;
}

float Slider::Fit(float value) const {
    // Rounds before it clamps, so the limits have the last word: with a maximum of 2.5, 2.6 rounds
    // to 3 and ends as 2.5.
    return Clamp(m_wholeNumbers ? std::round(value) : value, m_minValue, m_maxValue);
}

RectTransform* Slider::Track() const {
    // Lets a slider that has a fill but no handle be dragged along the fill's parent.
    return HandleRect() || !m_fill ? TrackControl::Track() : m_fill->ParentRect();
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (HandleRect()) Place(*HandleRect(), fraction, fraction);
    if (!m_fill) return;

    const Ref<Image> image = m_fill->GetComponent<Image>();
    const bool filled = image && image->GetImageType() == ImageType::Filled;
    if (filled) image->SetFillAmount(fraction);
    // A filled image spans the whole track, since its fill amount already cuts it; anchoring it to
    // the fraction too would shorten it twice.
    Place(*m_fill, 0, filled ? 1 : fraction);
}

void Scrollbar::MoveHandleTo(float fraction) {
    // The inverse of HandleFraction: with size 0.2, a middle at 0.7 gives (0.7 - 0.1) / 0.8 =
    // 0.75. A handle of size 1 has no room to move, and would divide by zero.
    if (m_size < 1) SetValue((fraction - m_size / 2) / (1 - m_size));
}

void Scrollbar::ShowValue() {
    if (HandleRect()) Place(*HandleRect(), HandleFraction() - m_size / 2, HandleFraction() + m_size / 2);
}

void TrackControl::Describe(Class<TrackControl, Selectable>& type) {
    type.Property("value", &TrackControl::GetValue, &TrackControl::SetValue, Stored)
        .Property("handleRect", &TrackControl::HandleRect, &TrackControl::SetHandleRect, Stored)
        .Property("direction", &TrackControl::Direction, &TrackControl::SetDirection, Stored)
        .Field("onValueChanged", &TrackControl::onValueChanged, Stored);
}

// The normalizedValue property is not marked Stored, as it follows from the value and the limits.
void Slider::Describe(Class<Slider, TrackControl>& type) {
    type.Property("minValue", &Slider::MinValue, &Slider::SetMinValue, Stored)
        .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue, Stored)
        .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers, Stored)
        .Property("fillRect", &Slider::FillRect, &Slider::SetFillRect, Stored)
        .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue);
}

void Scrollbar::Describe(Class<Scrollbar, TrackControl>& type) {
    type.Property("size", &Scrollbar::Size, &Scrollbar::SetSize, Stored);
}

const Described<TrackControl> kTrackControl("Engine.UI.TrackControl");
const Described<TrackControl::ValueEvent> kValueEvent("Engine.UI.TrackControl.ValueEvent");
const Described<Slider> kSlider("Engine.UI.Slider");
const Described<Scrollbar> kScrollbar("Engine.UI.Scrollbar");
const DescribedEnum<TrackDirection> kTrackDirection("Engine.UI.TrackDirection",
                                                    {{"LeftToRight", TrackDirection::LeftToRight},
                                                     {"RightToLeft", TrackDirection::RightToLeft},
                                                     {"BottomToTop", TrackDirection::BottomToTop},
                                                     {"TopToBottom", TrackDirection::TopToBottom}});

}  // namespace vorn
