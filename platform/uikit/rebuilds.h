// The canvas rebuild, which runs once a frame before drawing: changed rectangles are announced to their
// widgets, layouts are made, and then the widgets' steps run. What these ask for in turn is done in a further
// pass.
#pragma once

#include "base/delegate.h"
#include "uikit/widget.h"

namespace vorn {

class Rebuilds {
public:
    Rebuilds() = delete;

    // Does all that waits. Inside a rebuild it does nothing.
    static void Run();

    static void QueueAnnouncement(RectTransform& rect);
    static void QueueLayout(RectTransform& root);
    static void Queue(Widget& widget, RebuildStep step);
    // Runs at the start of the next pass.
    static void Post(Action<> work);

private:
    static void RunLayouts();
    static void RunStep(RebuildStep step);
};

}  // namespace vorn
