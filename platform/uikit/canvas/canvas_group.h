// Fades, disables or makes untouchable everything on and below its object.
#pragma once

#include "uikit/widget.h"

namespace vorn {

class CanvasGroup final : public Widget {
public:
    // What the groups on and above an object come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static Effect EffectOn(const SceneObject& object);
    Effect AppliedTo(Effect above) const;

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    static void Describe(Class<CanvasGroup, Widget>& type);

private:
    void OnEnable() override { AnnounceChange(); }
    void OnDisable() override { AnnounceChange(); }

    void AnnounceChange();
    void InvalidateCanvases() const;

    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace vorn
