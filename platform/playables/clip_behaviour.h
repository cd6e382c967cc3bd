// What a clip or a track's mixer does while its timeline plays. The content gives each clip a template, and
// every build of the director's graph plays member-wise copies of it, so that a build starts afresh.
#pragma once

#include "base/types/class.h"
#include "scene/engine_object.h"

namespace vorn {

class Node;

// What a node hears of the frame that reaches it.
struct FrameInfo {
    static void Describe(Class<FrameInfo>& type);

    // Game seconds since the graph was last evaluated.
    double deltaTime = 0;
    // How much the node counts in its track: 1 inside its clip, else 0. A mixer's is 1.
    float weight = 0;
};

class ClipBehaviour : public Object {
public:
    // Shares with this one whatever it holds by Ref, lists included.
    virtual Ref<ClipBehaviour> Copy() const = 0;

    // When the graph is built, and when the director takes it down.
    virtual void OnNodeCreated(Node& /*node*/) {}
    virtual void OnNodeDestroyed(Node& /*node*/) {}
    // The start notice: at the start of the clip, and again when the timeline resumes inside it.
    virtual void OnPlay(Node& /*node*/, const FrameInfo& /*info*/) {}
    // The clip is left, or its timeline pauses or stops inside it.
    virtual void OnPause(Node& /*node*/, const FrameInfo& /*info*/) {}
    // Each frame that the node plays, after its start notice. `bound` is what the director binds to the
    // node's track, when that is alive.
    virtual void ProcessFrame(Node& /*node*/, const FrameInfo& /*info*/, EngineObject* /*bound*/) {}

    static void Describe(Class<ClipBehaviour>& type);

protected:
    ClipBehaviour() = default;
    ClipBehaviour(const ClipBehaviour&) : Object() {}
};

// The copy of a behaviour whose members are all copied as they stand.
template <class Final, class Base = ClipBehaviour>
class CopiedBehaviour : public Base {
public:
    Ref<ClipBehaviour> Copy() const override { return New<Final>(static_cast<const Final&>(*this)); }
};

}  // namespace vorn
