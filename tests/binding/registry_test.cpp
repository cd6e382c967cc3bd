/*
 * Checks that the tables Lua scripts see agree with the engine's described types, and that calling
 * members with unfitting arguments does not break the process. One group of tests runs
 * LuaBinder::Walk with a receiver that counts, and compares the modules entered with a written
 * table. Another holds the registered types against Type::AllNamed and the lists of names below,
 * so that a described class is either registered or listed. The last builds fitting arguments from
 * the type descriptions, swaps in wrong values one at a time and calls the members through Lua,
 * checking the stack and stepping a frame after each.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/game_time.h"
#include "base/types/collections.h"
#include "binding/callback_types.h"
#include "binding/delegate_factory.h"
#include "binding/lua_binder.h"
#include "scene/scene_object.h"
#include "script/lua_waits.h"
#include "support/script_world.h"

namespace vorn {
namespace {

using testing::HasSubstr;

// What quits, closes the state, or reaches files, other programs or the network with the texts that it is
// given.
const std::set<std::string_view> kLeftOut = {
    "AutoQARuntimeProfilerInterface.WriteLog",
    "Engine.Application.Quit",
    "Engine.Application.OpenURL",
    "FileDialogUtil.WriteFile",
    "FileUtils",
    "LuaManager.Close",
    "LuaHelper.DumpMemory",
    "LuaHelper.OpenUrl",
    "ResManager.DeleteDirectory",
    "Util.SaveLog",
    "Util.SendAuthJson",
    "Util.VerifySid",
};

// Described classes that scripts do not find by name. Each is in one of these lists, or registered.
const std::set<std::string_view> kForTemplatesOnly = {
    // Components that templates and scenes place, and records that they or data assets fill.
    "AssetHashInfo",
    "AssetHashInfoScriptable",
    "AssetInfoData",
    "AssetInfoRecord",
    "AssetInfoScriptable",
    "AnimatorEventRegister",
    "AttributionCallbackReceiver",
    "BattleShaderManager",
    "BridgeReceiver",
    "BrokenCardAnimation",
    "CameraAdapter",
    "CanvasHelper",
    "CanvasMatchHandler",
    "ClientConfig",
    "ColorPicker",
    "ConstantAnimationCurveData",
    "ConstantArtData",
    "ConstantConstantData",
    "ConstantGradientData",
    "MobileDeviceConfig",
    "MobileDeviceConfig.LogLevel",
    "QualityChoices",
    "ShadowHelperWidget",
    "ShadowWidget",
    "DUIRayIgnore",
    "Engine.UI.DropdownEx.DropdownItem",
    "DontDestroy",
    "Drux.EmojiItemInfo",
    "Drux.EmojiTextAssets",
    "Engine.AnimatorCondition",
    "Engine.AnimatorConditionMode",
    "Engine.AnimatorControllerLayer",
    "Engine.AnimatorState",
    "Engine.AnimatorStateTransition",
    "Engine.AnimatorSubStateMachine",
    "DruxAppClientConfig",
    "Engine.Audio.SoundEvent",
    "Engine.Events.WiredListener",
    "DoCommandOnEnter",
    "DoCommandOnExit",
    "DoCommandOnTimeLave",
    "DoCommandOnUpdatePercent",
    "GameApp.ScenePlayable.FindType",
    "GameApp.ScenePlayable.PlayableEvent",
    "GameApp.ScenePlayable.PlayableEvent.TriggerType",
    "GameApp.ScenePlayable.PlayableLoader",
    "GameApp.ScenePlayable.PlayableTimeline",
    "GameApp.ScenePlayable.SceneObjectFinder",
    "GameApp.ScenePlayable.ScenePlayableObject",
    "GameApp.ScenePlayable.ScenePlayableUtil",
    "GameApp.Timeline.AnimatorPlayableTrack",
    "GameApp.Timeline.CommandSenderPlayableAsset",
    "GameApp.Timeline.CommandSenderPlayableBehavior",
    "GameApp.Timeline.CommandSenderPlayableTrack",
    "GameApp.Timeline.MaterialElement",
    "GameApp.Timeline.MessagePlayableAsset",
    "GameApp.Timeline.MessagePlayableBehaviour",
    "GameApp.Timeline.MessagePlayableCommand",
    "GameApp.Timeline.MessagePlayableMixer",
    "GameApp.Timeline.MessagePlayableTrack",
    "GameApp.Timeline.ShaderCommand",
    "GameApp.Timeline.ShaderCommand.CommandType",
    "GameApp.Timeline.ShaderPlayableAsset",
    "GameApp.Timeline.ShaderPlayableBehavior",
    "GameApp.Timeline.ShaderPlayableCommand",
    "GameApp.Timeline.ShaderPlayableMixer",
    "GameApp.Timeline.ShaderPlayableTrack",
    "GameApp.Timeline.ShaderPlayableTweenCommand",
    "HeroShowController",
    "ReceiveCommandOnEnter",
    "ReceiveCommandOnTimeLave",
    "TrevikShowHide",
    "TrevikSkillSMB",
    "Engine.Playables.ExposedValue",
    "Engine.Playables.TrackBinding",
    "Engine.Timeline.ActivationTrack",
    "Engine.Timeline.AnimationClipAsset",
    "Engine.Timeline.AnimationTrack",
    "Engine.ImageSettings",
    "Engine.PackageManifest",
    "Engine.Phone.ProductCatalogue",
    "Engine.SheetEntry",
    "GameApp.DataBinder.BindableExpose",
    "GameApp.DataBinder.BindableExposes",
    "GameApp.DataBinder.BindableObject",
    "GameApp.DataBinder.BindableObjects",
    "GameApp.Emitter.EmitType",
    "GameApp.UI.CustomMesh",
    "GameApp.UI.CustomMesh.MeshType",
    "GameApp.UI.CustomMesh.VerticeType",
    "GameApp.EmojiText.HotArea",
    "GameApp.EmojiText.TextHelper",
    "GameApp.EmojiText.TextHelper.TextType",
    "GameManager.SoundSettings",
    "RectScaleBySameRadio",
    "TestToggleRenderFeature",
    "UIAutoFitScreen",
    "UIBlink",
    "UIDistanceTextAdapter",
    "UIDrag",
    "UIGradient",
    "UIImageGradientMode",
    "UITrapezoidDeform",
    "UIMask",
    "UIMask.MappingAxis",
    "UIMaskEx",
    "UIMaskCell",
    "MaskTouchIgnore",
    "HelvSDK.HelvSDKObject",
    "KepraSDK.KepraSDKObject",
    "LocalizationData",
    "LocalizationItem",
    "Main",
    "MaterialDependencies",
    "Nedrin.GUIs.ScrollRectNest",
    "Nedrin.GUIs.ScrollRectNest.ScrollDirection",
    "NwScrollRect",
    "LocalLightType",
    "ModelLocalLight",
    "ModelMatixSend",
    "ModelRenderDriverRecorder",
    "ModelShaderPropertyControllerComponent",
    "SPC_Buildin_GUI_Text_Shader",
    "SPC_Dastra_Effect_BlendAdd",
    "SPC_Dastra_Effect_DisplacementFalloff",
    "SPC_Effect_Gradient_Dissolve",
    "SPC_GUI_Text_Shader",
    "SPC_UIEffect_BlendAdd",
    "SPC_UIEffect_Displacement_Map_Add",
    "SPC_UIEffect_GradientDissolve",
    "SPC_UIEffect_UVDistort",
    "SPC_Vexlar_Card",
    "SPC_Vexlar_Character_Cloth_Dissolve",
    "SPC_Vexlar_Character_Dissolve",
    "SPC_Vexlar_Character_Hair_Dissolve",
    "SPC_Vexlar_Character_Hair_Matcap_Dissolve",
    "SPC_Vexlar_Character_IDMatcap_Dissolve",
    "SPC_Vexlar_Character_Skin4S_Dissolve",
    "SPC_Vexlar_Character_Skin_Dissolve",
    "SPC_Vexlar_Character_Transparent_Dissolve",
    "MeshCombiner",
    "OnMouseEmiter",
    "PersistAcrossScenes",
    "RawImageHelper",
    "ResourceItem",
    "SDKInit",
    "SDKTest",
    "SwipeBase",
    "SwipeCharacter",
    "SwipeHandler",
    "SwipeListener",
    "SPC_Wizard",
    "Scheduler",
    "ScrollRectAlphaHandler",
    "ScrollRectLock",
    "TimerController",
    "TipPanelBlackBg",
    "ToggleHelper",
    "UpdaterProgress",
    "Vorn3.VornSplash",
    "VornDirectSlideHandler.DirectType",
    "VornDoubleCheckPanel",
    "WorldTextHelper",
    "WorldTextHelper.TextType",
    "VornGraphic",
    "VornGrid",
    "VornPlayerSetting",
    "VornTab",
    "VornTab.TabEvent",
    "VornTabGroup",
    "VornTabGroup.TabGroupEvent",
    "VornText.TextType",
    "VornUpdaterPanel",
    "VirtualTexture3d",
    "VirtualTextureDisplay",
    "VirtualTextureScriptable",
    "VirtualTextureUI",
    "WemboTrace.WemboTraceObject",
    // The packer's settings, which only the build side reads.
    "Packer.Work.AssetPackRule",
    "Packer.Work.AssetPackSetting",
    "Packer.Work.AssetsCombine",
    "Packer.Work.NameRuleEnum",
    "Tools.PackSettings",
    // The render pipeline's components, features and their settings.
    "BloomParam",
    "CameraShader",
    "CoolGaussianBlur",
    "DepthNormalsFeature",
    "Engine.QualityLevel",
    "Engine.QualityTable",
    "FadeTest",
    "FastBloom",
    "FastBloom.FastBloomSettings",
    "ImageEffectFeature",
    "ImageEffectFeature.ImageEffectSettings",
    "KawaseBlur",
    "KawaseBlur.KawaseBlurSettings",
    "MainThresholdSizeEnum",
    "OutlineWithDepthBound",
    "OutlineWithDepthBound.OutlineSettings",
    "OutlineWithDepthNormalColor",
    "OutlineWithDepthNormalColor.OutlineSettings",
    "PostBlurOnly",
    "PostBlurOnly.BlurKernelSize",
    "PostEffectUtils",
    "PostProcessLayer",
    "PostProcessSettings",
    "PostProcessing",
    "PostProcessingBase",
    "PostProcessingManager",
    "PostProcessingManager.DebugToScreenEnum",
    "PostProcessingManager.PrecisionModes",
    "PostProcessingManager.UpscaleQualityEnum",
    "PostProcessingUtils",
    "RenderResolution",
    "ColorSpace",
    "SceneFadeInOut",
    "SceneShot",
    "LightHelper",
    "LightMode",
    "LightingSettingsHelper",
    "LightUIController",
    "PostprocessUIController",
    "ProfileParameter",
    "UIColorCalibration",
    "UIColorCalibration.Config",
    "ScreenShotBlurEffect",
    "PostProcessingUI",
    "UIBackgroundBluFixed",
    "UISnapShot",
    "ScreenPostProcess",
    "TemplateCustomFeature",
    "TemplateCustomFeature.Settings",
    // The sub-meshes that the distance-field texts make.
    "DistanceText.SubMesh",
    "DistanceText.UISubMesh",
    // Effects' settings, and the components that steer their particle systems from templates.
    "DeathParticleController",
    "DistDissolveVFX",
    "Engine.Gradient",
    "Engine.GradientKey",
    "Engine.Particles.Burst",
    "Engine.Particles.ColorOverLifetimeModule",
    "Engine.Particles.SizeOverLifetimeModule",
    "ParticleScaler",
    "ParticleSizeScaler",
    "Partucke",
    "PlayEffectOnEnter",
    "VFXPlayer",
    // The battle test bench, which artists drive from the keyboard in a scene of its own.
    "AnimState",
    "BattleTest",
    "ProjectileMove",
    "RotateToMouse",
    "TestBossController",
    "TestHeroController",
    "TestHeroManager",
    "TestHeroPlaceholder",
    // What a skeleton file holds.
    "Engine.Skeleton.AngleKey",
    "Engine.Skeleton.AnimationData",
    "Engine.Skeleton.AttachmentData",
    "Engine.Skeleton.AttachmentKey",
    "Engine.Skeleton.AttachmentType",
    "Engine.Skeleton.BoneData",
    "Engine.Skeleton.BoneTimelines",
    "Engine.Skeleton.ColorKey",
    "Engine.Skeleton.DrawOrderKey",
    "Engine.Skeleton.EventKey",
    "Engine.Skeleton.MixData",
    "Engine.Skeleton.PairKey",
    "Engine.Skeleton.SkeletonFile",
    "Engine.Skeleton.SkinData",
    "Engine.Skeleton.SlotData",
    "Engine.Skeleton.SlotTimelines",
    // The QA tools that test scenes place.
    "AutoQA.RuntimeAssetObserver",
    "AutoQAModlePlayer",
    "ConsoleSimpleDemo",
    "DebugUIManager",
    "Example",
    "MeshViewer",
    "ShowConsole",
    "VornProfilerSDK",
};
// A name here must belong to a described type that is not registered.
// EveryDescribedClassIsRegisteredOrListedAsLeftOut fails for a described type in neither place,
// for one in both, and for a listed name that no described type bears, so renaming, removing or
// registering a class means changing these lists too. Names are compared whole: a nested type such
// as VornDrag.DragType needs an entry of its own.
const std::set<std::string_view> kKeptFromScripts = {
    // The runtime's own bases, and the stems of generic types, whose instances go by their own names.
    "Base.Array",
    "Base.Callback",
    "Base.Collections.Dictionary",
    "Base.Collections.KeyValuePair",
    "Base.Collections.List",
    "Base.Collections.Sequence",
    "Base.Object",
    "Script.LuaFunction",
    "Script.LuaOpaque",
    "Script.LuaReference",
    // The debug GUI's panels, which no script sees.
    "Engine.GuiBehaviour",
    "TestScroller",
    // The skeletons' working state, which scripts reach through the three components.
    "Engine.Skeleton.AnimationState",
    "Engine.Skeleton.MeshGeneratorBuffers",
    "Engine.Skeleton.Skeleton",
    "Engine.Skeleton.SkeletonRendererInstruction",
    "Engine.Skeleton.TrackEntry",
    "Script.LuaState",
    "Script.LuaTable",
    "Script.LuaWaits",
    "Script.ObjectTranslator",
    // The designers' skill converter and its records, which only the converter reads.
    "Tamsel.Battle.HeroType",
    "Tamsel.Battle.PropType",
    "Tamsel.Battle.SkillBehavior",
    "Tamsel.Battle.SkillBuff",
    "Tamsel.Battle.SkillCastData",
    "Tamsel.Battle.SkillCastVFX",
    "Tamsel.Battle.SkillData",
    "Tamsel.Battle.SkillDataHandler",
    "Tamsel.Battle.SkillDataManager",
    "Tamsel.Battle.SkillType",
    "Tamsel.Battle.TargetSpecifyTime",
    "Tamsel.Battle.TargetType",
    "Tamsel.Battle.TriggerType",
    "Tamsel.Battle.ValueType",
    // Components that the framework adds to objects itself.
    "Engine.UI.CaretGraphic",
    "Engine.UI.DropdownItem",
    "GameApp.Util.Timer",
    "GameApp.Util.ValueTweener",
    "LifeCycleHandle",
    "DragBack",
    "OnButtonPressAction",
    "ResBehaviour",
    "WebHttpRequest.WebRequestHost",
    "AutoQATickerHost",
    "ConsoleCommandList",
    // Left out of the registry's list: scripts get them as values of members, or not at all.
    "AsyncLoadError",
    "EngineNetwork",
    "Engine.Phone.PushDependencies",
    "Engine.Phone.StoreController",
    "Engine.Phone.StoreExtensions",
    "Engine.Phone.StoreProduct",
    "Engine.UI.ButtonHelper.ButtonEvent",
    "GameApp.DataBinder.BindableValuesEx",
    "GameApp.DataBinder.ValueType",
    "IEngineNetwork",
    "IMessage",
    "LoginCode",
    "LuaBehaviour.Descriptor",
    "LuaBehaviour.MinMaxDescriptor",
    "LuaBehaviour.StyleDescriptor",
    "Message",
    "ResLoadingStatus",
    "ScheduledEvent",
    "StartUpCommand",
    "VornDrag.DragType",
    "VornToggle.ToggleEvent",
    "VornToggle.ToggleTransition",
    "VornToggleGroup.ActiveView",
};
// The Lua manager registers the log itself, before the registry runs.
const std::set<std::string_view> kRegisteredElsewhere = {"EngineLog"};
// The tests describe classes of their own.
constexpr std::array kTestModules = {"Test.", "Zoo."};

// Gathers what can be called through a member: its overloads, and the getter and setter if it has
// them. The pointers lead into the member, so they hold only as long as it does. Accessor
// recognises a getter by its address, so copies would not do here.
std::vector<const Invokable*> InvokablesOf(const Member& member) {
    std::vector<const Invokable*> invokables;
    for (const Invokable& overload : member.overloads) invokables.push_back(&overload);
    if (member.getter) invokables.push_back(&*member.getter);
    if (member.setter) invokables.push_back(&*member.setter);
    return invokables;
}

class Registry : public testing::Test, public ScriptWorld {};

TEST_F(Registry, EveryClassIsWhereItsNameSaysAndEveryCallbackTypeIsKnown) {
    // The name is evaluated as a Lua expression, so a class registered in another module or under
    // another short name fails here.
    for (const Type* type : LuaBinder::RegisteredClasses()) {
        EXPECT_EQ(Eval(fmt::format("return typeof({})", type->Name())), Box(*type)) << type->Name();
    }
    // Makes a callback with each constructor and asks the result for its type, which catches a
    // creator that is entered under one type but builds another.
    for (const auto& [type, creator] : DelegateFactory::dict) {
        EXPECT_TRUE(Eval(fmt::format("return {}(print)", type->Name())).GetType() == *type) << type->Name();
    }
    // A parameter type without a signature is no callback and is passed over. A callback type must
    // be in the factory's table or among the aliases, or the factory would have no way to make it
    // from a script's function.
    for (const Type* type : LuaBinder::ReachableClasses()) {
        for (const Member& member : type->Members()) {
            for (const Invokable* invokable : InvokablesOf(member)) {
                for (const Parameter& parameter : invokable->parameters) {
                    if (!member.scripted || !parameter.type->Signature()) continue;
                    EXPECT_TRUE(DelegateFactory::dict.Contains(parameter.type) ||
                                std::ranges::count(CallbackAliases(), parameter.type, &CallbackAlias::type) >
                                    0)
                        << parameter.type->Name() << ", taken by " << type->Name() << "." << member.name;
                }
            }
        }
    }
}

TEST_F(Registry, AClassThatAddsNothingIsMadeAsItsBaseIs) {
    // Clearing onClick first shows that the click goes through the event assigned afterwards. The
    // loop then compares the type of a new object with its own class: an object made as its base
    // would print false.
    Eval(R"(local button = Engine.SceneObject('button'):AddComponent(typeof(VornButton))
            button.onClick = nil
            button.onClick = VornButton.ButtonClickedEvent.New()
            button.onClick:AddListener(function() print('clicked') end)
            button.onClick:Invoke()
            for _, class in ipairs {InputEventListener.InputEvent, LongPressEventListener.InputEvent, Engine.UI.Button.ClickedEvent} do
                print(typeof(class) == class.New():GetType())
            end)");
    EXPECT_THAT(log.Lines(), testing::ElementsAre("clicked", "true", "true", "true"));
}

TEST_F(Registry, ACharacterResultIsTheSixteenBitCodeOfTheTruncatedNumber) {
    // Assigning 'x' to the text runs the validator, and the character that it returns replaces the
    // x. Reading the text back thus shows how the numeric result was converted.
    Eval(R"(field = Engine.SceneObject('field'):AddComponent(typeof(Engine.UI.InputField))
            function Validated(code)
                field.onValidateInput = Engine.UI.InputField.OnValidateInput(function() return code end)
                field.text = 'x'
                return field.text
            end)");
    // The fraction is cut off first, then the low sixteen bits are kept. 65601 is 65536 + 65, so
    // A; -65470.5 becomes -65470, and adding 65536 gives 66, so B; 2^20 is a multiple of 65536 and
    // leaves 0x20AC unchanged.
    const std::pair<std::string_view, std::string> kCases[] = {
        {"65", "A"}, {"65601", "A"}, {"66.9", "B"}, {"-65470.5", "B"}, {"0x20AC + 2^20", "€"}};
    for (const auto& [code, character] : kCases) {
        EXPECT_EQ(Eval(fmt::format("return Validated({})", code)), character) << code;
    }
    // Although Lua would turn some strings into numbers in arithmetic, a string result is refused,
    // so a script must return the code and not the character.
    EXPECT_THAT(ErrorOf("Validated('A')"), HasSubstr("expected from the callback, got string"));
    // 0/0 is not a number in the floating-point sense, yet its Lua type is number, hence the
    // wording of the message. There is no integer to cut it to, so it is refused.
    EXPECT_THAT(ErrorOf("Validated(0/0)"), HasSubstr("expected from the callback, got number"));
}

// Counts what the pass does in each module as it enters it, and over the whole pass.
class Counting final : public LuaBinder::Steps {
public:
    // One visit to a module. A module that is entered again gets another row, so the rows keep the
    // order of the pass as well as its counts.
    struct Row {
        std::string path;
        int classes = 0;
        int constructors = 0;
        bool operator==(const Row&) const = default;
    };

    // Builds the full path from the names still open. The root's empty name adds no dot: "",
    // "Engine" and "UI" give "Engine.UI".
    void BeginModule(std::string_view name) override {
        ++entries;
        m_path.emplace_back(name);
        std::string path;
        for (const std::string& each : m_path) path += each.empty() || path.empty() ? each : "." + each;
        rows.push_back({path});
        // Keeps an index and not a pointer, because rows grows with each module entered and may
        // move its elements.
        m_open.push_back(rows.size() - 1);
    }
    // Closes the innermost module. What is registered next counts for the row of its parent again,
    // so a parent's count may go on growing after a child's row was added.
    void EndModule() override {
        ++exits;
        m_path.pop_back();
        m_open.pop_back();
    }
    // Needs an open module, since the count goes to the innermost one. With just one module open,
    // that is the root, so the class is one that scripts find as a global; its name is kept in the
    // order of registration.
    void RegClass(const Type& type, std::span<const Type* const>) override {
        ++classes;
        ++rows[m_open.back()].classes;
        if (m_open.size() == 1) root.push_back(type.Name());
    }
    void RegFunction(const Type&) override {
        ++constructors;
        ++rows[m_open.back()].constructors;
    }
    // A preloaded class is noted by name only. It counts neither as a class nor in a module's row,
    // since the pass does not register it yet.
    void AddPreload(std::string_view name, lua_CFunction, const Type&) override {
        preloads.emplace_back(name);
    }

    int entries = 0, exits = 0, classes = 0, constructors = 0;
    std::vector<std::string> preloads, root;
    std::vector<Row> rows;

private:
    std::vector<std::string> m_path;
    // Runs parallel to m_path: both gain an entry when a module begins and lose one when it ends.
    std::vector<std::size_t> m_open;
};

// Lets gtest print a row in the form in which kModules writes it, such as {"Engine.UI", 34, 0}, so
// that a mismatch can be compared with the table directly.
std::ostream& operator<<(std::ostream& out, const Counting::Row& row) {
    return out << "{\"" << row.path << "\", " << row.classes << ", " << row.constructors << "}";
}

// Walk only reports its steps to the receiver, so this test needs no Lua world. The totals and the
// table check each other: there are 83 rows, and their columns add up to 333 classes and 95
// constructors. One more class in the root, for example, changes the class total, the first row
// and the size of root asserted below.
TEST(RegistryPass, EnteringEachModuleInItsOrderItCountsEveryClassAndConstructorOnce) {
    Counting pass;
    LuaBinder::Walk(pass);
    EXPECT_EQ(pass.entries, 83);
    EXPECT_EQ(pass.exits, 83);
    EXPECT_EQ(pass.classes, 333);
    EXPECT_EQ(pass.constructors, 95);
    EXPECT_THAT(pass.preloads, testing::ElementsAre("Engine.AnimatorClipInfo"));

    // Each module as it is entered, with what the pass registers in it itself.
    const std::vector<Counting::Row> kModules = {
        {"", 93, 1},
        {"Engine", 0, 0},
        {"Engine.Tweening", 4, 2},
        {"Engine.Tweening.Core", 1, 0},
        {"Engine", 70, 0},
        {"Engine.Networking", 2, 0},
        {"Engine.Particles", 6, 0},
        {"Engine.UI", 34, 0},
        {"Engine.UI.Image", 1, 0},
        {"Engine.UI.InputField", 2, 1},
        {"Engine.UI.Toggle", 1, 0},
        {"Engine.UI.TrackControl", 1, 0},
        {"Engine.UI.ScrollView", 2, 0},
        {"Engine.UI.Dropdown", 1, 0},
        {"Engine.UI.DropdownEx", 2, 0},
        {"Engine.UI.CanvasScaler", 2, 0},
        {"Engine.UI.Button", 1, 0},
        {"Engine.UI.ToggleEx", 1, 0},
        {"Engine.UI.AspectRatioFitter", 1, 0},
        {"Engine.UI.ContentSizeFitter", 1, 0},
        {"Engine.UI.EmojiInputField", 0, 2},
        {"Engine.UIEvents", 8, 0},
        {"Engine.Atlas", 1, 0},
        {"Engine.Events", 9, 12},
        {"Engine.Video", 1, 0},
        {"Engine.Video.VideoPlayer", 0, 4},
        {"Engine.Playables", 5, 0},
        {"Engine.Timeline", 5, 0},
        {"Engine.Rendering", 1, 0},
        {"Engine.SceneManagement", 3, 0},
        {"Engine.Camera", 0, 1},
        {"Engine.Application", 0, 3},
        {"Engine.Canvas", 0, 1},
        {"Engine.RectTransform", 0, 1},
        {"Engine.Font", 0, 1},
        {"AnimatorEventRegister", 2, 0},
        {"DistanceText", 3, 0},
        {"VornButton", 1, 0},
        {"GameApp", 0, 0},
        {"GameApp.UI", 1, 0},
        {"GameApp.Pool", 2, 0},
        {"GameApp.Util", 2, 0},
        {"GameApp.DataBinder", 5, 0},
        {"GameApp.Emitter", 1, 0},
        {"GameApp.Timeline", 3, 0},
        {"GameApp.Timeline.AnimatorPlayableCommand", 1, 0},
        {"GameApp.EmojiText", 2, 0},
        {"GameApp.Input", 2, 0},
        {"Hypertext", 2, 0},
        {"IndexedList", 2, 0},
        {"Drux", 2, 0},
        {"Haldric", 0, 0},
        {"Haldric.Component", 3, 0},
        {"InputEventListener", 1, 0},
        {"LongPressEventListener", 1, 0},
        {"Base", 1, 46},
        {"Base.Collections", 0, 0},
        {"Base.Collections.Typed", 5, 0},
        {"Framework", 0, 0},
        {"Framework.Manager", 1, 0},
        {"Engine", 0, 0},
        {"Engine.Skeleton", 3, 2},
        {"Engine.Skeleton.UISkeleton", 0, 1},
        {"Engine.Skeleton.SkeletonRenderer", 0, 2},
        {"Nedrin", 0, 0},
        {"Nedrin.GUIs", 1, 0},
        {"Nedrin.GUIs.ScrollRectDataSource", 0, 3},
        {"Engine", 0, 0},
        {"Engine.CellViews", 3, 7},
        {"Engine.CellViews.CellScroller", 1, 0},
        {"Engine", 0, 0},
        {"Engine.Gestures", 4, 0},
        {"Engine", 0, 0},
        {"Engine.Audio", 2, 1},
        {"ShaderEnums", 1, 0},
        {"Tamsel", 0, 0},
        {"Tamsel.Battle", 12, 0},
        {"CameraShake", 3, 0},
        {"Script", 1, 0},
        {"SocialLoginSDK", 0, 1},
        {"KepraSDKHelper", 0, 1},
        {"DragListener", 0, 1},
        {"EffectFly", 0, 1},
    };
    // Compares order as well as counts. "Engine" stands in the table several times because the
    // pass leaves and enters it again, and only one of those visits registers classes in it
    // directly.
    EXPECT_EQ(pass.rows, kModules);

    // Derived classes come before their bases, and the last five are bases.
    ASSERT_EQ(pass.root.size(), 93U);
    // The size asserted above is what makes front and the slice from the end valid to take.
    EXPECT_EQ(pass.root.front(), "AppConst");
    EXPECT_THAT(
        std::vector(pass.root.end() - 6, pass.root.end()),
        testing::ElementsAre("View", "Manager", "BaseUIShaderPropertyController", "ModelRenderComponent",
                             "ScollRectBender3DEffect_Base", "VornBundleUpdater"));
}

// Shares one Lua world across its steps, so their order matters: the deferred class must be looked
// for before it is required. The chunk that compares equal short names returns the shared type's
// text if two of them turn out to be one class, and otherwise the word function five times, once
// for each constructor looked up.
TEST_F(Registry, ScriptsFindTheRootClassesAndBaseMembersAndRequireTheDeferredClassOnce) {
    Counting pass;
    LuaBinder::Walk(pass);
    // rawget passes over any metatable on _G, so the class must already be stored there and cannot
    // be supplied by a lookup hook.
    for (const std::string& name : pass.root) {
        EXPECT_EQ(Eval(fmt::format("return type(rawget(_G, '{}'))", name)), "table") << name;
    }
    // Registered before its base, a derived class still reaches the base's members.
    Eval(R"(effect = Engine.SceneObject('x'):AddComponent(typeof(SPC_UIEffect_MultiplyBlendGrayscale))
            effect:SetFloat('_GrayScale', 0.5))");
    // The method comes from the base, but the message names the derived class through which it was
    // called.
    EXPECT_THAT(ErrorOf("effect:SetFloat({}, 1)"),
                HasSubstr("invalid arguments to method: SPC_UIEffect_MultiplyBlendGrayscale.SetFloat"));
    // Equal short names in different scopes stay apart, and a nested constructor is in its class.
    EXPECT_EQ(Eval(R"(local apart = {
                          {InputEventListener.InputEvent, LongPressEventListener.InputEvent},
                          {GameApp.EmojiText.EmojiText, Drux.EmojiText},
                          {EffectData, Tamsel.Battle.EffectData},
                          {ProjectileData, Tamsel.Battle.ProjectileData},
                          {GameApp.Input.Selectable, Engine.UI.Selectable}}
                      for _, pair in ipairs(apart) do
                          if typeof(pair[1]) == typeof(pair[2]) then return tostring(typeof(pair[1])) end
                      end
                      return type(EffectFly.FinishCallback) .. type(DragListener.Callback)
                          .. type(SocialLoginSDK.LoginResultDelegate) .. type(KepraSDKHelper.KepraSDKLoginResultDelegate)
                          .. type(AsyncLoadCallback))")
                  .ToString(),
              "functionfunctionfunctionfunctionfunction");
    // Reads past any metatable of Engine, so nil shows that the pass itself stored nothing under
    // this name.
    EXPECT_EQ(Eval("return rawget(Engine, 'AnimatorClipInfo')"), Variant());
    // Both calls to require must give the same table, and it must also have been stored in Engine
    // under the class's short name.
    EXPECT_EQ(Eval(R"(local first = require 'Engine.AnimatorClipInfo'
                      return first == require 'Engine.AnimatorClipInfo' and first == Engine.AnimatorClipInfo)"),
              true);
}

TEST(RegistryList, EveryDescribedClassIsRegisteredOrListedAsLeftOut) {
    // Holds the addresses of the type descriptions, so a type that arrives from more than one
    // source is kept once.
    std::set<const Type*> registered;
    std::ranges::copy(LuaBinder::RegisteredClasses(), std::inserter(registered, registered.end()));
    std::ranges::copy(CallbackTypes(), std::inserter(registered, registered.end()));
    for (const auto& more : {LuaBinder::PreloadedClasses(), LuaState::OwnClasses(), LuaWaits::Classes()})
        std::ranges::copy(more, std::inserter(registered, registered.end()));
    std::set<std::string_view> found;
    for (const Type* type : Type::AllNamed()) {
        const std::string& name = type->Name();
        const bool listed = kForTemplatesOnly.contains(name) || kKeptFromScripts.contains(name) ||
                            kRegisteredElsewhere.contains(name);
        // Skips classes by the start of their names, so anything that begins with "Test." or
        // "Zoo." is exempt, while a name such as TestScroller is not and needs its entry.
        if (std::ranges::any_of(kTestModules, [&](const char* module) { return name.starts_with(module); })) {
            continue;
        }
        EXPECT_TRUE(registered.contains(type) || listed)
            << name << " is described, but neither registered in src/binding/lua_binder.cpp nor listed here";
        // Being in both places fails as well, so a class that becomes registered has to leave its
        // list.
        EXPECT_FALSE(registered.contains(type) && listed) << name << " is registered, and listed as left out";
        // Remembers which listed names belong to a described type. The loop at the end reports the
        // rest, which are left behind when a class is renamed or removed.
        if (listed) found.insert(name);
    }
    for (const auto* list : {&kForTemplatesOnly, &kKeptFromScripts, &kRegisteredElsewhere}) {
        for (const std::string_view name : *list)
            EXPECT_TRUE(found.contains(name)) << name << " is not described";
    }
}

// Calls a member with fitting arguments, and then with each of them in turn replaced by each wrong one. Gives
// the position at which a foreign userdata was accepted, if there is one.
constexpr std::string_view kAttack = R"(
    local gone = Engine.SceneObject('gone')
    Engine.Object.DestroyNow(gone)
    local foreign = io.stdout
    local wrong = {n = 14, nil, true, '', 'text', {}, print, foreign, gone, 0/0, 1e300, -1, 0, 2^31 - 1, 1LL}

    return function(call, fresh, count, takesAnything)
        for position = 1, count + 1 do
            for index = 1, wrong.n do
                local arguments = {fresh()}
                arguments[position] = wrong[index]
                local accepted = pcall(call, unpack(arguments, 1, math.max(count, position)))
                if accepted and wrong[index] == foreign and not takesAnything then return position end
            end
            pcall(call, unpack({fresh()}, 1, position - 1))
        end
    end)";

// Every class that has a table that scripts reach by name: the registered, the runtime's own and the
// preloaded.
std::vector<const Type*> NamedClasses() {
    // Starts from a copy of the registered list, so appending does not touch the binder's own.
    std::vector<const Type*> types = LuaBinder::RegisteredClasses();
    for (const auto& more : {LuaState::OwnClasses(), LuaWaits::Classes(), LuaBinder::PreloadedClasses()})
        std::ranges::copy(more, std::back_inserter(types));
    return types;
}

// Provides Attack, which tries one overload, getter or setter with fitting and wrong arguments.
// The Lua helpers are made once per fixture, while the scene objects made as arguments are
// destroyed after each attack.
class Walk : public Registry {
protected:
    // A preloaded class has no table until it is required, and Accessor looks classes up by name.
    Walk() {
        for (const Type* type : LuaBinder::PreloadedClasses())
            Eval(fmt::format("require '{}'", type->Name()));
    }

    // Tries one invokable. With two parameters, the Lua helper goes through positions 1 to 3 and
    // puts each of its 14 wrong values there, which makes 42 calls; between positions it also
    // calls with 0, 1 and 2 fitting arguments. Errors are expected and caught. What fails the test
    // is a foreign userdata being accepted, or a Lua stack left at another height.
    void Attack(const Type& type, const Member& member, const Invokable& invokable) {
        // Looks at all overloads of the member and not just this one, because a call meant for
        // this overload may be taken by a sibling. Where one of them has a parameter of any type
        // or an out parameter, taking the foreign userdata proves nothing.
        const bool takesAnything = std::ranges::any_of(InvokablesOf(member), [](const Invokable* each) {
            return std::ranges::any_of(each->parameters, [](const Parameter& parameter) {
                return parameter.type->GetKind() == Kind::Any || parameter.passing == Parameter::Passing::Out;
            });
        });
        // Builds a new set of arguments on each call, because the member just tried may have
        // changed or destroyed the previous ones.
        const Func<List<Variant>()> makeArguments = [&] {
            const List<Variant> arguments;
            for (const Parameter& parameter : invokable.parameters) arguments.Add(Fitting(*parameter.type));
            return arguments;
        };
        // Wraps the C++ function so that Lua receives separate values instead of one list.
        const Variant fresh = m_unpack->Call(makeArguments);
        const int count = static_cast<int>(invokable.parameters.size());
        // Nil means that the foreign userdata was refused at every position tried; otherwise this
        // is the first position that took it.
        const Variant position =
            m_attack->Call(Accessor(type, member, invokable), fresh, count, takesAnything);

        // A variable's accessor, which is a Lua function here, and a unary operator drop what they do not
        // need.
        const bool dropsSurplus = member.sort != Member::Sort::Function || member.name.starts_with("__");
        // Only the position after the last parameter is forgiven. With two parameters, position 3
        // passes for a member that drops surplus arguments, while 1 and 2 still fail.
        const bool isSurplus = dropsSurplus && position == count + 1;
        EXPECT_TRUE(position.IsNil() || isSurplus)
            << type.Name() << "." << member.name << " takes a foreign userdata";
        // The calls must leave the stack at its usual foot, also when they end in an error. A
        // value left behind would otherwise pile up over the whole walk.
        EXPECT_EQ(lua_gettop(lua->Handle()), LuaState::kFootOfStack) << type.Name() << "." << member.name;

        // The member just tried may have changed the time scale, so it is set back before time
        // moves on and before the next member is tried.
        Time::SetTimeScale(1);
        // Runs work that the calls put off to a frame now, so that a crash in it comes while the
        // responsible member is still the last one printed.
        Step();
        // Empties m_made before the loop, so the next attack starts with no objects. An entry that
        // no longer holds an object is skipped.
        for (const Ref<SceneObject>& object : std::exchange(m_made, {})) {
            if (object) object->DestroyNow();
        }
    }

private:
    // Gives the Lua function through which the invokable is tried. A method is taken straight from
    // its class table; a getter or setter is wrapped in a small function, because reading or
    // assigning a variable is not a call that pcall could make.
    Variant Accessor(const Type& type, const Member& member, const Invokable& invokable) const {
        // Finds a class with a table that is the type or derives from it, for a base that has none
        // of its own. One must exist, which the test ensures by skipping types without such a
        // class.
        const auto registered =
            std::ranges::find_if(m_classes, [&](const Type* each) { return each->IsA(type); });
        const std::string table = (std::ranges::count(m_classes, &type) > 0 ? type : **registered).Name();
        // Indexing by a quoted name also works for a member whose name is a Lua keyword. For an
        // instance variable called weight this gives self['weight'].
        const std::string place = fmt::format("{}['{}']", member.isStatic ? table : "self", member.name);
        const std::string self = member.isStatic ? "" : "self, ";
        if (member.sort == Member::Sort::Function) {
            // Overloads share one Lua function, so each of them is tried through the same function
            // with arguments made for its own parameters.
            return Eval(fmt::format("return {}['{}']", table, member.name));
        }
        // The assertion is needed because a Lua file handle can be indexed by an unknown name and
        // gives nil without an error, which would look like acceptance. For weight the chunk is:
        // return function(self, ...) assert(self ~= io.stdout) return self['weight'] end. A static
        // variable has no self, so there the assertion compares 1 and always holds.
        if (&invokable == &*member.getter) {
            return Eval(fmt::format("return function({}...) assert({} ~= io.stdout) return {} end", self,
                                    member.isStatic ? "1" : "self", place));
        }
        // What remains is a setter, for example: return function(self, value) self['weight'] =
        // value end.
        return Eval(fmt::format("return function({}value) {} = value end", self, place));
    }

    // Picks a value that suits the parameter's type. The order matters: special kinds come first,
    // then what has to live in a scene, and only then plain creation, which would make a component
    // without an object to sit on.
    Variant Fitting(const Type& type) {
        if (type.GetKind() == Kind::Bool) return true;
        if (type.GetKind() == Kind::Text) return "name";
        if (type.GetKind() == Kind::Callback || type == TypeOf<LuaFunction>()) return m_nothing;
        if (type == TypeOf<LuaTable>()) return lua->NewTable();
        if (type == TypeOf<Type>()) return Box(TypeOf<Transform>());
        // The second test is turned round on purpose: it holds for SceneObject and for its bases,
        // so a parameter of a more general type also gets a real scene object.
        if (type.IsA(TypeOf<Component>()) || TypeOf<SceneObject>().IsA(type)) return InScene(type);
        // A type that cannot be created is tried with the number 1, which suits numeric types. If
        // that does not convert either, nil is passed.
        return type.CanCreate() ? type.Create() : type.TryConvert(1).value_or(Variant());
    }

    // Makes an object and notes it in m_made, so that Attack destroys it afterwards. Its name
    // equals the text that Fitting gives, so a lookup by that text can find it.
    Variant InScene(const Type& type) {
        const Ref<SceneObject> object = m_made.emplace_back(SceneObject::Create("name"));
        if (!type.IsA(TypeOf<Component>())) return object;
        // For a component type that cannot be created itself, takes the first named class that
        // derives from it and can be. Without one the argument is nil.
        const auto concrete = std::ranges::find_if(
            m_classes, [&](const Type* each) { return each->IsA(type) && each->CanCreate(); });
        if (type.CanCreate()) return object->AddComponent(type);
        return concrete == m_classes.end() ? Variant() : object->AddComponent(**concrete);
    }

    // These members are set before the constructor's body runs but after the ScriptWorld base is
    // built, so Eval can already be used here.
    const std::vector<const Type*> m_classes = NamedClasses();
    // Evaluating the chunk once gives the inner function, which keeps its wrong values, among them
    // one object that is already destroyed, for all later attacks.
    const Ref<LuaFunction> m_attack = Eval(kAttack).As<Ref<LuaFunction>>();
    const Ref<LuaFunction> m_nothing = Eval("return function() end").As<Ref<LuaFunction>>();
    // The engine's list counts from 0 and Lua from 1, hence index - 1. Unpacking up to #list keeps
    // nil arguments, which would otherwise cut the values short.
    const Ref<LuaFunction> m_unpack = Eval(R"(
        return function(make)
            return function()
                local list, values = make(), {}
                for index = 1, #list do values[index] = list[index - 1] end
                return unpack(values, 1, #list)
            end
        end)")
                                          .As<Ref<LuaFunction>>();
    std::vector<Ref<SceneObject>> m_made;
};

// Surviving is the main result: the walk goes on after errors in Lua and after failed
// expectations, and only a crash ends it early.
TEST_F(Walk, NoArgumentsToAnyMemberBreakTheProcess) {
    const std::vector<const Type*> named = NamedClasses();
    for (const Type* type : LuaBinder::ReachableClasses()) {
        // A class that scripts only receive, and that no registered class derives from, has no table here to
        // call its members through.
        if (std::ranges::none_of(named, [&](const Type* each) { return each->IsA(*type); })) {
            continue;
        }
        for (const Member& member : type->Members()) {
            const std::string name = type->Name() + "." + member.name;
            // A left-out entry may name a whole class, as FileUtils does, or a single member, as
            // LuaManager.Close does, so both forms are looked up.
            if (!member.scripted || kLeftOut.contains(type->Name()) || kLeftOut.contains(name)) continue;
            // A crash leaves this as the last line.
            fmt::print(stderr, "walking {}\n", name);
            for (const Invokable* invokable : InvokablesOf(member)) Attack(*type, member, *invokable);
        }
    }
}

}  // namespace
}  // namespace vorn
