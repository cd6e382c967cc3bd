// The shader track: each clip gives the bound object's renderer material instances of its own, sets shader
// properties once when it starts playing, and tweens others over its length, linearly from a start value or
// along authored curves. Nothing restores the materials afterwards.
#pragma once

#include "graphics/renderer.h"
#include "timeline/custom_tracks.h"

namespace vorn {

class ShaderCommand : public Object {
public:
    enum class CommandType { SetFloat = 0, SetInt = 1, SetColor = 2 };

    // A known type, a name, and a material that has the property.
    bool CheckParam(const Ref<Material>& material) const;

    static void Describe(Class<ShaderCommand>& type);

    std::string paramName;
    CommandType type = CommandType::SetFloat;
    bool useStartValue = false;
    bool useCurve = false;
    Ref<AnimationCurve> valueCurve0 = New<AnimationCurve>();
    Ref<AnimationCurve> valueCurve1 = New<AnimationCurve>();
    Ref<AnimationCurve> valueCurve2 = New<AnimationCurve>();
    Ref<AnimationCurve> valueCurve3 = New<AnimationCurve>();
    float valueFactor = 1;
    int valueInt0 = 0;
    int valueInt1 = 0;
    float valueFloat0 = 0;
    float valueFloat1 = 0;
    Color valueColor0;
    Color valueColor1;

protected:
    ShaderCommand() = default;
    void CopyFrom(const ShaderCommand& other);
};

class ShaderPlayableCommand final : public ShaderCommand {
public:
    void DoCommand(const Ref<Material>& material) const;

    static void Describe(Class<ShaderPlayableCommand, ShaderCommand>& type);
};

class ShaderPlayableTweenCommand final : public ShaderCommand {
public:
    // Forgets the start values, then records each material's current one; a material that fails the test
    // records nothing and tweens from the authored start.
    void Init(const std::vector<Ref<Material>>& mats);
    void DoCommand(const Ref<Material>& material, float proc) const;

    // The same command with start values of its own, for one behaviour.
    Ref<ShaderPlayableTweenCommand> WithOwnStarts() const;

    static void Describe(Class<ShaderPlayableTweenCommand, ShaderCommand>& type);

    std::unordered_map<const Material*, int> _startIntDict;
    std::unordered_map<const Material*, float> _startFloatDict;
    std::unordered_map<const Material*, Color> _startColorDict;
};

struct MaterialElement {
    static void Describe(Class<MaterialElement>& type);

    bool selected = true;
    bool resetMaterial = false;
    std::string materialPath;
};

class ShaderPlayableBehavior final : public CopiedBehaviour<ShaderPlayableBehavior>, public IPlayableTarget {
public:
    // Sets up the materials and the start values, and runs the immediate commands.
    void OnPlay(Node& node, const FrameInfo& info) override;
    // Tweens, except within 0.01 of the end.
    void ProcessFrame(Node& node, const FrameInfo& info, EngineObject* bound) override;
    Ref<SceneObject> GetTarget() const override { return Target; }
    void SetTarget(const Ref<SceneObject>& target) override { Target = target; }

    static void Describe(Class<ShaderPlayableBehavior, ClipBehaviour>& type);

    std::vector<MaterialElement> MaterialToSet;
    List<Ref<ShaderPlayableCommand>> commands;
    List<Ref<ShaderPlayableTweenCommand>> tweenCommands;
    Ref<SceneObject> Target;
    std::vector<Ref<Material>> TargetMaterial;

private:
    void SetUpMaterials(Renderer& renderer);

    // This behaviour's copies of the tween commands, with their start values.
    std::vector<Ref<ShaderPlayableTweenCommand>> m_tweens;
};

class ShaderPlayableAsset final : public ClipAsset, public IPlayableAsset {
public:
    Ref<Node> Build(Graph& graph, SceneObject& owner) override;
    Ref<SceneObject> GetTarget() const override { return Target; }
    void SetTarget(const Ref<SceneObject>& target) override { Target = target; }

    static void Describe(Class<ShaderPlayableAsset, ClipAsset>& type);

    Ref<SceneObject> Target;
    Ref<ShaderPlayableBehavior> templateBehaviour = New<ShaderPlayableBehavior>();
};

// It changes nothing.
class ShaderPlayableMixer final : public CopiedBehaviour<ShaderPlayableMixer>, public IPlayableTarget {
public:
    Ref<SceneObject> GetTarget() const override { return Target; }
    void SetTarget(const Ref<SceneObject>& target) override { Target = target; }

    static void Describe(Class<ShaderPlayableMixer, ClipBehaviour>& type);

    Ref<SceneObject> Target;
};

class ShaderPlayableTrack final : public Track {
public:
    Ref<Node> CreateMixer(Graph& graph, SceneObject& owner, int inputCount) override;

    static void Describe(Class<ShaderPlayableTrack, Track>& type);
};

}  // namespace vorn
