// The children of a scene object, or the roots of a scene, in order. Removing one costs the same wherever it
// stands: it leaves a gap, and the gaps are closed when the list is next read.
#pragma once

#include <span>
#include <vector>

#include "base/ref.h"

namespace vorn {

class SceneObject;

class ChildList {
public:
    int Count() const { return static_cast<int>(m_items.size()) - m_gaps; }
    // Good until the list changes.
    std::span<const Ref<SceneObject>> Items() const;
    std::vector<Ref<SceneObject>> Snapshot() const;
    int IndexOf(const SceneObject& child) const;

    void Append(SceneObject& child);
    void Remove(SceneObject& child);
    // The index is clamped to the list.
    void Move(SceneObject& child, int index);

private:
    void CloseGaps() const;
    void Renumber() const;

    mutable std::vector<Ref<SceneObject>> m_items;
    mutable int m_gaps = 0;
};

}  // namespace vorn
