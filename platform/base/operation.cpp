/*
 * Finishes an operation and describes it to scripts.
 */
#include "base/operation.h"

#include "base/types/class.h"

namespace vorn {

void Operation::Complete() {
    if (std::exchange(m_done, true)) return;
    // The callbacks are taken out first, and m_done is already set, so one that calls Complete
    // again changes nothing.
    std::exchange(completed, nullptr).InvokeGuarded(this);
}

void Operation::Describe(Class<Operation>& type) {
    type.Property("isDone", &Operation::IsDone)
        .Property("progress", &Operation::Progress)
        .Event("completed", &Operation::completed);
}

const Described<Operation> kOperation("Engine.Operation");

}  // namespace vorn
