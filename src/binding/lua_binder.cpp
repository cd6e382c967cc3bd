#include "binding/lua_binder.h"

#include "base/game_time.h"
#include "base/maths/vector.h"
#include "base/types/collections.h"
#include "binding/callback_types.h"
#include "gestures/touch_input.h"
#include "graphics/renderer.h"
#include "scene/event.h"
#include "script/lua_module.h"
#include "uikit/events/event_data.h"

namespace vorn {
namespace {

// A class by its full name, which is also its place in the module tree. An instance of a template goes by its
// type.
struct Registered {
    Registered(const char* name) : type(Type::Find(name)) {
        if (!type) throw Error("the class {} is not described", name);
    }
    Registered(const Type& instance) : type(&instance) {}

    const Type* type;
};

// A list of a class that the folders below this one do not show.
const Type& ListOfNamed(std::string_view element) {
    const Type* type = Type::Find(element);
    if (!type) throw Error("the class {} is not described", element);
    return Type::ListOf(*type);
}

// An event class is described in the programs that construct it.
template <class T>
const Type& EventType() {
    return New<T>()->GetType();
}

std::vector<Registered> Classes() {
    // clang-format off
    return {
        // The root.
        "AppConst",
        "VornText",
        "VornImage",
        "VornImage.FlipDirection",
        "VornImage.ImageGradientMode",
        "VornButton",
        "VornToggle",
        "VornToggleGroup",
        "ToggleEx",
        "ToggleExGroupHandler",
        "ToggleGroupHelper",
        "DropdownEx",
        "VornDirectSlideHandler",
        "WorldTextAdapter",
        "UITypewriter",
        "VornDrag",
        "VornDrop",
        "LuaBehaviour",
        "LuaManager",
        "AnimationClipEventManager",
        "AnimationEventReceiver",
        "AnimatorEventRegister",
        "AnimatorEventRegister.AnimatorClipEventData",
        "AnimatorEventRegister.EventType",
        "AnimatorSpeedup",
        "GameManager",
        "SchedulerManager",
        "ParticleOptions",
        "LuaTimer",
        "LuaHelper",
        "NetManager",
        "ResManager",
        "Util",
        "FileUtils",
        "LuaLoader",
        "AssetsManager",
        "SceneObjectTag",
        "CustomData",
        "CChatMsg",
        "CChatMsgStorage",
        "SocialLoginSDK",
        "AttributionSDK",
        "WemboSDK",
        "KepraSDKHelper",
        "RewardedAdsSDK",
        "Purchaser",
        "PushMessagingSDK",
        "MyHelvSDK",
        "InputEventListener",
        "LongPressEventListener",
        "TransformUtility",
        "EnvironmentManager",
        "AsyncLoadResult",
        "CardCoreSkeleton",
        "EventDispatcher",
        "VideoHelper",
        "PostProcessHanding",
        "UIBackgroundBlur",
        "ScreenFocusVFX",
        "EncryptHelper",
        "GameConst",
        "EventSystemInputSource",
        "SafeAreaHelper",
        "AudioManager",
        "ColorGroup",
        "ScrollRectBender3DDataSource",
        "DraggingCard",
        "ScrollRectBender3D",
        "ScrollRectBender3DSlot",
        "ScollRectBender3DEffect_AddCenterCountNotChange",
        "ScollRectBender3DEffect_RemoveCenterCountNotChange",
        "DragListener",
        "CurveLineRender",
        "SceneRoot",
        "VornPlayerSettings",
        "ModelBlackHoleSpiralRotation",
        "GoldExpController",
        "GraphicSettingsHelper",
        "CurveData",
        "ResBackgroundUpdater",
        "View",
        "Manager",
        "ScollRectBender3DEffect_Base",
        "VornBundleUpdater",
        "AutoQARuntimProfilerInitParam",
        "AutoQARuntimeProfilerInterface",
        "FileDialogUtil",
        "SystemClipboard",

        // Tweens.
        "Engine.Tweening.Tweener",
        "Engine.Tweening.RotateMode",
        "Engine.Tweening.Ease",
        "Engine.Tweening.Tween",
        "Engine.Tweening.Sequence",
        "Engine.Tweening.LoopType",
        "Engine.Tweening.Core.Sequenceable",

        // The engine.
        "Engine.Object",
        "Engine.SceneObject",
        "Engine.Component",
        "Engine.Behaviour",
        "Engine.Transform",
        "Engine.Space",
        "Engine.Time",
        "Engine.Operation",
        "Engine.Routine",
        "Engine.LogType",
        "Engine.Vector2",
        "Engine.Vector3",
        "Engine.Vector4",
        "Engine.Quaternion",
        "Engine.Matrix4x4",
        "Engine.Color",
        "Engine.Color32",
        "Engine.Rect",
        "Engine.Bounds",
        "Engine.Ray",
        "Engine.Plane",
        "Engine.Keyframe",
        "Engine.AnimationCurve",
        "Engine.ClipCurve",
        "Engine.AnimationClip",
        "Engine.Animation",
        "Engine.AnimationEvent",
        "Engine.Animator",
        "Engine.AnimatorUpdateMode",
        "Engine.AnimatorController",
        "Engine.AnimatorControllerParameter",
        "Engine.AnimatorControllerParameterType",
        "Engine.PlayingState",
        "Engine.StateBehaviour",
        "Engine.ExposedReference",
        "Engine.RectTransform",
        "Engine.Canvas",
        "Engine.RenderMode",
        "Engine.CanvasGroup",
        "Engine.CanvasRenderer",
        "Engine.Font",
        "Engine.FontStyle",
        "Engine.TextAnchor",
        "Engine.HorizontalOverflow",
        "Engine.VerticalOverflow",
        "Engine.TextGenerator",
        "Engine.TextSettings",
        "Engine.TextCharacter",
        "Engine.TextLine",
        "Engine.Application",
        "Engine.RuntimePlatform",
        "Engine.NetworkReachability",
        "Engine.Device",
        "Engine.DeviceType",
        "Engine.BatteryStatus",
        "Engine.SystemFamily",
        "Engine.SystemLanguage",
        "Engine.Screen",
        "Engine.Input",
        "Engine.KeyCode",
        "Engine.Touch",
        "Engine.TouchPhase",
        "Engine.Preferences",
        "Engine.Clipboard",
        "Engine.Asset",
        "Engine.TextAsset",
        "Engine.DataAsset",
        "Engine.AssetOperation",
        "Engine.Resources",
        "Engine.Package",
        "Engine.PackageOperation",
        "Engine.Texture",
        "Engine.Texture2D",
        "Engine.RenderTexture",
        "Engine.DepthTexture",
        "Engine.FilterMode",
        "Engine.WrapMode",
        "Engine.TextureFormat",
        "Engine.RenderFormat",
        "Engine.Sprite",
        "Engine.SpriteAtlas",
        "Engine.Vertex",
        "Engine.Mesh",
        "Engine.Shader",
        "Engine.Material",
        "Engine.PropertyBlock",
        "Engine.Graphics",
        "Engine.FrameRenderer",
        "Engine.Camera",
        "Engine.CameraClear",
        "Engine.CameraRole",
        "Engine.CommandBuffer",
        "Engine.RenderPassEvent",
        "Engine.PassInput",
        "Engine.RendererFeature",
        "Engine.RendererConfiguration",
        "Engine.PipelineSettings",
        "Engine.QualitySettings",
        "Engine.Volume",
        "Engine.EffectProfile",
        "Engine.BloomEffect",
        "Engine.ColorAdjustments",
        "Engine.ProfileNumber",
        "Engine.ProfileColor",
        "Engine.Renderer",
        "Engine.MeshRenderer",
        "Engine.SkinnedMeshRenderer",
        "Engine.MeshSkin",
        "Engine.BoneWeight",
        "Engine.Light",
        "Engine.LightType",
        "Engine.LightShadows",
        "Engine.Projector",
        "Engine.RenderSettings",
        "Engine.AmbientMode",
        "Engine.FogMode",
        "Engine.Collider",
        "Engine.BoxCollider",
        "Engine.SphereCollider",
        "Engine.CapsuleCollider",
        "Engine.MeshCollider",
        "Engine.Physics",
        "Engine.Physics2D",
        "Engine.RaycastHit",
        "Engine.ParticleSystem",
        "Engine.ParticleSystemRenderer",
        "Engine.TrailRenderer",
        "Engine.LineRenderer",

        // Web requests.
        "Engine.Networking.WebRequest",
        "Engine.Networking.WebForm",

        // The particle systems' settings.
        "Engine.Particles.MainModule",
        "Engine.Particles.EmissionModule",
        "Engine.Particles.ShapeModule",
        "Engine.Particles.VelocityOverLifetimeModule",
        "Engine.Particles.ForceOverLifetimeModule",
        "Engine.Particles.MinMaxCurve",
        "Engine.Particles.CurveMode",
        "Engine.Particles.SimulationSpace",
        "Engine.Particles.ScalingMode",
        "Engine.Particles.ShapeType",
        "Engine.Particles.StopBehavior",

        // The UI toolkit and its event system.
        "Engine.UI.Widget",
        "Engine.UI.RebuildStep",
        "Engine.UI.CanvasScaler",
        "Engine.UI.VertexList",
        "Engine.UI.Graphic",
        "Engine.UI.MeshEffect",
        "Engine.UI.Image",
        "Engine.UI.RawImage",
        "Engine.UI.Text",
        "Engine.UI.Mask",
        "Engine.UI.RectMask",
        "Engine.UI.Layout",
        "Engine.UI.LayoutElement",
        "Engine.UI.Padding",
        "Engine.UI.LayoutGroup",
        "Engine.UI.LinearLayoutGroup",
        "Engine.UI.HorizontalLayoutGroup",
        "Engine.UI.VerticalLayoutGroup",
        "Engine.UI.GridLayoutGroup",
        "Engine.UI.ContentSizeFitter",
        "Engine.UI.AspectRatioFitter",
        "Engine.UI.GraphicRaycaster",
        "Engine.UI.Selectable",
        "Engine.UI.SelectionState",
        "Engine.UI.Transition",
        "Engine.UI.StateColors",
        "Engine.UI.StateSprites",
        "Engine.UI.Navigation",
        "Engine.UI.NavigationMode",
        "Engine.UI.Button",
        "Engine.UI.Toggle",
        "Engine.UI.ToggleGroup",
        "Engine.UI.TrackControl",
        "Engine.UI.TrackDirection",
        "Engine.UI.Slider",
        "Engine.UI.Scrollbar",
        "Engine.UI.ScrollView",
        "Engine.UI.InputField",
        "Engine.UI.EmojiInputField",
        "Engine.TouchScreenKeyboard",
        "Engine.UI.Dropdown",
        "Engine.UI.ButtonHelper",
        "Engine.UI.UIEventCleaner",
        "Engine.UI.ScrollRectHelper",
        "Engine.UI.Image.ImageType",
        "Engine.UI.Image.FillMethod",
        "Engine.UI.InputField.SubmitEvent",
        "Engine.UI.InputField.OnChangeEvent",
        "Engine.UI.InputField.ContentType",
        "Engine.UI.InputField.InputType",
        "Engine.UI.InputField.CharacterValidation",
        "Engine.UI.InputField.LineType",
        "Engine.TouchScreenKeyboard.Kind",
        "Engine.UI.Toggle.ToggleEvent",
        "Engine.UI.TrackControl.ValueEvent",
        "Engine.UI.ScrollView.ScrollEvent",
        "Engine.UI.ScrollView.MovementType",
        "Engine.UI.Dropdown.DropdownEvent",
        "Engine.UI.Dropdown.Option",
        "Engine.UI.Button.ClickedEvent",
        "Engine.UI.CanvasScaler.ScaleMode",
        "Engine.UI.CanvasScaler.ScreenMatchMode",
        "Engine.UI.GridLayoutGroup.Corner",
        "Engine.UI.GridLayoutGroup.Axis",
        "Engine.UI.GridLayoutGroup.Constraint",
        "Engine.UI.AspectRatioFitter.AspectMode",
        "Engine.UI.ContentSizeFitter.FitMode",
        "Engine.UIEvents.EventSystem",
        "Engine.UIEvents.EventData",
        "Engine.UIEvents.PointerEvent",
        "Engine.UIEvents.PointerHit",
        "Engine.UIEvents.PointerButton",
        "Engine.UIEvents.MoveEvent",
        "Engine.UIEvents.MoveDirection",
        "Engine.UIEvents.Raycaster",
        "Engine.UIEvents.ColliderRaycaster",

        // Events.
        "Engine.Events.EventBase",
        EventType<Event<>>(),
        EventType<Event<bool>>(),
        EventType<Event<int>>(),
        EventType<Event<float>>(),
        EventType<Event<std::string>>(),
        EventType<Event<Vector2>>(),
        EventType<Event<Ref<PointerEvent>>>(),
        EventType<Event<unsigned>>(),

        // Video.
        "Engine.Video.VideoPlayer",

        // Scenes.
        "Engine.Playables.Director",
        "Engine.Playables.DirectorState",
        "Engine.Playables.Graph",
        "Engine.Playables.Node",
        "Engine.Playables.FrameInfo",
        "Engine.Timeline.Timeline",
        "Engine.Timeline.Track",
        "Engine.Timeline.Clip",
        "Engine.Timeline.ClipAsset",
        "Engine.Timeline.ClipBehaviour",
        "Engine.SceneManagement.Scene",
        "Engine.SceneManagement.SceneManager",
        "Engine.SceneManagement.LoadSceneMode",
        "Engine.SceneManagement.SceneLoader",
        "Engine.SceneManagement.SceneOperation",

        // Distance-field text.
        "DistanceText.TextMesh",
        "DistanceText.UIText",
        "DistanceText.InputField",
        "DistanceText.SpriteSet",
        "DistanceText.TextGenerator",

        // The framework's modules, and the types nested in its classes.
        "VornButton.ButtonClickedEvent",
        "GameApp.Pool.Pool",
        "GameApp.Pool.ObjectPool",
        "GameApp.Util.UIUtils",
        "GameApp.Util.GestureHandler",
        "GameApp.DataBinder.DataBinder",
        "GameApp.DataBinder.BindableValues",
        "GameApp.DataBinder.ValueWrap",
        "GameApp.DataBinder.LuaPath",
        "GameApp.DataBinder.MethodType",
        "GameApp.DataBinder.StateBinder",
        "GameApp.Emitter.CustomEmitter",
        "GameApp.Timeline.AnimatorPlayableAsset",
        "GameApp.Timeline.AnimatorPlayableBehaviour",
        "GameApp.Timeline.AnimatorPlayableCommand",
        "GameApp.Timeline.AnimatorPlayableCommand.CommandType",
        "GameApp.EmojiText.EmojiText",
        "GameApp.EmojiText.TagData",
        "Drux.EmojiText",

        // Hypertext.
        "Engine.Hypertext.HypertextLabel",
        "Engine.Hypertext.HypertextLink",

        // The indexed list view.
        "Engine.IndexedList.ListView",
        "Engine.IndexedList.ListItem",
        "Engine.IndexedList.ListView.InitParam",

        // The framework's nested types, again.
        "InputEventListener.InputEvent",
        "LongPressEventListener.InputEvent",
        "ToggleEx.ToggleExEvent",
        "ToggleEx.ToggleTransition",
        "ToggleGroupHelper.ToggleGroupSelectedEvent",
        "DropdownEx.OptionData",
        "DropdownEx.DropdownEvent",
        "GameApp.Input.Select",
        "GameApp.Input.Selectable",

        // The base library.
        "Base.Type",
        TypeOf<Map<std::string, Variant>>(),
        ListOfNamed("GameApp.Timeline.AnimatorPlayableCommand"),
        TypeOf<gestures::FingerList>(),
        TypeOf<List<Ref<Renderer>>>(),

        // Scene playables.
        "Framework.Manager.ScenePlayableManager",

        // Skeletons.
        "Engine.Skeleton.SkeletonRenderer",
        "Engine.Skeleton.SkeletonAnimation",
        "Engine.Skeleton.UISkeleton",
        "Engine.Skeleton.SkeletonData",

        // The cell-view scroller.
        "Engine.CellViews.CellScroller",
        "Engine.CellViews.CellView",
        "Engine.CellViews.GridCellView",
        "Engine.CellViews.CellScroller.ScrollDirection",

        // Touch gestures.
        "Engine.Gestures.Finger",
        "Engine.Gestures.TouchInput",
        "Engine.Gestures.Gesture",
        "Engine.Gestures.FingerFilter",

        // Sound.
        "Engine.Audio.SoundInstance",
        "Engine.Audio.SoundStopMode",
        "Engine.Audio.SoundResult",
        "Engine.Audio.SoundNotice",
        "Engine.Audio.SoundListener",

        // The phone.
        "Engine.Phone.Simulation",
        "Engine.Phone.StoreFailure",
        "Engine.Phone.PurchaseFailure",
        "Engine.Phone.PurchaseProcessing",
        "Engine.Phone.PurchaseEvent",
        "Engine.Phone.PushMessage",
        "Engine.Phone.PushNotification",

        // The battle's presentation.
        "Tamsel.Battle.ParticleController",
        "BattleCameraController",
        "Tamsel.Battle.BattleHeroViewConfig",
        "Tamsel.Battle.BattleTargetType",
        "Tamsel.Battle.EffectData",
        "Tamsel.Battle.ProjectileData",
        "Tamsel.Battle.SkillBehaviorViewData",
        "Tamsel.Battle.SkillViewData",
        "Tamsel.Battle.BuffViewData",
        "Tamsel.Battle.BattleBuffViewConfig",
        "Tamsel.Battle.BattleBossData",
        "Tamsel.Battle.BattleBossManager",
        "Entity",
        "EffectData",
        "ProjectileData",
        "GameEvents",
        "SoloEvent",
        "Tamsel.Battle.OverlayBuffController",
        "Tamsel.Battle.HeroViewController",
        "EffectFly",

        // Models' own shader values.
        "ModelRenderDriver",
        "ModelRenderDriver.LockPair",
        "ModelRenderComponent",
        "ModelShaderPropertyComposer",
        "RecordWriter",
        "RecordReader",
        "BaseUIShaderPropertyController",
        "SPC_UIEffect_MultiplyBlendGrayscale",
        "ShaderEnums.MirrorType",

        // Camera shake.
        "Engine.CameraShake.CameraShaker",
        "Engine.CameraShake.ShakeInstance",
        "Engine.CameraShake.ShakePresets",

        // Lists, scrolling and charts.
        "Nedrin.GUIs.ScrollRectDataSource",
        "Drux.DruxTableView",
        "Haldric.Component.CTemplateVar",
        "Haldric.Component.VarData",
        "Haldric.Component.VarType",
        "ScrollRectBender",
        "ScrollRectExpander",
        "GameApp.UI.RadarChart",
        "GameApp.UI.RadarChart.RadarType",

        // The binding runtime.
        "Script.FileLoader",
    };
    // clang-format on
}

}  // namespace

void LuaBinder::BindLog(LuaState& state) {
    for (const Type* type : LogClasses()) LuaModule(state).Register(*type);
}

void LuaBinder::Bind(LuaState& state) {
    const auto start = static_cast<float>(Time::RealTime());
    const LuaModule root(state);
    for (const Registered& entry : Classes()) root.Register(*entry.type);
    for (const Type* type : CallbackTypes()) root.Register(*type);
    Log::Info("Register lua type cost time: {}", static_cast<float>(Time::RealTime()) - start);
}

std::vector<const Type*> LuaBinder::RegisteredClasses() {
    std::vector<const Type*> types;
    for (const Registered& entry : Classes()) types.push_back(entry.type);
    return types;
}

std::vector<const Type*> LuaBinder::LogClasses() {
    return {Registered("EngineLog").type};
}

std::vector<const Type*> LuaBinder::ReachableClasses() {
    std::vector<const Type*> types;
    std::vector<const Type*> pending = RegisteredClasses();
    std::ranges::copy(LogClasses(), std::back_inserter(pending));
    std::ranges::reverse(pending);
    // A described class, or what a collection or a callback holds.
    const auto reach = [&](const Type& type) {
        std::vector<const Type*> inside{&type};
        while (!inside.empty()) {
            const Type* next = inside.back();
            inside.pop_back();
            switch (next->GetKind()) {
                case Kind::Object:
                case Kind::Record:
                case Kind::Enum:
                    if (!next->SourceFile().empty()) pending.push_back(next);
                    break;
                case Kind::Array:
                case Kind::List:
                case Kind::Map:
                    // Its members are those of the collection's class.
                    pending.push_back(next->Base());
                    inside.push_back(&next->Key());
                    inside.push_back(&next->Element());
                    break;
                case Kind::Callback:
                    if (next->Signature()) {
                        inside.push_back(&next->Result());
                        for (const Parameter& parameter : next->Parameters())
                            inside.push_back(parameter.type);
                    }
                    break;
                default: break;
            }
        }
    };
    while (!pending.empty()) {
        const Type* type = pending.back();
        pending.pop_back();
        if (!type || std::ranges::count(types, type) > 0) continue;
        types.push_back(type);
        pending.push_back(type->Base());
        for (const Member& member : type->Members()) {
            if (!member.scripted) continue;
            if (member.getter) reach(*member.getter->result);
            if (member.setter) {
                for (const Parameter& parameter : member.setter->parameters) reach(*parameter.type);
            }
            for (const Invokable& overload : member.overloads) {
                reach(*overload.result);
                for (const Parameter& parameter : overload.parameters) reach(*parameter.type);
            }
        }
    }
    return types;
}

}  // namespace vorn
