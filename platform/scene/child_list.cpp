/*
 * Keeps the children in one vector, where a removed child leaves a null slot. Each child carries
 * its slot in m_place, which is its true index only once CloseGaps has run, so the reads and Move
 * close the gaps first.
 */
#include "scene/child_list.h"

#include "scene/scene_object.h"

namespace vorn {

std::span<const Ref<SceneObject>> ChildList::Items() const {
    CloseGaps();
    return m_items;
}

std::vector<Ref<SceneObject>> ChildList::Snapshot() const {
    CloseGaps();
    return m_items;
}

int ChildList::IndexOf(const SceneObject& child) const {
    CloseGaps();
    return child.m_place;
}

void ChildList::Append(SceneObject& child) {
    // With 3 children, 4 gaps are closed here but 3 are left.
    if (m_gaps > Count()) CloseGaps();
    child.m_place = static_cast<int>(m_items.size());
    m_items.emplace_back(child);
}

void ChildList::Remove(SceneObject& child) {
    m_items[child.m_place] = nullptr;
    ++m_gaps;
}

void ChildList::Move(SceneObject& child, int index) {
    const auto from = m_items.begin() + IndexOf(child);
    const auto to = m_items.begin() + Clamp(index, 0, Count() - 1);
    if (from < to) {
        // Moving b to index 2 in a, b, c, d gives a, c, b, d.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    Renumber();
}

void ChildList::CloseGaps() const {
    if (std::exchange(m_gaps, 0) == 0) return;
    std::erase(m_items, nullptr);
    Renumber();
}

void ChildList::Renumber() const {
    int place = 0;
    for (const Ref<SceneObject>& item : m_items) item->m_place = place++;
}

}  // namespace vorn
