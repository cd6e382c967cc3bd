// What sliders and scroll bars have in common: a handle that is dragged along the rectangle of its parent.
#pragma once

#include "uikit/controls/selectable.h"

namespace vorn {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class TrackControl : public Selectable, public PrepareDragHandler, public DragHandler {
public:
    class ValueEvent : public Event<float> {};

    float GetValue() const { return m_value; }
    // Raises the event if the value, made to fit, differs from the last.
    void SetValue(float value);

    const Ref<RectTransform>& HandleRect() const { return m_handle; }
    void SetHandleRect(const Ref<RectTransform>& handle) { Configure(m_handle, handle); }
    TrackDirection Direction() const { return m_direction; }
    void SetDirection(TrackDirection direction) { Configure(m_direction, direction); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPrepareDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;
    void OnMove(MoveEvent& event) override;

    static void Describe(Class<TrackControl, Selectable>& type);

    Ref<ValueEvent> onValueChanged = New<ValueEvent>();

protected:
    TrackControl() = default;

    void OnEnable() override;

    // The nearest value that the control can have.
    virtual float Fit(float value) const = 0;
    // What an arrow key adds.
    virtual float KeyStep() const = 0;
    // The rectangle that the pointer is measured in; null when there is none.
    virtual RectTransform* Track() const { return m_handle ? m_handle->ParentRect() : nullptr; }
    // Fractions run from the start of the track, in its direction.
    virtual float HandleFraction() const = 0;
    virtual void MoveHandleTo(float fraction) = 0;
    virtual void ShowValue() = 0;

    // Anchors a part over that stretch of its parent.
    void Place(RectTransform& part, float from, float to) const;

    template <class T>
    void Configure(T& field, const std::type_identity_t<T>& value) {
        if (!Assign(field, value) || IsOnTemplate()) return;
        ShowValue();
        SetValue(m_value);
    }

private:
    int Axis() const { return m_direction >= TrackDirection::BottomToTop; }
    bool IsReversed() const {
        return m_direction == TrackDirection::RightToLeft || m_direction == TrackDirection::TopToBottom;
    }
    std::optional<float> FractionUnder(const PointerEvent& event) const;

    float m_value = 0;
    Ref<RectTransform> m_handle;
    TrackDirection m_direction = TrackDirection::LeftToRight;
    float m_grip = 0;  // from the middle of the handle to where the pointer took hold of it
};

// Picks a number from a range.
class Slider : public TrackControl {
public:
    float MinValue() const { return m_minValue; }
    void SetMinValue(float value) { Configure(m_minValue, value); }
    float MaxValue() const { return m_maxValue; }
    void SetMaxValue(float value) { Configure(m_maxValue, value); }
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole) { Configure(m_wholeNumbers, whole); }
    float NormalizedValue() const { return InverseLerp(m_minValue, m_maxValue, GetValue()); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(m_minValue, m_maxValue, fraction)); }

    // It is stretched up to the value, or filled that far if it is a filled image.
    const Ref<RectTransform>& FillRect() const { return m_fill; }
    void SetFillRect(const Ref<RectTransform>& fill) { Configure(m_fill, fill); }

    static void Describe(Class<Slider, TrackControl>& type);

private:
    float Fit(float value) const override;
    float KeyStep() const override { return m_wholeNumbers ? 1 : (m_maxValue - m_minValue) / 10; }
    RectTransform* Track() const override;
    float HandleFraction() const override { return NormalizedValue(); }
    void MoveHandleTo(float fraction) override { SetNormalizedValue(fraction); }
    void ShowValue() override;

    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    Ref<RectTransform> m_fill;
};

// Picks a place from 0 to 1, with a handle as long as the part that is in view.
class Scrollbar : public TrackControl {
public:
    // Of the handle, as a fraction of the track.
    float Size() const { return m_size; }
    void SetSize(float size) { Configure(m_size, Clamp01(size)); }

    static void Describe(Class<Scrollbar, TrackControl>& type);

private:
    float Fit(float value) const override { return Clamp01(value); }
    float KeyStep() const override { return 0.1f; }
    float HandleFraction() const override { return GetValue() * (1 - m_size) + m_size / 2; }
    void MoveHandleTo(float fraction) override;
    void ShowValue() override;

    float m_size = 0.2f;
};

}  // namespace vorn
