/*
 * Applies shader property commands to a renderer's materials while a timeline clip plays. When the
 * clip starts, the behaviour chooses its target materials, makes private copies of the tween
 * commands, lets each copy record the values it starts from, and then runs the immediate commands.
 * On later frames it turns the node's time into a progress value and has the copies write to the
 * same materials. Recorded starts are keyed by material pointer, so recording has to follow the
 * choice of materials. The track's mixer carries the bound object but writes nothing itself.
 */
#include "timeline/shader_track.h"

#include "base/maths/scalar.h"
#include "base/types/class.h"
#include "graphics/renderer.h"
#include "timeline/playable_loader.h"
#include "timeline/scene_playables.h"

namespace vorn {
namespace {

// Looks the start value up, else the authored one.
template <class T>
T StartOf(const std::unordered_map<const Material*, T>& recorded, const Material& material,
          bool useStartValue, T authored) {
    // An authored start wins even when a value was recorded for this material.
    if (useStartValue) return authored;
    const auto found = recorded.find(&material);
    return found == recorded.end() ? authored : found->second;
}

}  // namespace

// Both DoCommand methods and Init rely on this test before they touch the material. The number is
// checked because an enum field can hold a value outside its named ones, which the switches would
// silently ignore. The null test must stand before HasProperty, which is called through the
// reference.
bool ShaderCommand::CheckParam(const Ref<Material>& material) const {
    const int code = static_cast<int>(type);
    return code >= 0 && code <= 2 && !paramName.empty() && material && material->HasProperty(paramName);
}

// Copies the authored settings and nothing that a tween has recorded. The curves are copied as
// references, so both commands read the same curve objects. A field added to ShaderCommand must be
// added here too, or the copies that actually tween will run with its default.
void ShaderCommand::CopyFrom(const ShaderCommand& other) {
    paramName = other.paramName;
    type = other.type;
    useStartValue = other.useStartValue;
    useCurve = other.useCurve;
    valueCurve0 = other.valueCurve0;
    valueCurve1 = other.valueCurve1;
    valueCurve2 = other.valueCurve2;
    valueCurve3 = other.valueCurve3;
    valueFactor = other.valueFactor;
    valueInt0 = other.valueInt0;
    valueInt1 = other.valueInt1;
    valueFloat0 = other.valueFloat0;
    valueFloat1 = other.valueFloat1;
    valueColor0 = other.valueColor0;
    valueColor1 = other.valueColor1;
}

// No constructor is described here, unlike for the two derived commands, because this class's own
// is protected.
void ShaderCommand::Describe(Class<ShaderCommand>& type) {
    type.Method("CheckParam", &ShaderCommand::CheckParam, Names("material"))
        .Field("paramName", &ShaderCommand::paramName, Stored)
        .Field("type", &ShaderCommand::type, Stored)
        .Field("useStartValue", &ShaderCommand::useStartValue, Stored)
        .Field("useCurve", &ShaderCommand::useCurve, Stored)
        .Field("valueCurve0", &ShaderCommand::valueCurve0, Stored)
        .Field("valueCurve1", &ShaderCommand::valueCurve1, Stored)
        .Field("valueCurve2", &ShaderCommand::valueCurve2, Stored)
        .Field("valueCurve3", &ShaderCommand::valueCurve3, Stored)
        .Field("valueFactor", &ShaderCommand::valueFactor, Stored)
        .Field("valueInt0", &ShaderCommand::valueInt0, Stored)
        .Field("valueInt1", &ShaderCommand::valueInt1, Stored)
        .Field("valueFloat0", &ShaderCommand::valueFloat0, Stored)
        .Field("valueFloat1", &ShaderCommand::valueFloat1, Stored)
        .Field("valueColor0", &ShaderCommand::valueColor0, Stored)
        .Field("valueColor1", &ShaderCommand::valueColor1, Stored);
}

// An immediate command writes the end values, those numbered 1. The start values, the curves and
// the factor play no part.
void ShaderPlayableCommand::DoCommand(const Ref<Material>& material) const {
    if (!CheckParam(material)) return;
    switch (type) {
        case CommandType::SetFloat: return material->SetFloat(paramName, valueFloat1);
        case CommandType::SetInt: return material->SetInt(paramName, valueInt1);
        case CommandType::SetColor: return material->SetColor(paramName, valueColor1);
    }
}

void ShaderPlayableCommand::Describe(Class<ShaderPlayableCommand, ShaderCommand>& type) {
    type.Constructor<>().Method("DoCommand", &ShaderPlayableCommand::DoCommand, Names("material"));
}

void ShaderPlayableTweenCommand::Init(const std::vector<Ref<Material>>& mats) {
    // All three maps are emptied, not just the one for the present type, since type is a plain
    // field and may have changed since the last call.
    _startIntDict.clear();
    _startFloatDict.clear();
    _startColorDict.clear();
    // The keys are bare pointers that keep nothing alive. The behaviour holds the same materials
    // in TargetMaterial for as long as it tweens them.
    for (const Ref<Material>& material : mats) {
        if (!CheckParam(material)) continue;
        switch (type) {
            case CommandType::SetFloat:
                _startFloatDict[material.Get()] = material->GetFloat(paramName);
                break;
            case CommandType::SetInt: _startIntDict[material.Get()] = material->GetInt(paramName); break;
            case CommandType::SetColor:
                _startColorDict[material.Get()] = material->GetColor(paramName);
                break;
        }
    }
}

// With useCurve set, the curves alone give the value and both start and end are ignored. Otherwise
// the value runs from the start to the end value by proc.
void ShaderPlayableTweenCommand::DoCommand(const Ref<Material>& material, float proc) const {
    if (!CheckParam(material)) return;
    switch (type) {
        case CommandType::SetFloat: {
            if (useCurve)
                return material->SetFloat(paramName,
                                          ScenePlayableUtil::GetCurvedFloat(valueFactor, valueCurve0, proc));
            const float start = StartOf(_startFloatDict, *material, useStartValue, valueFloat0);
            // From 2 to 10 at proc 0.25 this gives 2 + 8 * 0.25 = 4. Here proc is not clamped,
            // unlike for colours below.
            return material->SetFloat(paramName, start + (valueFloat1 - start) * proc);
        }
        case CommandType::SetInt: {
            if (useCurve)
                return material->SetInt(paramName,
                                        ScenePlayableUtil::GetCurvedInt(valueFactor, valueCurve0, proc));
            const int start = StartOf(_startIntDict, *material, useStartValue, valueInt0);
            // The subtraction is done in double because two ints far apart could overflow. The
            // step is made whole before the start is added: from 10 to 20 at proc 0.5 the step is
            // 5 and the result 15.
            const double step = (static_cast<double>(valueInt1) - start) * static_cast<double>(proc);
            return material->SetInt(paramName, ToInt(start + static_cast<double>(ToInt(step))));
        }
        case CommandType::SetColor: {
            if (useCurve) {
                // One curve for each of the four arguments, in this order; valueFactor is not
                // applied to colours.
                return material->SetColor(paramName,
                                          ScenePlayableUtil::GetCurvedColor(
                                              {valueCurve0, valueCurve1, valueCurve2, valueCurve3}, proc));
            }
            const Color start = StartOf(_startColorDict, *material, useStartValue, valueColor0);
            return material->SetColor(paramName, Lerp(start, valueColor1, std::clamp(proc, 0.0f, 1.0f)));
        }
    }
}

// The copy's start maps are empty, so Init has to run on it before DoCommand can use recorded
// values. The copy is needed because the authored command may serve several behaviours, whose
// starts would otherwise overwrite each other.
Ref<ShaderPlayableTweenCommand> ShaderPlayableTweenCommand::WithOwnStarts() const {
    const Ref<ShaderPlayableTweenCommand> copy = New<ShaderPlayableTweenCommand>();
    copy->CopyFrom(*this);
    return copy;
}

void ShaderPlayableTweenCommand::Describe(Class<ShaderPlayableTweenCommand, ShaderCommand>& type) {
    type.Constructor<>()
        .Method("Init", &ShaderPlayableTweenCommand::Init, Names("mats"))
        .Method("DoCommand", &ShaderPlayableTweenCommand::DoCommand, Names("material", "proc"));
}

void MaterialElement::Describe(Class<MaterialElement>& type) {
    type.Constructor<>()
        .Field("selected", &MaterialElement::selected, Stored)
        .Field("resetMaterial", &MaterialElement::resetMaterial, Stored)
        .Field("materialPath", &MaterialElement::materialPath, Stored);
}

// Without a target that has a renderer, nothing is set up and no command runs.
void ShaderPlayableBehavior::OnPlay(Node& /*node*/, const FrameInfo& /*info*/) {
    const Ref<Renderer> renderer = Target ? Target->GetComponent<Renderer>() : nullptr;
    if (!renderer) return;
    SetUpMaterials(*renderer);

    // The copies are made anew on every play, so that their starts come from the materials as they
    // are now.
    m_tweens.clear();
    if (tweenCommands) {
        for (const Ref<ShaderPlayableTweenCommand>& command : tweenCommands) {
            if (!command) continue;
            m_tweens.push_back(command->WithOwnStarts());
            m_tweens.back()->Init(TargetMaterial);
        }
    }
    // Immediate commands run after the tweens have recorded their starts. If a property stands at
    // 0.2 and a command sets it to 1, a tween using recorded starts still begins at 0.2; in the
    // other order it would begin at 1. Within the list, a later command on the same property wins.
    if (!commands) return;
    for (const Ref<Material>& material : TargetMaterial) {
        for (const Ref<ShaderPlayableCommand>& command : commands) {
            if (command) command->DoCommand(material);
        }
    }
}

void ShaderPlayableBehavior::SetUpMaterials(Renderer& renderer) {
    // A slot that cannot take a fresh material keeps its own instance, so that every slot keeps its place.
    const std::vector<Ref<Material>> own = renderer.Materials();
    // Edits go to a second list, which begins as a full copy, so slots beyond MaterialToSet or not
    // marked for reset pass through unchanged.
    std::vector<Ref<Material>> materials = own;
    for (std::size_t slot = 0; slot < MaterialToSet.size() && slot < own.size(); ++slot) {
        const MaterialElement& element = MaterialToSet[slot];
        if (!element.selected || !element.resetMaterial) continue;
        if (const auto fresh = PlayableLoader::LoadAssetAtPath<Material>(element.materialPath)) {
            materials[slot] = fresh;
        }
    }
    // The whole list is handed over before the targets are picked from it, so the commands write
    // to the very materials the renderer was given.
    renderer.SetSharedMaterials(materials);

    TargetMaterial.clear();
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        // An empty MaterialToSet means every slot; otherwise a slot needs a selected element. With
        // three materials and two elements, the first unselected, only slot 1 becomes a target. An
        // index into TargetMaterial is therefore not a slot number.
        if (MaterialToSet.empty() || (slot < MaterialToSet.size() && MaterialToSet[slot].selected)) {
            TargetMaterial.push_back(materials[slot]);
        }
    }
}

void ShaderPlayableBehavior::ProcessFrame(Node& node, const FrameInfo& /*info*/, EngineObject* /*bound*/) {
    if (m_tweens.empty()) return;
    const auto proc = static_cast<float>(node.Time() / node.Duration());
    // Close to the end nothing is written, and the material keeps what the last tweened frame gave
    // it. In a clip of 2 seconds, time 1.97 gives 0.985 and still writes, while 1.99 gives 0.995
    // and does not.
    if (std::abs(proc - 1) <= 0.01f) return;
    for (const Ref<Material>& material : TargetMaterial) {
        // Commands run in list order, so of two tweens on one property the later one decides the
        // frame's value.
        for (const Ref<ShaderPlayableTweenCommand>& command : m_tweens) command->DoCommand(material, proc);
    }
}

// TargetMaterial is the one field not marked Stored, as SetUpMaterials works it out again on each
// play.
void ShaderPlayableBehavior::Describe(Class<ShaderPlayableBehavior, ClipBehaviour>& type) {
    type.Constructor<>()
        .Field("MaterialToSet", &ShaderPlayableBehavior::MaterialToSet, Stored)
        .Field("commands", &ShaderPlayableBehavior::commands, Stored)
        .Field("tweenCommands", &ShaderPlayableBehavior::tweenCommands, Stored)
        .Field("Target", &ShaderPlayableBehavior::Target, Stored)
        .Field("TargetMaterial", &ShaderPlayableBehavior::TargetMaterial);
}

// The owner is not consulted: the object to act on comes from the asset's own Target.
Ref<Node> ShaderPlayableAsset::Build(Graph& graph, SceneObject& /*owner*/) {
    return BuildFromTemplate(graph, templateBehaviour, Target);
}

void ShaderPlayableAsset::Describe(Class<ShaderPlayableAsset, ClipAsset>& type) {
    // The described name differs from the member's because template is a reserved word in C++.
    type.Constructor<>()
        .Field("template", &ShaderPlayableAsset::templateBehaviour, Stored)
        .Field("Target", &ShaderPlayableAsset::Target, Stored);
}

void ShaderPlayableMixer::Describe(Class<ShaderPlayableMixer, ClipBehaviour>& type) {
    type.Constructor<>().Field("Target", &ShaderPlayableMixer::Target);
}

// The number of inputs does not matter here, since the mixer blends nothing. Clips that overlap on
// one property are not weighed against each other; each behaviour writes its own value.
Ref<Node> ShaderPlayableTrack::CreateMixer(Graph& graph, SceneObject& /*owner*/, int /*inputCount*/) {
    HandOutBinding<ShaderPlayableAsset>(*this, graph);
    const Ref<ShaderPlayableMixer> mixer = New<ShaderPlayableMixer>();
    mixer->Target = graph.BoundTo(*this).As<SceneObject>();
    return graph.CreateNode(mixer);
}

void ShaderPlayableTrack::Describe(Class<ShaderPlayableTrack, Track>& type) {
    type.Constructor<>();
}

// A new command type needs an entry here, a wider range in CheckParam, and a case in Init and in
// both DoCommand methods.
const DescribedEnum<ShaderCommand::CommandType> kShaderCommandType(
    "GameApp.Timeline.ShaderCommand.CommandType", {{"SetFloat", ShaderCommand::CommandType::SetFloat},
                                                   {"SetInt", ShaderCommand::CommandType::SetInt},
                                                   {"SetColor", ShaderCommand::CommandType::SetColor}});
const Described<ShaderCommand> kShaderCommand("GameApp.Timeline.ShaderCommand");
const Described<ShaderPlayableCommand> kShaderPlayableCommand("GameApp.Timeline.ShaderPlayableCommand");
const Described<ShaderPlayableTweenCommand> kShaderPlayableTweenCommand(
    "GameApp.Timeline.ShaderPlayableTweenCommand");
const Described<MaterialElement> kMaterialElement("GameApp.Timeline.MaterialElement");
const Described<ShaderPlayableBehavior> kShaderPlayableBehavior("GameApp.Timeline.ShaderPlayableBehavior");
const Described<ShaderPlayableAsset> kShaderPlayableAsset("GameApp.Timeline.ShaderPlayableAsset");
const Described<ShaderPlayableMixer> kShaderPlayableMixer("GameApp.Timeline.ShaderPlayableMixer");
const Described<ShaderPlayableTrack> kShaderPlayableTrack("GameApp.Timeline.ShaderPlayableTrack");

}  // namespace vorn
