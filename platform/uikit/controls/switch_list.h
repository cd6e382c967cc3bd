// The members of a group of on/off controls, in the order they joined.
#pragma once

#include <algorithm>
#include <vector>

#include "base/ref.h"

namespace vorn {

template <class Switch>
class SwitchList {
public:
    using Members = std::vector<Ref<Switch>>;

    bool Contains(const Ref<Switch>& member) const {
        return member && std::ranges::count(m_members, member) > 0;
    }
    void Add(Switch& member) {
        if (!Contains(member)) m_members.push_back(member);
    }
    void Remove(const Ref<Switch>& member) { std::erase(m_members, member); }

    bool AnyOn() const { return std::ranges::any_of(m_members, &IsOn); }
    Members ThoseOn() const {
        Members on;
        std::ranges::copy_if(m_members, std::back_inserter(on), &IsOn);
        return on;
    }

    // Calls `visit` with each member and its position. Members may come and go meanwhile; one that has gone
    // is skipped.
    void ForEach(auto visit) const {
        int position = 0;
        for (const Ref<Switch>& member : Members(m_members)) {
            if (Contains(member)) visit(*member, position);
            ++position;
        }
    }

private:
    static bool IsOn(const Ref<Switch>& member) { return member && member->IsOn(); }

    Members m_members;
};

}  // namespace vorn
