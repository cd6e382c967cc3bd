/*
 * A change climbs to the outermost rectangle whose layout it can affect and queues that one. The
 * rebuild then goes through the tree twice for each axis: from the leaves up, so that self-fitting
 * rectangles have their sizes, and from the root down, so that groups place their children.
 * Measure and LayoutValueOf weigh the opinions of an object's sources through the same Verdict. At
 * the end the rectangles involved are reported to the LayoutApplied handler, if there is one.
 */
#include "uikit/layout/layout.h"

#include "base/types/class.h"
#include "uikit/rebuilds.h"

namespace vorn {
namespace {

// One of the sizes, as the sources of an object are asked in turn.
struct Verdict {
    // A higher priority replaces what was heard, an equal one can only raise it, and a lower one
    // is ignored. Hearing 50 at priority 0, 30 and 40 at priority 1, then 90 at priority 0 gives
    // 40, in whatever order they come. The negated comparison also turns away NaN.
    void Hear(float opinion, int ofPriority) {
        if (!(opinion >= 0) || ofPriority < priority) return;
        size = ofPriority > priority ? opinion : std::max(size, opinion);
        priority = ofPriority;
    }

    float size = 0;
    // Lies below the usual priorities, so the first opinion replaces it; LayoutValueOf also reads
    // it as a sign that none was heard.
    int priority = std::numeric_limits<int>::min();
};

// One enabled controller that is not merely fitting itself is enough. Upward and downward walks
// stop at a rectangle without one.
bool PlacesChildren(const RectTransform& rect) {
    bool places = false;
    ForEachEnabled<LayoutController>(rect.GetSceneObject(), [&](const LayoutController& controller) {
        places = places || !controller.ArrangesItself();
    });
    return places;
}

void RunControllers(const RectTransform& rect, int axis, bool ofItself) {
    ForEachEnabled<LayoutController>(rect.GetSceneObject(), [&](LayoutController& controller) {
        if (controller.ArrangesItself() == ofItself) controller.Arrange(axis);
    });
}

// By index, because a controller may activate objects, whose hooks may change the children.
void ForEachPlacedChild(const RectTransform& rect, int axis, void (*visit)(RectTransform&, int)) {
    if (!PlacesChildren(rect)) return;
    const ChildList& children = rect.GetSceneObject().Children();
    // The count and the items are read anew at each step, so a list that shrinks during a visit is
    // not read past its end.
    for (int index = 0; index < children.Count(); ++index) {
        const SceneObject& child = *children.Items()[index];
        if (RectTransform* childRect = RectTransform::Of(child); childRect && child.ActiveInHierarchy()) {
            visit(*childRect, axis);
        }
    }
}

// A group that leaves the sizes of its children alone must see the ones that they fit themselves to.
void FitUpwards(RectTransform& rect, int axis) {
    // Children come first, because the fitter of this rectangle may measure a group whose result
    // depends on their sizes.
    ForEachPlacedChild(rect, axis, FitUpwards);
    RunControllers(rect, axis, true);
}

void ArrangeDownwards(RectTransform& rect, int axis) {
    // The rectangle settles its own size before its group divides that space, and only then do the
    // children repeat this. A child that fits itself thus does so after its parent has placed it,
    // and its own size stands.
    RunControllers(rect, axis, true);
    RunControllers(rect, axis, false);
    ForEachPlacedChild(rect, axis, ArrangeDownwards);
}

// The rectangles that the rebuild placed or sized: those a group places, and those that fit themselves.
void CollectDriven(RectTransform& rect, bool placed, std::vector<Ref<RectTransform>>& driven) {
    bool fits = false;
    ForEachEnabled<LayoutController>(rect.GetSceneObject(), [&](const LayoutController& controller) {
        fits = fits || controller.ArrangesItself();
    });
    // Only the root comes in with placed as false, so it is listed just when it fits itself.
    // Parents are listed before their children.
    if (placed || fits) driven.emplace_back(&rect);
    if (!PlacesChildren(rect)) return;
    const ChildList& children = rect.GetSceneObject().Children();
    for (int index = 0; index < children.Count(); ++index) {
        const SceneObject& child = *children.Items()[index];
        if (RectTransform* childRect = RectTransform::Of(child); childRect && child.ActiveInHierarchy()) {
            CollectDriven(*childRect, true, driven);
        }
    }
}

}  // namespace

LayoutSizes Layout::Measure(const RectTransform& rect, int axis) {
    Verdict min, preferred, flexible;
    ForEachEnabled<LayoutSource>(rect.GetSceneObject(), [&](LayoutSource& source) {
        const LayoutSizes sizes = source.Measure(axis);
        min.Hear(sizes.min, source.LayoutPriority());
        preferred.Hear(sizes.preferred, source.LayoutPriority());
        flexible.Hear(sizes.flexible, source.LayoutPriority());
    });
    // A minimum of 80 with a preferred size of 50 gives 80 for both. A size without an opinion
    // comes out as 0, not negative.
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

// Climbs as long as the parent places its children. For an item in a row in a column, where the
// column's parent has no group, the column is the root.
void Layout::MarkForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    while (root->ParentRect() && PlacesChildren(*root->ParentRect())) root = root->ParentRect();
    // Without an enabled controller on the root there is nothing to arrange, and nothing is
    // queued.
    if (FindEnabled<LayoutController>(root->GetSceneObject())) Rebuilds::QueueLayout(*root);
}

float Layout::LayoutValueOf(const RectTransform& rect, const LayoutProperty& property, float defaultValue) {
    Verdict verdict;
    ForEachEnabled<LayoutSource>(rect.GetSceneObject(), [&](LayoutSource& source) {
        // A LayoutSource is not itself a Widget, so this casts across to the object's other base;
        // a source that is no widget is passed over.
        auto* widget = dynamic_cast<Widget*>(&source);
        if (widget) verdict.Hear(property(Ref<Widget>(widget)), source.LayoutPriority());
    });
    return verdict.priority == std::numeric_limits<int>::min() ? defaultValue : verdict.size;
}

void Layout::RebuildNow(RectTransform& root) {
    for (const int axis : {0, 1}) {
        FitUpwards(root, axis);
        ArrangeDownwards(root, axis);
    }
    const RectTransform::LayoutAppliedHandler reapplied = RectTransform::LayoutApplied();
    // Without a listener the walk that collects the rectangles is spared.
    if (!reapplied) return;
    std::vector<Ref<RectTransform>> driven;
    CollectDriven(root, false, driven);
    // The list is complete before the first handler runs, so a handler that changes the hierarchy
    // cannot disturb the walk.
    for (const Ref<RectTransform>& rect : driven) reapplied.InvokeGuarded(rect);
}

void Layout::Describe(Class<Layout>& type) {
    type.Function("MarkForRebuild", &Layout::MarkForRebuild, Names("rect"))
        .Function("RebuildNow", &Layout::RebuildNow, Names("root"))
        .Function("LayoutValueOf", &Layout::LayoutValueOf, Names("rect", "property", "defaultValue"))
        .Function(
            "GetPreferredWidth", [](RectTransform& rect) { return Measure(rect, 0).preferred; },
            Names("rect"))
        .Function(
            "GetPreferredHeight", [](RectTransform& rect) { return Measure(rect, 1).preferred; },
            Names("rect"));
}

const Described<Layout> kLayout("Engine.UI.Layout");
// The numeric order matters to AlignmentAlong, which takes the column as the remainder by 3 and
// the row as the quotient: MiddleRight is 5, which gives 1 across and 0.5 down.
const DescribedEnum<TextAnchor> kTextAnchor("Engine.TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                                  {"UpperCenter", TextAnchor::UpperCenter},
                                                                  {"UpperRight", TextAnchor::UpperRight},
                                                                  {"MiddleLeft", TextAnchor::MiddleLeft},
                                                                  {"MiddleCenter", TextAnchor::MiddleCenter},
                                                                  {"MiddleRight", TextAnchor::MiddleRight},
                                                                  {"LowerLeft", TextAnchor::LowerLeft},
                                                                  {"LowerCenter", TextAnchor::LowerCenter},
                                                                  {"LowerRight", TextAnchor::LowerRight}});

}  // namespace vorn
