/*
 * Keeps the tree of Lua modules in which the program's types are offered to scripts, and carries
 * it into a Lua state or into plain lists of types. Tree() builds the tree from names and types,
 * and Walker goes through it depth first, checks it and reports each step to a LuaBinder::Steps.
 * Registration turns those steps into registrations in a state, while Classes only notes the
 * types, so binding and listing share one order and one set of checks. A mistake in the tree is
 * thrown as an Error in the middle of a walk, when a state may already hold the steps before it.
 * ReachableClasses starts from the listed types and follows bases, members, collections and
 * callback signatures to further ones.
 */
#include "binding/lua_binder.h"

#include <set>

#include "base/game_time.h"
#include "base/maths/vector.h"
#include "base/text.h"
#include "base/types/collections.h"
#include "binding/callback_types.h"
#include "gestures/touch_input.h"
#include "graphics/renderer.h"
#include "scene/event.h"
#include "script/lua_error.h"
#include "script/lua_module.h"
#include "script/lua_waits.h"
#include "uikit/events/event_data.h"

namespace vorn {
namespace {

// A class by its full name, which is also its place in the module tree. An instance of a template goes by its
// type.
struct Registered {
    // Stays implicit so that plain strings can stand in the braces given to With. A name that
    // Type::Find does not know throws here, while the tree is still being built and before any
    // step is reported, so `type` is not null once a constructor has finished.
    Registered(const char* name) : type(Type::Find(name)) {
        if (!type) throw Error("the class {} is not described", name);
    }
    // Only the address is kept, so the type must live longer than the tree that names it. This is
    // the way in for template instances, which have no written name to look up here.
    Registered(const Type& instance) : type(&instance) {}

    const Type* type;
};

// A list of a class that the folders below this one do not show.
const Type& ListOfNamed(std::string_view element) {
    // The element class is looked up by name at run time, because TypeOf would need its C++
    // declaration. The null check has to come before ListOf, which takes a reference.
    const Type* type = Type::Find(element);
    if (!type) throw Error("the class {} is not described", element);
    return Type::ListOf(*type);
}

// An event class is described in the programs that construct it.
template <class T>
const Type& EventType() {
    // Makes a throwaway object just to ask for its type. The object is gone when the caller reads
    // the result, so the reference must lead to a type that does not live inside the object. Each
    // call of Tree() does this once for every EventType entry.
    return New<T>()->GetType();
}

// A step of the tree: a module with what it holds, a class with what it brings, or the place of the callback
// constructors of the module it stands in.
struct Node {
    // The sort tells which fields carry meaning: a Module uses `name` and `contents`, a Class uses
    // `type` and `brought`, and Constructors uses none of them.
    enum class Sort { Module, Class, Constructors };

    // This and the next constructor exist beside the one that takes a Registered because C++
    // allows only one user-defined conversion in a row. A string in a module's braces could not
    // become first a Registered and then a Node by itself.
    Node(const char* name) : Node(Registered(name)) {}
    Node(const Type& type) : Node(Registered(type)) {}
    // Reduces the entries to bare type pointers. By now each Registered has already thrown if its
    // name was unknown, so no null gets into `type` or `brought`.
    Node(Registered entry, std::vector<Registered> with = {}) : sort(Sort::Class), type(entry.type) {
        for (const Registered& each : with) brought.push_back(each.type);
    }
    // Serves modules and constructor places alike. `type` stays null here, so it may be read only
    // after the sort has been tested. The name is a view and is not copied; the string literals of
    // Tree() outlive it.
    Node(Sort sort, std::string_view name, std::vector<Node> contents = {})
        : sort(sort), name(name), contents(std::move(contents)) {}

    Sort sort;
    // A module's dotted name, one module per step; empty for the root.
    std::string_view name;
    // Null unless the sort is Class.
    const Type* type = nullptr;
    // The walk does not hold these against the open module, unlike `type`. Engine.UI.InputField,
    // for example, brings Engine.TouchScreenKeyboard, which belongs one level further up.
    std::vector<const Type*> brought;
    // A vector may be declared with an element type that is still incomplete, which is what lets a
    // node hold nodes directly without pointers.
    std::vector<Node> contents;
};

// The braces of a caller form an initializer list, whose elements can only be copied, so every
// enclosing module copies its subtree once more. Only the last hop, from the parameter into the
// node, is a move. The cost falls once on each call of Tree().
Node Module(std::string_view name, std::vector<Node> contents) {
    return {Node::Sort::Module, name, std::move(contents)};
}

// A class and the types that belong to it: its nested enumerations and records, or helpers that only it uses.
// They are registered with it, each where its full name says, and are not counted apart.
Node With(Registered type, std::vector<Registered> brought) {
    // The order in the braces is kept, and the types are handed on in that order right after or
    // together with their class.
    return {type, std::move(brought)};
}

// Here come, in the order of the callback types, the constructors of those whose namespace is this module.
Node Constructors() {
    // The node carries no name of its own; the path of the open modules at the time of the walk
    // decides which callback types it collects. It may therefore be written the same way in every
    // module.
    return {Node::Sort::Constructors, {}};
}

// clang-format off
Node Tree() {
    // Names of modules are relative to the module around them, while classes are written in full.
    // A new class must go into the module that equals its namespace, or the walk throws:
    // Engine.UI.Image stands in UI within Engine, but Engine.UI.Image.ImageType needs the further
    // module Image. A name may be both class and module, as VornButton is. Engine is opened
    // several times, first for Engine.Tweening and later for itself, Engine.Skeleton and others,
    // so a Steps must accept a module that is entered again.
    return Module("", {
        "AppConst",
        "VornText",
        "VornButton",
        With("VornImage", {"VornImage.FlipDirection", "VornImage.ImageGradientMode"}),
        "VornToggle",
        "VornToggleGroup",
        "VornDrag",
        "VornDrop",
        "UITypewriter",
        "VornDirectSlideHandler",
        "WorldTextAdapter",
        "UIBackgroundBlur",
        "LuaBehaviour",
        "LuaManager",
        "AnimationClipEventManager",
        "GameManager",
        "SchedulerManager",
        "ParticleOptions",
        "LuaTimer",
        "LuaHelper",
        "NetManager",
        "ResManager",
        "Util",
        "FileUtils",
        "FileDialogUtil",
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
        With("Purchaser", {"Engine.Phone.StoreFailure", "Engine.Phone.PurchaseFailure",
                           "Engine.Phone.PurchaseProcessing", "Engine.Phone.PurchaseEvent"}),
        With("PushMessagingSDK", {"Engine.Phone.PushMessage", "Engine.Phone.PushNotification"}),
        "MyHelvSDK",
        "InputEventListener",
        "LongPressEventListener",
        "TransformUtility",
        "EnvironmentManager",
        "AsyncLoadResult",
        "CardCoreSkeleton",
        "EventDispatcher",
        "VideoHelper",
        "AutoQARuntimProfilerInitParam",
        "AutoQARuntimeProfilerInterface",
        "SPC_UIEffect_MultiplyBlendGrayscale",
        "ScrollRectExpander",
        "PostProcessHanding",
        "SystemClipboard",
        "EncryptHelper",
        "SoloEvent",
        "GameConst",
        "GameEvents",
        "AnimationEventReceiver",
        "EventSystemInputSource",
        "ModelShaderPropertyComposer",
        "SafeAreaHelper",
        "AudioManager",
        "ColorGroup",
        "ScrollRectBender3DDataSource",
        "DraggingCard",
        "ScrollRectBender3D",
        "ScrollRectBender3DSlot",
        "ScollRectBender3DEffect_AddCenterCountNotChange",
        "ScollRectBender3DEffect_RemoveCenterCountNotChange",
        "ScrollRectBender",
        "DragListener",
        "ToggleExGroupHandler",
        With("ModelRenderDriver", {"ModelRenderDriver.LockPair"}),
        "CurveLineRender",
        "SceneRoot",
        "VornPlayerSettings",
        "EffectFly",
        "ModelBlackHoleSpiralRotation",
        "Entity",
        "EffectData",
        "ProjectileData",
        "ScreenFocusVFX",
        "BattleCameraController",
        "GoldExpController",
        "GraphicSettingsHelper",
        "CurveData",
        "ResBackgroundUpdater",
        "View",
        "Manager",
        "BaseUIShaderPropertyController",
        With("ModelRenderComponent", {"ModelRenderComponent.RecordWriter", "ModelRenderComponent.RecordReader"}),
        "ScollRectBender3DEffect_Base",
        "VornBundleUpdater",
        Constructors(),

        Module("Engine.Tweening", {
            "Engine.Tweening.Tweener",
            "Engine.Tweening.RotateMode",
            "Engine.Tweening.Ease",
            With("Engine.Tweening.Tween", {"Engine.Tweening.Sequence", "Engine.Tweening.LoopType"}),
            Constructors(),
            Module("Core", {"Engine.Tweening.Core.Sequenceable"}),
        }),

        Module("Engine", {
            "Engine.Object",
            "Engine.SceneObject",
            "Engine.Component",
            "Engine.Behaviour",
            With("Engine.Transform", {"Engine.Space"}),
            With("Engine.Light", {"Engine.LightShadows", "Engine.LightType"}),
            With("Engine.RenderSettings", {"Engine.AmbientMode", "Engine.FogMode"}),
            "Engine.Projector",
            "Engine.Material",
            With("Engine.Camera", {"Engine.CameraRole"}),
            "Engine.CameraClear",
            "Engine.FrameRenderer",
            "Engine.CommandBuffer",
            With("Engine.RendererFeature", {"Engine.PassInput"}),
            With("Engine.PipelineSettings", {"Engine.RendererConfiguration"}),
            "Engine.Graphics",
            With("Engine.Volume", {"Engine.EffectProfile", "Engine.BloomEffect", "Engine.ColorAdjustments",
                                   "Engine.ProfileNumber", "Engine.ProfileColor"}),
            With("Engine.Renderer", {"Engine.PropertyBlock"}),
            "Engine.MeshRenderer",
            With("Engine.SkinnedMeshRenderer", {"Engine.MeshSkin", "Engine.BoneWeight"}),
            With("Engine.Mesh", {"Engine.Vertex"}),
            "Engine.TrailRenderer",
            "Engine.LineRenderer",
            "Engine.Collider",
            "Engine.BoxCollider",
            "Engine.SphereCollider",
            "Engine.CapsuleCollider",
            "Engine.MeshCollider",
            "Engine.Texture",
            "Engine.Texture2D",
            With("Engine.RenderTexture", {"Engine.DepthTexture", "Engine.RenderFormat"}),
            "Engine.FilterMode",
            "Engine.WrapMode",
            "Engine.TextureFormat",
            "Engine.Shader",
            With("Engine.ParticleSystem", {"Engine.ParticleSystemRenderer", "Engine.Particles.StopBehavior"}),
            "Engine.Animation",
            With("Engine.AnimationClip", {"Engine.ClipCurve", "Engine.AnimationEvent"}),
            With("Engine.Animator", {"Engine.AnimatorUpdateMode", "AnimatorSpeedup"}),
            With("Engine.AnimatorController",
                 {"Engine.AnimatorControllerParameter", "Engine.AnimatorControllerParameterType"}),
            With("Engine.Physics", {"Engine.RaycastHit"}),
            "Engine.Physics2D",
            "Engine.Time",
            "Engine.Operation",
            "Engine.Screen",
            With("Engine.Input", {"Engine.Touch", "Engine.TouchPhase"}),
            "Engine.KeyCode",
            "Engine.Preferences",
            With("Engine.Resources", {"Engine.AssetOperation", "Engine.Package", "Engine.PackageOperation"}),
            "Engine.Asset",
            "Engine.TextAsset",
            "Engine.Sprite",
            "Engine.Canvas",
            "Engine.RenderMode",
            "Engine.CanvasGroup",
            "Engine.CanvasRenderer",
            "Engine.RectTransform",
            "Engine.Font",
            "Engine.FontStyle",
            With("Engine.TextGenerator", {"Engine.TextSettings", "Engine.TextCharacter", "Engine.TextLine",
                                          "Engine.HorizontalOverflow", "Engine.VerticalOverflow"}),
            "Engine.TextAnchor",
            "Engine.QualitySettings",
            With("Engine.Application",
                 {"Engine.RuntimePlatform", "Engine.NetworkReachability", "Engine.Phone.Simulation"}),
            "Engine.Clipboard",
            With("Engine.Device", {"Engine.DeviceType", "Engine.BatteryStatus", "Engine.SystemFamily",
                                   "Engine.SystemLanguage"}),
            With("Engine.StateBehaviour", {"Engine.PlayingState"}),
            "Engine.DataAsset",
            "Engine.ExposedReference",
            With("Engine.AnimationCurve", {"Engine.Keyframe"}),
            "Engine.LogType",

            Module("Networking", {"Engine.Networking.WebRequest", "Engine.Networking.WebForm"}),

            Module("Particles", {
                With("Engine.Particles.MainModule", {"Engine.Particles.SimulationSpace",
                                                     "Engine.Particles.ScalingMode"}),
                "Engine.Particles.EmissionModule",
                With("Engine.Particles.ShapeModule", {"Engine.Particles.ShapeType"}),
                "Engine.Particles.VelocityOverLifetimeModule",
                "Engine.Particles.ForceOverLifetimeModule",
                With("Engine.Particles.MinMaxCurve", {"Engine.Particles.CurveMode"}),
            }),

            Module("UI", {
                With("Engine.UI.Widget", {"Engine.UI.RebuildStep"}),
                "Engine.UI.CanvasScaler",
                With("Engine.UI.Graphic", {"Engine.UI.VertexList", "Engine.UI.MeshEffect"}),
                With("Engine.UI.Image", {"Engine.UI.Image.FillMethod"}),
                "Engine.UI.RawImage",
                "Engine.UI.Text",
                "Engine.UI.Mask",
                "Engine.UI.RectMask",
                With("Engine.UI.Selectable", {"Engine.UI.SelectionState", "Engine.UI.Transition",
                                              "Engine.UI.StateColors", "Engine.UI.StateSprites",
                                              "Engine.UI.Navigation", "Engine.UI.NavigationMode"}),
                "Engine.UI.Button",
                With("Engine.UI.Dropdown", {"Engine.UI.Dropdown.Option"}),
                "Engine.UI.DropdownEx",
                "Engine.UI.Toggle",
                "Engine.UI.ToggleGroup",
                With("Engine.UI.TrackControl", {"Engine.UI.TrackDirection"}),
                "Engine.UI.Slider",
                "Engine.UI.Scrollbar",
                "Engine.UI.ScrollView",
                With("Engine.UI.InputField", {"Engine.UI.InputField.ContentType", "Engine.UI.InputField.InputType",
                                              "Engine.UI.InputField.CharacterValidation",
                                              "Engine.UI.InputField.LineType", "Engine.TouchScreenKeyboard",
                                              "Engine.TouchScreenKeyboard.Kind"}),
                "Engine.UI.Layout",
                "Engine.UI.LayoutElement",
                With("Engine.UI.LayoutGroup", {"Engine.UI.Padding", "Engine.UI.LinearLayoutGroup"}),
                "Engine.UI.HorizontalLayoutGroup",
                "Engine.UI.VerticalLayoutGroup",
                "Engine.UI.ButtonHelper",
                With("Engine.UI.ToggleGroupHelper", {"Engine.UI.ToggleGroupHelper.ToggleGroupSelectedEvent"}),
                "Engine.UI.UIEventCleaner",
                "Engine.UI.ScrollRectHelper",
                "Engine.UI.EmojiInputField",
                With("Engine.UI.ToggleEx", {"Engine.UI.ToggleEx.ToggleTransition"}),
                With("Engine.UI.GridLayoutGroup", {"Engine.UI.GridLayoutGroup.Corner",
                                                   "Engine.UI.GridLayoutGroup.Axis",
                                                   "Engine.UI.GridLayoutGroup.Constraint"}),
                "Engine.UI.ContentSizeFitter",
                "Engine.UI.AspectRatioFitter",
                "Engine.UI.GraphicRaycaster",

                Module("Image", {"Engine.UI.Image.ImageType"}),
                Module("InputField", {"Engine.UI.InputField.SubmitEvent", "Engine.UI.InputField.OnChangeEvent",
                                      Constructors()}),
                Module("Toggle", {"Engine.UI.Toggle.ToggleEvent"}),
                Module("TrackControl", {"Engine.UI.TrackControl.ValueEvent"}),
                Module("ScrollView", {"Engine.UI.ScrollView.ScrollEvent", "Engine.UI.ScrollView.MovementType"}),
                Module("Dropdown", {"Engine.UI.Dropdown.DropdownEvent"}),
                Module("DropdownEx", {"Engine.UI.DropdownEx.OptionData", "Engine.UI.DropdownEx.DropdownEvent"}),
                Module("CanvasScaler", {"Engine.UI.CanvasScaler.ScaleMode",
                                        "Engine.UI.CanvasScaler.ScreenMatchMode"}),
                Module("Button", {"Engine.UI.Button.ClickedEvent"}),
                Module("ToggleEx", {"Engine.UI.ToggleEx.ToggleExEvent"}),
                Module("AspectRatioFitter", {"Engine.UI.AspectRatioFitter.AspectMode"}),
                Module("ContentSizeFitter", {"Engine.UI.ContentSizeFitter.FitMode"}),
                Module("EmojiInputField", {Constructors()}),
            }),

            Module("UIEvents", {
                "Engine.UIEvents.EventSystem",
                "Engine.UIEvents.EventData",
                With("Engine.UIEvents.PointerEvent", {"Engine.UIEvents.PointerButton"}),
                "Engine.UIEvents.PointerHit",
                "Engine.UIEvents.MoveEvent",
                "Engine.UIEvents.MoveDirection",
                "Engine.UIEvents.Raycaster",
                "Engine.UIEvents.ColliderRaycaster",
            }),

            Module("Atlas", {"Engine.Atlas.SpriteAtlas"}),

            Module("Events", {
                "Engine.Events.EventBase",
                EventType<Event<>>(),
                EventType<Event<bool>>(),
                EventType<Event<int>>(),
                EventType<Event<float>>(),
                EventType<Event<std::string>>(),
                EventType<Event<Vector2>>(),
                EventType<Event<Ref<PointerEvent>>>(),
                EventType<Event<unsigned>>(),
                Constructors(),
            }),

            Module("Video", {
                "Engine.Video.VideoPlayer",
                Module("VideoPlayer", {Constructors()}),
            }),

            Module("Playables", {
                "Engine.Playables.Director",
                "Engine.Playables.DirectorState",
                "Engine.Playables.Graph",
                "Engine.Playables.Node",
                "Engine.Playables.FrameInfo",
            }),
            Module("Timeline", {
                "Engine.Timeline.Timeline",
                "Engine.Timeline.Track",
                "Engine.Timeline.Clip",
                "Engine.Timeline.ClipAsset",
                "Engine.Timeline.ClipBehaviour",
            }),
            Module("Rendering", {"Engine.Rendering.RenderPassEvent"}),
            Module("SceneManagement", {
                "Engine.SceneManagement.Scene",
                "Engine.SceneManagement.SceneManager",
                With("Engine.SceneManagement.SceneLoader", {"Engine.SceneManagement.LoadSceneMode",
                                                            "Engine.SceneManagement.SceneOperation"}),
            }),

            Module("Camera", {Constructors()}),
            Module("Application", {Constructors()}),
            Module("Canvas", {Constructors()}),
            Module("RectTransform", {Constructors()}),
            Module("Font", {Constructors()}),
        }),

        Module("AnimatorEventRegister", {
            "AnimatorEventRegister.AnimatorClipEventData",
            "AnimatorEventRegister.EventType",
        }),

        Module("DistanceText", {
            With("DistanceText.TextMesh", {"DistanceText.TextGenerator"}),
            With("DistanceText.UIText", {"DistanceText.SpriteSet"}),
            "DistanceText.InputField",
        }),

        Module("VornButton", {"VornButton.ButtonClickedEvent"}),

        Module("GameApp", {
            Module("UI", {With("GameApp.UI.RadarChart", {"GameApp.UI.RadarChart.RadarType"})}),
            Module("Pool", {"GameApp.Pool.Pool", "GameApp.Pool.ObjectPool"}),
            Module("Util", {"GameApp.Util.UIUtils", "GameApp.Util.GestureHandler"}),
            Module("DataBinder", {
                With("GameApp.DataBinder.DataBinder", {"GameApp.DataBinder.LuaPath"}),
                "GameApp.DataBinder.BindableValues",
                "GameApp.DataBinder.ValueWrap",
                "GameApp.DataBinder.MethodType",
                "GameApp.DataBinder.StateBinder",
            }),
            Module("Emitter", {"GameApp.Emitter.CustomEmitter"}),
            Module("Timeline", {
                "GameApp.Timeline.AnimatorPlayableAsset",
                "GameApp.Timeline.AnimatorPlayableBehaviour",
                "GameApp.Timeline.AnimatorPlayableCommand",
                Module("AnimatorPlayableCommand", {"GameApp.Timeline.AnimatorPlayableCommand.CommandType"}),
            }),
            Module("EmojiText", {"GameApp.EmojiText.EmojiText", "GameApp.EmojiText.TagData"}),
            Module("Input", {"GameApp.Input.Select", "GameApp.Input.Selectable"}),
        }),

        Module("Hypertext", {"Hypertext.HypertextLabel", "Hypertext.HypertextLink"}),

        Module("IndexedList", {
            With("IndexedList.ListView", {"IndexedList.ListView.InitParam"}),
            "IndexedList.ListItem",
        }),

        Module("Drux", {"Drux.DruxTableView", "Drux.EmojiText"}),

        Module("Haldric.Component", {
            "Haldric.Component.VarType",
            "Haldric.Component.VarData",
            "Haldric.Component.CTemplateVar",
        }),

        Module("InputEventListener", {"InputEventListener.InputEvent"}),
        Module("LongPressEventListener", {"LongPressEventListener.InputEvent"}),

        Module("Base", {
            "Base.Version",
            Constructors(),
            Module("Collections.Typed", {
                TypeOf<Map<std::string, Variant>>(),
                Type::PairOf(TypeOf<std::string>(), TypeOf<Variant>()),
                ListOfNamed("GameApp.Timeline.AnimatorPlayableCommand"),
                TypeOf<gestures::FingerList>(),
                TypeOf<List<Ref<Renderer>>>(),
            }),
        }),

        Module("Framework.Manager", {"Framework.Manager.ScenePlayableManager"}),

        Module("Engine.Skeleton", {
            With("Engine.Skeleton.SkeletonRenderer", {"Engine.Skeleton.SkeletonData"}),
            "Engine.Skeleton.SkeletonAnimation",
            "Engine.Skeleton.UISkeleton",
            Constructors(),
            Module("UISkeleton", {Constructors()}),
            Module("SkeletonRenderer", {Constructors()}),
        }),

        Module("Nedrin.GUIs", {
            "Nedrin.GUIs.ScrollRectDataSource",
            Module("ScrollRectDataSource", {Constructors()}),
        }),

        Module("Engine.CellViews", {
            "Engine.CellViews.CellScroller",
            "Engine.CellViews.CellView",
            "Engine.CellViews.GridCellView",
            Constructors(),
            Module("CellScroller", {"Engine.CellViews.CellScroller.ScrollDirection"}),
        }),

        Module("Engine.Gestures", {
            "Engine.Gestures.Finger",
            "Engine.Gestures.TouchInput",
            "Engine.Gestures.Gesture",
            "Engine.Gestures.FingerFilter",
        }),

        Module("Engine.Audio", {
            With("Engine.Audio.SoundInstance", {"Engine.Audio.SoundStopMode", "Engine.Audio.SoundResult",
                                                "Engine.Audio.SoundNotice"}),
            "Engine.Audio.SoundListener",
            Constructors(),
        }),

        Module("ShaderEnums", {"ShaderEnums.MirrorType"}),

        Module("Tamsel.Battle", {
            "Tamsel.Battle.ProjectileData",
            "Tamsel.Battle.EffectData",
            "Tamsel.Battle.SkillBehaviorViewData",
            "Tamsel.Battle.SkillViewData",
            "Tamsel.Battle.BuffViewData",
            With("Tamsel.Battle.BattleHeroViewConfig", {"Tamsel.Battle.BattleTargetType"}),
            "Tamsel.Battle.BattleBuffViewConfig",
            "Tamsel.Battle.ParticleController",
            "Tamsel.Battle.BattleBossManager",
            "Tamsel.Battle.BattleBossData",
            "Tamsel.Battle.OverlayBuffController",
            "Tamsel.Battle.HeroViewController",
        }),

        Module("CameraShake", {
            "CameraShake.CameraShaker",
            "CameraShake.ShakeInstance",
            "CameraShake.ShakePresets",
        }),

        Module("Script", {"Script.FileLoader"}),

        Module("SocialLoginSDK", {Constructors()}),
        Module("KepraSDKHelper", {Constructors()}),
        Module("DragListener", {Constructors()}),
        Module("EffectFly", {Constructors()}),
    });
}
// clang-format on

// Walks the tree in order, checking that each class stands in the module of its name and that each callback
// constructor finds its place once.
class Walker {
public:
    // A Walker serves one walk only. The set of placed callbacks is not cleared, so a second walk
    // of the same tree would report the first callback type it meets as placed twice. The steps
    // are held by reference and must outlive the walker.
    explicit Walker(LuaBinder::Steps& steps) : m_steps(steps) {}

    // Calls itself for the contents of a module. The steps and `m_path` are advanced together, so
    // between two nodes the path names exactly the modules that are open in the steps. After a
    // throw they stay open, and the walker is of no further use.
    void Walk(const Node& node) {
        switch (node.sort) {
            case Node::Sort::Module: {
                // The root's empty name is kept as one empty step and does not go through Split.
                // That gives the root exactly one BeginModule and one EndModule, and Registration
                // relies on the first of these to open its outermost module.
                const std::vector<std::string> names =
                    node.name.empty() ? std::vector<std::string>{""} : Split(node.name, '.');
                // A dotted name opens one module for each part: "Engine.Tweening" calls
                // BeginModule with "Engine" and then with "Tweening", and the contents stand two
                // levels below the surrounding module.
                for (const std::string& name : names) {
                    m_steps.BeginModule(name);
                    m_path.push_back(name);
                }
                // The contents are taken in the order in which they are written, which fixes the
                // order of registration and also that of RegisteredClasses.
                for (const Node& each : node.contents) Walk(each);
                // Closes as many modules as this node has opened, innermost first. For
                // "Engine.Tweening" that is two calls, and the path is then the same as before the
                // node.
                for (std::size_t step = 0; step < names.size(); ++step) {
                    m_steps.EndModule();
                    m_path.pop_back();
                }
                break;
            }
            case Node::Sort::Class:
                // The comparison is exact, and it comes before RegClass so that a misplaced class
                // is not registered at all. A class directly below the root must have an empty
                // namespace, since Path() is empty there.
                if (node.type->Namespace() != Path()) {
                    throw Error("the class {} stands in the module \"{}\"", node.type->Name(), Path());
                }
                m_steps.RegClass(*node.type, node.brought);
                break;
            case Node::Sort::Constructors:
                // Scans all callback types and takes those whose namespace is the open path. A
                // place that matches none of them passes without an error; the opposite case, a
                // type without a place, is left to CheckAllPlaced.
                for (const Type* callback : m_callbacks) {
                    if (callback->Namespace() != Path()) continue;
                    // insert() gives false in `second` when the type is already in the set, which
                    // happens if two Constructors() nodes are reached under the same path. Testing
                    // this before RegFunction keeps the constructor from being registered a second
                    // time.
                    if (!m_placed.insert(callback).second) {
                        throw Error("the callback type {} is placed twice", callback->Name());
                    }
                    m_steps.RegFunction(*callback);
                }
                break;
        }
    }

    // Makes sense only after the whole tree has been walked, because until then types of later
    // modules are rightly absent from the set. It catches a new callback type whose namespace has
    // no Constructors() node; without it, that type would just be absent from the scripts. The
    // first one found is thrown.
    void CheckAllPlaced() const {
        for (const Type* callback : m_callbacks) {
            if (!m_placed.contains(callback)) {
                throw Error("the callback type {} has no place in the module tree", callback->Name());
            }
        }
    }

private:
    // Without the root's empty step.
    std::string Path() const {
        // Built afresh from the open steps on each call: "", "Engine" and "UI" give "Engine.UI",
        // and the root alone gives an empty string.
        std::string path;
        for (const std::string& name : m_path) {
            // The root's step has to be passed over, so that it adds neither text nor a dot. The
            // test below then puts dots only between parts.
            if (name.empty()) continue;
            if (!path.empty()) path += '.';
            path += name;
        }
        return path;
    }

    LuaBinder::Steps& m_steps;
    // Fetched once for the walker, so that placing and the final check work on the same list.
    const std::vector<const Type*> m_callbacks = CallbackTypes();
    std::set<const Type*> m_placed;
    // Holds one entry for every open module, including the empty one of the root.
    std::vector<std::string> m_path;
};

// Takes each step into a Lua state.
class Registration final : public LuaBinder::Steps {
public:
    // Only a reference is kept; the state must live as long as this object.
    explicit Registration(LuaState& state) : m_state(state) {}

    void BeginModule(std::string_view name) override {
        // The first call finds the stack empty and opens the outermost module from the state,
        // ignoring the name. Each later call enters from the innermost open module, so the names
        // need to be single steps and not dotted paths.
        m_modules.push_back(m_modules.empty() ? LuaModule(m_state) : m_modules.back().Enter(name));
    }
    // Needs a BeginModule before it, as popping an empty vector is undefined. Walker keeps the two
    // balanced.
    void EndModule() override { m_modules.pop_back(); }
    void RegClass(const Type& type, std::span<const Type* const> brought) override {
        // The class itself goes into the innermost open module, which Walker has already matched
        // against its namespace. At least one module must be open here.
        m_modules.back().AddClass(type);
        // The brought types start from the state and not from the open module, since their full
        // names may lead elsewhere. Purchaser stands at the root but brings
        // Engine.Phone.PurchaseEvent.
        for (const Type* each : brought) LuaModule(m_state).Register(*each);
    }
    void RegFunction(const Type& callback) override { m_modules.back().AddCallbackConstructor(callback); }
    // Does not touch the module stack, which is empty again by the time LuaBinder::Walk makes this
    // call.
    void AddPreload(std::string_view name, lua_CFunction opener, const Type& type) override {
        LuaModule(m_state).Preload(name, opener, type);
    }

private:
    LuaState& m_state;
    // The open modules, outermost first. The last entry is where classes and callback constructors
    // are added.
    std::vector<LuaModule> m_modules;
};

// Gathers the classes.
class Classes final : public LuaBinder::Steps {
public:
    // Modules do not matter to the list, because the checks of class against path are made in
    // Walker and hold for this walk too.
    void BeginModule(std::string_view) override {}
    void EndModule() override {}
    void RegClass(const Type& type, std::span<const Type* const> brought) override {
        // A class comes directly before the types it brings, and nothing is filtered for
        // duplicates here.
        types.push_back(&type);
        std::ranges::copy(brought, std::back_inserter(types));
    }
    // Callback types and preloaded classes are left out of the list. ReachableClasses adds the
    // preloaded ones itself and meets callback types through the members that use them.
    void RegFunction(const Type&) override {}
    void AddPreload(std::string_view, lua_CFunction, const Type&) override {}

    std::vector<const Type*> types;
};

// Looked up by name on every call, and throws if the class is not described. The opener, the walk
// and PreloadedClasses all ask here, so they cannot name different types.
const Type& AnimatorClipInfo() {
    return *Registered("Engine.AnimatorClipInfo").type;
}

// By Lua's convention for C functions, the returned 1 is the number of results on the stack.
// Exceptions may leave this function, so Lua is given LuaOpen_AnimatorClipInfo instead.
int OpenAnimatorClipInfo(lua_State* L) {
    LuaModule::OpenClass(L, AnimatorClipInfo());
    return 1;
}

}  // namespace

// Works apart from the tree and without its checks, so the log class can be registered without a
// walk. For the same reason RegisteredClasses does not contain it.
void LuaBinder::BindLog(LuaState& state) {
    for (const Type* type : LogClasses()) LuaModule(state).Register(*type);
}

void LuaBinder::Bind(LuaState& state) {
    // Taken before the walk, so the logged time covers building the tree and its checks as well as
    // the registrations. If the walk throws, the Error goes on to the caller and nothing is
    // logged.
    const auto start = static_cast<float>(Time::RealTime());
    Registration registration(state);
    Walk(registration);
    Log::Info("Register lua type cost time: {}", static_cast<float>(Time::RealTime()) - start);
}

// The one way through the tree for every kind of Steps. The order matters: the check for unplaced
// callbacks can only follow the full walk, and the preload is added last, when all modules are
// closed again.
void LuaBinder::Walk(Steps& steps) {
    Walker walker(steps);
    // The tree is a temporary that lives until this statement ends, which covers the whole walk. A
    // Steps may keep the pointers to types but not the span of brought types, whose storage goes
    // with the tree.
    walker.Walk(Tree());
    walker.CheckAllPlaced();
    const Type& clipInfo = AnimatorClipInfo();
    // This class is handed over with a function that opens it and is not reported through
    // RegClass. It is therefore not part of the tree, and its namespace is not compared with any
    // module.
    steps.AddPreload(clipInfo.Name(), &LuaOpen_AnimatorClipInfo, clipInfo);
}

int LuaBinder::LuaOpen_AnimatorClipInfo(lua_State* L) {
    // Lua calls this as a plain C function, and the body can throw, for example when the class is
    // not described. The call therefore goes through Catching and not straight to the body.
    return Catching<OpenAnimatorClipInfo>(L);
}

// Makes a full walk with all its checks, so it throws for the same mistakes as Bind, but needs no
// Lua state.
std::vector<const Type*> LuaBinder::RegisteredClasses() {
    Classes classes;
    Walk(classes);
    // The move is written out because a member of a local object, unlike the local itself, is not
    // moved implicitly on return.
    return std::move(classes.types);
}

std::vector<const Type*> LuaBinder::LogClasses() {
    return {Registered("EngineLog").type};
}

std::vector<const Type*> LuaBinder::PreloadedClasses() {
    return {&AnimatorClipInfo()};
}

// Works through a stack of types still to be looked at. `types` is both the result and the record
// of what has been seen, so each type appears once and cycles between classes come to an end. The
// search in it is linear, which makes the whole run quadratic in the number of types.
std::vector<const Type*> LuaBinder::ReachableClasses() {
    std::vector<const Type*> types;
    std::vector<const Type*> pending = RegisteredClasses();
    for (const auto& more : {LogClasses(), PreloadedClasses(), LuaState::OwnClasses(), LuaWaits::Classes()})
        std::ranges::copy(more, std::back_inserter(pending));
    // Types are taken from the back, so the list is turned round to begin with the first
    // registered one: AppConst, first in the tree, becomes the first result. What a type leads to
    // is pushed on top and is thus handled before the next registered type.
    std::ranges::reverse(pending);
    // A described class, or what a collection or a callback holds.
    const auto reach = [&](const Type& type) {
        // A second stack unwraps nested types without recursion. A list of maps first yields the
        // map, and the map then yields its key and its element, until only classes or plain values
        // are left.
        std::vector<const Type*> inside{&type};
        while (!inside.empty()) {
            const Type* next = inside.back();
            inside.pop_back();
            switch (next->GetKind()) {
                case Kind::Object:
                case Kind::Record:
                case Kind::Enum:
                    // Classes met in signatures count only if they have a source file. Base
                    // classes and the starting lists are pushed without this test, so the result
                    // may also hold types that have none.
                    if (!next->SourceFile().empty()) pending.push_back(next);
                    break;
                case Kind::Array:
                case Kind::List:
                case Kind::Map:
                    // Its members are those of the collection's class.
                    pending.push_back(next->Base());
                    // The key is asked of arrays and lists as well as of maps, so Key() must give
                    // a valid type for all three kinds.
                    inside.push_back(&next->Key());
                    inside.push_back(&next->Element());
                    break;
                case Kind::Callback:
                    // A callback type may come without a signature; its result and parameters are
                    // read only when there is one.
                    if (next->Signature()) {
                        inside.push_back(&next->Result());
                        for (const Parameter& parameter : next->Parameters())
                            inside.push_back(parameter.type);
                    }
                    break;
                // Any other kind holds nothing to follow and ends this branch.
                default: break;
            }
        }
    };
    while (!pending.empty()) {
        const Type* type = pending.back();
        pending.pop_back();
        // Null comes from Base() of a type that has no base. Duplicates are expected, as nothing
        // is tested when it is pushed; they are dropped here, before their members are read again.
        if (!type || std::ranges::count(types, type) > 0) continue;
        // Noted before its members are followed, so a class that mentions itself is dropped when
        // it comes up again.
        types.push_back(type);
        // The base lies below the types of the members on the stack, so it is handled after them.
        pending.push_back(type->Base());
        for (const Member& member : type->Members()) {
            // A member that scripts cannot use opens no way to its types, so it does not make them
            // reachable.
            if (!member.scripted) continue;
            // A property may lack a getter or a setter, hence the two tests. The getter counts
            // with its result and the setter with its parameters.
            if (member.getter) reach(*member.getter->result);
            if (member.setter) {
                for (const Parameter& parameter : member.setter->parameters) reach(*parameter.type);
            }
            // Every overload is followed, not just the first, since a type may appear in only one
            // of them.
            for (const Invokable& overload : member.overloads) {
                reach(*overload.result);
                for (const Parameter& parameter : overload.parameters) reach(*parameter.type);
            }
        }
    }
    return types;
}

}  // namespace vorn
