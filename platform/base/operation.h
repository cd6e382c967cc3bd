// Work that ends in a later frame. A routine waits for it with co_await, a script polls it or adds a
// callback.
#pragma once

#include "base/delegate.h"

namespace vorn {

class Operation : public Object {
public:
    bool IsDone() const { return m_done; }
    float Progress() const { return m_done ? 1 : m_progress; }

    void SetProgress(float progress) { m_progress = progress; }
    // Marks it done and calls `completed`, once.
    void Complete();

    Action<Ref<Operation>> completed;

    static void Describe(Class<Operation>& type);

private:
    float m_progress = 0;
    bool m_done = false;
};

}  // namespace vorn
