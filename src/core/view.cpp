#include "core/view.h"

#include "base/types/class.h"

namespace vorn {

void View::Describe(Class<View, Behaviour>& type) {
    type.Method("OnMessage", &View::OnMessage, Names("message"));
}

const Described<View> kView("View");

}  // namespace vorn
