/*
 * Turns animation curves into numbered channels, blends them layer by layer and writes the results
 * back to transforms and described members. Binding resolves each curve to a channel index and
 * creates the writer that later puts that channel into its object. A frame clears the driven
 * flags, then for each layer sums the weighted curves in one shared scratch area and blends the
 * sums over what lies below, and at the end hands the channels to the writers. Channel indexes
 * stay valid until the pose is cleared, after which a clip must be bound again before it is
 * played.
 */
#include "animation/pose.h"

#include "base/immortal.h"
#include "base/log.h"
#include "base/maths/scalar.h"
#include "base/types/value.h"

namespace vorn {
namespace {

constexpr std::string_view kParts = "xyzw";

// A rotation and its opposite are the same turn: of the two, the one on the side of the reference.
Vector4 Toward(Vector4 rotation, Vector4 reference) {
    return Dot(rotation, reference) < 0 ? -rotation : rotation;
}

// Both a getter and a setter are needed: the rest value is read through the member, and a part is
// changed by reading the whole, altering it and setting it again.
const Member* FindWritable(const Type& type, std::string_view name) {
    const Member* member = type.FindMember(name);
    return member && member->getter && member->setter ? member : nullptr;
}

// Nil for a member that no curve can drive.
Variant ValueFor(const Member& member, float value) {
    // A bool is true only above 0.5, so a blend at exactly 0.5 gives false. ChannelOfMember calls
    // this with 0 just to learn from a nil result that the kind cannot be driven.
    switch (member.ValueType().GetKind()) {
        case Kind::Number: return value;
        case Kind::Integer: return RoundToInt(value);
        case Kind::Bool: return value > 0.5f;
        default: return {};
    }
}

float NumberOf(const Variant& value) {
    if (value.GetKind() == Kind::Bool) return value.Bool() ? 1.0f : 0.0f;
    return value.As<float>();
}

// The transform's own vectors are written without a detour through their descriptions.
std::optional<std::pair<int, int>> TransformPart(std::string_view property) {
    // The order must match Target, since ChannelFor casts the index found here to that enum.
    static constexpr std::array<std::string_view, 4> kVectors = {"localPosition", "localRotation",
                                                                 "localScale", "localEulerAngles"};
    const std::size_t dot = property.find('.');
    // Exactly one character must follow the first dot: in "localPosition.x" the dot is at 13 and
    // the size is 15, which gives {0, 0}.
    if (dot == std::string_view::npos || dot + 2 != property.size()) return std::nullopt;
    const auto vector = std::ranges::find(kVectors, property.substr(0, dot));
    const std::size_t part = kParts.find(property.back());
    const bool isRotation = vector - kVectors.begin() == 1;
    // Only the rotation has a w, so "localRotation.w" gives {1, 3}, while "localScale.w" gives
    // nothing and is then looked up as a member.
    if (vector == kVectors.end() || part == std::string_view::npos || (part == 3 && !isRotation)) {
        return std::nullopt;
    }
    return std::pair{static_cast<int>(vector - kVectors.begin()), static_cast<int>(part)};
}

}  // namespace

// Where a layer's clips are added up, channel by channel, and rotation by rotation under the channel of its
// first part. Every pose uses the same room, since a layer is added up and blended within one call that runs
// nothing but curves; so a pose carries only what it keeps from one layer to the next.
struct Pose::Sums {
    struct Channel {
        float sum = 0;
        float weight = 0;
    };
    struct Turn {
        Vector4 sum;
        float weight = 0;
        // BlendTurns finds a turn by its first channel alone and needs these to reach the other
        // three.
        std::array<int, 4> channels{};
    };

    void Reset(std::size_t channelCount) {
        channels.assign(channelCount, {});
        // Done before the resize, since these indexes may come from a larger pose and lie beyond
        // the new count. Zeroing the weight is enough, because AddUp starts such a turn afresh.
        for (const int first : turned) turns[first].weight = 0;
        turned.clear();
        turns.resize(channelCount);
    }

    std::vector<Channel> channels;
    std::vector<Turn> turns;
    std::vector<int> turned;  // the rotations added to, by their first channel
};

BoundClip Pose::Bind(const Ref<AnimationClip>& clip) {
    BoundClip bound;
    bound.m_clip = clip;
    if (!clip) return bound;
    // The links keep bare pointers to these curves, so the binding must hold the list. It is read
    // by the same index as the clip's own curves.
    bound.m_curves = clip->SampledCurves();
    for (std::size_t index = 0; index < clip->Curves().size(); ++index) {
        const int channel = ChannelFor(clip->Curves()[index], *clip);
        if (channel >= 0) bound.m_links.push_back({(*bound.m_curves)[index].Get(), channel});
    }
    GatherTurns(bound);
    return bound;
}

// Parts of a rotation that a clip drives alone, or twice, stay channels of their own.
void Pose::GatherTurns(BoundClip& bound) const {
    for (const Writer& writer : m_writers) {
        if (writer.target != Target::Rotation) continue;
        BoundClip::Turn turn{.curves = {}, .channels = writer.channels};
        int found = 0;
        for (const BoundClip::Link& link : bound.m_links) {
            const auto part = std::ranges::find(writer.channels, link.channel);
            if (part == writer.channels.end()) continue;
            turn.curves[part - writer.channels.begin()] = link.curve;
            ++found;
        }
        // Four hits alone prove nothing: x twice with y and z also makes four, but leaves w null.
        // Five hits mean that some part is driven twice.
        if (found != 4 || std::ranges::count(turn.curves, nullptr) > 0) continue;
        // The parts leave the links, or they would be added up a second time as plain channels.
        std::erase_if(bound.m_links, [&](const BoundClip::Link& link) {
            return std::ranges::count(writer.channels, link.channel) > 0;
        });
        bound.m_turns.push_back(turn);
    }
}

void Pose::Clear() {
    m_channels.clear();
    m_writers.clear();
    m_listeners.clear();
}

int Pose::ChannelFor(const ClipCurve& curve, const AnimationClip& clip) {
    const Ref<SceneObject> object = m_root->FindChild(curve.path);
    Ref<EngineObject> target = object;
    if (object && !curve.component.empty()) target = object->GetComponent(curve.component);
    if (!target) return -1;

    const std::optional<std::pair<int, int>> transformPart =
        target.As<Transform>() ? TransformPart(curve.property) : std::nullopt;
    // Whatever is not a part of a transform's vector goes by its description, a transform's other
    // members included.
    if (!transformPart) {
        const int channel = ChannelOfMember(target, curve.property);
        if (channel < 0) {
            Log::Warning("the clip \"{}\" cannot animate \"{}\" of {}", clip.Name(), curve.property,
                         target->ToString());
        }
        return channel;
    }

    Transform* transform = target.As<Transform>().Get();
    const auto vector = static_cast<Target>(transformPart->first);
    // One writer serves a whole vector, so that its parts are set in a single call.
    auto writer = std::ranges::find_if(m_writers, [&](const Writer& known) {
        return known.transform == transform && known.target == vector;
    });
    if (writer == m_writers.end()) {
        m_writers.push_back({.object = target, .transform = transform, .target = vector});
        writer = std::prev(m_writers.end());
    }
    return AddChannel(*writer, transformPart->second);
}

// With "tint.r", tint is looked up on the object and r on the type of tint; a plain "size" is its
// own leaf and has no part. Each pair of member and part has its own writer, which uses only slot
// 0 of its channels.
int Pose::ChannelOfMember(const Ref<EngineObject>& target, std::string_view property) {
    const std::size_t dot = property.find('.');
    const Member* member = FindWritable(target->GetType(), property.substr(0, dot));
    const Member* leaf = member;
    if (member && dot != std::string_view::npos)
        leaf = FindWritable(member->ValueType(), property.substr(dot + 1));
    if (!leaf || ValueFor(*leaf, 0).IsNil()) return -1;

    const Member* part = leaf == member ? nullptr : leaf;
    auto writer = std::ranges::find_if(m_writers, [&](const Writer& known) {
        return known.object == target && known.member == member && known.part == part;
    });
    if (writer == m_writers.end()) {
        m_writers.push_back({.object = target, .member = member, .part = part});
        writer = std::prev(m_writers.end());
        const auto listener = target.As<AnimationListener>();
        if (listener && std::ranges::count(m_listeners, listener) == 0) m_listeners.push_back(listener);
    }
    return AddChannel(*writer, 0);
}

int Pose::AddChannel(Writer& writer, int part) {
    int& channel = writer.channels[part];
    // The rest value is read only when the channel is new. A second clip on the same part shares
    // the channel, so the two can blend, and leaves the rest value alone even if the member has
    // been animated since.
    if (channel < 0) {
        channel = static_cast<int>(m_channels.size());
        m_channels.push_back({.rest = writer.Read(part)});
    }
    return channel;
}

// Only the flag is cleared. The value is left over from an earlier frame, so readers must test
// driven first and fall back on rest.
void Pose::Begin() {
    for (Channel& channel : m_channels) channel.driven = false;
}

Vector4 Pose::Below(const std::array<int, 4>& channels) const {
    Vector4 below;
    for (int part = 0; part < 4; ++part) {
        const Channel& channel = m_channels[channels[part]];
        below[part] = channel.driven ? channel.value : channel.rest;
    }
    return below;
}

void Pose::AddLayer(std::span<const Played> clips, float weight) {
    Sums& sums = Global<Sums>();
    sums.Reset(m_channels.size());
    for (const Played& played : clips) {
        // A clip without weight must not mark its channels as driven.
        if (played.weight > 0) AddUp(played, sums);
    }
    // Single parts go first, so a turn that shares a channel with one takes the blended value as
    // what lies below.
    BlendChannels(sums, Clamp01(weight));
    BlendTurns(sums, Clamp01(weight));
}

void Pose::AddUp(const Played& played, Sums& sums) const {
    for (const BoundClip::Link& link : played.clip->m_links) {
        Sums::Channel& sum = sums.channels[link.channel];
        sum.sum += played.weight * link.curve->Evaluate(played.time);
        sum.weight += played.weight;
    }
    // Each clip's rotation is taken on the side of what has been added up so far, or of what is below.
    for (const BoundClip::Turn& turn : played.clip->m_turns) {
        Sums::Turn& sum = sums.turns[turn.channels[0]];
        // The weights added here are above 0, so 0 means that no clip of this layer has turned it
        // yet.
        if (sum.weight == 0) {
            sum = {.channels = turn.channels};
            sums.turned.push_back(turn.channels[0]);
        }
        Vector4 rotation;
        for (int part = 0; part < 4; ++part) rotation[part] = turn.curves[part]->Evaluate(played.time);
        // Opposite signs would cancel out: (0, 0, 0, 1) and (0, 0, 0, -1) at 0.5 each add up to
        // zero, though they are the same turn. With the second one flipped, the sum is (0, 0, 0,
        // 1).
        rotation = Toward(rotation, sum.weight > 0 ? sum.sum : Below(turn.channels));
        sum.sum += played.weight * rotation;
        sum.weight += played.weight;
    }
}

void Pose::BlendChannels(const Sums& sums, float weight) {
    for (std::size_t index = 0; index < m_channels.size(); ++index) {
        const Sums::Channel& sum = sums.channels[index];
        if (sum.weight <= 0) continue;
        Channel& channel = m_channels[index];
        const float below = channel.driven ? channel.value : channel.rest;
        // One clip at weight 0.25 with value 4 over a 2 gives 1 + 0.75 * 2 = 2.5, and a layer
        // weight of 0.5 then makes it 2.25. Weights of 1 and 1 with values 2 and 4 give the
        // average, 3.
        const float layer = sum.weight >= 1 ? sum.sum / sum.weight : sum.sum + (1 - sum.weight) * below;
        channel.value = LerpUnclamped(below, layer, weight);
        // Set even for a layer weight of 0, where the value equals what was below, so Apply still
        // writes it.
        channel.driven = true;
    }
}

void Pose::BlendTurns(const Sums& sums, float weight) {
    for (const int first : sums.turned) {
        const Sums::Turn& sum = sums.turns[first];
        const Vector4 below = Below(sum.channels);
        const Vector4 layer =
            sum.weight >= 1 ? sum.sum / sum.weight : sum.sum + (1 - sum.weight) * Toward(below, sum.sum);
        // What is below is brought to the layer's side again, as the mixed sum is what the lerp
        // must reach by the shorter way.
        Vector4 blended = LerpUnclamped(Toward(below, layer), layer, weight);
        // Kept whole between layers, so that a layer above weighs a turn by its angle and not its length.
        if (const float length = Magnitude(blended); length > 1e-6f) blended /= length;
        for (int part = 0; part < 4; ++part) {
            m_channels[sum.channels[part]].value = blended[part];
            m_channels[sum.channels[part]].driven = true;
        }
    }
}

void Pose::Apply() {
    bool wrote = false;
    // Writers run in the order in which they were first bound, so if a transform's rotation and
    // Euler angles are both driven, the one bound later is set last.
    for (const Writer& writer : m_writers) {
        const bool driven = std::ranges::any_of(
            writer.channels, [&](int channel) { return channel >= 0 && m_channels[channel].driven; });
        if (!driven || !writer.object) continue;
        writer.Write(m_channels);
        // Transform writes do not count, but one written member is enough to tell every listener,
        // once all writers have run.
        wrote |= writer.target == Target::Member;
    }
    if (!wrote) return;
    for (const Ref<AnimationListener>& listener : m_listeners) {
        if (listener) listener->OnAnimated();
    }
}

float Pose::Writer::Read(int index) const {
    switch (target) {
        case Target::Position: return transform->LocalPosition()[index];
        case Target::Scale: return transform->LocalScale()[index];
        case Target::Euler: return transform->LocalEulerAngles()[index];
        case Target::Rotation: {
            const Quaternion rotation = transform->LocalRotation();
            return std::array{rotation.x, rotation.y, rotation.z, rotation.w}[index];
        }
        case Target::Member: break;
    }
    const Variant whole = member->Get(object);
    return NumberOf(part ? part->Get(whole) : whole);
}

void Pose::Writer::Write(const std::vector<Channel>& values) const {
    // Starts from the vector as it is now and replaces only driven parts, so a clip on y alone
    // leaves x and z as they are. The loop stops at 3 because only the rotation has a w, which is
    // handled below.
    const auto update = [&](auto vector) {
        for (int index = 0; index < 3; ++index) {
            if (channels[index] >= 0 && values[channels[index]].driven)
                vector[index] = values[channels[index]].value;
        }
        return vector;
    };
    switch (target) {
        case Target::Position: return transform->SetLocalPosition(update(transform->LocalPosition()));
        case Target::Scale: return transform->SetLocalScale(update(transform->LocalScale()));
        case Target::Euler: return transform->SetLocalEulerAngles(update(transform->LocalEulerAngles()));
        case Target::Rotation: {
            const Quaternion now = transform->LocalRotation();
            Vector4 parts = update(Vector4{now.x, now.y, now.z, now.w});
            if (channels[3] >= 0 && values[channels[3]].driven) parts.w = values[channels[3]].value;
            const float length = std::sqrt(Dot(parts, parts));
            // Parts driven singly can give any length. One near zero or not finite cannot be
            // normalised, so the transform keeps the rotation it has.
            if (length < 1e-6f || !std::isfinite(length)) return;
            return transform->SetLocalRotation(
                {parts.x / length, parts.y / length, parts.z / length, parts.w / length});
        }
        case Target::Member: break;
    }
    const float value = values[channels[0]].value;
    if (!part) return member->Set(object, ValueFor(*member, value));
    // The whole is read afresh for each part, so when "tint.r" and "tint.g" are both driven, the
    // second writer starts from what the first has set.
    const Variant whole = member->Get(object);
    part->Set(whole, ValueFor(*part, value));
    member->Set(object, whole);
}

}  // namespace vorn
