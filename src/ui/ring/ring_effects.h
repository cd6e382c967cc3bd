// Short flights of a copy of the ring's centre card between the ring and a marker outside it, with the ring
// frozen meanwhile; at the end the scripts are told to refresh their data. The curves come from templates.
#pragma once

#include "base/maths/animation_curve.h"
#include "ui/ring/scroll_rect_bender_3d.h"

namespace vorn {

class ScollRectBender3DEffect_Base : public Behaviour {
public:
    using CloneAction = Func<Ref<SceneObject>(Ref<SceneObject>)>;

    // Ignored while the ring plays an effect. Without `cloneAction` the copy is a plain one.
    void PlayChangeState(CloneAction cloneAction);

    static void Describe(Class<ScollRectBender3DEffect_Base, Behaviour>& type);

    Ref<ScrollRectBender3D> scroller;
    Ref<ScrollRectBender3DDataSource> dataSource;
    float middleDelay = 0.2f;    // seconds before the flight
    float outShowOffSet = 0.2f;  // how far in front of the centre card a fly-in ends
    Ref<AnimationCurve> stayCurve_Position = New<AnimationCurve>();
    Ref<AnimationCurve> stayCurve_Rotation = New<AnimationCurve>();
    Ref<Transform> gotoOutSideDummy;  // where cards come from and go to
    Ref<AnimationCurve> gotoOutSizeCurve_Position = New<AnimationCurve>();
    Ref<AnimationCurve> gotoOutSizeCurve_Rotation = New<AnimationCurve>();
    Action<Ref<SceneObject>> processGarbageCards;  // for the scripts

protected:
    // What an effect's flight leaves in the scene, and the frozen ring, are cleared on every road out of it.
    class Flight {
    public:
        explicit Flight(ScollRectBender3DEffect_Base& effect);
        Flight(const Flight&) = delete;
        Flight& operator=(const Flight&) = delete;
        ~Flight();

        // The copy of the centre card, which flies at the root of the scene; none for an empty centre slot.
        const Ref<SceneObject>& Card() const { return m_card; }
        // The centre card that it copies.
        const Ref<SceneObject>& Source() const { return m_source; }
        Ref<Transform> AddMarker(Vector3 position);
        // Destroys the copy and the markers.
        void Land();

    private:
        friend class ScollRectBender3DEffect_Base;

        Ref<ScrollRectBender3D> m_ring;
        Ref<SceneObject> m_source;
        Ref<SceneObject> m_card;
        std::vector<Ref<SceneObject>> m_markers;
    };

    void Awake() override;
    virtual Routine _Play() = 0;

    CloneAction m_cloneAction;

    // Gives the flight its card, when the centre slot has one.
    void CopyCentreCard(Flight& flight) const;
};

// A card flies in from the marker to just in front of the centre card; the scripts hear "remove".
class ScollRectBender3DEffect_AddCenterCountNotChange final : public ScollRectBender3DEffect_Base {
protected:
    Routine _Play() override;
};

// The centre card flies out to the marker; the scripts hear "add".
class ScollRectBender3DEffect_RemoveCenterCountNotChange final : public ScollRectBender3DEffect_Base {
protected:
    Routine _Play() override;
};

}  // namespace vorn
