---@meta
-- Every global and class that scripts can reach, as annotations for editors' Lua tooling. vorn-reference writes
-- this file from the classes' descriptions, beside reference.md, and a test keeps both in step. It loads as plain
-- Lua.

---The type of a class, for the members that take one: `go:GetComponent(typeof(Engine.UI.Image))`.
---@param class table
---@return Base.Type
function typeof(class) end

---Runs `fn` with the arguments as a routine of the Lua manager: at once up to its first wait, and on from there in later frames. A plain `coroutine.yield()` waits a frame.
---@param fn function
---@param ... any
---@return Engine.Routine
function StartCoroutine(fn, ...) end

---Stops a routine that `StartCoroutine` gave.
---@param routine Engine.Routine
function StopCoroutine(routine) end

---In a routine, waits until the next frame.
function WaitForNextFrame() end

---In a routine, waits until this frame has been drawn.
function WaitForEndOfFrame() end

---In a routine, waits so many seconds of game time, which `Engine.Time.timeScale` scales.
---@param seconds number
function WaitForSeconds(seconds) end

---In a routine, waits so many seconds of real time.
---@param seconds number
function WaitForRealSeconds(seconds) end

---In a routine, waits until the operation is done: a load, a web request or another routine.
---@param operation Engine.Operation
function WaitFor(operation) end

---Lua's own, changed: writes its arguments, each through `tostring` and separated by tabs, as one plain line of the log, which goes to standard output.
---@param ... any
function print(...) end

---Lua's own, changed: after the preloaded modules, finds `a.b` as `a/b.lua` in the script package, below `Lua/app/`, then `Lua/3rd/`, then `Lua/`. A script that is not there is an error that names every place looked in.
---@param name string
---@return any
function require(name) end

---Lua's own, changed: runs a script of the script package, by its file name, and gives its results.
---@param fileName string
---@return any ...
function dofile(fileName) end

---Lua's own, changed: loads a script of the script package, by its file name, without running it; nil and the reason when it cannot.
---@param fileName string
---@return function|nil
---@return string
function loadfile(fileName) end

---LPeg, as `require "lpeg"` also gives it.
lpeg = {}

---The beats, which call their listeners in the order they were added: `UpdateBeat` in every frame, after the behaviours' `Update`, with the scaled and the unscaled frame time; `LateUpdateBeat` after their `LateUpdate`; `FixedUpdateBeat` in each physics step, with the step's time. A listener added during a beat is first called in the next one, and one that fails is logged while the others go on.
---@class Beat
---@field Add fun(self: Beat, fn: function, target?: any) Adds a listener, which is called with `target` first when there is one.
---@field Remove fun(self: Beat, fn: function, target?: any) Removes the listener that was added with the same function and target.
---@field Fire fun(self: Beat, ...: any) Calls the listeners with the arguments, as the frame does.
---@field Clear fun(self: Beat) Removes every listener.
---@type Beat
UpdateBeat = {}
---@type Beat
LateUpdateBeat = {}
---@type Beat
FixedUpdateBeat = {}

---Signed 64-bit integers, `long` to the classes, which are LuaJIT's boxed ones (`1LL`).
---@class Int64
---@field new fun(value: number|integer|string): integer From a number, another 64-bit integer, or decimal digits with a sign if any; other text is an error.
---@field tostring fun(value: number|integer|string): string The decimal digits of what `new` makes of the value, without the suffix of Lua's `tostring`.
---@type Int64
int64 = {}

---Unsigned 64-bit integers, `ulong` to the classes, which are LuaJIT's boxed ones (`1ULL`).
---@class UInt64
---@field new fun(value: number|integer|string): integer From a number, another 64-bit integer, or decimal digits with a sign if any; other text is an error.
---@field tostring fun(value: number|integer|string): string The decimal digits of what `new` makes of the value, without the suffix of Lua's `tostring`.
---@type UInt64
uint64 = {}

Engine = {}

---Clip events that scripts add at run time, each tied to a callback, and the way from clip events to Lua's "Event.Brocast".
---@class AnimationClipEventManager : Manager
---@field AddEventOnce fun(self: AnimationClipEventManager, rece: Engine.SceneObject|nil, clip: Engine.AnimationClip|nil, fun: Base.Action_string|nil, time: number, p: string)
---@field AddEvent fun(self: AnimationClipEventManager, rece: Engine.SceneObject|nil, clip: Engine.AnimationClip|nil, fun: Base.Action_string|nil, time: number, p: string, once: boolean)
---@field RemoveEvent fun(self: AnimationClipEventManager, clip: Engine.AnimationClip|nil, fun: Base.Action_string|nil)
---@field AnimationEventHandler fun(self: AnimationClipEventManager, p: integer)
---@field AnimationEventDirect fun(self: AnimationClipEventManager, p: integer)
---@field AnimationEventDispatcher fun(self: AnimationClipEventManager, eventName: string, instanceId: integer)
---@field DispatcherFunctionName string
AnimationClipEventManager = {}

---Sits on an animated object and takes the clip events that scripts' callbacks and Lua's broadcasts wait for.
---@class AnimationEventReceiver : Engine.Behaviour
AnimationEventReceiver = {}

AnimatorEventRegister = {}

---What the "OnClipEvent" broadcast carries.
---@class AnimatorEventRegister.AnimatorClipEventData : Base.Object
---@field New fun(name: string, type: AnimatorEventRegister.EventType, clip: Engine.AnimationClip|nil): AnimatorEventRegister.AnimatorClipEventData
---@field Name string
---@field Type AnimatorEventRegister.EventType
---@field Clip Engine.AnimationClip
---@overload fun(name: string, type: AnimatorEventRegister.EventType, clip: Engine.AnimationClip|nil): AnimatorEventRegister.AnimatorClipEventData
AnimatorEventRegister.AnimatorClipEventData = {}

---@class AnimatorEventRegister.EventType
---@field Start AnimatorEventRegister.EventType
---@field End AnimatorEventRegister.EventType
---@field ToInt fun(self: AnimatorEventRegister.EventType): integer
---@field IntToEnum fun(value: number): AnimatorEventRegister.EventType
AnimatorEventRegister.EventType = {}

---A speed for a model's animator, kept for the scripts and the content; nothing reads it yet.
---@class AnimatorSpeedup : Engine.Behaviour
---@field speed number
---@field animator Engine.Animator
AnimatorSpeedup = {}

---The build switches and the names that the framework shares.
---@class AppConst
---@field LuaDebugMode boolean
---@field LuaBundleMode boolean
---@field Is64 boolean
---@field Platform string
---@field PackageStatu integer
---@field AssetBundleMode boolean
---@field Release boolean
---@field GameFrameRate integer
---@field EnableLuaDirectoryLoad boolean
---@field AppName string read-only
---@field AssetDir string read-only
---@field RichIconSpriteAssetFile string read-only
---@field win string read-only
---@field android string read-only
---@field ios string read-only
---@field osx string read-only
---@field editor string read-only
---@field STORE_URL string read-only
---@field FrameworkRoot string read-only
---@field New fun(): AppConst
---@overload fun(): AppConst
AppConst = {}

---The bundle list, which names every file that the content server can deliver: a 32-bit count, then that many records.
---@class AssetInfoData
---@field type integer
---@field name string
---@field len integer
---@field hash string
---@field path string
---@field ToString fun(self: AssetInfoData): string
AssetInfoData = {}

---Helpers with which the scripts free engine objects outside the loader's caches.
---@class AssetsManager
---@field loadAsset fun(assetPath: string): Engine.Object
---@field unloadAsset fun(object: Engine.SceneObject|nil)
---@field unloadTexture fun(texture: Engine.Texture|nil)
---@field unloadAnimator fun(object: Engine.SceneObject|nil)
---@field unloadMesh fun(object: Engine.SceneObject|nil)
---@field replaceSkeletonData fun(object: Engine.SceneObject|nil)
AssetsManager = {}

---One request for an asset or a scene.
---@class AsyncLoadError
---@field OK AsyncLoadError
---@field FAIL AsyncLoadError
---@field AssetNotExist AsyncLoadError
---@field ResourcesLoadFailed AsyncLoadError
---@field EditorLoadFailed AsyncLoadError
---@field LoadDepABFailed AsyncLoadError
---@field LoadThisABFailed AsyncLoadError
---@field LoadThisAssetFailed AsyncLoadError
---@field EngineNotInit AsyncLoadError
---@field LoadDepAssetFailed AsyncLoadError
---@field DepAssetNotExist AsyncLoadError
---@field bundleMapUnFound AsyncLoadError
---@field NotAsset AsyncLoadError
---@field NotLevel AsyncLoadError
---@field StrAssetNameIsNullOrEmpty AsyncLoadError
---@field Unuse AsyncLoadError
---@field ToInt fun(self: AsyncLoadError): integer
---@field IntToEnum fun(value: number): AsyncLoadError
AsyncLoadError = {}

---One request for an asset or a scene.
---@class AsyncLoadResult : Base.Object
---@field Reset fun(self: AsyncLoadResult)
---@field m_bIsDone boolean
---@field m_isSync boolean
---@field m_isParallel boolean
---@field m_fProgress number
---@field m_eError AsyncLoadError
---@field m_strError string
---@field m_strAssetName string
---@field m_strBundlePath string|nil
---@field m_oAssetObject Engine.Object
---@field m_oType Base.Type
---@field m_oDependList Base.Array_string
---@field m_lLoadFrameNum integer
AsyncLoadResult = {}

---Install attribution: the scripts' events go out through AttributionSDK, and the service's answers come to an AttributionCallbackReceiver on the scene object that the setting "attribution.callback_object" names.
---@class AttributionSDK : Base.Object
---@field init fun(userId: string|nil)
---@field tracePurchaseEvent fun(currency: string, revenue: string, quantity: string)
---@field traceEvent fun(eventName: string, json: string)
---@field traceKey fun(eventName: string)
---@field New fun(): AttributionSDK
---@field _conversionData string|nil
---@overload fun(): AttributionSDK
AttributionSDK = {}

---Plays the game's sounds and music.
---@class AudioManager : Manager
---@field LoadBank fun(self: AudioManager, bankName: string, loadSamples: boolean)
---@field UnloadBank fun(self: AudioManager, bankName: string)
---@field UpdateVolume fun(self: AudioManager, musVolume: number, sndVolume: number)
---@field PlayOneShot fun(self: AudioManager, path: string, volumeScale: number, position: Engine.Vector3)
---@field StopImmediateBus fun(self: AudioManager, busId: string)
---@field StopImmediate fun(self: AudioManager, path: string)
---@field StopFadeOut fun(self: AudioManager, path: string)
---@field SetVolumeByBus fun(self: AudioManager, busId: string, volume: number)
---@field PlayOneShotAttached fun(self: AudioManager, path: string, object: Engine.SceneObject)
---@field GetSoundInstance fun(self: AudioManager, path: string, position: Engine.Vector3): Engine.Audio.SoundInstance
---@field AutomaticEventLoading boolean
---@field AutomaticSampleLoading boolean
---@field Instance AudioManager read-only
AudioManager = {}

---The parameters of one sampling run.
---@class AutoQARuntimProfilerInitParam : Base.Object
---@field New fun(): AutoQARuntimProfilerInitParam
---@field EVERYFRAME integer
---@field sampleResultsSaveFolderPath string
---@field memorySampleRate integer
---@field meshSampleRate integer
---@field textureSampleRate integer
---@field functionCodeSampleRate integer
---@field fillPssMemoryCost integer
---@overload fun(): AutoQARuntimProfilerInitParam
AutoQARuntimProfilerInitParam = {}

---What QA scripts call: sampling runs of the runtime profiler, what one object costs in textures, meshes and vertices, the last frame's rate and render time, and a few helpers for test scenes.
---@class AutoQARuntimeProfilerInterface : Base.Object
---@field New fun(): AutoQARuntimeProfilerInterface
---@field StartSample fun(param: AutoQARuntimProfilerInitParam|nil)
---@field EndSample fun()
---@field EnterResourceTestScene fun()
---@field GetRelativeTextureMemoryCost fun(obj: Engine.SceneObject|nil): string
---@field GetRelativeMeshMemoryCost fun(obj: Engine.SceneObject|nil): string
---@field GetRelativeMeshVertexCount fun(obj: Engine.SceneObject|nil): string
---@field GetRenderMs fun(): number
---@field GetSampleFPS fun(): number
---@field ClearAssetBundleCache fun()
---@field WriteLog fun(path: string, content: string)
---@overload fun(): AutoQARuntimeProfilerInterface
AutoQARuntimeProfilerInterface = {}

Base = {}

---@class Base.Array : Base.Collections.Sequence
---@field Length integer read-only
Base.Array = {}

Base.Collections = {}

---@class Base.Collections.Dictionary : Base.Object
---@field get_Item fun(self: Base.Collections.Dictionary, key: any|nil): any
---@field set_Item fun(self: Base.Collections.Dictionary, key: any|nil, value: any|nil)
---@field Count integer read-only
---@field Keys any read-only
---@field Values any read-only
---@field Pairs any read-only
---@field Add fun(self: Base.Collections.Dictionary, key: any|nil, value: any|nil)
---@field Remove fun(self: Base.Collections.Dictionary, key: any|nil): boolean
---@field Clear fun(self: Base.Collections.Dictionary)
---@field ContainsKey fun(self: Base.Collections.Dictionary, key: any|nil): boolean
---@field TryGetValue fun(self: Base.Collections.Dictionary, key: any|nil): boolean, any
Base.Collections.Dictionary = {}

---A map in insertion order.
---@class Base.Collections.KeyValuePair : Base.Object
---@field Key any read-only
---@field Value any read-only
Base.Collections.KeyValuePair = {}

---@class Base.Collections.List : Base.Collections.Sequence
---@field Count integer read-only
---@field Add fun(self: Base.Collections.List, value: any|nil)
---@field Insert fun(self: Base.Collections.List, index: integer, value: any|nil)
---@field Remove fun(self: Base.Collections.List, value: any|nil): boolean
---@field RemoveAt fun(self: Base.Collections.List, index: integer)
---@field Clear fun(self: Base.Collections.List)
---@field Find fun(self: Base.Collections.List, matches: Base.Callback|nil): any
---@field FindIndex fun(self: Base.Collections.List, matches: Base.Callback|nil): integer
---@field ForEach fun(self: Base.Collections.List, visit: Base.Callback|nil)
---@field Sort fun(self: Base.Collections.List, compare: Base.Callback|nil)
Base.Collections.List = {}

---An array or a list.
---@class Base.Collections.Sequence : Base.Object
---@field get_Item fun(self: Base.Collections.Sequence, index: integer): any
---@field set_Item fun(self: Base.Collections.Sequence, index: integer, value: any|nil)
---@field IndexOf fun(self: Base.Collections.Sequence, value: any|nil): integer
---@field Contains fun(self: Base.Collections.Sequence, value: any|nil): boolean
Base.Collections.Sequence = {}

Base.Collections.Typed = {}

---@class Base.Collections.Typed.Dictionary_string_object : Base.Collections.Dictionary
---@field New fun(): Base.Collections.Typed.Dictionary_string_object
Base.Collections.Typed.Dictionary_string_object = {}

---@class Base.Collections.Typed.KeyValuePair_string_object : Base.Collections.KeyValuePair
Base.Collections.Typed.KeyValuePair_string_object = {}

---@class Base.Collections.Typed.List_Engine_Gestures_Finger : Base.Collections.List
---@field New fun(): Base.Collections.Typed.List_Engine_Gestures_Finger
Base.Collections.Typed.List_Engine_Gestures_Finger = {}

---@class Base.Collections.Typed.List_Engine_Renderer : Base.Collections.List
---@field New fun(): Base.Collections.Typed.List_Engine_Renderer
Base.Collections.Typed.List_Engine_Renderer = {}

---@class Base.Collections.Typed.List_GameApp_Timeline_AnimatorPlayableCommand : Base.Collections.List
---@field New fun(): Base.Collections.Typed.List_GameApp_Timeline_AnimatorPlayableCommand
Base.Collections.Typed.List_GameApp_Timeline_AnimatorPlayableCommand = {}

---@class Base.Object
---@field GetType fun(self: Base.Object): Base.Type
---@field ToString fun(self: Base.Object): string
Base.Object = {}

---A type at run time: its name, its base and its described members.
---@class Base.Type : Base.Object
---@field Name string read-only
---@field FullName string read-only
---@field Namespace string read-only
---@field BaseType Base.Type read-only
---@field IsEnum boolean read-only
---@field IsArray boolean read-only
---@field IsA fun(self: Base.Type, other: Base.Type): boolean
---@field GetElementType fun(self: Base.Type): Base.Type
---@field MakeArrayType fun(self: Base.Type): Base.Type
Base.Type = {}

---A version number of two to four parts, "major.minor", "major.minor.patch" or "major.minor.patch.build", which scripts compare part by part.
---@class Base.Version
---@field New (fun(major: integer, minor: integer): Base.Version)|(fun(major: integer, minor: integer, patch: integer): Base.Version)|(fun(major: integer, minor: integer, patch: integer, build: integer): Base.Version)
---@field Parse fun(text: string): Base.Version
---@field major integer read-only
---@field minor integer read-only
---@field patch integer read-only
---@field build integer read-only
---@field Compare fun(self: Base.Version, other: Base.Version): integer
---@field ToString fun(self: Base.Version): string
---@overload fun(major: integer, minor: integer): Base.Version
---@overload fun(major: integer, minor: integer, patch: integer): Base.Version
---@overload fun(major: integer, minor: integer, patch: integer, build: integer): Base.Version
Base.Version = {}

---The UI shader property controllers: the UI twins of the model controllers.
---@class BaseUIShaderPropertyController : Engine.Behaviour
---@field Reset fun(self: BaseUIShaderPropertyController)
---@field ResetController fun(self: BaseUIShaderPropertyController)
---@field SetFloat fun(self: BaseUIShaderPropertyController, propertyName: string, value: number)
---@field SetColor fun(self: BaseUIShaderPropertyController, propertyName: string, value: Engine.Color)
---@field SetVector fun(self: BaseUIShaderPropertyController, propertyName: string, value: Engine.Vector4)
---@field ChangeVornImage fun(self: BaseUIShaderPropertyController): boolean
BaseUIShaderPropertyController = {}

---The battle camera rig, on the grandparent of the scene's main camera.
---@class BattleCameraController : Engine.Behaviour
---@field SwitchBattleView fun(self: BattleCameraController)
---@field SetCameraView fun(self: BattleCameraController, i: integer)
---@field BeginBulletTime fun(self: BattleCameraController, target: Engine.SceneObject|nil, scaleFactor: number)
---@field EndBulletTime fun(self: BattleCameraController)
---@field BeginFocusTarget fun(self: BattleCameraController, targetPos: Engine.Vector3)
---@field EndFocusTarget fun(self: BattleCameraController)
---@field baseCamera Engine.Camera
---@field middleCamera Engine.Camera
---@field frontCamera Engine.Camera
---@field cameraTrans Engine.Transform
---@field concentrateVfxPrefab Engine.SceneObject
---@field isBattleScene boolean
---@field fadeInTime number
---@field fadeOutTime number
---@field zoomInTime number
---@field zoomOutTime number
---@field startFov number
---@field targetFov number
---@field animTime number
---@field cameraViewSizeRange Engine.Vector2
---@field cameraHeightRange Engine.Vector2
---@field screenHeightRange Engine.Vector2
---@field setupPos Engine.Vector3
---@field battlePos Engine.Vector3
BattleCameraController = {}

---The chat history on the device: a folder for each account, and in it one append-only file for each partner.
---@class CChatMsg : Base.Object
---@field New (fun(): CChatMsg)|(fun(timeStamp: integer, senderID: integer, receiverID: integer, content: string|nil): CChatMsg)
---@field timeStamp integer
---@field timeStampStr string|nil
---@field senderID integer
---@field receiverID integer
---@field content string|nil
---@overload fun(): CChatMsg
---@overload fun(timeStamp: integer, senderID: integer, receiverID: integer, content: string|nil): CChatMsg
CChatMsg = {}

---@class CChatMsgStorage
---@field CreateFolder fun(id: integer)
---@field DeleteFile fun(fileNameWithID: string)
---@field ReadFile fun(userID: integer): Base.Collections.Typed.List_CChatMsg
---@field WriteFile fun(userID: integer, msg: CChatMsg)
CChatMsgStorage = {}

CameraShake = {}

---Shakes the object that it is on, a camera rig with the cameras below it, by the sum of its shakes.
---@class CameraShake.CameraShaker : Engine.Behaviour
---@field Instance CameraShake.CameraShaker read-only
---@field Shake fun(self: CameraShake.CameraShaker, shake: CameraShake.ShakeInstance|nil): CameraShake.ShakeInstance
---@field ShakeOnce fun(self: CameraShake.CameraShaker, magnitude: number, roughness: number, fadeInTime: number, fadeOutTime: number, positionInfluence?: Engine.Vector3|nil, rotationInfluence?: Engine.Vector3|nil): CameraShake.ShakeInstance positionInfluence = nil; rotationInfluence = nil
---@field StartShake fun(self: CameraShake.CameraShaker, magnitude: number, roughness: number, fadeInTime: number, positionInfluence?: Engine.Vector3|nil, rotationInfluence?: Engine.Vector3|nil): CameraShake.ShakeInstance positionInfluence = nil; rotationInfluence = nil
---@field StopAll fun(self: CameraShake.CameraShaker, fadeOutTime?: number) fadeOutTime = 0
---@field ShakeCount integer read-only
---@field defaultPositionInfluence Engine.Vector3
---@field defaultRotationInfluence Engine.Vector3
CameraShake.CameraShaker = {}

---One shake: smooth noise on three axes, scaled by a magnitude that fades in and out.
---@class CameraShake.ShakeInstance : Base.Object
---@field New fun(magnitude: number, roughness: number, fadeInTime?: number, fadeOutTime?: number): CameraShake.ShakeInstance fadeInTime = 0; fadeOutTime = 0
---@field StartFadeIn fun(self: CameraShake.ShakeInstance, seconds: number)
---@field StartFadeOut fun(self: CameraShake.ShakeInstance, seconds: number)
---@field magnitude number
---@field roughness number
---@field fadeOutTime number
---@field positionInfluence Engine.Vector3
---@field rotationInfluence Engine.Vector3
---@field deleteOnInactive boolean
---@field IsShaking boolean read-only
---@field IsFadingIn boolean read-only
---@field IsFadingOut boolean read-only
---@field NormalizedFade number read-only
---@overload fun(magnitude: number, roughness: number, fadeInTime?: number, fadeOutTime?: number): CameraShake.ShakeInstance
CameraShake.ShakeInstance = {}

---Shakes of common kinds, each new.
---@class CameraShake.ShakePresets
---@field Bump fun(): CameraShake.ShakeInstance
---@field Explosion fun(): CameraShake.ShakeInstance
---@field Earthquake fun(): CameraShake.ShakeInstance
---@field HandheldCamera fun(): CameraShake.ShakeInstance
---@field Vibration fun(): CameraShake.ShakeInstance
---@field RoughDriving fun(): CameraShake.ShakeInstance
CameraShake.ShakePresets = {}

---Shows a card's skeletal animation through a camera of its own into a 512 x 512 texture, for the card's face to draw.
---@class CardCoreSkeleton : Engine.Behaviour
---@field Show fun(self: CardCoreSkeleton)
---@field Hide fun(self: CardCoreSkeleton)
---@field Camera Engine.Camera
---@field CoreRenderTexture Engine.RenderTexture read-only
CardCoreSkeleton = {}

---Tints every renderer on its object and below by one colour, over the colour that each had at the start.
---@class ColorGroup : Engine.Behaviour
---@field color Engine.Color
ColorGroup = {}

---Components and records that only carry authored data.
---@class CurveData : Engine.Behaviour
---@field sampleCurve1 Engine.AnimationCurve
---@field sampleCurve2 Engine.AnimationCurve
---@field sampleCurve3 Engine.AnimationCurve
---@field sampleCurve4 Engine.AnimationCurve
---@field curveList Base.Collections.Typed.List_Engine_AnimationCurve
CurveData = {}

---Draws a line from one object to another along a quadratic curve, bowed at a point between them, and turns an arrow along the curve's end.
---@class CurveLineRender : Engine.Behaviour
---@field SetPosition fun(self: CurveLineRender, start: Engine.Vector3, end: Engine.Vector3)
---@field Obj1 Engine.Transform
---@field Obj2 Engine.Transform
---@field Arrow Engine.Transform
---@field VertexNum integer
---@field CenterOffset Engine.Vector3
---@field CenterPercent number
CurveLineRender = {}

---@class CustomData : Engine.Behaviour
---@field type integer
---@field value string
---@field type2 integer
---@field value2 string
CustomData = {}

DistanceText = {}

---A box to type in whose text and placeholder are distance-field texts.
---@class DistanceText.InputField : Engine.UI.InputField
DistanceText.InputField = {}

---Pictures drawn inline in a distance-field text, each as high as the text around it: "<sprite=2>" by place, "<sprite name=sword>" or "<sprite="sword">" by name.
---@class DistanceText.SpriteSet : Engine.DataAsset
---@field GetSpriteIndex fun(self: DistanceText.SpriteSet, name: string): integer
---@field GetSprite fun(self: DistanceText.SpriteSet, index: integer): Engine.Sprite
---@field spriteCount integer read-only
---@field sprites Base.Array_Engine_Sprite
---@field scale number
DistanceText.SpriteSet = {}

---@class DistanceText.TextGenerator : Engine.TextGenerator
---@field New fun(): DistanceText.TextGenerator
---@field spriteAsset DistanceText.SpriteSet
---@field fallbackFonts Base.Array_Engine_Font
---@field subMeshCount integer read-only
---@overload fun(): DistanceText.TextGenerator
DistanceText.TextGenerator = {}

---A distance-field text in the world: the glyphs lie in its object's plane, facing along its forward axis, one world unit to `characterSize` pixels of the glyphs' size.
---@class DistanceText.TextMesh : Engine.Renderer
---@field text string
---@field font Engine.Font
---@field fontSize integer
---@field fontStyle Engine.FontStyle
---@field color Engine.Color
---@field lineSpacing number
---@field richText boolean
---@field alignment Engine.TextAnchor
---@field characterSize number
---@field rectSize Engine.Vector2
---@field spriteAsset DistanceText.SpriteSet
---@field fallbackFonts Base.Array_Engine_Font
---@field preferredSize Engine.Vector2 read-only
---@field textGenerator DistanceText.TextGenerator read-only
---@field mesh Engine.Mesh read-only
---@field ForceMeshUpdate fun(self: DistanceText.TextMesh)
DistanceText.TextMesh = {}

---@class DistanceText.UIText : Engine.UI.Text
---@field spriteAsset DistanceText.SpriteSet
---@field fallbackFonts Base.Array_Engine_Font
---@field fontMaterial Engine.Material read-only
DistanceText.UIText = {}

---Hands the three drag events to the scripts.
---@class DragListener : Engine.Behaviour
---@field OnBeginDrag fun(self: DragListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnEndDrag fun(self: DragListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnDrag fun(self: DragListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field enterListener DragListener.Callback
---@field exitListener DragListener.Callback
---@field dragListener DragListener.Callback
DragListener = {}

---Makes a card that a pull-out drag took from the ring follow the pointer, on the plane z = -1 in front of the ring, seen through the ring's top camera.
---@class DraggingCard : Engine.Behaviour
---@field AddToObject fun(given: Engine.SceneObject|nil): DraggingCard
---@field Update fun(self: DraggingCard)
---@field usingCamera Engine.Camera
---@field fake Engine.Plane
DraggingCard = {}

Drux = {}

---The scripts' handle of an indexed list: a scroll view that forwards the list operations to the list view on its object, keeping its own count of items.
---@class Drux.DruxTableView : Engine.UI.ScrollView
---@field InitListView fun(self: Drux.DruxTableView, count: integer, onGetItemByIndex: Base.Func_IndexedList_ListView_int_IndexedList_ListItem|nil, initParam?: IndexedList.ListView.InitParam|nil) initParam = nil
---@field CreateCellItem fun(self: Drux.DruxTableView, index: integer): IndexedList.ListItem
---@field AddCellItemToLast fun(self: Drux.DruxTableView, isMoveToNewItem: boolean)
---@field RemoveOneItem fun(self: Drux.DruxTableView)
---@field MoveToItemByIndex fun(self: Drux.DruxTableView, index: integer, offset: number)
---@field GetItemByIndex fun(self: Drux.DruxTableView, index: integer): IndexedList.ListItem
---@field ReloadListView fun(self: Drux.DruxTableView, count: integer)
---@field viewDelegate IndexedList.ListView
---@field cellCount integer
Drux.DruxTableView = {}

---@class Drux.EmojiText : Engine.UI.Text
---@field preferredWidth number read-only
---@field preferredHeight number read-only
Drux.EmojiText = {}

---One effect play: its template, where it goes, after how long and for how long.
---@class EffectData
---@field New fun(): EffectData
---@field vfxPrefab Engine.SceneObject
---@field vfxTransform Engine.Transform
---@field vfxDelay number
---@field vfxLast number
---@field attachType integer
---@overload fun(): EffectData
EffectData = {}

---Flies its object along a bowed curve and hands it to a callback when it lands.
---@class EffectFly : Engine.Behaviour
---@field StartMove fun(self: EffectFly, point1: Engine.Vector3, point2: Engine.Vector3, time: number, callback: EffectFly.FinishCallback|nil)
---@field FinshMove fun(self: EffectFly)
---@field CenterPercent number
---@field CenterOffset Engine.Vector3
EffectFly = {}

---Ciphers, digests and Base64 for the scripts, from text to text.
---@class EncryptHelper
---@field ArrayEncrypt fun(table: table): string
---@field ArrayDecrypt fun(value: string|nil): Base.Array_int
---@field AESEncrypt fun(value: string, key?: string|nil): string key = nil
---@field AESDecrypt fun(value: string|nil, key?: string|nil): string key = nil
---@field DESEncrypt fun(value: string, key?: string|nil): string key = nil
---@field DESDecrypt fun(value: string|nil, key?: string|nil): string key = nil
---@field MD5 fun(text: string): string
---@field HMACMD5 fun(value: string, hmacKey: string): string
---@field Base64Encode fun(text: string): string
---@field Base64Decode fun(text: string): string
---@field GetBytesLength fun(text: string): integer
EncryptHelper = {}

---@class Engine.AmbientMode
---@field Skybox Engine.AmbientMode
---@field Trilight Engine.AmbientMode
---@field Flat Engine.AmbientMode
---@field ToInt fun(self: Engine.AmbientMode): integer
---@field IntToEnum fun(value: number): Engine.AmbientMode
Engine.AmbientMode = {}

---Plays one of its named clips at a time on its scene object, in game time, and sends the clip's events.
---@class Engine.Animation : Engine.Behaviour
---@field clips Base.Array_Engine_AnimationClip
---@field clip Engine.AnimationClip
---@field playAutomatically boolean
---@field isPlaying boolean read-only
---@field AddClip fun(self: Engine.Animation, clip: Engine.AnimationClip)
---@field GetClip fun(self: Engine.Animation, name: string): Engine.AnimationClip
---@field Play (fun(self: Engine.Animation): boolean)|(fun(self: Engine.Animation, name: string): boolean)
---@field Stop fun(self: Engine.Animation)
Engine.Animation = {}

---A named set of curves, each of which drives one described member of an object at or below the animated one, and the events that its players send to the animated object on the way.
---@class Engine.AnimationClip : Engine.Asset
---@field New fun(): Engine.AnimationClip
---@field curves Base.Array_Engine_ClipCurve
---@field events Base.Array_Engine_AnimationEvent
---@field AddEvent fun(self: Engine.AnimationClip, event: Engine.AnimationEvent)
---@field loop boolean
---@field length number read-only
---@overload fun(): Engine.AnimationClip
Engine.AnimationClip = {}

---A number as a function of time: cubic pieces between keys, level before the first and after the last.
---@class Engine.AnimationCurve : Base.Object
---@field New fun(keys?: Base.Array_Engine_Keyframe): Engine.AnimationCurve keys = Base.Array_Engine_Keyframe
---@field Linear fun(startTime: number, startValue: number, endTime: number, endValue: number): Engine.AnimationCurve
---@field EaseInOut fun(startTime: number, startValue: number, endTime: number, endValue: number): Engine.AnimationCurve
---@field keys Base.Array_Engine_Keyframe
---@field AddKey fun(self: Engine.AnimationCurve, key: Engine.Keyframe)
---@field Evaluate fun(self: Engine.AnimationCurve, time: number): number
---@overload fun(keys?: Base.Array_Engine_Keyframe): Engine.AnimationCurve
Engine.AnimationCurve = {}

---A call of the method of that name on the components of the animated object, when the clip's time reaches `time`.
---@class Engine.AnimationEvent
---@field New fun(): Engine.AnimationEvent
---@field time number
---@field functionName string
---@field intParameter integer
---@field stringParameter string
---@overload fun(): Engine.AnimationEvent
Engine.AnimationEvent = {}

---Plays a controller on its scene object: each layer is in one state, or crossing from one to the next, and the clips of both are blended into the pose.
---@class Engine.Animator : Engine.Behaviour
---@field HashOf fun(name: string): integer
---@field runtimeAnimatorController Engine.AnimatorController
---@field speed number
---@field updateMode Engine.AnimatorUpdateMode
---@field layerCount integer read-only
---@field Rebind fun(self: Engine.Animator)
---@field GetFloat fun(self: Engine.Animator, name: string): number
---@field SetFloat fun(self: Engine.Animator, name: string, value: number)
---@field GetInteger fun(self: Engine.Animator, name: string): integer
---@field SetInteger fun(self: Engine.Animator, name: string, value: integer)
---@field GetBool fun(self: Engine.Animator, name: string): boolean
---@field SetBool fun(self: Engine.Animator, name: string, value: boolean)
---@field SetTrigger fun(self: Engine.Animator, name: string)
---@field ResetTrigger fun(self: Engine.Animator, name: string)
---@field Play fun(self: Engine.Animator, state: string, layer?: integer, normalizedTime?: number) layer = -1; normalizedTime = 0; layer: -1 the first that has the state
---@field CrossFade fun(self: Engine.Animator, state: string, duration: number, layer?: integer, normalizedTime?: number) layer = -1; normalizedTime = 0; layer: -1 the first that has the state
---@field CrossFadeSeconds fun(self: Engine.Animator, state: string, seconds: number, layer?: integer, normalizedTime?: number) layer = -1; normalizedTime = 0; layer: -1 the first that has the state
---@field GetLayerWeight fun(self: Engine.Animator, layer: integer): number
---@field SetLayerWeight fun(self: Engine.Animator, layer: integer, weight: number)
---@field CurrentState fun(self: Engine.Animator, layer: integer): Engine.PlayingState
---@field NextState fun(self: Engine.Animator, layer: integer): Engine.PlayingState
---@field IsInTransition fun(self: Engine.Animator, layer: integer): boolean
---@field GetCurrentClipInfo fun(self: Engine.Animator, layer: integer): Base.Array_Engine_AnimatorClipInfo
---@field GetNextClipInfo fun(self: Engine.Animator, layer: integer): Base.Array_Engine_AnimatorClipInfo
---@field Update fun(self: Engine.Animator, seconds: number)
Engine.Animator = {}

---A clip that a layer plays, and its share of the layer's pose: while a layer crosses from one state to the next, the two shares add up to 1.
---@class Engine.AnimatorClipInfo
---@field clip Engine.AnimationClip read-only
---@field weight number read-only
Engine.AnimatorClipInfo = {}

---@class Engine.AnimatorCondition
---@field New fun(): Engine.AnimatorCondition
---@field mode Engine.AnimatorConditionMode
---@field parameter string
---@field threshold number
---@overload fun(): Engine.AnimatorCondition
Engine.AnimatorCondition = {}

---@class Engine.AnimatorConditionMode
---@field If Engine.AnimatorConditionMode
---@field IfNot Engine.AnimatorConditionMode
---@field Greater Engine.AnimatorConditionMode
---@field Less Engine.AnimatorConditionMode
---@field Equals Engine.AnimatorConditionMode
---@field NotEqual Engine.AnimatorConditionMode
---@field ToInt fun(self: Engine.AnimatorConditionMode): integer
---@field IntToEnum fun(value: number): Engine.AnimatorConditionMode
Engine.AnimatorConditionMode = {}

---What an animator plays, as a content file (".controller"): parameters, and layers of states with the transitions between them.
---@class Engine.AnimatorController : Engine.Asset
---@field New fun(): Engine.AnimatorController
---@field parameters Base.Array_Engine_AnimatorControllerParameter
---@field layers Base.Array_Engine_AnimatorControllerLayer
---@field animationClips Base.Array_Engine_AnimationClip read-only
---@overload fun(): Engine.AnimatorController
Engine.AnimatorController = {}

---@class Engine.AnimatorControllerLayer
---@field New fun(): Engine.AnimatorControllerLayer
---@field name string
---@field defaultWeight number
---@field ikPass boolean
---@field defaultState string
---@field states Base.Array_Engine_AnimatorState
---@field stateMachines Base.Array_Engine_AnimatorSubStateMachine
---@field anyStateTransitions Base.Array_Engine_AnimatorStateTransition
---@overload fun(): Engine.AnimatorControllerLayer
Engine.AnimatorControllerLayer = {}

---What an animator plays, as a content file (".controller"): parameters, and layers of states with the transitions between them.
---@class Engine.AnimatorControllerParameter
---@field New fun(): Engine.AnimatorControllerParameter
---@field name string
---@field type Engine.AnimatorControllerParameterType
---@field defaultFloat number
---@field defaultInt integer
---@field defaultBool boolean
---@overload fun(): Engine.AnimatorControllerParameter
Engine.AnimatorControllerParameter = {}

---@class Engine.AnimatorControllerParameterType
---@field Float Engine.AnimatorControllerParameterType
---@field Int Engine.AnimatorControllerParameterType
---@field Bool Engine.AnimatorControllerParameterType
---@field Trigger Engine.AnimatorControllerParameterType
---@field ToInt fun(self: Engine.AnimatorControllerParameterType): integer
---@field IntToEnum fun(value: number): Engine.AnimatorControllerParameterType
Engine.AnimatorControllerParameterType = {}

---@class Engine.AnimatorState
---@field New fun(): Engine.AnimatorState
---@field name string
---@field tag string
---@field clip Engine.AnimationClip
---@field speed number
---@field speedParameter string
---@field behaviours Base.Array_Engine_StateBehaviour
---@field transitions Base.Array_Engine_AnimatorStateTransition
---@overload fun(): Engine.AnimatorState
Engine.AnimatorState = {}

---Taken when all its conditions hold and, if it has an exit time, once the state's normalised time has passed it.
---@class Engine.AnimatorStateTransition
---@field New fun(): Engine.AnimatorStateTransition
---@field destinationState string
---@field conditions Base.Array_Engine_AnimatorCondition
---@field hasExitTime boolean
---@field exitTime number
---@field hasFixedDuration boolean
---@field duration number
---@field offset number
---@overload fun(): Engine.AnimatorStateTransition
Engine.AnimatorStateTransition = {}

---A group of a layer's states, whose behaviours hear the layer enter and leave it.
---@class Engine.AnimatorSubStateMachine
---@field New fun(): Engine.AnimatorSubStateMachine
---@field name string
---@field states Base.Array_Engine_AnimatorState
---@field behaviours Base.Array_Engine_StateBehaviour
---@overload fun(): Engine.AnimatorSubStateMachine
Engine.AnimatorSubStateMachine = {}

---@class Engine.AnimatorUpdateMode
---@field Normal Engine.AnimatorUpdateMode
---@field UnscaledTime Engine.AnimatorUpdateMode
---@field ToInt fun(self: Engine.AnimatorUpdateMode): integer
---@field IntToEnum fun(value: number): Engine.AnimatorUpdateMode
Engine.AnimatorUpdateMode = {}

---The running application: what it reports itself as, its folders, and its end.
---@class Engine.Application
---@field platform Engine.RuntimePlatform read-only
---@field isEditor boolean read-only
---@field isDevelopmentBuild boolean read-only
---@field isFocused boolean read-only
---@field reachability Engine.NetworkReachability read-only
---@field dataPath string read-only
---@field shippedFolder string read-only
---@field dataFolder string read-only
---@field cacheFolder string read-only
---@field targetFrameRate integer
---@field OpenURL fun(address: string)
---@field Quit fun(status?: integer) status = 0
---@field AskAdvertisingId fun(callback: Engine.Application.AdvertisingIdHandler|nil): boolean
---@field memoryWarning Engine.Application.MemoryWarningHandler event
---@field logReceived Engine.Application.LogLineHandler event
Engine.Application = {}

---What content files become, templates aside.
---@class Engine.Asset : Engine.Object
---@field memorySize integer read-only
---@field FindAll fun(type: Base.Type): Base.Array_Engine_Asset
Engine.Asset = {}

---An asset that is loaded in the next frame.
---@class Engine.AssetOperation : Engine.Operation
---@field asset Engine.Object read-only
Engine.AssetOperation = {}

Engine.Atlas = {}

---Sprites packed into shared textures, so that they can be drawn together.
---@class Engine.Atlas.SpriteAtlas : Engine.Asset
---@field GetSprite fun(self: Engine.Atlas.SpriteAtlas, name: string): Engine.Sprite
---@field GetSprites fun(self: Engine.Atlas.SpriteAtlas): Base.Array_Engine_Sprite
---@field spriteCount integer read-only
Engine.Atlas.SpriteAtlas = {}

Engine.Audio = {}

---A handle to one playing of a sound event.
---@class Engine.Audio.SoundInstance
---@field IsValid fun(self: Engine.Audio.SoundInstance): boolean
---@field IsPlaying fun(self: Engine.Audio.SoundInstance): boolean
---@field Start fun(self: Engine.Audio.SoundInstance): Engine.Audio.SoundResult
---@field Stop fun(self: Engine.Audio.SoundInstance, mode?: Engine.Audio.SoundStopMode): Engine.Audio.SoundResult mode = Engine.Audio.SoundStopMode.FadeOut
---@field Release fun(self: Engine.Audio.SoundInstance): Engine.Audio.SoundResult
---@field SetPosition fun(self: Engine.Audio.SoundInstance, position: Engine.Vector3): Engine.Audio.SoundResult
---@field Follow fun(self: Engine.Audio.SoundInstance, object: Engine.SceneObject): Engine.Audio.SoundResult
---@field SetCallback fun(self: Engine.Audio.SoundInstance, callback: Engine.Audio.SoundCallback|nil): Engine.Audio.SoundResult
Engine.Audio.SoundInstance = {}

---The ears of a scene: spatial sounds are heard from where this component's object is, and the way it faces.
---@class Engine.Audio.SoundListener : Engine.Behaviour
Engine.Audio.SoundListener = {}

---@class Engine.Audio.SoundNotice
---@field Started Engine.Audio.SoundNotice
---@field Stopped Engine.Audio.SoundNotice
---@field ToInt fun(self: Engine.Audio.SoundNotice): integer
---@field IntToEnum fun(value: number): Engine.Audio.SoundNotice
Engine.Audio.SoundNotice = {}

---@class Engine.Audio.SoundResult
---@field Ok Engine.Audio.SoundResult
---@field NotValid Engine.Audio.SoundResult
---@field CannotPlay Engine.Audio.SoundResult
---@field ToInt fun(self: Engine.Audio.SoundResult): integer
---@field IntToEnum fun(value: number): Engine.Audio.SoundResult
Engine.Audio.SoundResult = {}

---@class Engine.Audio.SoundStopMode
---@field FadeOut Engine.Audio.SoundStopMode
---@field Immediate Engine.Audio.SoundStopMode
---@field ToInt fun(self: Engine.Audio.SoundStopMode): integer
---@field IntToEnum fun(value: number): Engine.Audio.SoundStopMode
Engine.Audio.SoundStopMode = {}

---@class Engine.BatteryStatus
---@field Unknown Engine.BatteryStatus
---@field Charging Engine.BatteryStatus
---@field Discharging Engine.BatteryStatus
---@field NotCharging Engine.BatteryStatus
---@field Full Engine.BatteryStatus
---@field ToInt fun(self: Engine.BatteryStatus): integer
---@field IntToEnum fun(value: number): Engine.BatteryStatus
Engine.BatteryStatus = {}

---A component with a life cycle.
---@class Engine.Behaviour : Engine.Component
---@field enabled boolean
---@field isActiveAndEnabled boolean read-only
Engine.Behaviour = {}

---A soft-knee threshold, then a pyramid of box downsamples and tent upsamples, added over the image.
---@class Engine.BloomEffect : Base.Object
---@field active boolean
---@field threshold Engine.ProfileNumber
---@field intensity Engine.ProfileNumber
Engine.BloomEffect = {}

---Draws a mesh whose vertices follow bones.
---@class Engine.BoneWeight
---@field New fun(): Engine.BoneWeight
---@field boneIndex0 integer
---@field boneIndex1 integer
---@field boneIndex2 integer
---@field boneIndex3 integer
---@field weight0 number
---@field weight1 number
---@field weight2 number
---@field weight3 number
---@overload fun(): Engine.BoneWeight
Engine.BoneWeight = {}

---A box along the axes.
---@class Engine.Bounds
---@field New fun(center: Engine.Vector3, size: Engine.Vector3): Engine.Bounds
---@field center Engine.Vector3
---@field size Engine.Vector3
---@field extents Engine.Vector3 read-only
---@field min Engine.Vector3 read-only
---@field max Engine.Vector3 read-only
---@field Contains fun(self: Engine.Bounds, point: Engine.Vector3): boolean
---@field Encapsulate fun(self: Engine.Bounds, point: Engine.Vector3)
---@overload fun(center: Engine.Vector3, size: Engine.Vector3): Engine.Bounds
Engine.Bounds = {}

---@class Engine.BoxCollider : Engine.Collider
---@field center Engine.Vector3
---@field size Engine.Vector3
Engine.BoxCollider = {}

---Draws the layers that it sees, into the screen or a render texture.
---@class Engine.Camera : Engine.Behaviour
---@field WorldToScreenPoint fun(self: Engine.Camera, point: Engine.Vector3): Engine.Vector3
---@field WorldPointFromScreen fun(self: Engine.Camera, point: Engine.Vector3): Engine.Vector3
---@field ViewportPointFromWorld fun(self: Engine.Camera, point: Engine.Vector3): Engine.Vector3
---@field WorldPointFromViewport fun(self: Engine.Camera, point: Engine.Vector3): Engine.Vector3
---@field ViewportPointFromScreen fun(self: Engine.Camera, point: Engine.Vector3): Engine.Vector3
---@field ScreenPointFromViewport fun(self: Engine.Camera, point: Engine.Vector3): Engine.Vector3
---@field RayFromScreenPoint fun(self: Engine.Camera, point: Engine.Vector2): Engine.Ray
---@field Render fun(self: Engine.Camera)
---@field RenderWithShader fun(self: Engine.Camera, shader: Engine.Shader|nil, tag: string)
---@field SetReplacementShader fun(self: Engine.Camera, shader: Engine.Shader|nil, tag: string)
---@field ResetReplacementShader fun(self: Engine.Camera)
---@field Capture fun(self: Engine.Camera, done: Base.Action_Engine_RenderTexture|nil)
---@field beforeCulling Engine.Camera.DrawHandler event
---@field beforeRendering Engine.Camera.DrawHandler event
---@field afterRendering Engine.Camera.DrawHandler event
---@field replacementShader Engine.Shader read-only
---@field orthographic boolean
---@field orthographicSize number
---@field fieldOfView number
---@field nearClipPlane number
---@field farClipPlane number
---@field depth number
---@field cullingMask integer
---@field clear Engine.CameraClear
---@field backgroundColor Engine.Color
---@field rect Engine.Rect
---@field targetTexture Engine.RenderTexture
---@field hdr boolean
---@field multisampling boolean
---@field postProcessing boolean
---@field occlusionCulling boolean
---@field role Engine.CameraRole
---@field pixelRect Engine.Rect read-only
---@field aspect number read-only
---@field worldToView Engine.Matrix4x4 read-only
---@field projection Engine.Matrix4x4 read-only
---@field main Engine.Camera read-only
---@field all Base.Array_Engine_Camera read-only
Engine.Camera = {}

---@class Engine.CameraClear
---@field Color Engine.CameraClear
---@field Depth Engine.CameraClear
---@field Nothing Engine.CameraClear
---@field Skybox Engine.CameraClear
---@field ToInt fun(self: Engine.CameraClear): integer
---@field IntToEnum fun(value: number): Engine.CameraClear
Engine.CameraClear = {}

---@class Engine.CameraRole
---@field Base Engine.CameraRole
---@field Overlay Engine.CameraRole
---@field ToInt fun(self: Engine.CameraRole): integer
---@field IntToEnum fun(value: number): Engine.CameraRole
Engine.CameraRole = {}

---Draws the graphics on and below its object, in the order of the hierarchy.
---@class Engine.Canvas : Engine.UI.Widget
---@field renderMode Engine.RenderMode
---@field worldCamera Engine.Camera
---@field planeDistance number
---@field scaleFactor number
---@field referencePixelsPerUnit number
---@field pixelPerfect boolean
---@field overrideSorting boolean
---@field sortingLayer integer
---@field sortingOrder integer
---@field shaderChannels integer
---@field isRootCanvas boolean read-only
---@field rootCanvas Engine.Canvas read-only
---@field pixelRect Engine.Rect read-only
---@field batchCount integer read-only
---@field willRender Engine.Canvas.RenderCallback event
---@field RebuildCanvases fun()
Engine.Canvas = {}

---Fades, disables or makes untouchable everything on and below its object.
---@class Engine.CanvasGroup : Engine.UI.Widget
---@field alpha number
---@field interactable boolean
---@field blocksRaycasts boolean
---@field ignoreParentGroups boolean
Engine.CanvasGroup = {}

---What a graphic has handed to its canvas to draw, and a tint that changes without a rebuild of the mesh.
---@class Engine.CanvasRenderer : Base.Object
---@field GetColor fun(self: Engine.CanvasRenderer): Engine.Color
---@field SetColor fun(self: Engine.CanvasRenderer, color: Engine.Color)
---@field GetAlpha fun(self: Engine.CanvasRenderer): number
---@field SetAlpha fun(self: Engine.CanvasRenderer, alpha: number)
Engine.CanvasRenderer = {}

---Two half spheres joined by a cylinder, along the axis `direction` (0 for x, 1 for y, 2 for z).
---@class Engine.CapsuleCollider : Engine.Collider
---@field center Engine.Vector3
---@field radius number
---@field height number
---@field direction integer
Engine.CapsuleCollider = {}

Engine.CellViews = {}

---A scroll view that keeps alive only the cells in view.
---@class Engine.CellViews.CellScroller : Engine.UI.Widget
---@field SetDataSource fun(self: Engine.CellViews.CellScroller, getNumberOfCells: Base.Func_Engine_CellViews_CellScroller_int|nil, getCellViewSize: Base.Func_Engine_CellViews_CellScroller_int_float|nil, getCellView: Base.Func_Engine_CellViews_CellScroller_int_int_Engine_CellViews_CellView|nil)
---@field ReloadData fun(self: Engine.CellViews.CellScroller, scrollPositionFactor?: number) scrollPositionFactor = 0
---@field RefreshActiveCellViews fun(self: Engine.CellViews.CellScroller)
---@field GetCellView fun(self: Engine.CellViews.CellScroller, cellTemplate: Engine.CellViews.CellView|nil): Engine.CellViews.CellView
---@field GetCellViewAtDataIndex fun(self: Engine.CellViews.CellScroller, dataIndex: integer): Engine.CellViews.CellView
---@field ClearAll fun(self: Engine.CellViews.CellScroller)
---@field JumpToDataIndex fun(self: Engine.CellViews.CellScroller, dataIndex: integer, scrollerOffset?: number, cellOffset?: number, useSpacing?: boolean, tweenType?: Engine.Tweening.Ease, tweenTime?: number, jumpComplete?: Base.Action|nil) scrollerOffset = 0; cellOffset = 0; useSpacing = true; tweenType = Engine.Tweening.Ease.Linear; tweenTime = 0; jumpComplete = nil
---@field Snap fun(self: Engine.CellViews.CellScroller)
---@field GetScrollPositionForDataIndex fun(self: Engine.CellViews.CellScroller, dataIndex: integer, beforeSpacing?: boolean): number beforeSpacing = false
---@field GetDataIndexAtPosition fun(self: Engine.CellViews.CellScroller, position: number): integer
---@field ScrollPosition number
---@field NormalizedScrollPosition number read-only
---@field ScrollSize number read-only
---@field ViewSize number read-only
---@field NumberOfCells integer read-only
---@field StartDataIndex integer read-only
---@field EndDataIndex integer read-only
---@field ActiveCellViewCount integer read-only
---@field IsScrolling boolean read-only
---@field IsTweening boolean read-only
---@field ScrollView Engine.UI.ScrollView read-only
---@field scrollDirection Engine.CellViews.CellScroller.ScrollDirection
---@field spacing number
---@field padding Engine.UI.Padding
---@field lookAheadBefore number
---@field lookAheadAfter number
---@field snapping boolean
---@field snapVelocityThreshold number
---@field snapWatchOffset number
---@field snapJumpToOffset number
---@field snapCellCenterOffset number
---@field snapUseCellSpacing boolean
---@field snapTweenType Engine.Tweening.Ease
---@field snapTweenTime number
---@field cellViewVisibilityChanged Engine.CellViews.CellViewVisibilityChangedDelegate event
---@field cellViewWillRecycle Engine.CellViews.CellViewWillRecycleDelegate event
---@field cellViewRecycled Engine.CellViews.CellViewRecycledDelegate event
---@field scrollerScrolled Engine.CellViews.ScrolledDelegate event
---@field scrollerSnapped Engine.CellViews.SnappedDelegate event
---@field scrollerScrollingChanged Engine.CellViews.ScrollingChangedDelegate event
---@field scrollerTweeningChanged Engine.CellViews.TweeningChangedDelegate event
Engine.CellViews.CellScroller = {}

---@class Engine.CellViews.CellScroller.ScrollDirection
---@field Vertical Engine.CellViews.CellScroller.ScrollDirection
---@field Horizontal Engine.CellViews.CellScroller.ScrollDirection
---@field ToInt fun(self: Engine.CellViews.CellScroller.ScrollDirection): integer
---@field IntToEnum fun(value: number): Engine.CellViews.CellScroller.ScrollDirection
Engine.CellViews.CellScroller.ScrollDirection = {}

---A row of a cell scroller: a component on the row's object, which the scroller places and recycles.
---@class Engine.CellViews.CellView : Engine.UI.Widget
---@field cellIdentifier string
---@field cellIndex integer
---@field dataIndex integer
---@field active boolean read-only
Engine.CellViews.CellView = {}

---@class Engine.CellViews.GridCellView : Engine.CellViews.CellView
---@field rowIndex integer
---@field columnIndex integer
Engine.CellViews.GridCellView = {}

---A named set of curves, each of which drives one described member of an object at or below the animated one, and the events that its players send to the animated object on the way.
---@class Engine.ClipCurve
---@field New fun(path: string, component: string, property: string, keys: Base.Array_Engine_Keyframe): Engine.ClipCurve
---@field path string
---@field component string
---@field property string
---@field keys Base.Array_Engine_Keyframe
---@overload fun(path: string, component: string, property: string, keys: Base.Array_Engine_Keyframe): Engine.ClipCurve
Engine.ClipCurve = {}

---The desktop's clipboard.
---@class Engine.Clipboard
---@field text string
Engine.Clipboard = {}

---A shape on a scene object that ray casts and overlap tests find.
---@class Engine.Collider : Engine.Behaviour
---@field isTrigger boolean
---@field bounds Engine.Bounds read-only
Engine.Collider = {}

---A colour of four floats, 0 to 1.
---@class Engine.Color
---@field ToString fun(self: Engine.Color): string
---@field Lerp fun(from: Engine.Color, to: Engine.Color, t: number): Engine.Color
---@field LerpUnclamped fun(from: Engine.Color, to: Engine.Color, t: number): Engine.Color
---@field New fun(r: number, g: number, b: number, a?: number): Engine.Color a = 1
---@field r number
---@field g number
---@field b number
---@field a number
---@field Parse fun(text: string): Engine.Color|nil
---@field black Engine.Color
---@field blue Engine.Color
---@field brown Engine.Color
---@field clear Engine.Color
---@field cyan Engine.Color
---@field gray Engine.Color
---@field green Engine.Color
---@field grey Engine.Color
---@field magenta Engine.Color
---@field orange Engine.Color
---@field purple Engine.Color
---@field red Engine.Color
---@field silver Engine.Color
---@field white Engine.Color
---@field yellow Engine.Color
---@overload fun(r: number, g: number, b: number, a?: number): Engine.Color
Engine.Color = {}

---A colour of four bytes, as vertices and pixels hold it.
---@class Engine.Color32
---@field New (fun(r: integer, g: integer, b: integer, a?: integer): Engine.Color32)|(fun(color: Engine.Color): Engine.Color32) a = 255
---@field r integer
---@field g integer
---@field b integer
---@field a integer
---@field ToColor fun(self: Engine.Color32): Engine.Color
---@overload fun(r: integer, g: integer, b: integer, a?: integer): Engine.Color32
---@overload fun(color: Engine.Color): Engine.Color32
Engine.Color32 = {}

---Exposure in stops, contrast and saturation from -100 to 100, and a colour that multiplies the image.
---@class Engine.ColorAdjustments : Base.Object
---@field active boolean
---@field exposure Engine.ProfileNumber
---@field contrast Engine.ProfileNumber
---@field colorFilter Engine.ProfileColor
---@field saturation Engine.ProfileNumber
Engine.ColorAdjustments = {}

---A list of drawing steps that a render pass records and the render context then runs: temporaries by name, the target, clears, blits, global values, material values between blits, the view and projection, and draws of the visible renderers.
---@class Engine.CommandBuffer : Base.Object
---@field New fun(name: string): Engine.CommandBuffer
---@field Get fun(name: string): Engine.CommandBuffer
---@field Release fun(buffer: Engine.CommandBuffer|nil)
---@field Clear fun(self: Engine.CommandBuffer)
---@field GiveBackTemporary fun(self: Engine.CommandBuffer, name: any)
---@field SetGlobalFloat fun(self: Engine.CommandBuffer, id: any, value: number)
---@field SetGlobalVector fun(self: Engine.CommandBuffer, id: any, value: Engine.Vector4)
---@field SetViewProjectionMatrices fun(self: Engine.CommandBuffer, view: Engine.Matrix4x4, projection: Engine.Matrix4x4)
---@field name string read-only
---@field count integer read-only
---@overload fun(name: string): Engine.CommandBuffer
Engine.CommandBuffer = {}

---A part of a scene object.
---@class Engine.Component : Engine.Object
---@field gameObject Engine.SceneObject read-only
---@field transform Engine.Transform read-only
---@field tag string read-only
---@field GetComponent (fun(self: Engine.Component, type: Base.Type): Engine.Component)|(fun(self: Engine.Component, typeName: string): Engine.Component)
---@field GetComponents fun(self: Engine.Component, type: Base.Type): Base.Array_Engine_Component
---@field GetComponentInChildren fun(self: Engine.Component, type: Base.Type, includeInactive?: boolean): Engine.Component includeInactive = false
---@field GetComponentsInChildren fun(self: Engine.Component, type: Base.Type, includeInactive?: boolean): Base.Array_Engine_Component includeInactive = false
---@field GetComponentInParent fun(self: Engine.Component, type: Base.Type, includeInactive?: boolean): Engine.Component includeInactive = false
---@field GetComponentsInParent fun(self: Engine.Component, type: Base.Type, includeInactive?: boolean): Base.Array_Engine_Component includeInactive = false
---@field SendMessage fun(self: Engine.Component, methodName: string, ...: any): boolean
Engine.Component = {}

---The base of assets that are nothing but stored members.
---@class Engine.DataAsset : Engine.Asset
Engine.DataAsset = {}

---The depth of a render texture, to be sampled: its first channel is the depth from 0 at the near plane to 1 at the far, not linear in distance for a perspective camera.
---@class Engine.DepthTexture : Engine.Texture
Engine.DepthTexture = {}

---Facts about the machine.
---@class Engine.Device
---@field model string read-only
---@field name string read-only
---@field kind Engine.DeviceType read-only
---@field uniqueIdentifier string read-only
---@field processorType string read-only
---@field processorCount integer read-only
---@field systemMemoryMegabytes integer read-only
---@field graphicsName string read-only
---@field graphicsMemoryMegabytes integer read-only
---@field graphicsVendor string read-only
---@field graphicsVersion string read-only
---@field graphicsShaderLevel integer read-only
---@field maxRenderTargets integer read-only
---@field maxSamples integer read-only
---@field batteryLevel number read-only
---@field batteryStatus Engine.BatteryStatus read-only
---@field operatingSystem string read-only
---@field systemFamily Engine.SystemFamily read-only
---@field language Engine.SystemLanguage read-only
Engine.Device = {}

---@class Engine.DeviceType
---@field Unknown Engine.DeviceType
---@field Handheld Engine.DeviceType
---@field Console Engine.DeviceType
---@field Desktop Engine.DeviceType
---@field ToInt fun(self: Engine.DeviceType): integer
---@field IntToEnum fun(value: number): Engine.DeviceType
Engine.DeviceType = {}

---The bloom and the colour adjustments that a volume gives.
---@class Engine.EffectProfile : Engine.Asset
---@field bloom Engine.BloomEffect
---@field colorAdjustments Engine.ColorAdjustments
Engine.EffectProfile = {}

Engine.Events = {}

---An event with a list of listeners: those that a template wires by method name, which clones keep, and then those added at run time, which they do not.
---@class Engine.Events.Event : Engine.Events.EventBase
---@field New fun(): Engine.Events.Event
---@field AddListener fun(self: Engine.Events.Event, listener: Engine.Events.Listener|nil)
---@field RemoveListener fun(self: Engine.Events.Event, listener: Engine.Events.Listener|nil)
---@field Invoke fun(self: Engine.Events.Event)
---@overload fun(): Engine.Events.Event
Engine.Events.Event = {}

---@class Engine.Events.EventBase : Base.Object
---@field RemoveAllListeners fun(self: Engine.Events.EventBase)
---@field wiredListenerCount integer read-only
---@field SetWiredListenerEnabled fun(self: Engine.Events.EventBase, index: integer, enabled: boolean)
Engine.Events.EventBase = {}

---@class Engine.Events.Event_Engine_UIEvents_PointerEvent : Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_Engine_UIEvents_PointerEvent
---@field AddListener fun(self: Engine.Events.Event_Engine_UIEvents_PointerEvent, listener: Engine.Events.Listener_Engine_UIEvents_PointerEvent|nil)
---@field RemoveListener fun(self: Engine.Events.Event_Engine_UIEvents_PointerEvent, listener: Engine.Events.Listener_Engine_UIEvents_PointerEvent|nil)
---@field Invoke fun(self: Engine.Events.Event_Engine_UIEvents_PointerEvent, value: Engine.UIEvents.PointerEvent|nil)
---@overload fun(): Engine.Events.Event_Engine_UIEvents_PointerEvent
Engine.Events.Event_Engine_UIEvents_PointerEvent = {}

---@class Engine.Events.Event_Engine_UI_ToggleEx_bool : Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_Engine_UI_ToggleEx_bool
---@field AddListener fun(self: Engine.Events.Event_Engine_UI_ToggleEx_bool, listener: Engine.Events.Listener_Engine_UI_ToggleEx_bool|nil)
---@field RemoveListener fun(self: Engine.Events.Event_Engine_UI_ToggleEx_bool, listener: Engine.Events.Listener_Engine_UI_ToggleEx_bool|nil)
---@field Invoke fun(self: Engine.Events.Event_Engine_UI_ToggleEx_bool, toggle: Engine.UI.ToggleEx|nil, value: boolean)
---@overload fun(): Engine.Events.Event_Engine_UI_ToggleEx_bool
Engine.Events.Event_Engine_UI_ToggleEx_bool = {}

---@class Engine.Events.Event_Engine_Vector2 : Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_Engine_Vector2
---@field AddListener fun(self: Engine.Events.Event_Engine_Vector2, listener: Engine.Events.Listener_Engine_Vector2|nil)
---@field RemoveListener fun(self: Engine.Events.Event_Engine_Vector2, listener: Engine.Events.Listener_Engine_Vector2|nil)
---@field Invoke fun(self: Engine.Events.Event_Engine_Vector2, value: Engine.Vector2)
---@overload fun(): Engine.Events.Event_Engine_Vector2
Engine.Events.Event_Engine_Vector2 = {}

---@class Engine.Events.Event_bool : Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_bool
---@field AddListener fun(self: Engine.Events.Event_bool, listener: Engine.Events.Listener_bool|nil)
---@field RemoveListener fun(self: Engine.Events.Event_bool, listener: Engine.Events.Listener_bool|nil)
---@field Invoke fun(self: Engine.Events.Event_bool, value: boolean)
---@overload fun(): Engine.Events.Event_bool
Engine.Events.Event_bool = {}

---@class Engine.Events.Event_float : Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_float
---@field AddListener fun(self: Engine.Events.Event_float, listener: Engine.Events.Listener_float|nil)
---@field RemoveListener fun(self: Engine.Events.Event_float, listener: Engine.Events.Listener_float|nil)
---@field Invoke fun(self: Engine.Events.Event_float, value: number)
---@overload fun(): Engine.Events.Event_float
Engine.Events.Event_float = {}

---@class Engine.Events.Event_int : Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_int
---@field AddListener fun(self: Engine.Events.Event_int, listener: Engine.Events.Listener_int|nil)
---@field RemoveListener fun(self: Engine.Events.Event_int, listener: Engine.Events.Listener_int|nil)
---@field Invoke fun(self: Engine.Events.Event_int, value: integer)
---@overload fun(): Engine.Events.Event_int
Engine.Events.Event_int = {}

---@class Engine.Events.Event_string : Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_string
---@field AddListener fun(self: Engine.Events.Event_string, listener: Engine.Events.Listener_string|nil)
---@field RemoveListener fun(self: Engine.Events.Event_string, listener: Engine.Events.Listener_string|nil)
---@field Invoke fun(self: Engine.Events.Event_string, value: string)
---@overload fun(): Engine.Events.Event_string
Engine.Events.Event_string = {}

---@class Engine.Events.Event_uint : Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_uint
---@field AddListener fun(self: Engine.Events.Event_uint, listener: Engine.Events.Listener_uint|nil)
---@field RemoveListener fun(self: Engine.Events.Event_uint, listener: Engine.Events.Listener_uint|nil)
---@field Invoke fun(self: Engine.Events.Event_uint, value: integer)
---@overload fun(): Engine.Events.Event_uint
Engine.Events.Event_uint = {}

---A reference that content makes by name, so that one timeline can serve several scenes: the director's reference table gives the object for the name, else the fallback counts.
---@class Engine.ExposedReference
---@field New fun(): Engine.ExposedReference
---@field exposedName string
---@field defaultValue Engine.Object
---@overload fun(): Engine.ExposedReference
Engine.ExposedReference = {}

---@class Engine.FilterMode
---@field Point Engine.FilterMode
---@field Bilinear Engine.FilterMode
---@field ToInt fun(self: Engine.FilterMode): integer
---@field IntToEnum fun(value: number): Engine.FilterMode
Engine.FilterMode = {}

---@class Engine.FogMode
---@field Linear Engine.FogMode
---@field Exponential Engine.FogMode
---@field ExponentialSquared Engine.FogMode
---@field ToInt fun(self: Engine.FogMode): integer
---@field IntToEnum fun(value: number): Engine.FogMode
Engine.FogMode = {}

---A typeface, and a texture that holds the glyphs drawn with it so far.
---@class Engine.Font : Engine.Asset
---@field defaultFont Engine.Font read-only
---@field textureRebuilt Base.Action_Engine_Font event
---@field textureRebuildCallback Engine.Font.RebuildCallback
---@field texture Engine.Texture read-only
---@field HasCharacter fun(self: Engine.Font, text: string): boolean
---@field GetAdvance fun(self: Engine.Font, text: string, size: integer, style?: Engine.FontStyle): number style = Engine.FontStyle.Normal
Engine.Font = {}

---@class Engine.FontStyle
---@field Normal Engine.FontStyle
---@field Bold Engine.FontStyle
---@field Italic Engine.FontStyle
---@field BoldAndItalic Engine.FontStyle
---@field ToInt fun(self: Engine.FontStyle): integer
---@field IntToEnum fun(value: number): Engine.FontStyle
Engine.FontStyle = {}

---Draws each frame while a surface is open: the cameras by depth, then the overlay.
---@class Engine.FrameRenderer
---@field Capture fun(): Engine.Texture2D
---@field bufferScale number
Engine.FrameRenderer = {}

Engine.Gestures = {}

---One finger on the screen, or the mouse while its left button is held.
---@class Engine.Gestures.Finger : Base.Object
---@field index integer read-only
---@field screenPosition Engine.Vector2 read-only
---@field startScreenPosition Engine.Vector2 read-only
---@field lastScreenPosition Engine.Vector2 read-only
---@field screenDelta Engine.Vector2 read-only
---@field swipeScreenDelta Engine.Vector2 read-only
---@field age number read-only
---@field set boolean read-only
---@field lastSet boolean read-only
---@field down boolean read-only
---@field up boolean read-only
---@field tap boolean read-only
---@field isOverGui boolean read-only
---@field startedOverGui boolean read-only
---@field GetRay fun(self: Engine.Gestures.Finger, camera?: Engine.Camera|nil): Engine.Ray camera = nil
---@field GetWorldPosition fun(self: Engine.Gestures.Finger, distance: number, camera?: Engine.Camera|nil): Engine.Vector3 camera = nil
Engine.Gestures.Finger = {}

---@class Engine.Gestures.FingerFilter
---@field All Engine.Gestures.FingerFilter
---@field IgnoreStartedOverGui Engine.Gestures.FingerFilter
---@field IgnoreOverGui Engine.Gestures.FingerFilter
---@field ToInt fun(self: Engine.Gestures.FingerFilter): integer
---@field IntToEnum fun(value: number): Engine.Gestures.FingerFilter
Engine.Gestures.FingerFilter = {}

---What a group of fingers does together: where its centre is and moves, and how far it pinches and twists.
---@class Engine.Gestures.Gesture
---@field GetScreenCenter fun(fingers?: Base.Collections.Typed.List_Engine_Gestures_Finger|nil): Engine.Vector2 fingers = nil
---@field GetLastScreenCenter fun(fingers?: Base.Collections.Typed.List_Engine_Gestures_Finger|nil): Engine.Vector2 fingers = nil
---@field GetScreenDelta fun(fingers?: Base.Collections.Typed.List_Engine_Gestures_Finger|nil): Engine.Vector2 fingers = nil
---@field GetPinchScale fun(fingers?: Base.Collections.Typed.List_Engine_Gestures_Finger|nil): number fingers = nil
---@field GetTwistDegrees fun(fingers?: Base.Collections.Typed.List_Engine_Gestures_Finger|nil): number fingers = nil
Engine.Gestures.Gesture = {}

---Turns the host's touches, and the mouse, into fingers, and tells its listeners about them once a frame, before the behaviours' Update: first each finger that went down, then the gesture of all that touch, then each finger that is held (in every frame that it touches, from its first), then each that came up and each tap.
---@class Engine.Gestures.TouchInput
---@field GetFingers fun(filter?: Engine.Gestures.FingerFilter): Base.Collections.Typed.List_Engine_Gestures_Finger filter = Engine.Gestures.FingerFilter.All
---@field GetCamera fun(camera?: Engine.Camera|nil): Engine.Camera camera = nil
---@field Fingers Base.Collections.Typed.List_Engine_Gestures_Finger read-only
---@field tapThreshold number
---@field swipeThreshold number
---@field useMouse boolean
---@field onGesture Base.Action_Base_Collections_Typed_List_Engine_Gestures_Finger event
---@field onFingerDown Base.Action_Engine_Gestures_Finger event
---@field onFingerHeld Base.Action_Engine_Gestures_Finger event
---@field onFingerUp Base.Action_Engine_Gestures_Finger event
---@field onFingerTap Base.Action_Engine_Gestures_Finger event
Engine.Gestures.TouchInput = {}

---The one path to the driver.
---@class Engine.Graphics
---@field Blit fun(source: Engine.Texture|nil, destination: Engine.RenderTexture|nil, material?: Engine.Material|nil, pass?: integer) material = nil; pass = -1; pass: -1 every pass
---@field hasDevice boolean read-only
---@field drawCount number read-only
Engine.Graphics = {}

---@class Engine.HorizontalOverflow
---@field Wrap Engine.HorizontalOverflow
---@field Overflow Engine.HorizontalOverflow
---@field ToInt fun(self: Engine.HorizontalOverflow): integer
---@field IntToEnum fun(value: number): Engine.HorizontalOverflow
Engine.HorizontalOverflow = {}

---Keys, the mouse, fingers and typed text.
---@class Engine.Input
---@field GetKey fun(key: Engine.KeyCode): boolean
---@field GetKeyDown fun(key: Engine.KeyCode): boolean
---@field GetKeyUp fun(key: Engine.KeyCode): boolean
---@field GetMouseButton fun(button: integer): boolean button: 0 the left one, 1 the right one, 2 the middle one
---@field GetMouseButtonDown fun(button: integer): boolean button: 0 the left one, 1 the right one, 2 the middle one
---@field GetMouseButtonUp fun(button: integer): boolean button: 0 the left one, 1 the right one, 2 the middle one
---@field GetTouch fun(index: integer): Engine.Touch
---@field anyKeyDown boolean read-only
---@field mousePosition Engine.Vector2 read-only
---@field mouseScrollDelta Engine.Vector2 read-only
---@field touchCount integer read-only
---@field typedText string read-only
---@field composition string read-only
Engine.Input = {}

---@class Engine.KeyCode
---@field None Engine.KeyCode
---@field Backspace Engine.KeyCode
---@field Tab Engine.KeyCode
---@field Return Engine.KeyCode
---@field Escape Engine.KeyCode
---@field Space Engine.KeyCode
---@field Delete Engine.KeyCode
---@field UpArrow Engine.KeyCode
---@field DownArrow Engine.KeyCode
---@field RightArrow Engine.KeyCode
---@field LeftArrow Engine.KeyCode
---@field Insert Engine.KeyCode
---@field Home Engine.KeyCode
---@field End Engine.KeyCode
---@field PageUp Engine.KeyCode
---@field PageDown Engine.KeyCode
---@field Shift Engine.KeyCode
---@field Control Engine.KeyCode
---@field Alt Engine.KeyCode
---@field A Engine.KeyCode
---@field B Engine.KeyCode
---@field C Engine.KeyCode
---@field D Engine.KeyCode
---@field E Engine.KeyCode
---@field F Engine.KeyCode
---@field G Engine.KeyCode
---@field H Engine.KeyCode
---@field I Engine.KeyCode
---@field J Engine.KeyCode
---@field K Engine.KeyCode
---@field L Engine.KeyCode
---@field M Engine.KeyCode
---@field N Engine.KeyCode
---@field O Engine.KeyCode
---@field P Engine.KeyCode
---@field Q Engine.KeyCode
---@field R Engine.KeyCode
---@field S Engine.KeyCode
---@field T Engine.KeyCode
---@field U Engine.KeyCode
---@field V Engine.KeyCode
---@field W Engine.KeyCode
---@field X Engine.KeyCode
---@field Y Engine.KeyCode
---@field Z Engine.KeyCode
---@field Digit0 Engine.KeyCode
---@field Digit1 Engine.KeyCode
---@field Digit2 Engine.KeyCode
---@field Digit3 Engine.KeyCode
---@field Digit4 Engine.KeyCode
---@field Digit5 Engine.KeyCode
---@field Digit6 Engine.KeyCode
---@field Digit7 Engine.KeyCode
---@field Digit8 Engine.KeyCode
---@field Digit9 Engine.KeyCode
---@field F1 Engine.KeyCode
---@field F2 Engine.KeyCode
---@field F3 Engine.KeyCode
---@field F4 Engine.KeyCode
---@field F5 Engine.KeyCode
---@field F6 Engine.KeyCode
---@field F7 Engine.KeyCode
---@field F8 Engine.KeyCode
---@field F9 Engine.KeyCode
---@field F10 Engine.KeyCode
---@field F11 Engine.KeyCode
---@field F12 Engine.KeyCode
---@field Keypad0 Engine.KeyCode
---@field Keypad1 Engine.KeyCode
---@field Keypad2 Engine.KeyCode
---@field Keypad3 Engine.KeyCode
---@field Keypad4 Engine.KeyCode
---@field Keypad5 Engine.KeyCode
---@field Keypad6 Engine.KeyCode
---@field Keypad7 Engine.KeyCode
---@field Keypad8 Engine.KeyCode
---@field Keypad9 Engine.KeyCode
---@field ToInt fun(self: Engine.KeyCode): integer
---@field IntToEnum fun(value: number): Engine.KeyCode
Engine.KeyCode = {}

---A number as a function of time: cubic pieces between keys, level before the first and after the last.
---@class Engine.Keyframe
---@field New fun(time: number, value: number, inTangent?: number, outTangent?: number): Engine.Keyframe inTangent = 0; outTangent = 0
---@field time number
---@field value number
---@field inTangent number
---@field outTangent number
---@overload fun(time: number, value: number, inTangent?: number, outTangent?: number): Engine.Keyframe
Engine.Keyframe = {}

---Lights for the model shaders.
---@class Engine.Light : Engine.Behaviour
---@field type Engine.LightType
---@field color Engine.Color
---@field intensity number
---@field range number
---@field spotAngle number
---@field cullingMask integer
---@field shadows Engine.LightShadows
Engine.Light = {}

---@class Engine.LightShadows
---@field None Engine.LightShadows
---@field Hard Engine.LightShadows
---@field Soft Engine.LightShadows
---@field ToInt fun(self: Engine.LightShadows): integer
---@field IntToEnum fun(value: number): Engine.LightShadows
Engine.LightShadows = {}

---@class Engine.LightType
---@field Spot Engine.LightType
---@field Directional Engine.LightType
---@field Point Engine.LightType
---@field ToInt fun(self: Engine.LightType): integer
---@field IntToEnum fun(value: number): Engine.LightType
Engine.LightType = {}

---Draws a strip through its positions that faces each camera, from `startWidth` and `startColor` at the first to `endWidth` and `endColor` at the last, along the strip's length.
---@class Engine.LineRenderer : Engine.Renderer
---@field positionCount integer
---@field GetPosition fun(self: Engine.LineRenderer, index: integer): Engine.Vector3
---@field SetPosition fun(self: Engine.LineRenderer, index: integer, position: Engine.Vector3)
---@field SetPositions fun(self: Engine.LineRenderer, positions: Base.Array_Engine_Vector3)
---@field startWidth number
---@field endWidth number
---@field widthMultiplier number
---@field startColor Engine.Color
---@field endColor Engine.Color
---@field useWorldSpace boolean
---@field loop boolean
Engine.LineRenderer = {}

---@class Engine.LogType
---@field Error Engine.LogType
---@field Assert Engine.LogType
---@field Warning Engine.LogType
---@field Log Engine.LogType
---@field Exception Engine.LogType
---@field ToInt fun(self: Engine.LogType): integer
---@field IntToEnum fun(value: number): Engine.LogType
Engine.LogType = {}

---A shader with values for its properties.
---@class Engine.Material : Engine.Asset
---@field SetFloat fun(self: Engine.Material, property: any, value: number)
---@field SetInt fun(self: Engine.Material, property: any, value: integer)
---@field SetVector fun(self: Engine.Material, property: any, value: Engine.Vector4)
---@field SetColor fun(self: Engine.Material, property: any, value: Engine.Color)
---@field SetMatrix fun(self: Engine.Material, property: any, value: Engine.Matrix4x4)
---@field SetTexture fun(self: Engine.Material, property: any, value: Engine.Texture|nil)
---@field GetFloat fun(self: Engine.Material, property: any): number
---@field GetInt fun(self: Engine.Material, property: any): integer
---@field GetVector fun(self: Engine.Material, property: any): Engine.Vector4
---@field GetColor fun(self: Engine.Material, property: any): Engine.Color
---@field GetMatrix fun(self: Engine.Material, property: any): Engine.Matrix4x4
---@field GetTexture fun(self: Engine.Material, property: any): Engine.Texture
---@field SetFloatArray fun(self: Engine.Material, property: any, values: Base.Array_float)
---@field SetVectorArray fun(self: Engine.Material, property: any, values: Base.Array_Engine_Vector4)
---@field GetFloatArray fun(self: Engine.Material, property: any): Base.Array_float
---@field GetVectorArray fun(self: Engine.Material, property: any): Base.Array_Engine_Vector4
---@field HasProperty fun(self: Engine.Material, property: any): boolean
---@field EnableKeyword fun(self: Engine.Material, keyword: any)
---@field DisableKeyword fun(self: Engine.Material, keyword: any)
---@field IsKeywordEnabled fun(self: Engine.Material, keyword: any): boolean
---@field New (fun(shader: Engine.Shader): Engine.Material)|(fun(original: Engine.Material): Engine.Material)
---@field FindPass fun(self: Engine.Material, name: string): integer
---@field SetOverrideTag fun(self: Engine.Material, tag: string, value: string) value: empty takes the shader's back
---@field GetTag fun(self: Engine.Material, tag: string, fallback?: string): string fallback = ""
---@field shader Engine.Shader
---@field passCount integer read-only
---@field renderQueue integer
---@field color Engine.Color
---@field mainTexture Engine.Texture
---@overload fun(shader: Engine.Shader): Engine.Material
---@overload fun(original: Engine.Material): Engine.Material
Engine.Material = {}

---A 4 x 4 matrix that multiplies column vectors, laid out column by column as OpenGL takes it.
---@class Engine.Matrix4x4
---@field identity Engine.Matrix4x4
---@field TRS fun(translation: Engine.Vector3, rotation: Engine.Quaternion, scale: Engine.Vector3): Engine.Matrix4x4
---@field inverse Engine.Matrix4x4 read-only
---@field MultiplyPoint fun(self: Engine.Matrix4x4, point: Engine.Vector3): Engine.Vector3
---@field MultiplyVector fun(self: Engine.Matrix4x4, vector: Engine.Vector3): Engine.Vector3
Engine.Matrix4x4 = {}

---Triangles.
---@class Engine.Mesh : Engine.Asset
---@field positions Base.Array_Engine_Vector3
---@field normals Base.Array_Engine_Vector3
---@field tangents Base.Array_Engine_Vector4
---@field colors Base.Array_Engine_Color32
---@field uv0 Base.Array_Engine_Vector2
---@field uv1 Base.Array_Engine_Vector2
---@field uv2 Base.Array_Engine_Vector2
---@field uv3 Base.Array_Engine_Vector2
---@field New fun(): Engine.Mesh
---@field Clear fun(self: Engine.Mesh)
---@field triangles Base.Array_int
---@field vertexCount integer read-only
---@field bounds Engine.Bounds read-only
---@overload fun(): Engine.Mesh
Engine.Mesh = {}

---A collider of a mesh's triangles, which a ray hits from either side.
---@class Engine.MeshCollider : Engine.Collider
---@field sharedMesh Engine.Mesh
Engine.MeshCollider = {}

---@class Engine.MeshRenderer : Engine.Renderer
---@field mesh Engine.Mesh
Engine.MeshRenderer = {}

---What a mesh needs to follow its bones: a weight for each vertex, and for each bone the matrix from the mesh's space to the bone's when the mesh was bound to it.
---@class Engine.MeshSkin : Engine.Asset
---@field New fun(): Engine.MeshSkin
---@field weights Base.Array_Engine_BoneWeight
---@field bindposes Base.Array_Engine_Matrix4x4
---@overload fun(): Engine.MeshSkin
Engine.MeshSkin = {}

---@class Engine.NetworkReachability
---@field NotReachable Engine.NetworkReachability
---@field ViaMobileData Engine.NetworkReachability
---@field ViaLocalNetwork Engine.NetworkReachability
---@field ToInt fun(self: Engine.NetworkReachability): integer
---@field IntToEnum fun(value: number): Engine.NetworkReachability
Engine.NetworkReachability = {}

Engine.Networking = {}

---A form to post.
---@class Engine.Networking.WebForm : Base.Object
---@field New fun(): Engine.Networking.WebForm
---@field AddField fun(self: Engine.Networking.WebForm, name: string, value: string)
---@field AddBinaryData fun(self: Engine.Networking.WebForm, name: string, bytes: string, fileName?: string, contentType?: string) fileName = "file.dat"; contentType = "application/octet-stream"
---@overload fun(): Engine.Networking.WebForm
Engine.Networking.WebForm = {}

---An HTTP request that runs while the frames go on.
---@class Engine.Networking.WebRequest : Engine.Operation
---@field Get fun(url: string): Engine.Networking.WebRequest
---@field GetToFile fun(url: string, file: string): Engine.Networking.WebRequest
---@field Post fun(url: string, body: string, contentType?: string): Engine.Networking.WebRequest contentType = "application/x-www-form-urlencoded"
---@field PostForm fun(url: string, form: Engine.Networking.WebForm): Engine.Networking.WebRequest
---@field EscapeUrl fun(text: string): string
---@field SetRequestHeader fun(self: Engine.Networking.WebRequest, name: string, value: string)
---@field Send fun(self: Engine.Networking.WebRequest): Engine.Networking.WebRequest
---@field Abort fun(self: Engine.Networking.WebRequest)
---@field Dispose fun(self: Engine.Networking.WebRequest)
---@field url string read-only
---@field method string
---@field timeout integer
---@field succeeded boolean read-only
---@field isNetworkError boolean read-only
---@field isHttpError boolean read-only
---@field responseCode integer read-only
---@field error string|nil read-only
---@field body string read-only
Engine.Networking.WebRequest = {}

---@class Engine.Object : Base.Object
---@field name string
---@field InstanceId fun(self: Engine.Object): integer
---@field IsAlive fun(object: Engine.Object|nil): boolean
---@field Destroy fun(object: Engine.Object|nil, delay?: number) delay = 0
---@field DestroyNow fun(object: Engine.Object|nil)
---@field KeepAcrossScenes fun(object: Engine.SceneObject)
---@field Instantiate (fun(original: Engine.Object, parent?: Engine.Transform|nil, worldPositionStays?: boolean): Engine.Object)|(fun(original: Engine.Object, position: Engine.Vector3, rotation: Engine.Quaternion, parent?: Engine.Transform|nil): Engine.Object) parent = nil; worldPositionStays = false; parent = nil
---@field FindOfType fun(type: Base.Type): Engine.Component
---@field FindAllOfType fun(type: Base.Type): Base.Array_Engine_Component
Engine.Object = {}

---Work that ends in a later frame.
---@class Engine.Operation : Base.Object
---@field isDone boolean read-only
---@field progress number read-only
---@field completed Base.Action_Engine_Operation event
Engine.Operation = {}

---A content package: a zip archive of asset files, held in memory while it is loaded.
---@class Engine.Package : Engine.Object
---@field Open fun(path: string): Engine.Package
---@field OpenAsync fun(path: string): Engine.PackageOperation
---@field GetAssetNames fun(self: Engine.Package): Base.Array_string
---@field Contains fun(self: Engine.Package, name: string): boolean
---@field Load fun(self: Engine.Package, name: string, type?: Base.Type): Engine.Object type = Engine.Object
---@field LoadAsync fun(self: Engine.Package, name: string, type?: Base.Type): Engine.AssetOperation type = Engine.Object
---@field LoadWithSubAssets fun(self: Engine.Package, name: string, type?: Base.Type): Base.Array_Engine_Object type = Engine.Object
---@field Unload fun(self: Engine.Package, loadedObjectsToo: boolean)
Engine.Package = {}

---A package that is being read on another thread.
---@class Engine.PackageOperation : Engine.Operation
---@field package Engine.Package read-only
---@field Finish fun(self: Engine.PackageOperation)
Engine.PackageOperation = {}

---Emits, moves and ages particles, which its renderer draws.
---@class Engine.ParticleSystem : Engine.Behaviour
---@field Play fun(self: Engine.ParticleSystem, withChildren?: boolean) withChildren = true
---@field Stop fun(self: Engine.ParticleSystem, withChildren?: boolean, behavior?: Engine.Particles.StopBehavior) withChildren = true; behavior = Engine.Particles.StopBehavior.StopEmitting
---@field Clear fun(self: Engine.ParticleSystem, withChildren?: boolean) withChildren = true
---@field Simulate fun(self: Engine.ParticleSystem, seconds: number, withChildren?: boolean, restart?: boolean) withChildren = true; restart = true
---@field IsAlive fun(self: Engine.ParticleSystem, withChildren?: boolean): boolean withChildren = true
---@field isPlaying boolean read-only
---@field isStopped boolean read-only
---@field isPaused boolean read-only
---@field isEmitting boolean read-only
---@field particleCount integer read-only
---@field time number read-only
---@field main Engine.Particles.MainModule
---@field emission Engine.Particles.EmissionModule
---@field shape Engine.Particles.ShapeModule
---@field velocityOverLifetime Engine.Particles.VelocityOverLifetimeModule
---@field forceOverLifetime Engine.Particles.ForceOverLifetimeModule
Engine.ParticleSystem = {}

---Draws the particles of the system beside it as billboards that face each camera, all of them in one draw.
---@class Engine.ParticleSystemRenderer : Engine.Renderer
Engine.ParticleSystemRenderer = {}

Engine.Particles = {}

---@class Engine.Particles.CurveMode
---@field Constant Engine.Particles.CurveMode
---@field Curve Engine.Particles.CurveMode
---@field TwoCurves Engine.Particles.CurveMode
---@field TwoConstants Engine.Particles.CurveMode
---@field ToInt fun(self: Engine.Particles.CurveMode): integer
---@field IntToEnum fun(value: number): Engine.Particles.CurveMode
Engine.Particles.CurveMode = {}

---@class Engine.Particles.EmissionModule
---@field enabled boolean
---@field rateOverTime Engine.Particles.MinMaxCurve
---@field rateOverTimeMultiplier number
Engine.Particles.EmissionModule = {}

---@class Engine.Particles.ForceOverLifetimeModule
---@field enabled boolean
---@field x Engine.Particles.MinMaxCurve
---@field y Engine.Particles.MinMaxCurve
---@field z Engine.Particles.MinMaxCurve
---@field space Engine.Particles.SimulationSpace
Engine.Particles.ForceOverLifetimeModule = {}

---Times are seconds of the system's own clock, which runs at `simulationSpeed`.
---@class Engine.Particles.MainModule
---@field duration number
---@field loop boolean
---@field startDelay Engine.Particles.MinMaxCurve
---@field startLifetime Engine.Particles.MinMaxCurve
---@field startLifetimeMultiplier number
---@field startSpeed Engine.Particles.MinMaxCurve
---@field startSpeedMultiplier number
---@field startSize Engine.Particles.MinMaxCurve
---@field startSizeMultiplier number
---@field startRotation Engine.Particles.MinMaxCurve
---@field startColor Engine.Color
---@field gravityModifier number
---@field simulationSpace Engine.Particles.SimulationSpace
---@field simulationSpeed number
---@field scalingMode Engine.Particles.ScalingMode
---@field playOnAwake boolean
---@field maxParticles integer
Engine.Particles.MainModule = {}

---A value that a particle system draws for each particle: one number, a random one between two, or a curve over a span from 0 to 1, or a random blend of two curves, scaled by a multiplier.
---@class Engine.Particles.MinMaxCurve
---@field New (fun(constant: number): Engine.Particles.MinMaxCurve)|(fun(min: number, max: number): Engine.Particles.MinMaxCurve)
---@field Evaluate fun(self: Engine.Particles.MinMaxCurve, time: number, blend?: number): number blend = 1
---@field constant number
---@field mode Engine.Particles.CurveMode
---@field constantMin number
---@field constantMax number
---@field curveMin Engine.AnimationCurve
---@field curveMax Engine.AnimationCurve
---@field curveMultiplier number
---@overload fun(constant: number): Engine.Particles.MinMaxCurve
---@overload fun(min: number, max: number): Engine.Particles.MinMaxCurve
Engine.Particles.MinMaxCurve = {}

---@class Engine.Particles.ScalingMode
---@field Hierarchy Engine.Particles.ScalingMode
---@field Local Engine.Particles.ScalingMode
---@field Shape Engine.Particles.ScalingMode
---@field ToInt fun(self: Engine.Particles.ScalingMode): integer
---@field IntToEnum fun(value: number): Engine.Particles.ScalingMode
Engine.Particles.ScalingMode = {}

---Where particles are born and which way they set off.
---@class Engine.Particles.ShapeModule
---@field enabled boolean
---@field shapeType Engine.Particles.ShapeType
---@field angle number
---@field radius number
---@field position Engine.Vector3
---@field rotation Engine.Vector3
---@field scale Engine.Vector3
Engine.Particles.ShapeModule = {}

---@class Engine.Particles.ShapeType
---@field Cone Engine.Particles.ShapeType
---@field Sphere Engine.Particles.ShapeType
---@field Box Engine.Particles.ShapeType
---@field ToInt fun(self: Engine.Particles.ShapeType): integer
---@field IntToEnum fun(value: number): Engine.Particles.ShapeType
Engine.Particles.ShapeType = {}

---@class Engine.Particles.SimulationSpace
---@field Local Engine.Particles.SimulationSpace
---@field World Engine.Particles.SimulationSpace
---@field ToInt fun(self: Engine.Particles.SimulationSpace): integer
---@field IntToEnum fun(value: number): Engine.Particles.SimulationSpace
Engine.Particles.SimulationSpace = {}

---@class Engine.Particles.StopBehavior
---@field StopEmittingAndClear Engine.Particles.StopBehavior
---@field StopEmitting Engine.Particles.StopBehavior
---@field ToInt fun(self: Engine.Particles.StopBehavior): integer
---@field IntToEnum fun(value: number): Engine.Particles.StopBehavior
Engine.Particles.StopBehavior = {}

---@class Engine.Particles.VelocityOverLifetimeModule
---@field enabled boolean
---@field x Engine.Particles.MinMaxCurve
---@field y Engine.Particles.MinMaxCurve
---@field z Engine.Particles.MinMaxCurve
---@field space Engine.Particles.SimulationSpace
Engine.Particles.VelocityOverLifetimeModule = {}

---@class Engine.PassInput
---@field None Engine.PassInput
---@field Depth Engine.PassInput
---@field DepthNormals Engine.PassInput
---@field Shadows Engine.PassInput
---@field ToInt fun(self: Engine.PassInput): integer
---@field IntToEnum fun(value: number): Engine.PassInput
Engine.PassInput = {}

Engine.Phone = {}

---@class Engine.Phone.PurchaseEvent
---@field New fun(product: Engine.Phone.StoreProduct|nil): Engine.Phone.PurchaseEvent
---@field purchasedProduct Engine.Phone.StoreProduct read-only
---@overload fun(product: Engine.Phone.StoreProduct|nil): Engine.Phone.PurchaseEvent
Engine.Phone.PurchaseEvent = {}

---The phone's store.
---@class Engine.Phone.PurchaseFailure
---@field PurchasingUnavailable Engine.Phone.PurchaseFailure
---@field ExistingPurchasePending Engine.Phone.PurchaseFailure
---@field ProductUnavailable Engine.Phone.PurchaseFailure
---@field SignatureInvalid Engine.Phone.PurchaseFailure
---@field UserCancelled Engine.Phone.PurchaseFailure
---@field PaymentDeclined Engine.Phone.PurchaseFailure
---@field DuplicateTransaction Engine.Phone.PurchaseFailure
---@field Unknown Engine.Phone.PurchaseFailure
---@field ToInt fun(self: Engine.Phone.PurchaseFailure): integer
---@field IntToEnum fun(value: number): Engine.Phone.PurchaseFailure
Engine.Phone.PurchaseFailure = {}

---@class Engine.Phone.PurchaseProcessing
---@field Complete Engine.Phone.PurchaseProcessing
---@field Pending Engine.Phone.PurchaseProcessing
---@field ToInt fun(self: Engine.Phone.PurchaseProcessing): integer
---@field IntToEnum fun(value: number): Engine.Phone.PurchaseProcessing
Engine.Phone.PurchaseProcessing = {}

---@class Engine.Phone.PushMessage
---@field New fun(): Engine.Phone.PushMessage
---@field notification Engine.Phone.PushNotification|nil
---@field from string
---@field link string|nil
---@field data Base.Collections.Typed.Dictionary_string_string read-only
---@overload fun(): Engine.Phone.PushMessage
Engine.Phone.PushMessage = {}

---@class Engine.Phone.PushNotification
---@field New fun(): Engine.Phone.PushNotification
---@field title string
---@field body string
---@field channelId string|nil
---@overload fun(): Engine.Phone.PushNotification
Engine.Phone.PushNotification = {}

---What the parts of the simulated phone have in common: the outcome that a setting picks for each, and the list of the calls that they got.
---@class Engine.Phone.Simulation
---@field calls Base.Array_string read-only
---@field SendMemoryWarning fun()
Engine.Phone.Simulation = {}

---@class Engine.Phone.StoreController : Base.Object
---@field products Base.Array_Engine_Phone_StoreProduct read-only
Engine.Phone.StoreController = {}

---What only some platforms need.
---@class Engine.Phone.StoreExtensions : Base.Object
Engine.Phone.StoreExtensions = {}

---@class Engine.Phone.StoreFailure
---@field PurchasingUnavailable Engine.Phone.StoreFailure
---@field NoProductsAvailable Engine.Phone.StoreFailure
---@field AppNotKnown Engine.Phone.StoreFailure
---@field ToInt fun(self: Engine.Phone.StoreFailure): integer
---@field IntToEnum fun(value: number): Engine.Phone.StoreFailure
Engine.Phone.StoreFailure = {}

---All but the receipt comes from the game's catalogue, and the store may correct it.
---@class Engine.Phone.StoreProduct : Base.Object
---@field id string
---@field storeSpecificId string
---@field localizedPriceString string
---@field availableToPurchase boolean
---@field receipt string read-only
Engine.Phone.StoreProduct = {}

---Questions to the colliders of the scene: what a ray hits, and what lies within a sphere.
---@class Engine.Physics
---@field Raycast fun(ray: Engine.Ray, maxDistance?: number, layerMask?: integer): boolean, Engine.RaycastHit maxDistance = 3.4028234663852886e+38; layerMask = -5
---@field RaycastAll fun(ray: Engine.Ray, maxDistance?: number, layerMask?: integer): Base.Array_Engine_RaycastHit maxDistance = 3.4028234663852886e+38; layerMask = -5
---@field OverlapSphere fun(position: Engine.Vector3, radius: number, layerMask?: integer): Base.Array_Engine_Collider layerMask = -1
---@field hitsTriggers boolean
---@field IgnoreRaycastLayer integer
---@field DefaultRaycastLayers integer
---@field AllLayers integer
Engine.Physics = {}

---The settings of 2D physics.
---@class Engine.Physics2D
---@field gravity Engine.Vector2
Engine.Physics2D = {}

---The quality levels: each names its pipeline settings, which hold the renderer configuration that cameras draw with, HDR, the multisample count and the render scale.
---@class Engine.PipelineSettings : Engine.Asset
---@field hdr boolean
---@field multisampleCount integer
---@field renderScale number
---@field renderer Engine.RendererConfiguration
Engine.PipelineSettings = {}

---The points p where Dot(normal, p) + distance is 0.
---@class Engine.Plane
---@field New fun(normal: Engine.Vector3, distance: number): Engine.Plane
---@field normal Engine.Vector3
---@field distance number
---@field Raycast fun(self: Engine.Plane, ray: Engine.Ray): number|nil
---@field GetDistanceToPoint fun(self: Engine.Plane, point: Engine.Vector3): number
---@overload fun(normal: Engine.Vector3, distance: number): Engine.Plane
Engine.Plane = {}

Engine.Playables = {}

---Plays a timeline on its scene object: builds the graph on play, evaluates it once a frame at its own time in game seconds, and takes it down on stop, or when it reaches the end of the timeline, is disabled or is destroyed.
---@class Engine.Playables.Director : Engine.Behaviour
---@field timeline Engine.Timeline.Timeline
---@field playOnStart boolean
---@field state Engine.Playables.DirectorState read-only
---@field time number
---@field duration number read-only
---@field graph Engine.Playables.Graph read-only
---@field Play fun(self: Engine.Playables.Director)
---@field Pause fun(self: Engine.Playables.Director)
---@field Stop fun(self: Engine.Playables.Director)
---@field GetBinding fun(self: Engine.Playables.Director, track: Engine.Timeline.Track): Engine.Object
---@field SetBinding fun(self: Engine.Playables.Director, track: Engine.Timeline.Track, value: Engine.Object|nil)
---@field GetReference fun(self: Engine.Playables.Director, name: string): Engine.Object
---@field SetReference fun(self: Engine.Playables.Director, name: string, value: Engine.Object|nil)
---@field ClearReference fun(self: Engine.Playables.Director, name: string)
---@field onPlay Base.Action_Engine_Playables_Director event
---@field onPause Base.Action_Engine_Playables_Director event
---@field onStop Base.Action_Engine_Playables_Director event
Engine.Playables.Director = {}

---@class Engine.Playables.DirectorState
---@field Stopped Engine.Playables.DirectorState
---@field Playing Engine.Playables.DirectorState
---@field Paused Engine.Playables.DirectorState
---@field ToInt fun(self: Engine.Playables.DirectorState): integer
---@field IntToEnum fun(value: number): Engine.Playables.DirectorState
Engine.Playables.DirectorState = {}

---What a node hears of the frame that reaches it.
---@class Engine.Playables.FrameInfo
---@field deltaTime number
---@field weight number
Engine.Playables.FrameInfo = {}

---One build of a timeline for its director.
---@class Engine.Playables.Graph : Base.Object
---@field director Engine.Playables.Director read-only
---@field owner Engine.SceneObject read-only
---@field isDestroyed boolean read-only
---@field Resolve fun(self: Engine.Playables.Graph, reference: Engine.ExposedReference): Engine.Object
Engine.Playables.Graph = {}

---One build of a timeline for its director.
---@class Engine.Playables.Node : Base.Object
---@field graph Engine.Playables.Graph read-only
---@field behaviour Engine.Timeline.ClipBehaviour read-only
---@field time number read-only
---@field duration number read-only
---@field weight number read-only
---@field isPlaying boolean read-only
---@field inputCount integer read-only
---@field GetInput fun(self: Engine.Playables.Node, index: integer): Engine.Playables.Node
Engine.Playables.Node = {}

---A part of an animator state, with fields that the controller's file fills.
---@class Engine.PlayingState
---@field HasName fun(self: Engine.PlayingState, name: string): boolean
---@field HasTag fun(self: Engine.PlayingState, tag: string): boolean
---@field pathHash integer read-only
---@field nameHash integer read-only
---@field tagHash integer read-only
---@field length number read-only
---@field normalizedTime number read-only
---@field speed number read-only
---@field speedMultiplier number read-only
---@field loop boolean read-only
Engine.PlayingState = {}

---Small values that outlive the run, in the file "preferences" of the persistent data folder.
---@class Engine.Preferences
---@field GetInt fun(key: string, fallback?: integer): integer fallback = 0
---@field GetFloat fun(key: string, fallback?: number): number fallback = 0
---@field GetString fun(key: string, fallback?: string): string fallback = ""
---@field SetInt fun(key: string, value: integer)
---@field SetFloat fun(key: string, value: number)
---@field SetString fun(key: string, value: string)
---@field HasKey fun(key: string): boolean
---@field DeleteKey fun(key: string)
---@field DeleteAll fun()
---@field Save fun()
Engine.Preferences = {}

---A colour of a profile, and whether the profile overrides the neutral white with it.
---@class Engine.ProfileColor : Base.Object
---@field overrides boolean
---@field value Engine.Color
Engine.ProfileColor = {}

---A number of a profile, and whether the profile overrides the neutral one with it.
---@class Engine.ProfileNumber : Base.Object
---@field overrides boolean
---@field value number
Engine.ProfileNumber = {}

---Casts its material onto the renderers that a camera draws, from its place along its z axis, as a slide projector would: each draw of a renderer that the projector's box or frustum reaches, and whose layer it does not ignore, is drawn again with the material, in the material's queue.
---@class Engine.Projector : Engine.Behaviour
---@field orthographic boolean
---@field orthographicSize number
---@field fieldOfView number
---@field aspectRatio number
---@field nearClipPlane number
---@field farClipPlane number
---@field material Engine.Material
---@field ignoreLayers integer
Engine.Projector = {}

---Properties that a script can hold: a renderer's overrides, or the globals.
---@class Engine.PropertyBlock : Base.Object
---@field SetFloat fun(self: Engine.PropertyBlock, property: any, value: number)
---@field SetInt fun(self: Engine.PropertyBlock, property: any, value: integer)
---@field SetVector fun(self: Engine.PropertyBlock, property: any, value: Engine.Vector4)
---@field SetColor fun(self: Engine.PropertyBlock, property: any, value: Engine.Color)
---@field SetMatrix fun(self: Engine.PropertyBlock, property: any, value: Engine.Matrix4x4)
---@field SetTexture fun(self: Engine.PropertyBlock, property: any, value: Engine.Texture|nil)
---@field GetFloat fun(self: Engine.PropertyBlock, property: any): number
---@field GetInt fun(self: Engine.PropertyBlock, property: any): integer
---@field GetVector fun(self: Engine.PropertyBlock, property: any): Engine.Vector4
---@field GetColor fun(self: Engine.PropertyBlock, property: any): Engine.Color
---@field GetMatrix fun(self: Engine.PropertyBlock, property: any): Engine.Matrix4x4
---@field GetTexture fun(self: Engine.PropertyBlock, property: any): Engine.Texture
---@field SetFloatArray fun(self: Engine.PropertyBlock, property: any, values: Base.Array_float)
---@field SetVectorArray fun(self: Engine.PropertyBlock, property: any, values: Base.Array_Engine_Vector4)
---@field GetFloatArray fun(self: Engine.PropertyBlock, property: any): Base.Array_float
---@field GetVectorArray fun(self: Engine.PropertyBlock, property: any): Base.Array_Engine_Vector4
---@field HasProperty fun(self: Engine.PropertyBlock, property: any): boolean
---@field EnableKeyword fun(self: Engine.PropertyBlock, keyword: any)
---@field DisableKeyword fun(self: Engine.PropertyBlock, keyword: any)
---@field IsKeywordEnabled fun(self: Engine.PropertyBlock, keyword: any): boolean
---@field New fun(): Engine.PropertyBlock
---@field Clear fun(self: Engine.PropertyBlock)
---@overload fun(): Engine.PropertyBlock
Engine.PropertyBlock = {}

---The quality levels: each names its pipeline settings, which hold the renderer configuration that cameras draw with, HDR, the multisample count and the render scale.
---@class Engine.QualitySettings
---@field GetQualityLevel fun(): integer
---@field SetQualityLevel fun(level: integer, applyExpensiveChanges?: boolean) applyExpensiveChanges = true
---@field GetRenderPipelineAt fun(level: integer): Engine.PipelineSettings
---@field names Base.Array_string read-only
---@field renderPipeline Engine.PipelineSettings read-only
---@field defaultRenderPipeline Engine.PipelineSettings read-only
Engine.QualitySettings = {}

---A rotation.
---@class Engine.Quaternion
---@field New fun(x: number, y: number, z: number, w: number): Engine.Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field eulerAngles Engine.Vector3 read-only
---@field ToString fun(self: Engine.Quaternion): string
---@field identity Engine.Quaternion
---@field Euler (fun(angles: Engine.Vector3): Engine.Quaternion)|(fun(x: number, y: number, z: number): Engine.Quaternion)
---@field AngleAxis fun(angle: number, axis: Engine.Vector3): Engine.Quaternion
---@field LookRotation fun(forward: Engine.Vector3, up?: Engine.Vector3): Engine.Quaternion up = (0, 1, 0)
---@field Slerp fun(from: Engine.Quaternion, to: Engine.Quaternion, t: number): Engine.Quaternion
---@field Angle fun(from: Engine.Quaternion, to: Engine.Quaternion): number
---@field Inverse fun(rotation: Engine.Quaternion): Engine.Quaternion
---@overload fun(x: number, y: number, z: number, w: number): Engine.Quaternion
Engine.Quaternion = {}

---@class Engine.Ray
---@field New fun(origin: Engine.Vector3, direction: Engine.Vector3): Engine.Ray
---@field origin Engine.Vector3
---@field direction Engine.Vector3
---@field GetPoint fun(self: Engine.Ray, distance: number): Engine.Vector3
---@overload fun(origin: Engine.Vector3, direction: Engine.Vector3): Engine.Ray
Engine.Ray = {}

---Questions to the colliders of the scene: what a ray hits, and what lies within a sphere.
---@class Engine.RaycastHit
---@field point Engine.Vector3
---@field normal Engine.Vector3
---@field distance number
---@field collider Engine.Collider read-only
---@field transform Engine.Transform read-only
Engine.RaycastHit = {}

---(x, y) is the corner with the lowest coordinates.
---@class Engine.Rect
---@field New fun(x: number, y: number, width: number, height: number): Engine.Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field xMax number read-only
---@field yMax number read-only
---@field min Engine.Vector2 read-only
---@field max Engine.Vector2 read-only
---@field size Engine.Vector2 read-only
---@field center Engine.Vector2 read-only
---@field Contains fun(self: Engine.Rect, point: Engine.Vector2): boolean
---@field Overlaps fun(self: Engine.Rect, other: Engine.Rect): boolean
---@field ToString fun(self: Engine.Rect): string
---@overload fun(x: number, y: number, width: number, height: number): Engine.Rect
Engine.Rect = {}

---A transform that is a rectangle, placed by anchors in the rectangle of its parent.
---@class Engine.RectTransform : Engine.Transform
---@field anchorMin Engine.Vector2
---@field anchorMax Engine.Vector2
---@field pivot Engine.Vector2
---@field offsetMin Engine.Vector2
---@field offsetMax Engine.Vector2
---@field sizeDelta Engine.Vector2
---@field anchoredPosition Engine.Vector2
---@field anchoredPosition3D Engine.Vector3
---@field rect Engine.Rect read-only
---@field SetSizeAlong fun(self: Engine.RectTransform, axis: integer, size: number) axis: 0 horizontal, 1 vertical
---@field Stretch fun(self: Engine.RectTransform)
---@field GetLocalCorners fun(self: Engine.RectTransform): Base.Array_Engine_Vector3
---@field GetWorldCorners fun(self: Engine.RectTransform): Base.Array_Engine_Vector3
---@field WorldPointFromScreen fun(self: Engine.RectTransform, screenPoint: Engine.Vector2, camera?: Engine.Camera|nil): Engine.Vector3|nil camera = nil
---@field LocalPointFromScreen fun(self: Engine.RectTransform, screenPoint: Engine.Vector2, camera?: Engine.Camera|nil): Engine.Vector2|nil camera = nil
---@field ContainsScreenPoint fun(self: Engine.RectTransform, screenPoint: Engine.Vector2, camera?: Engine.Camera|nil): boolean camera = nil
---@field WorldToScreenPoint fun(point: Engine.Vector3, camera?: Engine.Camera|nil): Engine.Vector2 camera = nil
---@field layoutApplied Engine.RectTransform.LayoutAppliedHandler event
Engine.RectTransform = {}

---@class Engine.RenderFormat
---@field RGBA32 Engine.RenderFormat
---@field HalfFloat Engine.RenderFormat
---@field PackedFloat Engine.RenderFormat
---@field ToInt fun(self: Engine.RenderFormat): integer
---@field IntToEnum fun(value: number): Engine.RenderFormat
Engine.RenderFormat = {}

---@class Engine.RenderMode
---@field ScreenOverlay Engine.RenderMode
---@field ScreenCamera Engine.RenderMode
---@field World Engine.RenderMode
---@field ToInt fun(self: Engine.RenderMode): integer
---@field IntToEnum fun(value: number): Engine.RenderMode
Engine.RenderMode = {}

---The scene's light that is not a Light: the sky, the sun, the ambient light and the fog.
---@class Engine.RenderSettings
---@field skybox Engine.Material
---@field sun Engine.Light
---@field ambientMode Engine.AmbientMode
---@field ambientSkyColor Engine.Color
---@field ambientEquatorColor Engine.Color
---@field ambientGroundColor Engine.Color
---@field ambientIntensity number
---@field fog boolean
---@field fogMode Engine.FogMode
---@field fogColor Engine.Color
---@field fogDensity number
---@field fogStartDistance number
---@field fogEndDistance number
Engine.RenderSettings = {}

---A texture to draw into.
---@class Engine.RenderTexture : Engine.Texture
---@field New fun(width: integer, height: integer, depthBits?: integer, format?: Engine.RenderFormat): Engine.RenderTexture depthBits = 0; format = Engine.RenderFormat.RGBA32
---@field Borrow fun(width: integer, height: integer, depthBits?: integer, format?: Engine.RenderFormat): Engine.RenderTexture depthBits = 0; format = Engine.RenderFormat.RGBA32
---@field GiveBack fun(texture: Engine.RenderTexture|nil)
---@field active Engine.RenderTexture
---@field temporariesInUse integer read-only
---@field hasDepth boolean read-only
---@field format Engine.RenderFormat read-only
---@field depthTexture Engine.DepthTexture read-only
---@overload fun(width: integer, height: integer, depthBits?: integer, format?: Engine.RenderFormat): Engine.RenderTexture
Engine.RenderTexture = {}

---Components that draw in the world.
---@class Engine.Renderer : Engine.Behaviour
---@field SetPropertyBlock fun(self: Engine.Renderer, block: Engine.PropertyBlock|nil)
---@field GetPropertyBlock fun(self: Engine.Renderer, block: Engine.PropertyBlock)
---@field sharedMaterials Base.Array_Engine_Material
---@field sharedMaterial Engine.Material
---@field materials Base.Array_Engine_Material
---@field material Engine.Material
---@field bounds Engine.Bounds read-only
---@field sortingLayer integer
---@field sortingOrder integer
Engine.Renderer = {}

---@class Engine.RendererConfiguration : Engine.Asset
---@field features Base.Array_Engine_RendererFeature
Engine.RendererConfiguration = {}

---What a renderer configuration holds: features that add render passes to the cameras it draws.
---@class Engine.RendererFeature : Base.Object
---@field isActive boolean
Engine.RendererFeature = {}

Engine.Rendering = {}

---@class Engine.Rendering.RenderPassEvent
---@field BeforeRendering Engine.Rendering.RenderPassEvent
---@field BeforePrepasses Engine.Rendering.RenderPassEvent
---@field AfterPrepasses Engine.Rendering.RenderPassEvent
---@field BeforeOpaques Engine.Rendering.RenderPassEvent
---@field AfterOpaques Engine.Rendering.RenderPassEvent
---@field AfterSky Engine.Rendering.RenderPassEvent
---@field BeforeTransparents Engine.Rendering.RenderPassEvent
---@field AfterTransparents Engine.Rendering.RenderPassEvent
---@field BeforePostProcessing Engine.Rendering.RenderPassEvent
---@field AfterPostProcessing Engine.Rendering.RenderPassEvent
---@field AfterRendering Engine.Rendering.RenderPassEvent
---@field ToInt fun(self: Engine.Rendering.RenderPassEvent): integer
---@field IntToEnum fun(value: number): Engine.Rendering.RenderPassEvent
Engine.Rendering.RenderPassEvent = {}

---The shipped resources: the files below app/resources/, which the application package's "Resources/" adds to and replaces.
---@class Engine.Resources
---@field Load fun(path: string, type?: Base.Type): Engine.Object type = Engine.Object
---@field LoadAsync fun(path: string, type?: Base.Type): Engine.AssetOperation type = Engine.Object
---@field UnloadAsset fun(asset: Engine.Object|nil)
---@field UnloadUnusedAssets fun(): Engine.Operation
Engine.Resources = {}

---Frame-stepped routines, written as coroutines.
---@class Engine.Routine : Engine.Operation
---@field Stop fun(self: Engine.Routine)
Engine.Routine = {}

---The running application: what it reports itself as, its folders, and its end.
---@class Engine.RuntimePlatform
---@field Android Engine.RuntimePlatform
---@field IPhone Engine.RuntimePlatform
---@field WindowsPlayer Engine.RuntimePlatform
---@field WindowsEditor Engine.RuntimePlatform
---@field MacPlayer Engine.RuntimePlatform
---@field MacEditor Engine.RuntimePlatform
---@field LinuxPlayer Engine.RuntimePlatform
---@field ToInt fun(self: Engine.RuntimePlatform): integer
---@field IntToEnum fun(value: number): Engine.RuntimePlatform
Engine.RuntimePlatform = {}

Engine.SceneManagement = {}

---@class Engine.SceneManagement.LoadSceneMode
---@field Single Engine.SceneManagement.LoadSceneMode
---@field Additive Engine.SceneManagement.LoadSceneMode
---@field ToInt fun(self: Engine.SceneManagement.LoadSceneMode): integer
---@field IntToEnum fun(value: number): Engine.SceneManagement.LoadSceneMode
Engine.SceneManagement.LoadSceneMode = {}

---A set of root objects that is loaded and unloaded as one.
---@class Engine.SceneManagement.Scene
---@field name string read-only
---@field isLoaded boolean read-only
---@field rootCount integer read-only
---@field GetRootObjects fun(self: Engine.SceneManagement.Scene): Base.Array_Engine_SceneObject
Engine.SceneManagement.Scene = {}

---Loads scene files: those of the loaded packages, and the shipped ones, which are the resources below "Scenes/".
---@class Engine.SceneManagement.SceneLoader
---@field Exists fun(name: string): boolean
---@field Load fun(name: string, mode?: Engine.SceneManagement.LoadSceneMode): Engine.SceneManagement.Scene mode = Engine.SceneManagement.LoadSceneMode.Single
---@field LoadAsync fun(name: string, mode?: Engine.SceneManagement.LoadSceneMode): Engine.SceneManagement.SceneOperation mode = Engine.SceneManagement.LoadSceneMode.Single
---@field UnloadAsync fun(name: string): Engine.SceneManagement.SceneOperation
Engine.SceneManagement.SceneLoader = {}

---The loaded scenes, and the look-ups over all of them.
---@class Engine.SceneManagement.SceneManager
---@field GetActiveScene fun(): Engine.SceneManagement.Scene
---@field SetActiveScene fun(scene: Engine.SceneManagement.Scene)
---@field GetSceneByName fun(name: string): Engine.SceneManagement.Scene
---@field GetLoadedScenes fun(): Base.Array_Engine_SceneManagement_Scene
---@field sceneLoaded Engine.Events.Listener_Engine_SceneManagement_Scene_Engine_SceneManagement_LoadSceneMode event
---@field sceneUnloaded Engine.Events.Listener_Engine_SceneManagement_Scene event
---@field activeSceneChanged Engine.Events.Listener_Engine_SceneManagement_Scene_Engine_SceneManagement_Scene event
Engine.SceneManagement.SceneManager = {}

---Loads scene files: those of the loaded packages, and the shipped ones, which are the resources below "Scenes/".
---@class Engine.SceneManagement.SceneOperation : Engine.Operation
---@field failed boolean read-only
Engine.SceneManagement.SceneOperation = {}

---A node of the scene: a name, a transform, components and ordered children.
---@class Engine.SceneObject : Engine.Object
---@field New fun(name?: string): Engine.SceneObject name = "New Object"
---@field Find fun(name: string): Engine.SceneObject
---@field FindWithTag fun(tag: string): Engine.SceneObject
---@field FindAllWithTag fun(tag: string): Base.Array_Engine_SceneObject
---@field tag string
---@field layer integer
---@field hidden boolean
---@field activeFlag boolean read-only
---@field activeInHierarchy boolean read-only
---@field scene Engine.SceneManagement.Scene read-only
---@field transform Engine.Transform read-only
---@field gameObject Engine.SceneObject read-only
---@field SetActive fun(self: Engine.SceneObject, active: boolean)
---@field AddComponent fun(self: Engine.SceneObject, type: Base.Type): Engine.Component
---@field GetComponent (fun(self: Engine.SceneObject, type: Base.Type): Engine.Component)|(fun(self: Engine.SceneObject, typeName: string): Engine.Component)
---@field GetComponents fun(self: Engine.SceneObject, type: Base.Type): Base.Array_Engine_Component
---@field GetComponentInChildren fun(self: Engine.SceneObject, type: Base.Type, includeInactive?: boolean): Engine.Component includeInactive = false
---@field GetComponentsInChildren fun(self: Engine.SceneObject, type: Base.Type, includeInactive?: boolean): Base.Array_Engine_Component includeInactive = false
---@field GetComponentInParent fun(self: Engine.SceneObject, type: Base.Type, includeInactive?: boolean): Engine.Component includeInactive = false
---@field GetComponentsInParent fun(self: Engine.SceneObject, type: Base.Type, includeInactive?: boolean): Base.Array_Engine_Component includeInactive = false
---@field SendMessage fun(self: Engine.SceneObject, methodName: string, ...: any): boolean
---@overload fun(name?: string): Engine.SceneObject
Engine.SceneObject = {}

---The size of the picture in pixels, with its origin at the bottom left, and whether the display may sleep.
---@class Engine.Screen
---@field width integer read-only
---@field height integer read-only
---@field neverSleeps boolean
Engine.Screen = {}

---GLSL ES 3.00 in numbered passes.
---@class Engine.Shader : Engine.Asset
---@field Find fun(name: string): Engine.Shader
---@field PropertyNumber fun(name: string): integer
---@field WarmUpAll fun()
---@field globals Engine.PropertyBlock read-only
---@field passCount integer read-only
---@field textureProperties Base.Array_string read-only
Engine.Shader = {}

Engine.Skeleton = {}

---Plays the animations of a skeleton on numbered tracks.
---@class Engine.Skeleton.AnimationState : Base.Object
---@field SetAnimation fun(self: Engine.Skeleton.AnimationState, track: integer, name: string, loop: boolean): Engine.Skeleton.TrackEntry
---@field AddAnimation fun(self: Engine.Skeleton.AnimationState, track: integer, name: string, loop: boolean, delay?: number): Engine.Skeleton.TrackEntry delay = 0
---@field GetCurrent fun(self: Engine.Skeleton.AnimationState, track: integer): Engine.Skeleton.TrackEntry
---@field ClearTrack fun(self: Engine.Skeleton.AnimationState, track: integer)
---@field ClearTracks fun(self: Engine.Skeleton.AnimationState)
---@field trackCount integer read-only
---@field timeScale number
---@field lastEvent Engine.Skeleton.EventKey read-only
---@field Start Engine.Skeleton.UISkeleton.AnimationStateDelegate event
---@field Complete Engine.Skeleton.UISkeleton.AnimationStateDelegate event
---@field End Engine.Skeleton.UISkeleton.AnimationStateDelegate event
---@field Event Engine.Skeleton.UISkeleton.AnimationStateDelegate event
Engine.Skeleton.AnimationState = {}

---An event that an animation raises when it passes the time, with values for the handlers.
---@class Engine.Skeleton.EventKey
---@field time number
---@field name string
---@field int integer
---@field float number
---@field string string
Engine.Skeleton.EventKey = {}

---A copy of what the last generation made, for a script that looks at it.
---@class Engine.Skeleton.MeshGeneratorBuffers
---@field vertexCount integer
---@field triangleCount integer
---@field positions Base.Array_Engine_Vector3
---@field uvs Base.Array_Engine_Vector2
---@field colors Base.Array_Engine_Color32
Engine.Skeleton.MeshGeneratorBuffers = {}

---One posed instance of a SkeletonData: each bone's local pose and where that puts it in the skeleton's space, and each slot's colour and attachment, drawn in the draw order.
---@class Engine.Skeleton.Skeleton : Base.Object
---@field SetToSetupPose fun(self: Engine.Skeleton.Skeleton)
---@field SetBonesToSetupPose fun(self: Engine.Skeleton.Skeleton)
---@field SetSlotsToSetupPose fun(self: Engine.Skeleton.Skeleton)
---@field UpdateWorldTransform fun(self: Engine.Skeleton.Skeleton)
---@field SetSkin fun(self: Engine.Skeleton.Skeleton, name: string|nil)
---@field SetAttachment fun(self: Engine.Skeleton.Skeleton, slot: string, name: string|nil)
---@field GetBonePosition fun(self: Engine.Skeleton.Skeleton, bone: string): Engine.Vector2
---@field SetBonePosition fun(self: Engine.Skeleton.Skeleton, bone: string, position: Engine.Vector2)
---@field GetBoneRotation fun(self: Engine.Skeleton.Skeleton, bone: string): number
---@field SetBoneRotation fun(self: Engine.Skeleton.Skeleton, bone: string, degrees: number)
---@field GetBoneWorldPosition fun(self: Engine.Skeleton.Skeleton, bone: string): Engine.Vector2
---@field skinName string|nil read-only
---@field color Engine.Color
---@field scaleX number
---@field scaleY number
Engine.Skeleton.Skeleton = {}

---@class Engine.Skeleton.SkeletonAnimation : Engine.Skeleton.SkeletonRenderer
---@field startingAnimation string|nil
---@field startingLoop boolean
---@field timeScale number
---@field AnimationState Engine.Skeleton.AnimationState read-only
---@field UpdateLocal Engine.Skeleton.UpdateBonesDelegate event
---@field UpdateComplete Engine.Skeleton.UpdateBonesDelegate event
Engine.Skeleton.SkeletonAnimation = {}

---The setup of a 2D skeleton, read from a ".skeleton" file: bones, slots, skins of region and mesh attachments cut from the sprites of one atlas, the draw order, and animations of timelines.
---@class Engine.Skeleton.SkeletonData : Engine.Asset
---@field animationNames Base.Array_string read-only
---@field pixelsPerUnit number read-only
---@field atlas Engine.Atlas.SpriteAtlas read-only
Engine.Skeleton.SkeletonData = {}

---Skeletons in the scene.
---@class Engine.Skeleton.SkeletonRenderer : Engine.Renderer
---@field skeletonData Engine.Skeleton.SkeletonData
---@field initialSkinName string|nil
---@field Skeleton Engine.Skeleton.Skeleton read-only
---@field valid boolean read-only
---@field Initialize fun(self: Engine.Skeleton.SkeletonRenderer, overwrite: boolean)
---@field ClearState fun(self: Engine.Skeleton.SkeletonRenderer)
---@field UpdateWorld Engine.Skeleton.UpdateBonesDelegate event
---@field OnPostProcessVertices Engine.Skeleton.MeshGeneratorDelegate event
---@field OnInstructionsPrepared Engine.Skeleton.SkeletonRenderer.InstructionDelegate event
---@field OnRebuild Engine.Skeleton.SkeletonRenderer.SkeletonRendererDelegate event
Engine.Skeleton.SkeletonRenderer = {}

---What is about to be drawn: the atlas page, the amounts, and each attachment shown, back to front.
---@class Engine.Skeleton.SkeletonRendererInstruction : Base.Object
---@field texture Engine.Texture2D read-only
---@field vertexCount integer read-only
---@field triangleCount integer read-only
---@field attachments Base.Array_string read-only
Engine.Skeleton.SkeletonRendererInstruction = {}

---Plays the animations of a skeleton on numbered tracks.
---@class Engine.Skeleton.TrackEntry : Base.Object
---@field animationName string read-only
---@field trackIndex integer read-only
---@field duration number read-only
---@field trackTime number
---@field animationTime number read-only
---@field isComplete boolean read-only
---@field mixTime number read-only
---@field loop boolean
---@field timeScale number
---@field alpha number
---@field mixDuration number
---@field delay number
Engine.Skeleton.TrackEntry = {}

---An animated skeleton as a graphic of the UI.
---@class Engine.Skeleton.UISkeleton : Engine.UI.Graphic
---@field skeletonData Engine.Skeleton.SkeletonData
---@field initialSkinName string|nil
---@field Skeleton Engine.Skeleton.Skeleton read-only
---@field valid boolean read-only
---@field Initialize fun(self: Engine.Skeleton.UISkeleton, overwrite: boolean)
---@field ClearState fun(self: Engine.Skeleton.UISkeleton)
---@field UpdateWorld Engine.Skeleton.UpdateBonesDelegate event
---@field OnPostProcessVertices Engine.Skeleton.MeshGeneratorDelegate event
---@field startingAnimation string|nil
---@field startingLoop boolean
---@field timeScale number
---@field AnimationState Engine.Skeleton.AnimationState read-only
---@field UpdateLocal Engine.Skeleton.UpdateBonesDelegate event
---@field UpdateComplete Engine.Skeleton.UpdateBonesDelegate event
Engine.Skeleton.UISkeleton = {}

---Draws a mesh whose vertices follow bones.
---@class Engine.SkinnedMeshRenderer : Engine.Renderer
---@field sharedMesh Engine.Mesh
---@field skin Engine.MeshSkin
---@field bones Base.Array_Engine_Transform
---@field rootBone Engine.Transform
Engine.SkinnedMeshRenderer = {}

---@class Engine.Space
---@field World Engine.Space
---@field Self Engine.Space
---@field ToInt fun(self: Engine.Space): integer
---@field IntToEnum fun(value: number): Engine.Space
Engine.Space = {}

---@class Engine.SphereCollider : Engine.Collider
---@field center Engine.Vector3
---@field radius number
Engine.SphereCollider = {}

---A rectangle of a texture, with a pivot and the border that slicing keeps whole.
---@class Engine.Sprite : Engine.Asset
---@field New fun(texture: Engine.Texture2D, rect: Engine.Rect, pivot?: Engine.Vector2, pixelsPerUnit?: number, border?: Engine.Vector4): Engine.Sprite pivot = (0.5, 0.5); pixelsPerUnit = 100; border = (0, 0, 0, 0)
---@field rect Engine.Rect read-only
---@field pivot Engine.Vector2 read-only
---@field pixelsPerUnit number read-only
---@field border Engine.Vector4 read-only
---@field texture Engine.Texture2D read-only
---@field textureRect Engine.Rect read-only
---@field packed boolean read-only
---@overload fun(texture: Engine.Texture2D, rect: Engine.Rect, pivot?: Engine.Vector2, pixelsPerUnit?: number, border?: Engine.Vector4): Engine.Sprite
Engine.Sprite = {}

---A part of an animator state, with fields that the controller's file fills.
---@class Engine.StateBehaviour : Base.Object
---@field OnStateEntered fun(self: Engine.StateBehaviour, animator: Engine.Animator, stateInfo: Engine.PlayingState, layerIndex: integer)
---@field OnStateUpdated fun(self: Engine.StateBehaviour, animator: Engine.Animator, stateInfo: Engine.PlayingState, layerIndex: integer)
---@field OnStateExited fun(self: Engine.StateBehaviour, animator: Engine.Animator, stateInfo: Engine.PlayingState, layerIndex: integer)
---@field OnStateMoved fun(self: Engine.StateBehaviour, animator: Engine.Animator, stateInfo: Engine.PlayingState, layerIndex: integer)
---@field OnStateIK fun(self: Engine.StateBehaviour, animator: Engine.Animator, stateInfo: Engine.PlayingState, layerIndex: integer)
---@field OnStateMachineEntered fun(self: Engine.StateBehaviour, animator: Engine.Animator, stateMachinePathHash: integer)
---@field OnStateMachineExited fun(self: Engine.StateBehaviour, animator: Engine.Animator, stateMachinePathHash: integer)
Engine.StateBehaviour = {}

---@class Engine.SystemFamily
---@field Other Engine.SystemFamily
---@field MacOSX Engine.SystemFamily
---@field Windows Engine.SystemFamily
---@field Linux Engine.SystemFamily
---@field ToInt fun(self: Engine.SystemFamily): integer
---@field IntToEnum fun(value: number): Engine.SystemFamily
Engine.SystemFamily = {}

---Facts about the machine.
---@class Engine.SystemLanguage
---@field Unknown Engine.SystemLanguage
---@field English Engine.SystemLanguage
---@field ChineseSimplified Engine.SystemLanguage
---@field ChineseTraditional Engine.SystemLanguage
---@field Japanese Engine.SystemLanguage
---@field Korean Engine.SystemLanguage
---@field French Engine.SystemLanguage
---@field German Engine.SystemLanguage
---@field Spanish Engine.SystemLanguage
---@field Portuguese Engine.SystemLanguage
---@field Italian Engine.SystemLanguage
---@field Russian Engine.SystemLanguage
---@field Turkish Engine.SystemLanguage
---@field Arabic Engine.SystemLanguage
---@field Thai Engine.SystemLanguage
---@field Vietnamese Engine.SystemLanguage
---@field Indonesian Engine.SystemLanguage
---@field ToInt fun(self: Engine.SystemLanguage): integer
---@field IntToEnum fun(value: number): Engine.SystemLanguage
Engine.SystemLanguage = {}

---A point of a rectangle, row by row from the top left.
---@class Engine.TextAnchor
---@field UpperLeft Engine.TextAnchor
---@field UpperCenter Engine.TextAnchor
---@field UpperRight Engine.TextAnchor
---@field MiddleLeft Engine.TextAnchor
---@field MiddleCenter Engine.TextAnchor
---@field MiddleRight Engine.TextAnchor
---@field LowerLeft Engine.TextAnchor
---@field LowerCenter Engine.TextAnchor
---@field LowerRight Engine.TextAnchor
---@field ToInt fun(self: Engine.TextAnchor): integer
---@field IntToEnum fun(value: number): Engine.TextAnchor
Engine.TextAnchor = {}

---The bytes of a file that no importer claims.
---@class Engine.TextAsset : Engine.Asset
---@field text string read-only
---@field bytes string
Engine.TextAsset = {}

---@class Engine.TextCharacter
---@field cursorPosition Engine.Vector2 read-only
---@field width number read-only
Engine.TextCharacter = {}

---Lays a text out in a rectangle, and makes its glyph quads.
---@class Engine.TextGenerator : Base.Object
---@field New fun(): Engine.TextGenerator
---@field Populate fun(self: Engine.TextGenerator, text: string, settings: Engine.TextSettings)
---@field GetPreferredWidth fun(self: Engine.TextGenerator, text: string, settings: Engine.TextSettings): number
---@field GetPreferredHeight fun(self: Engine.TextGenerator, text: string, settings: Engine.TextSettings): number
---@field vertices Base.Array_Engine_Vertex read-only
---@field characters Base.Array_Engine_TextCharacter read-only
---@field lines Base.Array_Engine_TextLine read-only
---@field visibleCharacterCount integer read-only
---@field lineCount integer read-only
---@overload fun(): Engine.TextGenerator
Engine.TextGenerator = {}

---@class Engine.TextLine
---@field start integer read-only
---@field top number read-only
---@field height number read-only
Engine.TextLine = {}

---Lays a text out in a rectangle, and makes its glyph quads.
---@class Engine.TextSettings
---@field New fun(): Engine.TextSettings
---@field font Engine.Font
---@field fontSize integer
---@field fontStyle Engine.FontStyle
---@field color Engine.Color
---@field lineSpacing number
---@field richText boolean
---@field alignment Engine.TextAnchor
---@field horizontalOverflow Engine.HorizontalOverflow
---@field verticalOverflow Engine.VerticalOverflow
---@field extents Engine.Vector2
---@field pivot Engine.Vector2
---@field scaleFactor number
---@overload fun(): Engine.TextSettings
Engine.TextSettings = {}

---Anything that a shader can sample.
---@class Engine.Texture : Engine.Asset
---@field width integer read-only
---@field height integer read-only
---@field texelSize Engine.Vector2 read-only
---@field filterMode Engine.FilterMode
---@field wrapMode Engine.WrapMode
Engine.Texture = {}

---A texture whose pixels are in memory, row by row from the bottom.
---@class Engine.Texture2D : Engine.Texture
---@field New fun(width: integer, height: integer, format?: Engine.TextureFormat): Engine.Texture2D format = Engine.TextureFormat.RGBA32
---@field GetPixel fun(self: Engine.Texture2D, x: integer, y: integer): Engine.Color
---@field SetPixel fun(self: Engine.Texture2D, x: integer, y: integer, color: Engine.Color)
---@field GetPixelBilinear fun(self: Engine.Texture2D, u: number, v: number): Engine.Color
---@field GetPixels fun(self: Engine.Texture2D): Base.Array_Engine_Color
---@field SetPixels fun(self: Engine.Texture2D, colors: Base.Array_Engine_Color)
---@field Resize fun(self: Engine.Texture2D, width: integer, height: integer)
---@field Apply fun(self: Engine.Texture2D)
---@field ReadPixels fun(self: Engine.Texture2D, source: Engine.Rect, x?: integer, y?: integer) x = 0; y = 0
---@field LoadImage fun(self: Engine.Texture2D, image: string): boolean
---@field EncodePng fun(self: Engine.Texture2D): string
---@field format Engine.TextureFormat read-only
---@field mipmaps boolean
---@field white Engine.Texture2D read-only
---@field black Engine.Texture2D read-only
---@overload fun(width: integer, height: integer, format?: Engine.TextureFormat): Engine.Texture2D
Engine.Texture2D = {}

---@class Engine.TextureFormat
---@field RGBA32 Engine.TextureFormat
---@field Alpha8 Engine.TextureFormat
---@field ToInt fun(self: Engine.TextureFormat): integer
---@field IntToEnum fun(value: number): Engine.TextureFormat
Engine.TextureFormat = {}

---The clocks of the frame loop, in seconds.
---@class Engine.Time
---@field time number read-only
---@field unscaledTime number read-only
---@field realTime number read-only
---@field deltaTime number read-only
---@field unscaledDeltaTime number read-only
---@field fixedDeltaTime number
---@field timeScale number
---@field frameCount integer read-only
Engine.Time = {}

Engine.Timeline = {}

---@class Engine.Timeline.Clip
---@field New fun(): Engine.Timeline.Clip
---@field start number
---@field duration number
---@field displayName string
---@field asset Engine.Timeline.ClipAsset
---@field end number read-only
---@overload fun(): Engine.Timeline.Clip
Engine.Timeline.Clip = {}

---What content puts into a clip.
---@class Engine.Timeline.ClipAsset : Base.Object
---@field New fun(): Engine.Timeline.ClipAsset
---@field Build fun(self: Engine.Timeline.ClipAsset, graph: Engine.Playables.Graph, owner: Engine.SceneObject): Engine.Playables.Node
---@overload fun(): Engine.Timeline.ClipAsset
Engine.Timeline.ClipAsset = {}

---What a clip or a track's mixer does while its timeline plays.
---@class Engine.Timeline.ClipBehaviour : Base.Object
---@field OnPlay fun(self: Engine.Timeline.ClipBehaviour, node: Engine.Playables.Node, info: Engine.Playables.FrameInfo)
---@field OnPause fun(self: Engine.Timeline.ClipBehaviour, node: Engine.Playables.Node, info: Engine.Playables.FrameInfo)
Engine.Timeline.ClipBehaviour = {}

---A timeline, as a content file (".timeline"): named tracks in order, each of one exact kind, holding clips that start and last so many seconds.
---@class Engine.Timeline.Timeline : Engine.Asset
---@field New fun(): Engine.Timeline.Timeline
---@field tracks Base.Array_Engine_Timeline_Track
---@field duration number read-only
---@overload fun(): Engine.Timeline.Timeline
Engine.Timeline.Timeline = {}

---@class Engine.Timeline.Track : Base.Object
---@field name string
---@field clips Base.Array_Engine_Timeline_Clip
---@field CreateMixer fun(self: Engine.Timeline.Track, graph: Engine.Playables.Graph, owner: Engine.SceneObject, inputCount: integer): Engine.Playables.Node
Engine.Timeline.Track = {}

---@class Engine.Touch
---@field fingerId integer read-only
---@field phase Engine.TouchPhase read-only
---@field position Engine.Vector2 read-only
---@field deltaPosition Engine.Vector2 read-only
Engine.Touch = {}

---@class Engine.TouchPhase
---@field Began Engine.TouchPhase
---@field Moved Engine.TouchPhase
---@field Stationary Engine.TouchPhase
---@field Ended Engine.TouchPhase
---@field Cancelled Engine.TouchPhase
---@field ToInt fun(self: Engine.TouchPhase): integer
---@field IntToEnum fun(value: number): Engine.TouchPhase
Engine.TouchPhase = {}

---The phone's on-screen keyboard, simulated.
---@class Engine.TouchScreenKeyboard : Base.Object
---@field onDevice boolean
---@field text string
---@field visible boolean read-only
---@field wasCanceled boolean read-only
---@field kind Engine.TouchScreenKeyboard.Kind read-only
---@field hidesTextLine boolean
---@field Close fun(self: Engine.TouchScreenKeyboard)
Engine.TouchScreenKeyboard = {}

---@class Engine.TouchScreenKeyboard.Kind
---@field Default Engine.TouchScreenKeyboard.Kind
---@field Ascii Engine.TouchScreenKeyboard.Kind
---@field Digits Engine.TouchScreenKeyboard.Kind
---@field Decimal Engine.TouchScreenKeyboard.Kind
---@field Phone Engine.TouchScreenKeyboard.Kind
---@field Email Engine.TouchScreenKeyboard.Kind
---@field Address Engine.TouchScreenKeyboard.Kind
---@field Search Engine.TouchScreenKeyboard.Kind
---@field ToInt fun(self: Engine.TouchScreenKeyboard.Kind): integer
---@field IntToEnum fun(value: number): Engine.TouchScreenKeyboard.Kind
Engine.TouchScreenKeyboard.Kind = {}

---Draws a strip behind its object as it moves: a point wherever the object has gone `minVertexDistance` since the last, each kept for `time` seconds of game time.
---@class Engine.TrailRenderer : Engine.Renderer
---@field Clear fun(self: Engine.TrailRenderer)
---@field positionCount integer read-only
---@field time number
---@field startWidth number
---@field endWidth number
---@field widthMultiplier number
---@field startColor Engine.Color
---@field endColor Engine.Color
---@field minVertexDistance number
---@field emitting boolean
Engine.TrailRenderer = {}

---Where a scene object is, relative to its parent and in the world.
---@class Engine.Transform : Engine.Component
---@field localPosition Engine.Vector3
---@field localRotation Engine.Quaternion
---@field localScale Engine.Vector3
---@field localEulerAngles Engine.Vector3
---@field position Engine.Vector3
---@field rotation Engine.Quaternion
---@field eulerAngles Engine.Vector3
---@field worldScale Engine.Vector3 read-only
---@field right Engine.Vector3 read-only
---@field up Engine.Vector3 read-only
---@field forward Engine.Vector3 read-only
---@field localToWorldMatrix Engine.Matrix4x4 read-only
---@field worldToLocalMatrix Engine.Matrix4x4 read-only
---@field TransformPoint fun(self: Engine.Transform, point: Engine.Vector3): Engine.Vector3
---@field InverseTransformPoint fun(self: Engine.Transform, point: Engine.Vector3): Engine.Vector3
---@field Translate fun(self: Engine.Transform, offset: Engine.Vector3, space?: Engine.Space) space = Engine.Space.Self
---@field Rotate fun(self: Engine.Transform, angles: Engine.Vector3, space?: Engine.Space) space = Engine.Space.Self
---@field LookAt fun(self: Engine.Transform, target: Engine.Vector3, up?: Engine.Vector3) up = (0, 1, 0)
---@field parent Engine.Transform
---@field root Engine.Transform read-only
---@field childCount integer read-only
---@field SetParent fun(self: Engine.Transform, parent: Engine.Transform|nil, worldPositionStays?: boolean) worldPositionStays = true
---@field GetChild fun(self: Engine.Transform, index: integer): Engine.Transform
---@field Find fun(self: Engine.Transform, path: string): Engine.Transform
---@field IsChildOf fun(self: Engine.Transform, other: Engine.Transform): boolean
---@field GetSiblingIndex fun(self: Engine.Transform): integer
---@field SetSiblingIndex fun(self: Engine.Transform, index: integer)
---@field SetAsFirstSibling fun(self: Engine.Transform)
---@field SetAsLastSibling fun(self: Engine.Transform)
Engine.Transform = {}

Engine.Tweening = {}

Engine.Tweening.Core = {}

---What takes up time in a sequence.
---@class Engine.Tweening.Core.Sequenceable : Base.Object
---@field duration number read-only
Engine.Tweening.Core.Sequenceable = {}

---The named easing curves.
---@class Engine.Tweening.Ease
---@field Default Engine.Tweening.Ease
---@field Linear Engine.Tweening.Ease
---@field InSine Engine.Tweening.Ease
---@field OutSine Engine.Tweening.Ease
---@field InOutSine Engine.Tweening.Ease
---@field InQuad Engine.Tweening.Ease
---@field OutQuad Engine.Tweening.Ease
---@field InOutQuad Engine.Tweening.Ease
---@field InCubic Engine.Tweening.Ease
---@field OutCubic Engine.Tweening.Ease
---@field InOutCubic Engine.Tweening.Ease
---@field InQuart Engine.Tweening.Ease
---@field OutQuart Engine.Tweening.Ease
---@field InOutQuart Engine.Tweening.Ease
---@field InQuint Engine.Tweening.Ease
---@field OutQuint Engine.Tweening.Ease
---@field InOutQuint Engine.Tweening.Ease
---@field InExpo Engine.Tweening.Ease
---@field OutExpo Engine.Tweening.Ease
---@field InOutExpo Engine.Tweening.Ease
---@field InCirc Engine.Tweening.Ease
---@field OutCirc Engine.Tweening.Ease
---@field InOutCirc Engine.Tweening.Ease
---@field InElastic Engine.Tweening.Ease
---@field OutElastic Engine.Tweening.Ease
---@field InOutElastic Engine.Tweening.Ease
---@field InBack Engine.Tweening.Ease
---@field OutBack Engine.Tweening.Ease
---@field InOutBack Engine.Tweening.Ease
---@field InBounce Engine.Tweening.Ease
---@field OutBounce Engine.Tweening.Ease
---@field InOutBounce Engine.Tweening.Ease
---@field ToInt fun(self: Engine.Tweening.Ease): integer
---@field IntToEnum fun(value: number): Engine.Tweening.Ease
Engine.Tweening.Ease = {}

---A change that runs over time.
---@class Engine.Tweening.LoopType
---@field Restart Engine.Tweening.LoopType
---@field Incremental Engine.Tweening.LoopType
---@field ToInt fun(self: Engine.Tweening.LoopType): integer
---@field IntToEnum fun(value: number): Engine.Tweening.LoopType
Engine.Tweening.LoopType = {}

---Tweens of a transform, which is their target.
---@class Engine.Tweening.RotateMode
---@field Shortest Engine.Tweening.RotateMode
---@field Unwrapped Engine.Tweening.RotateMode
---@field AddInWorld Engine.Tweening.RotateMode
---@field AddInSelf Engine.Tweening.RotateMode
---@field ToInt fun(self: Engine.Tweening.RotateMode): integer
---@field IntToEnum fun(value: number): Engine.Tweening.RotateMode
Engine.Tweening.RotateMode = {}

---@class Engine.Tweening.Sequence : Engine.Tweening.Tween
---@field New fun(target?: Base.Object|nil): Engine.Tweening.Sequence target = nil
---@field Append fun(self: Engine.Tweening.Sequence, tween: Engine.Tweening.Tween): Engine.Tweening.Sequence
---@field AppendInterval fun(self: Engine.Tweening.Sequence, seconds: number): Engine.Tweening.Sequence
---@overload fun(target?: Base.Object|nil): Engine.Tweening.Sequence
Engine.Tweening.Sequence = {}

---A change that runs over time.
---@class Engine.Tweening.Tween : Engine.Tweening.Core.Sequenceable
---@field KillAll fun(target: Base.Object, complete?: boolean) complete = false
---@field SetLoops fun(self: Engine.Tweening.Tween, rounds: integer, type?: Engine.Tweening.LoopType): Engine.Tweening.Tween type = Engine.Tweening.LoopType.Restart; rounds: below 0 for ever
---@field SetUnscaled fun(self: Engine.Tweening.Tween, unscaled: boolean): Engine.Tweening.Tween
---@field OnComplete fun(self: Engine.Tweening.Tween, callback: Engine.Tweening.TweenCallback|nil): Engine.Tweening.Tween
---@field OnLoop fun(self: Engine.Tweening.Tween, callback: Engine.Tweening.TweenCallback_int|nil): Engine.Tweening.Tween
---@field Kill fun(self: Engine.Tweening.Tween, complete?: boolean) complete = false
---@field active boolean read-only
Engine.Tweening.Tween = {}

---A tween of one value, from what it is when the tween begins to an end value.
---@class Engine.Tweening.Tweener : Engine.Tweening.Tween
---@field Move fun(transform: Engine.Transform, to: Engine.Vector3, duration: number, space?: Engine.Space): Engine.Tweening.Tweener space = Engine.Space.World
---@field Rotate fun(transform: Engine.Transform, angles: Engine.Vector3, duration: number, mode?: Engine.Tweening.RotateMode, space?: Engine.Space): Engine.Tweening.Tweener mode = Engine.Tweening.RotateMode.Shortest; space = Engine.Space.World
---@field Scale fun(transform: Engine.Transform, to: Engine.Vector3, duration: number): Engine.Tweening.Tweener
---@field Member (fun(target: Base.Object, name: string, to: number, duration: number): Engine.Tweening.Tweener)|(fun(target: Base.Object, name: string, to: Engine.Vector2, duration: number): Engine.Tweening.Tweener)|(fun(target: Base.Object, name: string, to: Engine.Vector3, duration: number): Engine.Tweening.Tweener)|(fun(target: Base.Object, name: string, to: Engine.Color, duration: number): Engine.Tweening.Tweener)
---@field SetEase fun(self: Engine.Tweening.Tweener, ease: Engine.Tweening.Ease): Engine.Tweening.Tweener
Engine.Tweening.Tweener = {}

Engine.UI = {}

---To a ratio of width to height.
---@class Engine.UI.AspectRatioFitter : Engine.UI.Widget
---@field aspectMode Engine.UI.AspectRatioFitter.AspectMode
---@field aspectRatio number
Engine.UI.AspectRatioFitter = {}

---@class Engine.UI.AspectRatioFitter.AspectMode
---@field None Engine.UI.AspectRatioFitter.AspectMode
---@field WidthControlsHeight Engine.UI.AspectRatioFitter.AspectMode
---@field HeightControlsWidth Engine.UI.AspectRatioFitter.AspectMode
---@field FitInParent Engine.UI.AspectRatioFitter.AspectMode
---@field EnvelopeParent Engine.UI.AspectRatioFitter.AspectMode
---@field ToInt fun(self: Engine.UI.AspectRatioFitter.AspectMode): integer
---@field IntToEnum fun(value: number): Engine.UI.AspectRatioFitter.AspectMode
Engine.UI.AspectRatioFitter.AspectMode = {}

---A control that raises an event when it is clicked or submitted.
---@class Engine.UI.Button : Engine.UI.Selectable
---@field SetOnClick fun(self: Engine.UI.Button, callback: Engine.Events.Listener|nil)
---@field ResetOnClick fun(self: Engine.UI.Button)
---@field AddOnClick fun(self: Engine.UI.Button, callback: Engine.Events.Listener|nil)
---@field RemoveOnClick fun(self: Engine.UI.Button, callback: Engine.Events.Listener|nil)
---@field OnPointerClick fun(self: Engine.UI.Button, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnSubmit fun(self: Engine.UI.Button, eventData: Engine.UIEvents.EventData)
---@field onClick Engine.UI.Button.ClickedEvent
Engine.UI.Button = {}

---@class Engine.UI.Button.ClickedEvent : Engine.Events.Event
---@field New fun(): Engine.UI.Button.ClickedEvent
---@overload fun(): Engine.UI.Button.ClickedEvent
Engine.UI.Button.ClickedEvent = {}

---Stands beside a button and adds a long press, text colours that follow the button's interactable flag, and a click sound.
---@class Engine.UI.ButtonHelper : Engine.Behaviour
---@field OnPointerDown fun(self: Engine.UI.ButtonHelper, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerUp fun(self: Engine.UI.ButtonHelper, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerExit fun(self: Engine.UI.ButtonHelper, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerClick fun(self: Engine.UI.ButtonHelper, pointerEvent: Engine.UIEvents.PointerEvent)
---@field RefreshTextColor fun(self: Engine.UI.ButtonHelper)
---@field PlaySound fun(eventType: Engine.UI.ButtonHelper.ButtonEvent)
---@field checkLongPress boolean
---@field longPressDuration number
---@field useTextColor boolean
---@field normalTextColor Engine.Color
---@field disableTextColor Engine.Color
---@field useClickSound boolean
---@field soundCheckInteractable boolean
---@field buttonEvent Engine.UI.ButtonHelper.ButtonEvent
---@field clickMinAlpha number
---@field customSound string|nil
---@field onLongPress Base.Action
---@field onLongPressExit Base.Action
---@field button Engine.UI.Button read-only
---@field PointerDownData Engine.UIEvents.PointerEvent read-only
Engine.UI.ButtonHelper = {}

---@class Engine.UI.ButtonHelper.ButtonEvent
---@field Cancel Engine.UI.ButtonHelper.ButtonEvent
---@field Ok Engine.UI.ButtonHelper.ButtonEvent
---@field Default Engine.UI.ButtonHelper.ButtonEvent
---@field Tag Engine.UI.ButtonHelper.ButtonEvent
---@field Tiny Engine.UI.ButtonHelper.ButtonEvent
---@field StartGame Engine.UI.ButtonHelper.ButtonEvent
---@field ToInt fun(self: Engine.UI.ButtonHelper.ButtonEvent): integer
---@field IntToEnum fun(value: number): Engine.UI.ButtonHelper.ButtonEvent
Engine.UI.ButtonHelper.ButtonEvent = {}

---Chooses the scale factor of the root canvas beside it.
---@class Engine.UI.CanvasScaler : Engine.UI.Widget
---@field scaleMode Engine.UI.CanvasScaler.ScaleMode
---@field scaleFactor number
---@field referenceResolution Engine.Vector2
---@field screenMatchMode Engine.UI.CanvasScaler.ScreenMatchMode
---@field matchWidthOrHeight number
---@field referencePixelsPerUnit number
Engine.UI.CanvasScaler = {}

---@class Engine.UI.CanvasScaler.ScaleMode
---@field ConstantPixelSize Engine.UI.CanvasScaler.ScaleMode
---@field ScaleWithScreenSize Engine.UI.CanvasScaler.ScaleMode
---@field ToInt fun(self: Engine.UI.CanvasScaler.ScaleMode): integer
---@field IntToEnum fun(value: number): Engine.UI.CanvasScaler.ScaleMode
Engine.UI.CanvasScaler.ScaleMode = {}

---@class Engine.UI.CanvasScaler.ScreenMatchMode
---@field MatchWidthOrHeight Engine.UI.CanvasScaler.ScreenMatchMode
---@field Expand Engine.UI.CanvasScaler.ScreenMatchMode
---@field Shrink Engine.UI.CanvasScaler.ScreenMatchMode
---@field ToInt fun(self: Engine.UI.CanvasScaler.ScreenMatchMode): integer
---@field IntToEnum fun(value: number): Engine.UI.CanvasScaler.ScreenMatchMode
Engine.UI.CanvasScaler.ScreenMatchMode = {}

---To what the sources on its object ask for.
---@class Engine.UI.ContentSizeFitter : Engine.UI.Widget
---@field horizontalFit Engine.UI.ContentSizeFitter.FitMode
---@field verticalFit Engine.UI.ContentSizeFitter.FitMode
Engine.UI.ContentSizeFitter = {}

---@class Engine.UI.ContentSizeFitter.FitMode
---@field Unconstrained Engine.UI.ContentSizeFitter.FitMode
---@field MinSize Engine.UI.ContentSizeFitter.FitMode
---@field PreferredSize Engine.UI.ContentSizeFitter.FitMode
---@field ToInt fun(self: Engine.UI.ContentSizeFitter.FitMode): integer
---@field IntToEnum fun(value: number): Engine.UI.ContentSizeFitter.FitMode
Engine.UI.ContentSizeFitter.FitMode = {}

---A control that shows one of its options, and opens a list of them all to choose from.
---@class Engine.UI.Dropdown : Engine.UI.Selectable
---@field AddOptions fun(self: Engine.UI.Dropdown, options: Base.Array_string)
---@field ClearOptions fun(self: Engine.UI.Dropdown)
---@field RefreshShownValue fun(self: Engine.UI.Dropdown)
---@field Show fun(self: Engine.UI.Dropdown)
---@field Hide fun(self: Engine.UI.Dropdown)
---@field isOpen boolean read-only
---@field options Base.Collections.Typed.List_Engine_UI_Dropdown_Option
---@field value integer
---@field template Engine.RectTransform
---@field captionText Engine.UI.Text
---@field captionImage Engine.UI.Image
---@field itemText Engine.UI.Text
---@field itemImage Engine.UI.Image
---@field onValueChanged Engine.UI.Dropdown.DropdownEvent
Engine.UI.Dropdown = {}

---@class Engine.UI.Dropdown.DropdownEvent : Engine.Events.Event_int
---@field New fun(): Engine.UI.Dropdown.DropdownEvent
---@overload fun(): Engine.UI.Dropdown.DropdownEvent
Engine.UI.Dropdown.DropdownEvent = {}

---@class Engine.UI.Dropdown.Option : Base.Object
---@field New fun(text?: string, image?: Engine.Sprite|nil): Engine.UI.Dropdown.Option text = ""; image = nil
---@field text string
---@field image Engine.Sprite
---@overload fun(text?: string, image?: Engine.Sprite|nil): Engine.UI.Dropdown.Option
Engine.UI.Dropdown.Option = {}

---The framework's dropdown.
---@class Engine.UI.DropdownEx : Engine.UI.Selectable
---@field RefreshShownValue fun(self: Engine.UI.DropdownEx)
---@field AddOptions (fun(self: Engine.UI.DropdownEx, options: Base.Array_Engine_UI_DropdownEx_OptionData))|(fun(self: Engine.UI.DropdownEx, options: Base.Array_string))|(fun(self: Engine.UI.DropdownEx, options: Base.Array_Engine_Sprite))
---@field ClearOptions fun(self: Engine.UI.DropdownEx)
---@field OnPointerClick fun(self: Engine.UI.DropdownEx, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnSubmit fun(self: Engine.UI.DropdownEx, eventData: Engine.UIEvents.EventData)
---@field OnCancel fun(self: Engine.UI.DropdownEx, eventData: Engine.UIEvents.EventData)
---@field Show fun(self: Engine.UI.DropdownEx)
---@field Hide fun(self: Engine.UI.DropdownEx)
---@field DeselectAll fun(self: Engine.UI.DropdownEx)
---@field selectedColor Engine.Color
---@field deSelectedColor Engine.Color
---@field allGrahicWitchReciveSelectAndDeselectColorChange Base.Collections.Typed.List_Engine_UI_Graphic
---@field selectedChangeEffect boolean
---@field selectedAppearImage Engine.UI.Image
---@field m_Value integer
---@field useBlocker boolean
---@field MultipleSelectedText string
---@field NothingSelectedText string
---@field useClickSound boolean
---@field buttonEvent Engine.UI.ButtonHelper.ButtonEvent
---@field onClickBlank Base.Action
---@field template Engine.RectTransform
---@field captionText Engine.UI.Text
---@field captionImage Engine.UI.Image
---@field itemText Engine.UI.Text
---@field itemImage Engine.UI.Image
---@field AllowMultiSelect boolean
---@field options Base.Collections.Typed.List_Engine_UI_DropdownEx_OptionData
---@field onValueChanged Engine.UI.DropdownEx.DropdownEvent
---@field onItemSelected Engine.UI.DropdownEx.DropdownEvent
---@field onItemDeselected Engine.UI.DropdownEx.DropdownEvent
---@field value integer
---@field SelectedOptions Base.Collections.Typed.List_Engine_UI_DropdownEx_OptionData read-only
---@field SelectedCount integer read-only
Engine.UI.DropdownEx = {}

---@class Engine.UI.DropdownEx.DropdownEvent : Engine.Events.Event_uint
---@field New fun(): Engine.UI.DropdownEx.DropdownEvent
---@overload fun(): Engine.UI.DropdownEx.DropdownEvent
Engine.UI.DropdownEx.DropdownEvent = {}

---One option: its text, its image, and whether it is selected now.
---@class Engine.UI.DropdownEx.OptionData : Base.Object
---@field New (fun(): Engine.UI.DropdownEx.OptionData)|(fun(text: string): Engine.UI.DropdownEx.OptionData)|(fun(image: Engine.Sprite|nil): Engine.UI.DropdownEx.OptionData)|(fun(text: string, image: Engine.Sprite|nil): Engine.UI.DropdownEx.OptionData)|(fun(text: string, selected: boolean): Engine.UI.DropdownEx.OptionData)
---@field text string read-only
---@field image Engine.Sprite read-only
---@field selected boolean
---@overload fun(): Engine.UI.DropdownEx.OptionData
---@overload fun(text: string): Engine.UI.DropdownEx.OptionData
---@overload fun(image: Engine.Sprite|nil): Engine.UI.DropdownEx.OptionData
---@overload fun(text: string, image: Engine.Sprite|nil): Engine.UI.DropdownEx.OptionData
---@overload fun(text: string, selected: boolean): Engine.UI.DropdownEx.OptionData
Engine.UI.DropdownEx.OptionData = {}

---A text box that keeps rich-text tags.
---@class Engine.UI.EmojiInputField : Engine.UI.InputField
---@field realText string
---@field text string read-only
---@field isMobileInputOpen boolean read-only
---@field onValidateInput Engine.UI.EmojiInputField.OnValidateInput
---@field onInputFieldSelectedChange Engine.UI.EmojiInputField.OnInputFieldSelectedChange
Engine.UI.EmojiInputField = {}

---A widget that its canvas draws and that pointers can hit.
---@class Engine.UI.Graphic : Engine.UI.Widget
---@field color Engine.Color
---@field material Engine.Material
---@field raycastTarget boolean
---@field maskable boolean
---@field mainTexture Engine.Texture read-only
---@field canvas Engine.Canvas read-only
---@field canvasRenderer Engine.CanvasRenderer read-only
---@field defaultMaterial Engine.Material read-only
---@field SetAllDirty fun(self: Engine.UI.Graphic)
---@field SetLayoutDirty fun(self: Engine.UI.Graphic)
---@field SetVerticesDirty fun(self: Engine.UI.Graphic)
---@field SetMaterialDirty fun(self: Engine.UI.Graphic)
---@field SetNativeSize fun(self: Engine.UI.Graphic)
---@field HitTest fun(self: Engine.UI.Graphic, screenPoint: Engine.Vector2, camera?: Engine.Camera|nil): boolean camera = nil
---@field CrossFadeColor fun(self: Engine.UI.Graphic, target: Engine.Color, seconds: number, ignoreTimeScale?: boolean, useAlpha?: boolean) ignoreTimeScale = false; useAlpha = true
---@field CrossFadeAlpha fun(self: Engine.UI.Graphic, alpha: number, seconds: number, ignoreTimeScale?: boolean) ignoreTimeScale = false
Engine.UI.Graphic = {}

---Lets pointers hit the graphics of the canvas beside it.
---@class Engine.UI.GraphicRaycaster : Engine.UIEvents.Raycaster
Engine.UI.GraphicRaycaster = {}

---@class Engine.UI.GridLayoutGroup : Engine.UI.LayoutGroup
---@field cellSize Engine.Vector2
---@field spacing Engine.Vector2
---@field startCorner Engine.UI.GridLayoutGroup.Corner
---@field startAxis Engine.UI.GridLayoutGroup.Axis
---@field constraint Engine.UI.GridLayoutGroup.Constraint
---@field constraintCount integer
Engine.UI.GridLayoutGroup = {}

---@class Engine.UI.GridLayoutGroup.Axis
---@field Horizontal Engine.UI.GridLayoutGroup.Axis
---@field Vertical Engine.UI.GridLayoutGroup.Axis
---@field ToInt fun(self: Engine.UI.GridLayoutGroup.Axis): integer
---@field IntToEnum fun(value: number): Engine.UI.GridLayoutGroup.Axis
Engine.UI.GridLayoutGroup.Axis = {}

---@class Engine.UI.GridLayoutGroup.Constraint
---@field Flexible Engine.UI.GridLayoutGroup.Constraint
---@field FixedColumnCount Engine.UI.GridLayoutGroup.Constraint
---@field FixedRowCount Engine.UI.GridLayoutGroup.Constraint
---@field ToInt fun(self: Engine.UI.GridLayoutGroup.Constraint): integer
---@field IntToEnum fun(value: number): Engine.UI.GridLayoutGroup.Constraint
Engine.UI.GridLayoutGroup.Constraint = {}

---@class Engine.UI.GridLayoutGroup.Corner
---@field UpperLeft Engine.UI.GridLayoutGroup.Corner
---@field UpperRight Engine.UI.GridLayoutGroup.Corner
---@field LowerLeft Engine.UI.GridLayoutGroup.Corner
---@field LowerRight Engine.UI.GridLayoutGroup.Corner
---@field ToInt fun(self: Engine.UI.GridLayoutGroup.Corner): integer
---@field IntToEnum fun(value: number): Engine.UI.GridLayoutGroup.Corner
Engine.UI.GridLayoutGroup.Corner = {}

---@class Engine.UI.HorizontalLayoutGroup : Engine.UI.LinearLayoutGroup
Engine.UI.HorizontalLayoutGroup = {}

---Shows a sprite: as it is, in nine slices, in tiles, or partly filled.
---@class Engine.UI.Image : Engine.UI.Graphic
---@field sprite Engine.Sprite
---@field overrideSprite Engine.Sprite
---@field type Engine.UI.Image.ImageType
---@field preserveAspect boolean
---@field fillCenter boolean
---@field fillMethod Engine.UI.Image.FillMethod
---@field fillOrigin integer
---@field fillClockwise boolean
---@field fillAmount number
---@field alphaHitThreshold number
---@field pixelsPerUnit number read-only
Engine.UI.Image = {}

---@class Engine.UI.Image.FillMethod
---@field Horizontal Engine.UI.Image.FillMethod
---@field Vertical Engine.UI.Image.FillMethod
---@field Radial90 Engine.UI.Image.FillMethod
---@field Radial180 Engine.UI.Image.FillMethod
---@field Radial360 Engine.UI.Image.FillMethod
---@field ToInt fun(self: Engine.UI.Image.FillMethod): integer
---@field IntToEnum fun(value: number): Engine.UI.Image.FillMethod
Engine.UI.Image.FillMethod = {}

---@class Engine.UI.Image.ImageType
---@field Simple Engine.UI.Image.ImageType
---@field Sliced Engine.UI.Image.ImageType
---@field Tiled Engine.UI.Image.ImageType
---@field Filled Engine.UI.Image.ImageType
---@field ToInt fun(self: Engine.UI.Image.ImageType): integer
---@field IntToEnum fun(value: number): Engine.UI.Image.ImageType
Engine.UI.Image.ImageType = {}

---A box to type in.
---@class Engine.UI.InputField : Engine.UI.Selectable
---@field GetLength fun(self: Engine.UI.InputField): integer
---@field ActivateInputField fun(self: Engine.UI.InputField)
---@field DeactivateInputField fun(self: Engine.UI.InputField)
---@field SelectRange fun(self: Engine.UI.InputField, anchor: integer, caret: integer)
---@field text string
---@field textComponent Engine.UI.Text
---@field placeholder Engine.UI.Graphic
---@field contentType Engine.UI.InputField.ContentType
---@field inputType Engine.UI.InputField.InputType
---@field characterValidation Engine.UI.InputField.CharacterValidation
---@field lineType Engine.UI.InputField.LineType
---@field characterLimit integer
---@field readOnly boolean
---@field asteriskChar integer
---@field caretBlinkRate number
---@field caretWidth number
---@field customCaretColor boolean
---@field caretColor Engine.Color
---@field selectionColor Engine.Color
---@field onValueChanged Engine.UI.InputField.OnChangeEvent
---@field onEndEdit Engine.UI.InputField.SubmitEvent
---@field onValidateInput Engine.UI.InputField.OnValidateInput
---@field caretPosition integer
---@field selectionAnchorPosition integer
---@field selectionFocusPosition integer
---@field MoveTextStart fun(self: Engine.UI.InputField, shift: boolean)
---@field MoveTextEnd fun(self: Engine.UI.InputField, shift: boolean)
---@field ForceLabelUpdate fun(self: Engine.UI.InputField)
---@field ProcessEvent fun(self: Engine.UI.InputField, keyCode: integer, shift?: boolean, control?: boolean, alt?: boolean) shift = false; control = false; alt = false
---@field OnBeginDrag fun(self: Engine.UI.InputField, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnDrag fun(self: Engine.UI.InputField, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnEndDrag fun(self: Engine.UI.InputField, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerDown fun(self: Engine.UI.InputField, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerClick fun(self: Engine.UI.InputField, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnUpdateSelected fun(self: Engine.UI.InputField, eventData: Engine.UIEvents.EventData)
---@field OnSelect fun(self: Engine.UI.InputField, eventData: Engine.UIEvents.EventData)
---@field OnDeselect fun(self: Engine.UI.InputField, eventData: Engine.UIEvents.EventData)
---@field OnSubmit fun(self: Engine.UI.InputField, eventData: Engine.UIEvents.EventData)
---@field Rebuild fun(self: Engine.UI.InputField)
---@field LayoutComplete fun(self: Engine.UI.InputField)
---@field GraphicUpdateComplete fun(self: Engine.UI.InputField)
---@field CalculateLayoutInputHorizontal fun(self: Engine.UI.InputField)
---@field CalculateLayoutInputVertical fun(self: Engine.UI.InputField)
---@field minWidth number read-only
---@field preferredWidth number read-only
---@field flexibleWidth number read-only
---@field minHeight number read-only
---@field preferredHeight number read-only
---@field flexibleHeight number read-only
---@field layoutPriority integer read-only
---@field touchScreenKeyboard Engine.TouchScreenKeyboard read-only
---@field keyboardType Engine.TouchScreenKeyboard.Kind
---@field shouldHideMobileInput boolean
---@field multiLine boolean read-only
---@field isFocused boolean read-only
---@field wasCanceled boolean read-only
Engine.UI.InputField = {}

---@class Engine.UI.InputField.CharacterValidation
---@field None Engine.UI.InputField.CharacterValidation
---@field Integer Engine.UI.InputField.CharacterValidation
---@field Decimal Engine.UI.InputField.CharacterValidation
---@field Alphanumeric Engine.UI.InputField.CharacterValidation
---@field Name Engine.UI.InputField.CharacterValidation
---@field EmailAddress Engine.UI.InputField.CharacterValidation
---@field ToInt fun(self: Engine.UI.InputField.CharacterValidation): integer
---@field IntToEnum fun(value: number): Engine.UI.InputField.CharacterValidation
Engine.UI.InputField.CharacterValidation = {}

---Each but Custom stands for an input type and a validation.
---@class Engine.UI.InputField.ContentType
---@field Standard Engine.UI.InputField.ContentType
---@field Autocorrected Engine.UI.InputField.ContentType
---@field IntegerNumber Engine.UI.InputField.ContentType
---@field DecimalNumber Engine.UI.InputField.ContentType
---@field Alphanumeric Engine.UI.InputField.ContentType
---@field Name Engine.UI.InputField.ContentType
---@field EmailAddress Engine.UI.InputField.ContentType
---@field Password Engine.UI.InputField.ContentType
---@field Pin Engine.UI.InputField.ContentType
---@field Custom Engine.UI.InputField.ContentType
---@field ToInt fun(self: Engine.UI.InputField.ContentType): integer
---@field IntToEnum fun(value: number): Engine.UI.InputField.ContentType
Engine.UI.InputField.ContentType = {}

---@class Engine.UI.InputField.InputType
---@field Standard Engine.UI.InputField.InputType
---@field AutoCorrect Engine.UI.InputField.InputType
---@field Password Engine.UI.InputField.InputType
---@field ToInt fun(self: Engine.UI.InputField.InputType): integer
---@field IntToEnum fun(value: number): Engine.UI.InputField.InputType
Engine.UI.InputField.InputType = {}

---@class Engine.UI.InputField.LineType
---@field SingleLine Engine.UI.InputField.LineType
---@field MultiLineSubmit Engine.UI.InputField.LineType
---@field MultiLineNewline Engine.UI.InputField.LineType
---@field ToInt fun(self: Engine.UI.InputField.LineType): integer
---@field IntToEnum fun(value: number): Engine.UI.InputField.LineType
Engine.UI.InputField.LineType = {}

---@class Engine.UI.InputField.OnChangeEvent : Engine.Events.Event_string
---@field New fun(): Engine.UI.InputField.OnChangeEvent
---@overload fun(): Engine.UI.InputField.OnChangeEvent
Engine.UI.InputField.OnChangeEvent = {}

---@class Engine.UI.InputField.SubmitEvent : Engine.Events.Event_string
---@field New fun(): Engine.UI.InputField.SubmitEvent
---@overload fun(): Engine.UI.InputField.SubmitEvent
Engine.UI.InputField.SubmitEvent = {}

---Automatic layout.
---@class Engine.UI.Layout
---@field MarkForRebuild fun(rect: Engine.RectTransform)
---@field RebuildNow fun(root: Engine.RectTransform)
---@field LayoutValueOf fun(rect: Engine.RectTransform, property: Base.Func_Engine_UI_Widget_float|nil, defaultValue: number): number
---@field GetPreferredWidth fun(rect: Engine.RectTransform): number
---@field GetPreferredHeight fun(rect: Engine.RectTransform): number
Engine.UI.Layout = {}

---Overrules the sizes that the other sources on its object ask for, or takes the object out of its group.
---@class Engine.UI.LayoutElement : Engine.UI.Widget
---@field ignoreLayout boolean
---@field minWidth number
---@field preferredWidth number
---@field flexibleWidth number
---@field minHeight number
---@field preferredHeight number
---@field flexibleHeight number
---@field layoutPriority integer
Engine.UI.LayoutElement = {}

---@class Engine.UI.LayoutGroup : Engine.UI.Widget
---@field padding Engine.UI.Padding
---@field childAlignment Engine.TextAnchor
---@field preferredWidth number read-only
---@field preferredHeight number read-only
Engine.UI.LayoutGroup = {}

---Each child gets its minimum size, then the same fraction of the way to its preferred one, and then its share of what is left.
---@class Engine.UI.LinearLayoutGroup : Engine.UI.LayoutGroup
---@field spacing number
---@field childControlWidth boolean
---@field childControlHeight boolean
---@field childForceExpandWidth boolean
---@field childForceExpandHeight boolean
Engine.UI.LinearLayoutGroup = {}

---Cuts to the pixels of the graphic beside it that are not transparent.
---@class Engine.UI.Mask : Engine.UI.Widget
---@field showMaskGraphic boolean
Engine.UI.Mask = {}

---Rewrites the mesh of the graphic beside it, each time that is rebuilt.
---@class Engine.UI.MeshEffect : Engine.UI.Widget
---@field ModifyMesh fun(self: Engine.UI.MeshEffect, mesh: Engine.UI.VertexList)
Engine.UI.MeshEffect = {}

---@class Engine.UI.Navigation
---@field New fun(): Engine.UI.Navigation
---@field mode Engine.UI.NavigationMode
---@field left Engine.UI.Selectable
---@field up Engine.UI.Selectable
---@field right Engine.UI.Selectable
---@field down Engine.UI.Selectable
---@overload fun(): Engine.UI.Navigation
Engine.UI.Navigation = {}

---@class Engine.UI.NavigationMode
---@field None Engine.UI.NavigationMode
---@field Horizontal Engine.UI.NavigationMode
---@field Vertical Engine.UI.NavigationMode
---@field Automatic Engine.UI.NavigationMode
---@field Explicit Engine.UI.NavigationMode
---@field ToInt fun(self: Engine.UI.NavigationMode): integer
---@field IntToEnum fun(value: number): Engine.UI.NavigationMode
Engine.UI.NavigationMode = {}

---The controllers that place their children: in a row, in a column, or in a grid.
---@class Engine.UI.Padding
---@field New fun(left: number, right: number, top: number, bottom: number): Engine.UI.Padding
---@field left number
---@field right number
---@field top number
---@field bottom number
---@overload fun(left: number, right: number, top: number, bottom: number): Engine.UI.Padding
Engine.UI.Padding = {}

---Shows a part of any texture.
---@class Engine.UI.RawImage : Engine.UI.Graphic
---@field texture Engine.Texture
---@field uvRect Engine.Rect
Engine.UI.RawImage = {}

---@class Engine.UI.RebuildStep
---@field AfterLayout Engine.UI.RebuildStep
---@field Geometry Engine.UI.RebuildStep
---@field AfterGeometry Engine.UI.RebuildStep
---@field ToInt fun(self: Engine.UI.RebuildStep): integer
---@field IntToEnum fun(value: number): Engine.UI.RebuildStep
Engine.UI.RebuildStep = {}

---@class Engine.UI.RectMask : Engine.UI.Widget
Engine.UI.RectMask = {}

---@class Engine.UI.ScrollRectHelper : Engine.UI.Widget
---@field MoveTo fun(self: Engine.UI.ScrollRectHelper, target: Engine.RectTransform|nil, scrollRectPos: Engine.Vector2, duration: number, offset: number)
---@field indicatorBottom Engine.SceneObject
Engine.UI.ScrollRectHelper = {}

---A scroll view: moves a content rectangle behind a viewport, by drag, wheel and scroll bars, in unscaled time.
---@class Engine.UI.ScrollView : Engine.UI.Widget
---@field StopMovement fun(self: Engine.UI.ScrollView)
---@field OnBeginDrag fun(self: Engine.UI.ScrollView, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnDrag fun(self: Engine.UI.ScrollView, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnEndDrag fun(self: Engine.UI.ScrollView, pointerEvent: Engine.UIEvents.PointerEvent)
---@field content Engine.RectTransform
---@field viewport Engine.RectTransform
---@field horizontal boolean
---@field vertical boolean
---@field movementType Engine.UI.ScrollView.MovementType
---@field elasticity number
---@field inertia boolean
---@field decelerationRate number
---@field scrollSensitivity number
---@field autoHideScrollbars boolean
---@field onValueChanged Engine.UI.ScrollView.ScrollEvent
---@field velocity Engine.Vector2
---@field normalizedPosition Engine.Vector2
---@field horizontalNormalizedPosition number
---@field horizontalScrollbar Engine.UI.Scrollbar
---@field verticalNormalizedPosition number
---@field verticalScrollbar Engine.UI.Scrollbar
Engine.UI.ScrollView = {}

---@class Engine.UI.ScrollView.MovementType
---@field Unrestricted Engine.UI.ScrollView.MovementType
---@field Elastic Engine.UI.ScrollView.MovementType
---@field Clamped Engine.UI.ScrollView.MovementType
---@field ToInt fun(self: Engine.UI.ScrollView.MovementType): integer
---@field IntToEnum fun(value: number): Engine.UI.ScrollView.MovementType
Engine.UI.ScrollView.MovementType = {}

---@class Engine.UI.ScrollView.ScrollEvent : Engine.Events.Event_Engine_Vector2
---@field New fun(): Engine.UI.ScrollView.ScrollEvent
---@overload fun(): Engine.UI.ScrollView.ScrollEvent
Engine.UI.ScrollView.ScrollEvent = {}

---Picks a place from 0 to 1, with a handle as long as the part that is in view.
---@class Engine.UI.Scrollbar : Engine.UI.TrackControl
---@field size number
Engine.UI.Scrollbar = {}

---The base of the controls.
---@class Engine.UI.Selectable : Engine.UI.Widget
---@field IsInteractable fun(self: Engine.UI.Selectable): boolean
---@field Select fun(self: Engine.UI.Selectable)
---@field FindNeighbour fun(self: Engine.UI.Selectable, direction: Engine.UIEvents.MoveDirection): Engine.UI.Selectable
---@field interactable boolean
---@field targetGraphic Engine.UI.Graphic
---@field transition Engine.UI.Transition
---@field colors Engine.UI.StateColors
---@field sprites Engine.UI.StateSprites
---@field navigation Engine.UI.Navigation
---@field state Engine.UI.SelectionState read-only
Engine.UI.Selectable = {}

---@class Engine.UI.SelectionState
---@field Normal Engine.UI.SelectionState
---@field Highlighted Engine.UI.SelectionState
---@field Pressed Engine.UI.SelectionState
---@field Selected Engine.UI.SelectionState
---@field Disabled Engine.UI.SelectionState
---@field ToInt fun(self: Engine.UI.SelectionState): integer
---@field IntToEnum fun(value: number): Engine.UI.SelectionState
Engine.UI.SelectionState = {}

---Picks a number from a range.
---@class Engine.UI.Slider : Engine.UI.TrackControl
---@field minValue number
---@field maxValue number
---@field wholeNumbers boolean
---@field fillRect Engine.RectTransform
---@field normalizedValue number
Engine.UI.Slider = {}

---The base of the controls.
---@class Engine.UI.StateColors
---@field New fun(): Engine.UI.StateColors
---@field normal Engine.Color
---@field highlighted Engine.Color
---@field pressed Engine.Color
---@field selected Engine.Color
---@field disabled Engine.Color
---@field fadeDuration number
---@overload fun(): Engine.UI.StateColors
Engine.UI.StateColors = {}

---A state without a sprite shows the image's own.
---@class Engine.UI.StateSprites
---@field New fun(): Engine.UI.StateSprites
---@field highlighted Engine.Sprite
---@field pressed Engine.Sprite
---@field selected Engine.Sprite
---@field disabled Engine.Sprite
---@overload fun(): Engine.UI.StateSprites
Engine.UI.StateSprites = {}

---Shows a text.
---@class Engine.UI.Text : Engine.UI.Graphic
---@field text string
---@field font Engine.Font
---@field fontSize integer
---@field fontStyle Engine.FontStyle
---@field lineSpacing number
---@field richText boolean
---@field alignment Engine.TextAnchor
---@field horizontalOverflow Engine.HorizontalOverflow
---@field verticalOverflow Engine.VerticalOverflow
---@field preferredWidth number read-only
---@field preferredHeight number read-only
---@field pixelsPerUnit number read-only
---@field generator Engine.TextGenerator read-only
---@field GetGenerationSettings fun(self: Engine.UI.Text, extents: Engine.Vector2): Engine.TextSettings
Engine.UI.Text = {}

---An on/off control with a check mark, and the group in which at most one is on.
---@class Engine.UI.Toggle : Engine.UI.Selectable
---@field OnPointerClick fun(self: Engine.UI.Toggle, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnSubmit fun(self: Engine.UI.Toggle, eventData: Engine.UIEvents.EventData)
---@field isOn boolean
---@field group Engine.UI.ToggleGroup
---@field graphic Engine.UI.Graphic
---@field fadeDuration number
---@field onValueChanged Engine.UI.Toggle.ToggleEvent
Engine.UI.Toggle = {}

---@class Engine.UI.Toggle.ToggleEvent : Engine.Events.Event_bool
---@field New fun(): Engine.UI.Toggle.ToggleEvent
---@overload fun(): Engine.UI.Toggle.ToggleEvent
Engine.UI.Toggle.ToggleEvent = {}

---The toggle of a list cell: it knows its place in the list and the data it shows, recolours its label, and names itself in its event.
---@class Engine.UI.ToggleEx : Engine.UI.Selectable
---@field Rebuild fun(self: Engine.UI.ToggleEx, executing: Engine.UI.RebuildStep)
---@field LayoutComplete fun(self: Engine.UI.ToggleEx)
---@field GraphicUpdateComplete fun(self: Engine.UI.ToggleEx)
---@field Set fun(self: Engine.UI.ToggleEx, value: boolean, sendCallback: boolean)
---@field OnPointerClick fun(self: Engine.UI.ToggleEx, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnSubmit fun(self: Engine.UI.ToggleEx, eventData: Engine.UIEvents.EventData)
---@field index integer
---@field carrayDataIndex integer
---@field toggleTransition Engine.UI.ToggleEx.ToggleTransition
---@field graphic Engine.UI.Graphic
---@field onValueChanged Engine.UI.ToggleEx.ToggleExEvent
---@field selectedFontColor Engine.Color
---@field deSelectedFontColor Engine.Color
---@field changeColortextLabel Engine.UI.Text
---@field useClickSound boolean
---@field buttonEvent Engine.UI.ButtonHelper.ButtonEvent
---@field group Engine.UI.ToggleGroup
---@field isOn boolean
Engine.UI.ToggleEx = {}

---@class Engine.UI.ToggleEx.ToggleExEvent : Engine.Events.Event_Engine_UI_ToggleEx_bool
---@field New fun(): Engine.UI.ToggleEx.ToggleExEvent
---@overload fun(): Engine.UI.ToggleEx.ToggleExEvent
Engine.UI.ToggleEx.ToggleExEvent = {}

---@class Engine.UI.ToggleEx.ToggleTransition
---@field None Engine.UI.ToggleEx.ToggleTransition
---@field Fade Engine.UI.ToggleEx.ToggleTransition
---@field ToInt fun(self: Engine.UI.ToggleEx.ToggleTransition): integer
---@field IntToEnum fun(value: number): Engine.UI.ToggleEx.ToggleTransition
Engine.UI.ToggleEx.ToggleTransition = {}

---An on/off control with a check mark, and the group in which at most one is on.
---@class Engine.UI.ToggleGroup : Engine.Behaviour
---@field AnyTogglesOn fun(self: Engine.UI.ToggleGroup): boolean
---@field ActiveToggles fun(self: Engine.UI.ToggleGroup): Base.Array_Engine_UI_Toggle
---@field SetAllTogglesOff fun(self: Engine.UI.ToggleGroup)
---@field allowSwitchOff boolean
Engine.UI.ToggleGroup = {}

---Puts the toggles of the content's children into the toggle group on its object, and reports the place of each that is chosen.
---@class Engine.UI.ToggleGroupHelper : Engine.Behaviour
---@field Init fun(self: Engine.UI.ToggleGroupHelper)
---@field SetToggleOn fun(self: Engine.UI.ToggleGroupHelper, index: integer)
---@field AddToggle fun(self: Engine.UI.ToggleGroupHelper, toggle: Engine.UI.Toggle|nil)
---@field RemoveToggle fun(self: Engine.UI.ToggleGroupHelper, toggle: Engine.UI.Toggle|nil, removeFromList: boolean)
---@field Reset fun(self: Engine.UI.ToggleGroupHelper)
---@field content Engine.Transform
---@field defaultActiveIndex integer
---@field onToggleGroupSelected Engine.UI.ToggleGroupHelper.ToggleGroupSelectedEvent
---@field onToggleGroupSelectedAction Base.Action_int_Engine_UI_Toggle
---@field onNonSelectedAction Base.Action
Engine.UI.ToggleGroupHelper = {}

---@class Engine.UI.ToggleGroupHelper.ToggleGroupSelectedEvent : Engine.Events.Event_int
---@field New fun(): Engine.UI.ToggleGroupHelper.ToggleGroupSelectedEvent
---@overload fun(): Engine.UI.ToggleGroupHelper.ToggleGroupSelectedEvent
Engine.UI.ToggleGroupHelper.ToggleGroupSelectedEvent = {}

---What sliders and scroll bars have in common: a handle that is dragged along the rectangle of its parent.
---@class Engine.UI.TrackControl : Engine.UI.Selectable
---@field value number
---@field handleRect Engine.RectTransform
---@field direction Engine.UI.TrackDirection
---@field onValueChanged Engine.UI.TrackControl.ValueEvent
Engine.UI.TrackControl = {}

---@class Engine.UI.TrackControl.ValueEvent : Engine.Events.Event_float
---@field New fun(): Engine.UI.TrackControl.ValueEvent
---@overload fun(): Engine.UI.TrackControl.ValueEvent
Engine.UI.TrackControl.ValueEvent = {}

---@class Engine.UI.TrackDirection
---@field LeftToRight Engine.UI.TrackDirection
---@field RightToLeft Engine.UI.TrackDirection
---@field BottomToTop Engine.UI.TrackDirection
---@field TopToBottom Engine.UI.TrackDirection
---@field ToInt fun(self: Engine.UI.TrackDirection): integer
---@field IntToEnum fun(value: number): Engine.UI.TrackDirection
Engine.UI.TrackDirection = {}

---@class Engine.UI.Transition
---@field None Engine.UI.Transition
---@field ColorTint Engine.UI.Transition
---@field SpriteSwap Engine.UI.Transition
---@field ToInt fun(self: Engine.UI.Transition): integer
---@field IntToEnum fun(value: number): Engine.UI.Transition
Engine.UI.Transition = {}

---Lets go of what a screen's controls and a data binder's values hand to Lua, once they are done with it.
---@class Engine.UI.UIEventCleaner : Engine.Behaviour
---@field CleanEvent fun(go: Engine.SceneObject)
---@field RemoveButton fun(go: Engine.SceneObject)
---@field RemoveInputField fun(go: Engine.SceneObject)
---@field RemoveToggle fun(go: Engine.SceneObject)
---@field ClearBind fun(binds: GameApp.DataBinder.BindableValues|nil)
---@field cleanBinds boolean
Engine.UI.UIEventCleaner = {}

---The mesh of a graphic, in the space of its rectangle.
---@class Engine.UI.VertexList : Base.Object
---@field New fun(): Engine.UI.VertexList
---@field vertexCount integer read-only
---@field indexCount integer read-only
---@field GetVertex fun(self: Engine.UI.VertexList, index: integer): Engine.Vertex
---@field SetVertex fun(self: Engine.UI.VertexList, index: integer, vertex: Engine.Vertex)
---@field Clear fun(self: Engine.UI.VertexList)
---@field AddVertex fun(self: Engine.UI.VertexList, vertex: Engine.Vertex)
---@field AddTriangle fun(self: Engine.UI.VertexList, first: integer, second: integer, third: integer)
---@overload fun(): Engine.UI.VertexList
Engine.UI.VertexList = {}

---@class Engine.UI.VerticalLayoutGroup : Engine.UI.LinearLayoutGroup
Engine.UI.VerticalLayoutGroup = {}

---The base of the components of the user interface: a behaviour on a rectangle, which takes part in the canvas rebuild.
---@class Engine.UI.Widget : Engine.Behaviour
---@field rectTransform Engine.RectTransform read-only
Engine.UI.Widget = {}

Engine.UIEvents = {}

---Lets pointers hit the colliders that the camera beside it sees, on the layers of `eventMask`, the nearest above.
---@class Engine.UIEvents.ColliderRaycaster : Engine.UIEvents.Raycaster
---@field eventMask integer
Engine.UIEvents.ColliderRaycaster = {}

---What the event system hands to the handlers.
---@class Engine.UIEvents.EventData : Base.Object
---@field New fun(): Engine.UIEvents.EventData
---@field used boolean
---@overload fun(): Engine.UIEvents.EventData
Engine.UIEvents.EventData = {}

---Takes each frame's input to the handlers: the pointers to what they hit, and the keys to the selected object.
---@class Engine.UIEvents.EventSystem
---@field RaycastAll fun(event: Engine.UIEvents.PointerEvent): Base.Array_Engine_UIEvents_PointerHit
---@field IsPointerOverObject fun(pointerId?: integer): boolean pointerId = -1; pointerId: 0 and above a finger, -1 the mouse's left button, -2 its right one, -3 its middle one
---@field selected Engine.SceneObject
---@field dragThreshold number
Engine.UIEvents.EventSystem = {}

---@class Engine.UIEvents.MoveDirection
---@field Left Engine.UIEvents.MoveDirection
---@field Up Engine.UIEvents.MoveDirection
---@field Right Engine.UIEvents.MoveDirection
---@field Down Engine.UIEvents.MoveDirection
---@field ToInt fun(self: Engine.UIEvents.MoveDirection): integer
---@field IntToEnum fun(value: number): Engine.UIEvents.MoveDirection
Engine.UIEvents.MoveDirection = {}

---@class Engine.UIEvents.MoveEvent : Engine.UIEvents.EventData
---@field New fun(direction: Engine.UIEvents.MoveDirection): Engine.UIEvents.MoveEvent
---@field direction Engine.UIEvents.MoveDirection
---@overload fun(direction: Engine.UIEvents.MoveDirection): Engine.UIEvents.MoveEvent
Engine.UIEvents.MoveEvent = {}

---@class Engine.UIEvents.PointerButton
---@field Left Engine.UIEvents.PointerButton
---@field Right Engine.UIEvents.PointerButton
---@field Middle Engine.UIEvents.PointerButton
---@field ToInt fun(self: Engine.UIEvents.PointerButton): integer
---@field IntToEnum fun(value: number): Engine.UIEvents.PointerButton
Engine.UIEvents.PointerButton = {}

---Each pointer has one event for the life of the process, so a handler that keeps it sees it change.
---@class Engine.UIEvents.PointerEvent : Engine.UIEvents.EventData
---@field New fun(pointerId?: integer): Engine.UIEvents.PointerEvent pointerId = -1; pointerId: 0 and above a finger, -1 the mouse's left button, -2 its right one, -3 its middle one
---@field IsPointerMoving fun(self: Engine.UIEvents.PointerEvent): boolean
---@field pointerId integer
---@field button Engine.UIEvents.PointerButton
---@field position Engine.Vector2
---@field pressPosition Engine.Vector2
---@field delta Engine.Vector2
---@field scrollDelta Engine.Vector2
---@field currentHit Engine.UIEvents.PointerHit read-only
---@field pressHit Engine.UIEvents.PointerHit read-only
---@field pressTarget Engine.SceneObject read-only
---@field dragTarget Engine.SceneObject
---@field eligibleForClick boolean
---@field dragging boolean
---@field useDragThreshold boolean
---@overload fun(pointerId?: integer): Engine.UIEvents.PointerEvent
Engine.UIEvents.PointerEvent = {}

---Something under a pointer.
---@class Engine.UIEvents.PointerHit
---@field sceneObject Engine.SceneObject read-only
---@field camera Engine.Camera read-only
---@field depth integer read-only
---@field distance number read-only
Engine.UIEvents.PointerHit = {}

---A source of things that a pointer can hit.
---@class Engine.UIEvents.Raycaster : Engine.Behaviour
Engine.UIEvents.Raycaster = {}

---Vectors of two, three and four floats.
---@class Engine.Vector2
---@field ToString fun(self: Engine.Vector2): string
---@field Lerp fun(from: Engine.Vector2, to: Engine.Vector2, t: number): Engine.Vector2
---@field LerpUnclamped fun(from: Engine.Vector2, to: Engine.Vector2, t: number): Engine.Vector2
---@field x number
---@field y number
---@field magnitude number read-only
---@field sqrMagnitude number read-only
---@field normalized Engine.Vector2 read-only
---@field zero Engine.Vector2
---@field one Engine.Vector2
---@field Dot fun(left: Engine.Vector2, right: Engine.Vector2): number
---@field Distance fun(from: Engine.Vector2, to: Engine.Vector2): number
---@field Angle fun(from: Engine.Vector2, to: Engine.Vector2): number
---@field Min fun(left: Engine.Vector2, right: Engine.Vector2): Engine.Vector2
---@field Max fun(left: Engine.Vector2, right: Engine.Vector2): Engine.Vector2
---@field MoveTowards fun(from: Engine.Vector2, to: Engine.Vector2, step: number): Engine.Vector2
---@field right Engine.Vector2
---@field left Engine.Vector2
---@field up Engine.Vector2
---@field down Engine.Vector2
---@field New (fun(x?: number, y?: number): Engine.Vector2)|(fun(vector: Engine.Vector3): Engine.Vector2) x = 0; y = 0
---@overload fun(x?: number, y?: number): Engine.Vector2
---@overload fun(vector: Engine.Vector3): Engine.Vector2
Engine.Vector2 = {}

---@class Engine.Vector3
---@field ToString fun(self: Engine.Vector3): string
---@field Lerp fun(from: Engine.Vector3, to: Engine.Vector3, t: number): Engine.Vector3
---@field LerpUnclamped fun(from: Engine.Vector3, to: Engine.Vector3, t: number): Engine.Vector3
---@field x number
---@field y number
---@field magnitude number read-only
---@field sqrMagnitude number read-only
---@field normalized Engine.Vector3 read-only
---@field zero Engine.Vector3
---@field one Engine.Vector3
---@field Dot fun(left: Engine.Vector3, right: Engine.Vector3): number
---@field Distance fun(from: Engine.Vector3, to: Engine.Vector3): number
---@field Angle fun(from: Engine.Vector3, to: Engine.Vector3): number
---@field Min fun(left: Engine.Vector3, right: Engine.Vector3): Engine.Vector3
---@field Max fun(left: Engine.Vector3, right: Engine.Vector3): Engine.Vector3
---@field MoveTowards fun(from: Engine.Vector3, to: Engine.Vector3, step: number): Engine.Vector3
---@field right Engine.Vector3
---@field left Engine.Vector3
---@field up Engine.Vector3
---@field down Engine.Vector3
---@field New (fun(x?: number, y?: number, z?: number): Engine.Vector3)|(fun(vector: Engine.Vector2, z?: number): Engine.Vector3) x = 0; y = 0; z = 0; z = 0
---@field z number
---@field forward Engine.Vector3
---@field back Engine.Vector3
---@field Cross fun(left: Engine.Vector3, right: Engine.Vector3): Engine.Vector3
---@overload fun(x?: number, y?: number, z?: number): Engine.Vector3
---@overload fun(vector: Engine.Vector2, z?: number): Engine.Vector3
Engine.Vector3 = {}

---@class Engine.Vector4
---@field ToString fun(self: Engine.Vector4): string
---@field Lerp fun(from: Engine.Vector4, to: Engine.Vector4, t: number): Engine.Vector4
---@field LerpUnclamped fun(from: Engine.Vector4, to: Engine.Vector4, t: number): Engine.Vector4
---@field x number
---@field y number
---@field magnitude number read-only
---@field sqrMagnitude number read-only
---@field normalized Engine.Vector4 read-only
---@field zero Engine.Vector4
---@field one Engine.Vector4
---@field Dot fun(left: Engine.Vector4, right: Engine.Vector4): number
---@field Distance fun(from: Engine.Vector4, to: Engine.Vector4): number
---@field Angle fun(from: Engine.Vector4, to: Engine.Vector4): number
---@field Min fun(left: Engine.Vector4, right: Engine.Vector4): Engine.Vector4
---@field Max fun(left: Engine.Vector4, right: Engine.Vector4): Engine.Vector4
---@field MoveTowards fun(from: Engine.Vector4, to: Engine.Vector4, step: number): Engine.Vector4
---@field New fun(x?: number, y?: number, z?: number, w?: number): Engine.Vector4 x = 0; y = 0; z = 0; w = 0
---@field z number
---@field w number
---@overload fun(x?: number, y?: number, z?: number, w?: number): Engine.Vector4
Engine.Vector4 = {}

---Triangles.
---@class Engine.Vertex
---@field New fun(): Engine.Vertex
---@field position Engine.Vector3
---@field normal Engine.Vector3
---@field tangent Engine.Vector4
---@field color Engine.Color32
---@field uv0 Engine.Vector2
---@field uv1 Engine.Vector2
---@field uv2 Engine.Vector2
---@field uv3 Engine.Vector2
---@overload fun(): Engine.Vertex
Engine.Vertex = {}

---@class Engine.VerticalOverflow
---@field Truncate Engine.VerticalOverflow
---@field Overflow Engine.VerticalOverflow
---@field ToInt fun(self: Engine.VerticalOverflow): integer
---@field IntToEnum fun(value: number): Engine.VerticalOverflow
Engine.VerticalOverflow = {}

Engine.Video = {}

---Plays a video into a texture, with its sound, on unscaled time.
---@class Engine.Video.VideoPlayer : Engine.Behaviour
---@field Prepare fun(self: Engine.Video.VideoPlayer)
---@field Play fun(self: Engine.Video.VideoPlayer)
---@field Pause fun(self: Engine.Video.VideoPlayer)
---@field Stop fun(self: Engine.Video.VideoPlayer)
---@field url string
---@field isLooping boolean
---@field volume number
---@field isPrepared boolean read-only
---@field isPlaying boolean read-only
---@field texture Engine.Texture2D read-only
---@field time number
---@field length number read-only
---@field frameRate number read-only
---@field frame integer read-only
---@field prepared Engine.Video.VideoPlayer.EventHandler event
---@field started Engine.Video.VideoPlayer.EventHandler event
---@field finished Engine.Video.VideoPlayer.EventHandler event
---@field errorReceived Engine.Video.VideoPlayer.ErrorHandler event
---@field heldBack Engine.Video.VideoPlayer.TimeHandler event
---@field frameReady Engine.Video.VideoPlayer.FrameHandler event
Engine.Video.VideoPlayer = {}

---Post-processing volumes: a component that gives the cameras with the post-processing flag a profile of bloom and colour adjustments.
---@class Engine.Volume : Engine.Behaviour
---@field isGlobal boolean
---@field weight number
---@field priority number
---@field profile Engine.EffectProfile
Engine.Volume = {}

---@class Engine.WrapMode
---@field Repeat Engine.WrapMode
---@field Clamp Engine.WrapMode
---@field Mirror Engine.WrapMode
---@field ToInt fun(self: Engine.WrapMode): integer
---@field IntToEnum fun(value: number): Engine.WrapMode
Engine.WrapMode = {}

---The levelled log of the framework and the scripts.
---@class EngineLog
---@field Info fun(module: string, text: string)
---@field Warning fun(module: string, text: string)
---@field Error fun(module: string, text: string)
---@field Profile fun(index: integer, text: string) index: 0 the Lua profile, 1 the asset bundles' one, 2 the other one
EngineLog = {}

---A simpler hero model's effect and projectile records, data only.
---@class Entity : Engine.Behaviour
---@field buffVfxList Base.Collections.Typed.List_EffectData
---@field attackVfxList Base.Collections.Typed.List_EffectData
---@field skill01VfxList Base.Collections.Typed.List_EffectData
---@field skill02VfxList Base.Collections.Typed.List_EffectData
---@field skill03VfxList Base.Collections.Typed.List_EffectData
---@field skill04VfxList Base.Collections.Typed.List_EffectData
---@field skill05VfxList Base.Collections.Typed.List_EffectData
---@field projectileDataList Base.Collections.Typed.List_ProjectileData
---@field effectDataList Base.Collections.Typed.List_EffectData
---@field enchantBtn Engine.SceneObject
Entity = {}

---The blur and bloom switches that scripts call.
---@class EnvironmentManager : Manager
---@field SetBlur fun(self: EnvironmentManager, active: boolean)
---@field FadeBlur fun(self: EnvironmentManager, target: number)
---@field SetBloom fun(self: EnvironmentManager, active: boolean)
EnvironmentManager = {}

---Process-wide events by name.
---@class EventDispatcher : Base.Object
---@field AddListener fun(self: EventDispatcher, evt: string, callback: Base.Action|nil)
---@field RemoveListener fun(self: EventDispatcher, evt: string, callback: Base.Action|nil)
---@field Dispatch (fun(self: EventDispatcher, evt: string))|(fun(self: EventDispatcher, evt: string, tbl: table|nil))|(fun(self: EventDispatcher, evt: string, msg: string))
---@field DispatchLua fun(self: EventDispatcher, evt: string, msg?: string|nil) msg = nil
---@field instance EventDispatcher read-only
EventDispatcher = {}

---Hands drags and clicks to plain callbacks.
---@class EventSystemInputSource : Engine.Behaviour
---@field OnBeginDrag fun(self: EventSystemInputSource, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnDrag fun(self: EventSystemInputSource, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerClick fun(self: EventSystemInputSource, pointerEvent: Engine.UIEvents.PointerEvent)
---@field RegisterOnBeginDrag fun(self: EventSystemInputSource, handler: Base.Action_Engine_UIEvents_PointerEvent|nil)
---@field RegisterOnDrag fun(self: EventSystemInputSource, handler: Base.Action_Engine_UIEvents_PointerEvent|nil)
---@field RegisterOnPointerClick fun(self: EventSystemInputSource, handler: Base.Action_Engine_UIEvents_PointerEvent|nil)
---@field ReleaseAllCallBacks fun(self: EventSystemInputSource)
EventSystemInputSource = {}

---Files, folders and the system clipboard for tool scripts, and a component that counts the vertices and triangles of a test model.
---@class FileDialogUtil : Base.Object
---@field New fun(): FileDialogUtil
---@field openReadMVGDialog fun(finishCallBack: Base.Action_LuaByteBuffer|nil)
---@field openWriteMVGDialog fun(finishCallBack: Base.Action_LuaByteBuffer|nil, formatEnum: integer)
---@field openReadLuaFileDialog fun(finishCallBack: Base.Action_LuaByteBuffer|nil)
---@field openReadFileDialog fun(finishCallBack: Base.Action_LuaByteBuffer|nil)
---@field openSaveFileDialog fun(finishCallBack: Base.Action_LuaByteBuffer|nil)
---@field ReadFile fun(fileName: string): string
---@field WriteFile fun(fileName: string|nil, data: string)
---@field GetDirectoryFilesStr fun(path: string): string|nil
---@field GetDirectoryFoldersStr fun(path: string): string|nil
---@field CreateFolder fun(path: string)
---@overload fun(): FileDialogUtil
FileDialogUtil = {}

---The scripts' helpers for files, folders, names and compression.
---@class FileUtils
---@field IsFileExists fun(filePath: string): boolean
---@field IsDirectoryExists fun(path: string): boolean
---@field DelFile fun(filePath: string)
---@field SaveFile fun(path: string, content: string)
---@field WriteFile fun(fileName: string, context: string, mode?: integer) mode = 6; mode: 1 creates a new file, 2 creates or truncates one, 3 opens one that exists, 4 opens or creates one, 5 truncates one that exists, 6 appends
---@field LoadFile fun(fileName: string|nil): string
---@field GetFullPath fun(root: string, absPath: string): string
---@field CreateDirectory fun(path: string)
---@field RecursionCreateFolder fun(path: string)
---@field CheckFileSavePath fun(path: string)
---@field GetFilePath fun(filePath: string): string
---@field getFilePath fun(filePath: string): string
---@field CheckFilePath fun(filePath: string)
---@field ClearDirection fun(path: string)
---@field DeleteFolder fun(path: string)
---@field GetSubFolders fun(path: string): Base.Collections.Typed.List_string
---@field GetFirstMatch fun(str: string, regexStr: string): string|nil
---@field GetExName fun(str: string): string|nil
---@field GetFileName fun(str: string): string|nil
---@field RemoveExName fun(str: string): string
---@field GetAllFilesExcept fun(path: string, exNames?: Base.Array_string|nil, fileEx?: Base.Array_string|nil): Base.Collections.Typed.List_string exNames = nil; fileEx = nil
---@field GetDirectoryFiles fun(path: string, exNames?: Base.Array_string|nil): Base.Collections.Typed.List_string exNames = nil
---@field GetDirectoryFilesAndDirs fun(path: string, exNames?: Base.Array_string|nil): Base.Collections.Typed.List_string exNames = nil
---@field GetLuaFiles fun(directory: string): Base.Collections.Typed.List_string
---@field searchAllFiles fun(srcPath: string, fileList: Base.Collections.Typed.List_string, include: Base.Array_string|nil)
---@field getAllFiles fun(srcPath: string, fileList: Base.Collections.Typed.List_string, pathList: Base.Collections.Typed.List_string|nil, filter: Base.Array_string|nil)
---@field CopyFile fun(src: string, dst: string)
---@field CopyFiles fun(srcFolder: string, destPath: string)
---@field CopyFilesToLower fun(srcPath: string, dstPath: string, filter?: Base.Array_string|nil) filter = nil
---@field EncodeCopyFilesToLower fun(srcPath: string, dstPath: string, filter?: Base.Array_string|nil) filter = nil
---@field EncodeCopyFile fun(src: string, dst: string)
---@field deflateCompress fun(bCompress: boolean, arrSrcBuf: string|nil, iSrcOffset: integer, iSrcLen: integer): string|nil
---@field deflateCompressByte fun(arrSrcBuf: string|nil, iSrcOffset: integer, iSrcLen: integer): string|nil
---@field deflateDeCompressByte fun(arrSrcBuf: string|nil, iSrcOffset: integer, iSrcLen: integer): string|nil
---@field New fun(): FileUtils
---@overload fun(): FileUtils
FileUtils = {}

Framework = {}

Framework.Manager = {}

---@class Framework.Manager.ScenePlayableManager : Base.Object
---@field New fun(): Framework.Manager.ScenePlayableManager
---@field Instance Framework.Manager.ScenePlayableManager read-only
---@field PlayableDict Base.Collections.Typed.Dictionary_string_Base_Collections_Typed_List_GameApp_ScenePlayable_ScenePlayableObject read-only
---@field RegisterPlayable fun(self: Framework.Manager.ScenePlayableManager, playable: GameApp.ScenePlayable.ScenePlayableObject|nil)
---@field DeRegisterPlayable fun(self: Framework.Manager.ScenePlayableManager, playable: GameApp.ScenePlayable.ScenePlayableObject|nil)
---@field GetPlayableObject fun(self: Framework.Manager.ScenePlayableManager, name: string): GameApp.ScenePlayable.ScenePlayableObject
---@field GetPlayableObjectList fun(self: Framework.Manager.ScenePlayableManager, name: string): Base.Collections.Typed.List_GameApp_ScenePlayable_ScenePlayableObject
---@field OnReceiveEventPlayable fun(self: Framework.Manager.ScenePlayableManager, name: string, operation?: string) operation = "play"; operation: play, pause or stop
---@field TriggerEventNearby (fun(self: Framework.Manager.ScenePlayableManager, sender: Engine.SceneObject|nil, name: string, all?: boolean))|(fun(self: Framework.Manager.ScenePlayableManager, sender: Engine.SceneObject|nil, name: string, radius: number, all?: boolean))|(fun(self: Framework.Manager.ScenePlayableManager, position: Engine.Vector3, name: string, radius: number, all: boolean)) all = false; all = false
---@overload fun(): Framework.Manager.ScenePlayableManager
Framework.Manager.ScenePlayableManager = {}

GameApp = {}

GameApp.DataBinder = {}

---The named, typed values that a designer gives a data binder.
---@class GameApp.DataBinder.BindableValues : Base.Object
---@field New fun(): GameApp.DataBinder.BindableValues
---@field get_Item fun(self: GameApp.DataBinder.BindableValues, key: string): any
---@field GetData fun(self: GameApp.DataBinder.BindableValues, key: string): any
---@field GetDataDict fun(self: GameApp.DataBinder.BindableValues): Base.Collections.Typed.Dictionary_string_object
---@field GetDataEnumerator fun(self: GameApp.DataBinder.BindableValues): Base.Collections.Typed.Dictionary_string_object
---@field Init fun(self: GameApp.DataBinder.BindableValues)
---@field GetDefault fun(type: GameApp.DataBinder.ValueType): any
---@field ClearAll fun(self: GameApp.DataBinder.BindableValues)
---@field Regenerate fun(self: GameApp.DataBinder.BindableValues, newWraps?: Base.Collections.Typed.List_GameApp_DataBinder_ValueWrap|nil) newWraps = nil
---@field wraps Base.Collections.Typed.List_GameApp_DataBinder_ValueWrap
---@overload fun(): GameApp.DataBinder.BindableValues
GameApp.DataBinder.BindableValues = {}

---Data binders attach a Lua module to a scene object, or to an animator state, without a script-bound component of their own.
---@class GameApp.DataBinder.DataBinder : Engine.Behaviour
---@field GetLuaPath fun(fullPath: string): string
---@field get_Item fun(self: GameApp.DataBinder.DataBinder, key: string): any
---@field GetLuaTable fun(self: GameApp.DataBinder.DataBinder): any
---@field GetData fun(self: GameApp.DataBinder.DataBinder, key: string): any
---@field ForceInit fun(self: GameApp.DataBinder.DataBinder)
---@field OnRecycle fun(self: GameApp.DataBinder.DataBinder)
---@field _useLua boolean
---@field cleanOnDestroy boolean
---@field _luaPath string
---@field interfaceLuaPaths Base.Array_GameApp_DataBinder_LuaPath
---@field Vals GameApp.DataBinder.BindableValues
---@field State Script.LuaState read-only
---@field ValDict Base.Collections.Typed.Dictionary_string_object read-only
---@field UseLua boolean read-only
---@field Interfaces Base.Array_GameApp_DataBinder_LuaPath read-only
---@field LuaPath string read-only
GameApp.DataBinder.DataBinder = {}

---A Lua module's path, as the editor stores it.
---@class GameApp.DataBinder.LuaPath
---@field path string
GameApp.DataBinder.LuaPath = {}

---The codes that "Adapter.Call" is given.
---@class GameApp.DataBinder.MethodType
---@field Created GameApp.DataBinder.MethodType
---@field Started GameApp.DataBinder.MethodType
---@field Enabled GameApp.DataBinder.MethodType
---@field Disabled GameApp.DataBinder.MethodType
---@field Destroyed GameApp.DataBinder.MethodType
---@field AppPaused GameApp.DataBinder.MethodType
---@field AppFocused GameApp.DataBinder.MethodType
---@field OnRecycle GameApp.DataBinder.MethodType
---@field StateEntered GameApp.DataBinder.MethodType
---@field StateMoved GameApp.DataBinder.MethodType
---@field StateExited GameApp.DataBinder.MethodType
---@field StateIK GameApp.DataBinder.MethodType
---@field StateUpdated GameApp.DataBinder.MethodType
---@field StateMachineEntered GameApp.DataBinder.MethodType
---@field StateMachineExited GameApp.DataBinder.MethodType
---@field ToInt fun(self: GameApp.DataBinder.MethodType): integer
---@field IntToEnum fun(value: number): GameApp.DataBinder.MethodType
GameApp.DataBinder.MethodType = {}

---The same for an animator state: the Adapter's target is the binder itself.
---@class GameApp.DataBinder.StateBinder : Engine.StateBehaviour
---@field New fun(): GameApp.DataBinder.StateBinder
---@field OnStateEntered fun(self: GameApp.DataBinder.StateBinder, animator: Engine.Animator, stateInfo: Engine.PlayingState, layerIndex: integer)
---@field OnStateMoved fun(self: GameApp.DataBinder.StateBinder, animator: Engine.Animator, stateInfo: Engine.PlayingState, layerIndex: integer)
---@field OnStateExited fun(self: GameApp.DataBinder.StateBinder, animator: Engine.Animator, stateInfo: Engine.PlayingState, layerIndex: integer)
---@field OnStateIK fun(self: GameApp.DataBinder.StateBinder, animator: Engine.Animator, stateInfo: Engine.PlayingState, layerIndex: integer)
---@field OnStateMachineEntered fun(self: GameApp.DataBinder.StateBinder, animator: Engine.Animator, stateMachinePathHash: integer)
---@field OnStateMachineExited fun(self: GameApp.DataBinder.StateBinder, animator: Engine.Animator, stateMachinePathHash: integer)
---@field luaPath string
---@field interfaceLuaPaths Base.Array_GameApp_DataBinder_LuaPath
---@field values GameApp.DataBinder.BindableValues
---@field Vals GameApp.DataBinder.BindableValues
---@field LuaPath string read-only
---@field Interfaces Base.Array_GameApp_DataBinder_LuaPath read-only
---@field ValDict Base.Collections.Typed.Dictionary_string_object read-only
---@field State Script.LuaState read-only
---@overload fun(): GameApp.DataBinder.StateBinder
GameApp.DataBinder.StateBinder = {}

---The type of a named value, which picks the list that holds it.
---@class GameApp.DataBinder.ValueType
---@field Int GameApp.DataBinder.ValueType
---@field Float GameApp.DataBinder.ValueType
---@field String GameApp.DataBinder.ValueType
---@field Vector2 GameApp.DataBinder.ValueType
---@field Vector3 GameApp.DataBinder.ValueType
---@field Vector4 GameApp.DataBinder.ValueType
---@field Rect GameApp.DataBinder.ValueType
---@field Bounds GameApp.DataBinder.ValueType
---@field Color GameApp.DataBinder.ValueType
---@field Curve GameApp.DataBinder.ValueType
---@field Bool GameApp.DataBinder.ValueType
---@field Object GameApp.DataBinder.ValueType
---@field ToInt fun(self: GameApp.DataBinder.ValueType): integer
---@field IntToEnum fun(value: number): GameApp.DataBinder.ValueType
GameApp.DataBinder.ValueType = {}

---One named value: its type, and its place in the list of that type.
---@class GameApp.DataBinder.ValueWrap : Base.Object
---@field New fun(): GameApp.DataBinder.ValueWrap
---@field type GameApp.DataBinder.ValueType
---@field name string
---@field index integer
---@field value any
---@overload fun(): GameApp.DataBinder.ValueWrap
GameApp.DataBinder.ValueWrap = {}

GameApp.Emitter = {}

---Shoots pooled UI objects out from its centre in random directions, a few a second for a while; each goes back to its pool once its life is over.
---@class GameApp.Emitter.CustomEmitter : Engine.Behaviour
---@field StartEmit fun(self: GameApp.Emitter.CustomEmitter)
---@field PauseEmit fun(self: GameApp.Emitter.CustomEmitter)
---@field StopEmit fun(self: GameApp.Emitter.CustomEmitter)
---@field emitType GameApp.Emitter.EmitType
---@field playOnAwake boolean
---@field duration number
---@field life number
---@field generateSpeed number
---@field speed number
---@field isReverse boolean
---@field innerRadius number
---@field outterRadius number
---@field emitObjects Base.Array_Engine_SceneObject
---@field onEmitGameObject Base.Action_Engine_SceneObject
GameApp.Emitter.CustomEmitter = {}

---@class GameApp.Emitter.EmitType
---@field UI GameApp.Emitter.EmitType
---@field ToInt fun(self: GameApp.Emitter.EmitType): integer
---@field IntToEnum fun(value: number): GameApp.Emitter.EmitType
GameApp.Emitter.EmitType = {}

GameApp.EmojiText = {}

---A text whose tags become objects that the scripts fill: "<t=icon,...>", "<t=emoji,...>" and "<t=button,...>" leave a blank placeholder in the line, "<t=link,text=...>" a coloured run.
---@class GameApp.EmojiText.EmojiText : Engine.UI.Text
---@field GetMeshedTextLength fun(input: string|nil): integer
---@field GetParsedText fun(sourceString: string|nil, tagsCall: Engine.Events.Listener_Base_Collections_Typed_List_GameApp_EmojiText_TagData|nil): string|nil
---@field CreateEmoji fun(self: GameApp.EmojiText.EmojiText, tagData: GameApp.EmojiText.TagData|nil)
---@field onCreateIcon Base.Action_Engine_SceneObject_GameApp_EmojiText_TagData
---@field onCreateButton Base.Action_Engine_SceneObject_GameApp_EmojiText_TagData
---@field onCreateEmoji Base.Action_Engine_SceneObject_GameApp_EmojiText_TagData
---@field onCreateLink Base.Action_Engine_SceneObject_GameApp_EmojiText_TagData
---@field text string
GameApp.EmojiText.EmojiText = {}

---The records of the rich-text tag language.
---@class GameApp.EmojiText.TagData : Base.Object
---@field SetStartPosition fun(self: GameApp.EmojiText.TagData, pos: Engine.Vector3)
---@field AddBound fun(self: GameApp.EmojiText.TagData, bound: Engine.Vector4)
---@field ClearBound fun(self: GameApp.EmojiText.TagData)
---@field New fun(param: string, fontSize: integer): GameApp.EmojiText.TagData
---@field ICON_SCALE number
---@field EMOJI_SCALE number
---@field BUTTON_SCALE number
---@field TYPE_UNDERLINE string
---@field TYPE_ICON string
---@field TYPE_EMOJI string
---@field TYPE_BUTTON string
---@field TYPE_LINK string
---@field KEY_TYPE string
---@field KEY_T string
---@field KEY_ID string
---@field KEY_TEXT string
---@field KEY_COLOR string
---@field KEY_CONTENT string
---@field KEY_UNDERLINE string
---@field KEY_UNDERLINE_COLOR string
---@field KEY_UNDERLINE_HEIGHT string
---@field PopulateText string|nil read-only
---@field StartPosition Engine.Vector3
---@field Size Engine.Vector2 read-only
---@field FontSize integer read-only
---@field PropDict Base.Collections.Typed.Dictionary_string_string read-only
---@field T string read-only
---@field Id integer read-only
---@field Type string|nil read-only
---@field Color string|nil read-only
---@field Text string|nil read-only
---@field Content string|nil read-only
---@field HasUnderline boolean read-only
---@field UnderlineHeight number read-only
---@field UnderlineColor string|nil read-only
---@field UseQuad boolean read-only
---@field EndIndex integer read-only
---@field Valid boolean
---@field HostLength integer read-only
---@field BoundList Base.Collections.Typed.List_Engine_Vector4 read-only
---@field StartIndex integer
---@field MatchText string
---@overload fun(param: string, fontSize: integer): GameApp.EmojiText.TagData
GameApp.EmojiText.TagData = {}

GameApp.Input = {}

---While it is enabled, a finger that goes down picks what it touches, and one that is held keeps it picked.
---@class GameApp.Input.Select : Engine.Behaviour
---@field SelectCheck fun(self: GameApp.Input.Select, finger: Engine.Gestures.Finger|nil)
---@field Check fun(self: GameApp.Input.Select, finger: Engine.Gestures.Finger|nil)
---@field Deselect fun(self: GameApp.Input.Select)
---@field customCamera Engine.Camera
---@field SelectedCollider Engine.Collider read-only
---@field Selected Engine.Component read-only
GameApp.Input.Select = {}

---Hands its selection to scripts, with the seconds for which it has been held, and to a control of the UI if it has one.
---@class GameApp.Input.Selectable : Engine.Behaviour
---@field Select fun(self: GameApp.Input.Selectable)
---@field Continue fun(self: GameApp.Input.Selectable)
---@field Deselect fun(self: GameApp.Input.Selectable)
---@field onSelect Base.Action_float
---@field onDeselect Base.Action
---@field uiSelectable Engine.UI.Selectable
GameApp.Input.Selectable = {}

GameApp.Pool = {}

---Named pools of a template's instances, under one root that is kept across scene loads and lies far out of sight.
---@class GameApp.Pool.ObjectPool : Base.Object
---@field New fun(template: Engine.SceneObject|nil, parent: Engine.Transform, name: string): GameApp.Pool.ObjectPool
---@field Fetch fun(self: GameApp.Pool.ObjectPool): Engine.SceneObject
---@field Recycle (fun(self: GameApp.Pool.ObjectPool, object: Engine.SceneObject|nil, worldPositionStays?: boolean))|(fun(self: GameApp.Pool.ObjectPool, objects: Base.Array_Engine_SceneObject)) worldPositionStays = false
---@field RecycleChilds fun(self: GameApp.Pool.ObjectPool, transform: Engine.Transform|nil)
---@field Destroy fun(self: GameApp.Pool.ObjectPool)
---@field Instantiate fun(self: GameApp.Pool.ObjectPool, count: integer)
---@overload fun(template: Engine.SceneObject|nil, parent: Engine.Transform, name: string): GameApp.Pool.ObjectPool
GameApp.Pool.ObjectPool = {}

---Named pools of a template's instances, under one root that is kept across scene loads and lies far out of sight.
---@class GameApp.Pool.Pool : Engine.Behaviour
---@field Create fun(poolName: string, template: Engine.SceneObject, count?: integer, activePool?: boolean): GameApp.Pool.ObjectPool count = 0; activePool = false
---@field Fetch fun(poolName: string): Engine.SceneObject
---@field HasPool fun(poolName: string): boolean
---@field Recycle fun(poolName: string, object: Engine.SceneObject|nil)
---@field Destroy fun(poolName: string)
---@field Remove fun(poolName: string)
---@field host Engine.Transform
GameApp.Pool.Pool = {}

GameApp.ScenePlayable = {}

---Plays, pauses or stops when its event reaches it.
---@class GameApp.ScenePlayable.ScenePlayableObject : Engine.Behaviour
---@field eventName string
---@field isTrigger boolean
GameApp.ScenePlayable.ScenePlayableObject = {}

GameApp.Timeline = {}

---@class GameApp.Timeline.AnimatorPlayableAsset : Engine.Timeline.ClipAsset
---@field New fun(): GameApp.Timeline.AnimatorPlayableAsset
---@field template GameApp.Timeline.AnimatorPlayableBehaviour
---@field Target Engine.SceneObject
---@overload fun(): GameApp.Timeline.AnimatorPlayableAsset
GameApp.Timeline.AnimatorPlayableAsset = {}

---@class GameApp.Timeline.AnimatorPlayableBehaviour : Engine.Timeline.ClipBehaviour
---@field New fun(): GameApp.Timeline.AnimatorPlayableBehaviour
---@field Target Engine.SceneObject
---@field animatorPath string
---@field IsGetAnimatorFromChild boolean
---@field commandList Base.Collections.Typed.List_GameApp_Timeline_AnimatorPlayableCommand
---@overload fun(): GameApp.Timeline.AnimatorPlayableBehaviour
GameApp.Timeline.AnimatorPlayableBehaviour = {}

---One animator instruction, which timeline clips and animator states run, and the process-wide sender through which a timeline hands commands to the animator states that listen for them.
---@class GameApp.Timeline.AnimatorPlayableCommand : Base.Object
---@field New fun(): GameApp.Timeline.AnimatorPlayableCommand
---@field DoCommand fun(self: GameApp.Timeline.AnimatorPlayableCommand, animator: Engine.Animator|nil)
---@field paramName string
---@field type GameApp.Timeline.AnimatorPlayableCommand.CommandType
---@field valueInt1 integer
---@field valueFloat1 number
---@field valueBool1 boolean
---@overload fun(): GameApp.Timeline.AnimatorPlayableCommand
GameApp.Timeline.AnimatorPlayableCommand = {}

---@class GameApp.Timeline.AnimatorPlayableCommand.CommandType
---@field SetInteger GameApp.Timeline.AnimatorPlayableCommand.CommandType
---@field SetFloat GameApp.Timeline.AnimatorPlayableCommand.CommandType
---@field SetBool GameApp.Timeline.AnimatorPlayableCommand.CommandType
---@field SetTrigger GameApp.Timeline.AnimatorPlayableCommand.CommandType
---@field PlayState GameApp.Timeline.AnimatorPlayableCommand.CommandType
---@field ToInt fun(self: GameApp.Timeline.AnimatorPlayableCommand.CommandType): integer
---@field IntToEnum fun(value: number): GameApp.Timeline.AnimatorPlayableCommand.CommandType
GameApp.Timeline.AnimatorPlayableCommand.CommandType = {}

GameApp.UI = {}

---@class GameApp.UI.RadarChart : Engine.UI.MeshEffect
---@field DrawType GameApp.UI.RadarChart.RadarType
---@field Parameters Base.Array_float
---@field StartAngleDegree number
---@field LineWidth number
---@field OuterColor Engine.Color
---@field InnerColor Engine.Color
GameApp.UI.RadarChart = {}

---@class GameApp.UI.RadarChart.RadarType
---@field Outline GameApp.UI.RadarChart.RadarType
---@field Skeleton GameApp.UI.RadarChart.RadarType
---@field Fill GameApp.UI.RadarChart.RadarType
---@field ToInt fun(self: GameApp.UI.RadarChart.RadarType): integer
---@field IntToEnum fun(value: number): GameApp.UI.RadarChart.RadarType
GameApp.UI.RadarChart.RadarType = {}

GameApp.Util = {}

---Hands the touch input's gestures and fingers to the callbacks that a script sets, while it is enabled.
---@class GameApp.Util.GestureHandler : Engine.Behaviour
---@field onGesture Base.Action_Base_Collections_Typed_List_Engine_Gestures_Finger
---@field onFingerDown Base.Action_Engine_Gestures_Finger
---@field onFingerUp Base.Action_Engine_Gestures_Finger
---@field onFingerTap Base.Action_Engine_Gestures_Finger
---@field AddCallback fun(self: GameApp.Util.GestureHandler)
---@field RemoveCallback fun(self: GameApp.Util.GestureHandler)
GameApp.Util.GestureHandler = {}

---Sets up a screen's canvas, re-bases the sorting orders of a screen, and shortens rich text.
---@class GameApp.Util.UIUtils
---@field ReferenceResolution Engine.Vector2 read-only
---@field SetCanvas fun(go: Engine.SceneObject|nil, camera: Engine.Camera|nil, order: integer, distance: number)
---@field SetObjOrder fun(go: Engine.SceneObject|nil, rootOrder: integer)
---@field ShrinkText fun(text: string|nil, limit: integer, append: string|nil): string|nil
GameApp.Util.UIUtils = {}

---@class GameConst
---@field LuaBrocast string read-only
---@field New fun(): GameConst
---@overload fun(): GameConst
GameConst = {}

---The names of the scripts' battle events.
---@class GameEvents
---@field SoloAttackEvent string
---@field SoloSelfEffectEvent string
---@field SoloSelfAction string
---@field SoloEnemyEffectEvent string
---@field SoloAudioEffectEvent string
---@field SoloHitPointEvent string
---@field SoloTimeScaleEvent string
---@field SoloCameraShakeEvent string
GameEvents = {}

---Finishes start-up, and then links the application's events to the scripts' global functions.
---@class GameManager : Manager
---@field Initlize fun(self: GameManager)
---@field OnInitialize fun(self: GameManager)
---@field SetLocale fun(self: GameManager, locale: string)
---@field InitAudio fun(self: GameManager)
---@field DoGC fun(self: GameManager, nowait: boolean)
---@field Update fun(self: GameManager)
---@field Instance GameManager
---@field locale string read-only
GameManager = {}

---The reward drop of the reward screens: gold, experience and stone items land around a point, each turned at random and playing one of the drop animations.
---@class GoldExpController : Engine.Behaviour
---@field Spawn fun(self: GoldExpController, pos: Engine.Vector3, num1: integer, num2: integer, num3: integer)
---@field StartFly fun(self: GoldExpController)
---@field maxDelayFlyTime number
---@field maxFlyTime number
---@field minFlyTime number
---@field goldItem ResourceItem
---@field expItem ResourceItem
---@field stoneItem ResourceItem
---@field isTesting boolean
---@field testSpawnNum integer
GoldExpController = {}

---The switches through which the scripts change graphics quality while the game runs: HDR, post-processing, the quality level (with its fast-bloom and depth-outline renderers), multisampling, render scale, frame rate, the main light's real shadows and cheap fake shadows under the battle heroes.
---@class GraphicSettingsHelper : Engine.Behaviour
---@field SetHDR fun(self: GraphicSettingsHelper, isOn: boolean)
---@field SetPostprocess fun(self: GraphicSettingsHelper, isOn: boolean)
---@field SetFastBloom fun(self: GraphicSettingsHelper, isOn: boolean)
---@field SetDepthOutline fun(self: GraphicSettingsHelper, isOn: boolean)
---@field SetQualityLevel fun(self: GraphicSettingsHelper, level: integer)
---@field SetRealShadow fun(self: GraphicSettingsHelper, isOn: boolean)
---@field SetFakeShadow fun(self: GraphicSettingsHelper, isOn: boolean)
---@field SetMSAA fun(self: GraphicSettingsHelper, value: integer) value: an exponent of 2
---@field SetFrameRate fun(self: GraphicSettingsHelper, value: integer)
---@field SetRenderScale fun(self: GraphicSettingsHelper, scale: number)
---@field fakeShadowPrefab Engine.SceneObject
---@field isReady boolean
---@field cameraHolder Engine.SceneObject
---@field mainLight Engine.Light
---@field volume Engine.Volume
---@field shadowFloor Engine.SceneObject
GraphicSettingsHelper = {}

Haldric = {}

Haldric.Component = {}

---@class Haldric.Component.CTemplateVar : Engine.Behaviour
---@field GetVarArray fun(self: Haldric.Component.CTemplateVar): Base.Array_Haldric_Component_VarData
---@field GetVarNameByType fun(self: Haldric.Component.CTemplateVar, type: Haldric.Component.VarType): string|nil
---@field varData Base.Collections.Typed.List_Haldric_Component_VarData
---@field varTypes Base.Collections.Typed.List_string read-only
Haldric.Component.CTemplateVar = {}

---One variable.
---@class Haldric.Component.VarData
---@field New fun(): Haldric.Component.VarData
---@field name string
---@field type Haldric.Component.VarType
---@field lastType Haldric.Component.VarType
---@field objValue Engine.SceneObject
---@field tranValue Engine.Transform
---@field imgValue Engine.UI.Image
---@field txtValue Engine.UI.Text
---@field btnValue Engine.UI.Button
---@field scrollValue Engine.UI.ScrollView
---@field distanceTextValue DistanceText.UIText
---@field inputValue DistanceText.InputField
---@field skeletonValue Engine.Skeleton.UISkeleton
---@field listValue Drux.DruxTableView
---@field toggleValue Engine.UI.Toggle
---@field sliderValue Engine.UI.Slider
---@field hypertextValue Hypertext.HypertextLabel
---@overload fun(): Haldric.Component.VarData
Haldric.Component.VarData = {}

---Named references to the parts of a template, set when it was authored, so that a script that drives the template reads them from a list rather than finding them by path.
---@class Haldric.Component.VarType
---@field SceneObject Haldric.Component.VarType
---@field Node Haldric.Component.VarType
---@field UIImage Haldric.Component.VarType
---@field UIText Haldric.Component.VarType
---@field UIButton Haldric.Component.VarType
---@field UIScrollView Haldric.Component.VarType
---@field DistanceText Haldric.Component.VarType
---@field DistanceTextInput Haldric.Component.VarType
---@field UISkeleton Haldric.Component.VarType
---@field DruxTableView Haldric.Component.VarType
---@field UIToggle Haldric.Component.VarType
---@field UISlider Haldric.Component.VarType
---@field HypertextLabel Haldric.Component.VarType
---@field ToInt fun(self: Haldric.Component.VarType): integer
---@field IntToEnum fun(value: number): Haldric.Component.VarType
Haldric.Component.VarType = {}

Hypertext = {}

---A text whose parts that a pattern matches are links: each is drawn in the link colour, and a click on any of its characters, on whichever line they stand, calls the pattern's callback with the link's text.
---@class Hypertext.HypertextLabel : Engine.UI.Text
---@field AddLink fun(self: Hypertext.HypertextLabel, pattern: string, onClick: Base.Action_string|nil)
---@field RemoveLink fun(self: Hypertext.HypertextLabel, pattern: string)
---@field ClearLinks fun(self: Hypertext.HypertextLabel)
---@field GetLinks fun(self: Hypertext.HypertextLabel): Base.Array_Hypertext_HypertextLink
---@field linkColor Engine.Color
Hypertext.HypertextLabel = {}

---Where a link stands in the text, in 16-bit units.
---@class Hypertext.HypertextLink
---@field text string read-only
---@field start integer read-only
---@field length integer read-only
Hypertext.HypertextLink = {}

---The main thread's proxy of one connection.
---@class IEngineNetwork : Base.Object
IEngineNetwork = {}

---The facade's messages, and what receives them: a command, or else the views that listen to the name.
---@class IMessage : Base.Object
---@field Name string read-only
---@field Body any
---@field Type string|nil
IMessage = {}

---@class ImageEffect : Engine.Behaviour
ImageEffect = {}

IndexedList = {}

---A list whose items a script makes by index, from named templates, and which keeps alive only the items in view.
---@class IndexedList.ListItem : Engine.CellViews.CellView
---@field ItemIndex integer read-only
---@field TemplateName string read-only
IndexedList.ListItem = {}

---A list whose items a script makes by index, from named templates, and which keeps alive only the items in view.
---@class IndexedList.ListView : Engine.UI.Widget
---@field InitListView fun(self: IndexedList.ListView, count: integer, onGetItemByIndex: Base.Func_IndexedList_ListView_int_IndexedList_ListItem|nil, initParam?: IndexedList.ListView.InitParam|nil) initParam = nil
---@field NewListViewItem fun(self: IndexedList.ListView, templateName: string): IndexedList.ListItem
---@field SetListItemCount fun(self: IndexedList.ListView, count: integer, resetPosition?: boolean) resetPosition = false
---@field MovePanelToItemIndex fun(self: IndexedList.ListView, itemIndex: integer, offset?: number) offset = 0
---@field GetShownItemByItemIndex fun(self: IndexedList.ListView, itemIndex: integer): IndexedList.ListItem
---@field RefreshAllShownItem fun(self: IndexedList.ListView)
---@field ItemTotalCount integer read-only
---@field Scroller Engine.CellViews.CellScroller read-only
---@field itemTemplates Base.Collections.Typed.List_Engine_SceneObject
IndexedList.ListView = {}

---@class IndexedList.ListView.InitParam
---@field New fun(): IndexedList.ListView.InitParam
---@field itemDefaultSize number
---@overload fun(): IndexedList.ListView.InitParam
IndexedList.ListView.InitParam = {}

---A long press takes the place of the click, and a drag that of both.
---@class InputEventListener : Engine.Behaviour
---@field OnPointerClick fun(self: InputEventListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnBeginDrag fun(self: InputEventListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnEndDrag fun(self: InputEventListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnDrag fun(self: InputEventListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerDown fun(self: InputEventListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerUp fun(self: InputEventListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerEnter fun(self: InputEventListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerExit fun(self: InputEventListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field UnlistenAll fun(self: InputEventListener)
---@field onClick InputEventListener.InputEvent
---@field onBeginDrag InputEventListener.InputEvent
---@field onEndDrag InputEventListener.InputEvent
---@field onDrag InputEventListener.InputEvent
---@field onPointDown InputEventListener.InputEvent
---@field onPointUp InputEventListener.InputEvent
---@field onPointEnter InputEventListener.InputEvent
---@field onPointExit InputEventListener.InputEvent
---@field onLongPress Engine.Events.Event
---@field LongPressThreshold number
InputEventListener = {}

---@class InputEventListener.InputEvent : Engine.Events.Event_Engine_UIEvents_PointerEvent
---@field New fun(): InputEventListener.InputEvent
---@overload fun(): InputEventListener.InputEvent
InputEventListener.InputEvent = {}

---Account login for the scripts.
---@class KepraSDKHelper : Base.Object
---@field init fun()
---@field onKepraUTokenLoginSuccess fun(token: string, mode: string)
---@field onKepraUTokenLoginFail fun(error: string)
---@field onKepraUGgidLoginSuccess fun(ggid: string, mode: string)
---@field onKepraUGgidLoginFail fun(error: string)
---@field accountLogin fun()
---@field showUserManagerUI fun()
---@field getSocialLoginedToken fun(): string
---@field getLoginedGGid fun(): string
---@field addLoginResultDelegate fun(callback: KepraSDKHelper.KepraSDKLoginResultDelegate|nil)
---@field New fun(): KepraSDKHelper
---@field ggid string
---@field mode integer
---@field ggidToken string
---@field socialToken string
---@field loginResultDelegate KepraSDKHelper.KepraSDKLoginResultDelegate
---@overload fun(): KepraSDKHelper
KepraSDKHelper = {}

---Takes neither clicks nor drags, which go on to the objects above it.
---@class LongPressEventListener : Engine.Behaviour
---@field OnPointerDown fun(self: LongPressEventListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerUp fun(self: LongPressEventListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerEnter fun(self: LongPressEventListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerExit fun(self: LongPressEventListener, pointerEvent: Engine.UIEvents.PointerEvent)
---@field UnlistenAll fun(self: LongPressEventListener)
---@field onPointDown LongPressEventListener.InputEvent
---@field onPointUp LongPressEventListener.InputEvent
---@field onPointEnter LongPressEventListener.InputEvent
---@field onPointExit LongPressEventListener.InputEvent
---@field onLongPress Engine.Events.Event
---@field LongPressThreshold number
LongPressEventListener = {}

---@class LongPressEventListener.InputEvent : Engine.Events.Event_Engine_UIEvents_PointerEvent
---@field New fun(): LongPressEventListener.InputEvent
---@overload fun(): LongPressEventListener.InputEvent
LongPressEventListener.InputEvent = {}

---Gives a scene object a Lua script.
---@class LuaBehaviour : View
---@field GetLuaValue fun(L: lightuserdata, top: any|nil): any, Base.Array_LuaBehaviour_Descriptor
---@field GetTypeInternal fun(typeString: string|nil): Base.Type
---@field OnRecycle fun(self: LuaBehaviour)
---@field Reload fun(self: LuaBehaviour)
---@field PushSelfTable fun(self: LuaBehaviour): boolean
---@field InvokeMethodInternal fun(self: LuaBehaviour, methodType: LuaBehaviour.MethodType, ...: any)
---@field InvokeLuaMethod fun(self: LuaBehaviour, methodName: string, ...: any): Base.Array_object
---@field AddClick fun(self: LuaBehaviour, go: Engine.SceneObject|nil, luafunc: function|nil)
---@field RemoveClick fun(self: LuaBehaviour, go: Engine.SceneObject|nil)
---@field ClearClick fun(self: LuaBehaviour)
---@field methodFlags Base.Array_ulong
---@field luaFileName string
---@field valueMap Base.Collections.Typed.Dictionary_string_object
---@field luaState Script.LuaState read-only
---@field L lightuserdata read-only
---@field translator Script.ObjectTranslator read-only
---@field luaSuccess boolean read-only
---@field tableRef integer read-only
---@field luaTable table read-only
---@field methodNames Base.Array_string read-only
---@field SupportTypes Base.Array_Base_Type read-only
---@field ArgsName string
---@field EventsName string
---@field ArrayName string
---@field NumberName string
---@field StringName string
---@field BooleanName string
---@field ArrayMark string
---@field Args_SceneObject string
---@field Args_Behaviour string
---@field Args_PID string
---@field StyleName string
---@field MinName string
---@field MaxName string
---@field engineAssembly string
---@field engineNameSpaceName string
---@field engineNameSpaceDotName string
---@field engineUIAssembly string
---@field engineUINameSpaceName string
---@field engineUINameSpaceDotName string
---@field engineTextAssembly string
---@field engineTextName string
---@field engineTextNameSpaceName string
---@field engineTextNameSpaceDotName string
---@field engineSkeletonAssembly string
---@field engineSkeletonName string
---@field engineSkeletonNameSpaceName string
---@field engineSkeletonNameSpaceDotName string
---@field engineDruxAssembly string
---@field engineDruxName string
---@field engineDruxNameSpaceName string
---@field engineDruxNameSpaceDotName string
---@field SupportEngineObjectIndex integer
---@field SupportEnumIndex integer
---@field SupportArrayIndex integer
LuaBehaviour = {}

---@class LuaBehaviour.Descriptor : Base.Object
LuaBehaviour.Descriptor = {}

---The scripts' and the components' way to the Lua state and the managers, and a small toolbox for the scripts.
---@class LuaHelper
---@field GetType fun(classname: string): Base.Type
---@field GetLuaState fun(): Script.LuaState
---@field GetLuaLoader fun(): LuaLoader
---@field GetLuaManager fun(): LuaManager
---@field GetResManager fun(): ResManager
---@field GetNetManager fun(): NetManager
---@field GetAudioManager fun(): AudioManager
---@field GetGameManager fun(): GameManager
---@field GetScheduler fun(): SchedulerManager
---@field GetEnvironmentManager fun(): EnvironmentManager
---@field GetAnimationEvent fun(): AnimationClipEventManager
---@field DoAnchorPos3D fun(target: Engine.RectTransform, x: number, y: number, z: number, dur: number, cb: Base.Action|nil)
---@field DoAnchorPos fun(rectTrans: Engine.RectTransform, x: number, y: number, dur: number, callback: Base.Action|nil)
---@field DoScale fun(trans: Engine.Transform, x: number, y: number, z: number, dur: number, callback: Base.Action|nil)
---@field DoRotate fun(trans: Engine.Transform, x: number, y: number, z: number, dur: number, callback: Base.Action|nil)
---@field DoFade fun(canvasGroup: Engine.CanvasGroup, val: number, dur: number)
---@field SelTween fun(trans: Engine.Transform, args: table): Base.Collections.Typed.List_Engine_Tweening_Tween
---@field SeqTween fun(trans: Engine.Transform, args: table, onComplete: Base.Action|nil, unscaled?: boolean): Engine.Tweening.Sequence unscaled = false
---@field SeqLoopTween fun(trans: Engine.Transform, args: table, onComplete: Base.Action|nil): Engine.Tweening.Sequence
---@field MoveTween fun(trans: Engine.Transform, args: table): Engine.Tweening.Tweener
---@field RotateTween fun(trans: Engine.Transform, args: table): Engine.Tweening.Tweener
---@field ScaleTween fun(trans: Engine.Transform, args: table): Engine.Tweening.Tweener
---@field KillTween fun(trans: Engine.Transform|nil, useComplete: boolean)
---@field SetBlurOnlyEnable fun(enable: boolean)
---@field ResizeBuffers fun(size: number)
---@field IsKeyDown fun(keycode: integer): boolean keycode: the number of an Engine.KeyCode
---@field IsEngineEditor fun(): boolean
---@field IsAndroidPlatform fun(): boolean
---@field IsIOSPlatform fun(): boolean
---@field Gc fun()
---@field SetLog fun(level: integer) level: above 0 logs the references that are released, else not
---@field SetDebugConsole fun(status: boolean)
---@field AddPressAction fun(gameObj: Engine.SceneObject, enable: boolean)
---@field OpenUrl fun(url: string)
---@field GetSysytemLanguage fun(): integer
---@field DumpMemory fun(file: string)
---@field doInterTest fun(id: integer)
---@field doStringTest fun(str: string)
---@field SetPosition fun(go: Engine.SceneObject, x: number, y: number, z: number)
---@field SetPositionVec fun(go: Engine.SceneObject, x: number, y: number, z: number)
LuaHelper = {}

---Reads every script that the Lua state wants from the script package.
---@class LuaLoader : Script.FileLoader
---@field AddLuaBundle fun(self: LuaLoader, package: Engine.Package|nil)
---@field GetLuaFiles fun(self: LuaLoader, directory: string): Base.Collections.Typed.List_string
---@field ReadFile fun(self: LuaLoader, fileName: string): string|nil
---@field New fun(): LuaLoader
---@overload fun(): LuaLoader
LuaLoader = {}

---The owner of the game's Lua state.
---@class LuaManager : Manager
---@field InitStart fun(self: LuaManager)
---@field DoFile fun(self: LuaManager, filename: string)
---@field DoString fun(self: LuaManager, chunk: string)
---@field CallFunction fun(self: LuaManager, funcName: string, ...: any): Base.Array_object
---@field LuaGC fun(self: LuaManager)
---@field Close fun(self: LuaManager)
---@field Instance LuaManager read-only
---@field State Script.LuaState read-only
---@field Loader LuaLoader read-only
LuaManager = {}

---Repeating timers for scripts, each under a tag.
---@class LuaTimer : Engine.Behaviour
---@field Add fun(self: LuaTimer, timerTag: string, delay: number, callback: function, limit: integer) limit: the most calls, 0 or below for no limit
---@field Expand fun(self: LuaTimer, range: integer)
---@field Remove fun(self: LuaTimer, timerTag: string)
---@field Capacity integer
LuaTimer = {}

---The base of the managers.
---@class Manager : Engine.Behaviour
Manager = {}

---Turns the object about an axis through the point while it closes in on it, as the curve's progress goes from 0 to 1 over `Duration` seconds; at progress 1 it stands on the point, `Angle` degrees round.
---@class ModelBlackHoleSpiralRotation : Engine.Behaviour
---@field StartMove fun(self: ModelBlackHoleSpiralRotation)
---@field RotationPoint Engine.Vector3
---@field OriginalPos Engine.Vector3
---@field Cure Engine.AnimationCurve
---@field Angle number
---@field Duration number
---@field bStart boolean
ModelBlackHoleSpiralRotation = {}

---The base of the components that put a model's own shader values on its renderers.
---@class ModelRenderComponent : Engine.Behaviour
---@field Init fun(self: ModelRenderComponent)
---@field UpdateMaterialPropertyBlock fun(self: ModelRenderComponent, block: Engine.PropertyBlock)
---@field WriteToByte fun(self: ModelRenderComponent, writer: ModelRenderComponent.RecordWriter)
---@field ReadByByte fun(self: ModelRenderComponent, reader: ModelRenderComponent.RecordReader)
---@field index integer
---@field VERYSMALL number
ModelRenderComponent = {}

---Each read throws, naming what it reads, where the record ends first; what it has read stays read.
---@class ModelRenderComponent.RecordReader : Base.Object
---@field New fun(bytes: string): ModelRenderComponent.RecordReader
---@field ReadInt fun(self: ModelRenderComponent.RecordReader): integer
---@field ReadFloat fun(self: ModelRenderComponent.RecordReader): number
---@field ReadBool fun(self: ModelRenderComponent.RecordReader): boolean
---@field ReadString fun(self: ModelRenderComponent.RecordReader): string
---@field ReadVector3 fun(self: ModelRenderComponent.RecordReader): Engine.Vector3
---@field ReadVector4 fun(self: ModelRenderComponent.RecordReader): Engine.Vector4
---@field ReadColor fun(self: ModelRenderComponent.RecordReader): Engine.Color
---@field remaining integer read-only
---@overload fun(bytes: string): ModelRenderComponent.RecordReader
ModelRenderComponent.RecordReader = {}

---The byte records in which a model's render components are saved: 32-bit little-endian integers and floats, a bool as one byte, and a text as its UTF-8 length in groups of seven bits, the lowest first, with the top bit set on every byte but the last, followed by its bytes.
---@class ModelRenderComponent.RecordWriter : Base.Object
---@field New fun(): ModelRenderComponent.RecordWriter
---@field WriteInt fun(self: ModelRenderComponent.RecordWriter, value: integer)
---@field WriteFloat fun(self: ModelRenderComponent.RecordWriter, value: number)
---@field WriteBool fun(self: ModelRenderComponent.RecordWriter, value: boolean)
---@field WriteString fun(self: ModelRenderComponent.RecordWriter, text: string)
---@field WriteVector3 fun(self: ModelRenderComponent.RecordWriter, value: Engine.Vector3)
---@field WriteVector4 fun(self: ModelRenderComponent.RecordWriter, value: Engine.Vector4)
---@field WriteColor fun(self: ModelRenderComponent.RecordWriter, value: Engine.Color)
---@field bytes string read-only
---@overload fun(): ModelRenderComponent.RecordWriter
ModelRenderComponent.RecordWriter = {}

---Gives each copy of a model its own shader values over materials that every copy shares.
---@class ModelRenderDriver : Engine.Behaviour
---@field AddModelRenderComponent fun(self: ModelRenderDriver, component: ModelRenderComponent|nil)
---@field SetRenderersEnable fun(self: ModelRenderDriver, isEnable: boolean)
---@field GetRenderers fun(self: ModelRenderDriver): Base.Array_Engine_Renderer
---@field UseMaterialHelper boolean
---@field allRenderers Base.Array_Engine_Renderer
---@field modelRenderComponents Base.Array_ModelRenderComponent
---@field lockPairs Base.Array_ModelRenderDriver_LockPair
ModelRenderDriver = {}

---Two children of the driver's object, by paths of names with "/" between them: the follower is moved to where the target is.
---@class ModelRenderDriver.LockPair : Base.Object
---@field New fun(): ModelRenderDriver.LockPair
---@field CanUse fun(self: ModelRenderDriver.LockPair, root: Engine.Transform): boolean
---@field targetTransformPath string
---@field followTransformPath string
---@field targetTransform Engine.Transform
---@field followTransform Engine.Transform
---@overload fun(): ModelRenderDriver.LockPair
ModelRenderDriver.LockPair = {}

---Named numbers and vectors that scripts set, written every frame in the order their names were first set.
---@class ModelShaderPropertyComposer : ModelRenderComponent
---@field UpdateMaterialPropertyBlock fun(self: ModelShaderPropertyComposer, block: Engine.PropertyBlock)
---@field SetVector4 fun(self: ModelShaderPropertyComposer, keyName: any, value: Engine.Vector4)
---@field SetFloat fun(self: ModelShaderPropertyComposer, keyName: any, value: number)
ModelShaderPropertyComposer = {}

---Customer service for the scripts.
---@class MyHelvSDK : Engine.Behaviour
---@field Init fun(self: MyHelvSDK)
---@field Show fun(self: MyHelvSDK)
---@field HaveNewMessage fun(self: MyHelvSDK)
MyHelvSDK = {}

Nedrin = {}

Nedrin.GUIs = {}

---The scripts' data source for a cell scroller: it turns the scroller's three questions into script callbacks, recycles rows made from a template, and in grid mode shows each row as a line of grid cells.
---@class Nedrin.GUIs.ScrollRectDataSource : Engine.Behaviour
---@field Init fun(self: Nedrin.GUIs.ScrollRectDataSource)
---@field getCellView Nedrin.GUIs.ScrollRectDataSource.GetCellViewDelegate
---@field getCellViewSize Nedrin.GUIs.ScrollRectDataSource.GetCellViewSizeDelegate
---@field getNumberOfCells Nedrin.GUIs.ScrollRectDataSource.GetNumberOfCellsDelegate
---@field setCellView Base.Action_Engine_CellViews_CellScroller_Engine_CellViews_CellView
---@field setGridCellView Base.Action_Engine_CellViews_CellScroller_Engine_CellViews_GridCellView
---@field loadCellFromTemplate boolean
---@field cellPath string
---@field cellView Engine.CellViews.CellView
---@field useGridLayout boolean
---@field lineGridCellCount integer
---@field loadGridCellFromTemplate boolean
---@field gridCellPath string
---@field gridCellView Engine.CellViews.GridCellView
Nedrin.GUIs.ScrollRectDataSource = {}

---The manager through which the scripts open, use and close connections to the game server.
---@class NetManager : Manager
---@field OnConnected fun(self: NetManager, stream: IEngineNetwork)
---@field OnConnectFailed fun(self: NetManager, stream: IEngineNetwork)
---@field OnDisconnected fun(self: NetManager, stream: IEngineNetwork)
---@field OnDataReceived fun(self: NetManager, stream: IEngineNetwork, data: NetMessage)
---@field Initlize fun(self: NetManager)
---@field Connect fun(self: NetManager, ip: string, port: integer): integer
---@field Close fun(self: NetManager, id: integer)
---@field Send fun(self: NetManager, id: integer, code: integer, buffer: string|nil) code: not sent, whatever it is
NetManager = {}

---Destroys the effect after its length, and calls a script function once at `completedTime`.
---@class ParticleOptions : Engine.Behaviour
---@field SetCompletedCallback fun(self: ParticleOptions, luafunc: function|nil)
---@field completedTime number
ParticleOptions = {}

---Bloom and tone mapping of the camera image, for the one current layer among those registered.
---@class PostProcessHanding
---@field DeActiveLayer fun(layer: PostProcessLayer|nil)
---@field getScreenWidth fun(width: integer): integer
---@field EnableHDR boolean
---@field EnableBloom boolean
---@field Use boolean
PostProcessHanding = {}

---Bloom and tone mapping for the cameras that carry a layer: the settings that a scene holds, and the layer component that hands its camera's image to PostProcessHanding.
---@class PostProcessLayer : ImageEffect
PostProcessLayer = {}

---One projectile: its template, its launch anchor, its delays and how it flies.
---@class ProjectileData
---@field New fun(): ProjectileData
---@field prefab Engine.SceneObject
---@field transforms Base.Array_Engine_Transform
---@field delayTimes Base.Array_float
---@overload fun(): ProjectileData
ProjectileData = {}

---Sells the store's products for the scripts.
---@class Purchaser : Engine.Behaviour
---@field setIapServer fun(self: Purchaser, url: string)
---@field InitializePurchasing fun(self: Purchaser, url: string)
---@field RestorePurchases fun(self: Purchaser)
---@field OnInitialized fun(self: Purchaser, controller: Engine.Phone.StoreController, extensions: Engine.Phone.StoreExtensions)
---@field OnInitializeFailed fun(self: Purchaser, reason: Engine.Phone.StoreFailure)
---@field BuyProductID fun(self: Purchaser, productId: string, developerPayload: string)
---@field ProcessPurchase fun(self: Purchaser, purchase: Engine.Phone.PurchaseEvent): Engine.Phone.PurchaseProcessing
---@field OnPurchaseFailed fun(self: Purchaser, product: Engine.Phone.StoreProduct, reason: Engine.Phone.PurchaseFailure)
---@field confirmPendingPurchase fun(self: Purchaser)
---@field verifyReceipt fun(self: Purchaser, json: string)
---@field OnInit fun(self: Purchaser)
---@field onClickBuy1 fun(self: Purchaser)
---@field onClickBuy2 fun(self: Purchaser)
---@field _isInPurchaseProgress boolean
---@field _purchasingProduct Engine.Phone.StoreProduct
---@field localizedPriceStringDict Base.Collections.Typed.Dictionary_string_string
Purchaser = {}

---Starts push messaging, on a phone that supports it, and hands the registration token to "OnPushToken".
---@class PushMessagingSDK : Engine.Behaviour
---@field OnTokenReceived fun(self: PushMessagingSDK, sender: any|nil, token: string)
---@field OnMessageReceived fun(self: PushMessagingSDK, sender: any|nil, message: Engine.Phone.PushMessage)
---@field OnToggleTokenOnInit fun(self: PushMessagingSDK)
---@field _token string
---@field _isSupport boolean
PushMessagingSDK = {}

---Completes the content folder while the game runs, after a first update that fetched only the minimal set.
---@class ResBackgroundUpdater : VornBundleUpdater
---@field Begin fun(self: ResBackgroundUpdater, callback: Base.Action_bool|nil)
---@field isAllComplete boolean
---@field progress number
---@field leftSize integer
ResBackgroundUpdater = {}

---The scripts' entry to content: requests for assets and scenes, unloading, and the paths and the list of the content's files.
---@class ResManager : Manager
---@field SetDebug fun(self: ResManager, enabledebug: boolean)
---@field SetAssetStatus fun(self: ResManager, status: integer)
---@field LoadGameObject fun(self: ResManager, name: string, finish: AsyncLoadCallback|nil, fail?: AsyncLoadCallback|nil, isParallel?: boolean): AsyncLoadResult fail = nil; isParallel = false
---@field LoadAllPrefabInPath fun(self: ResManager, folder: string, finish: AsyncLoadCallback|nil): Base.Array_AsyncLoadResult
---@field LoadSprite fun(self: ResManager, name: string, finish: AsyncLoadCallback|nil): AsyncLoadResult
---@field LoadObject fun(self: ResManager, name: string, finish: AsyncLoadCallback|nil, type: Base.Type|nil, fail?: AsyncLoadCallback|nil, isParallel?: boolean): AsyncLoadResult fail = nil; isParallel = false
---@field SyncLoadAsset fun(self: ResManager, name: string, type?: Base.Type|nil, finish?: AsyncLoadCallback|nil, fail?: AsyncLoadCallback|nil, progress?: AsyncLoadCallback|nil): AsyncLoadResult type = nil; finish = nil; fail = nil; progress = nil
---@field AsyncLoadAsset fun(self: ResManager, name: string, type?: Base.Type|nil, finish?: AsyncLoadCallback|nil, fail?: AsyncLoadCallback|nil, progress?: AsyncLoadCallback|nil, isParallel?: boolean): AsyncLoadResult type = nil; finish = nil; fail = nil; progress = nil; isParallel = false
---@field AsyncLoadLevel fun(self: ResManager, name: string, bAutoCallLoadLevelAsync?: boolean, finish?: AsyncLoadCallback|nil, progress?: AsyncLoadCallback|nil, fail?: AsyncLoadCallback|nil): AsyncLoadResult bAutoCallLoadLevelAsync = true; finish = nil; progress = nil; fail = nil
---@field UnloadUnusedAssets fun(self: ResManager)
---@field ClearBundleTemporarys fun(self: ResManager)
---@field ClearScene fun(self: ResManager)
---@field UnloadAssets fun(self: ResManager, name: string, unloadAllLoadedObjects: boolean)
---@field UnloadBundle fun(self: ResManager, name: string, unloadAllLoadedObjects: boolean)
---@field AsyncLoadLevelAdditive fun(self: ResManager, name: string, needUnloadLevelName?: string|nil, finish?: AsyncLoadCallback|nil, progress?: AsyncLoadCallback|nil, fail?: AsyncLoadCallback|nil): AsyncLoadResult needUnloadLevelName = ""; finish = nil; progress = nil; fail = nil
---@field InitAssetDataInfo fun(self: ResManager)
---@field GetAssetInfo fun(self: ResManager, name: string): AssetInfoData|nil
---@field CheckSumAll fun(self: ResManager): boolean
---@field DeleteExtendDirectory fun(self: ResManager)
---@field DeleteDirectory fun(self: ResManager, dir: string)
---@field GetDataPath fun(self: ResManager): string|nil
---@field GetStreamingPath fun(self: ResManager): string|nil
---@field GetDataFilePath fun(self: ResManager, file: string): string|nil
---@field GetRealPath fun(self: ResManager, file: string): string|nil
---@field GetStreamingFilePath fun(self: ResManager, file: string): string|nil
---@field IsFileExistInPersistentPath fun(self: ResManager, file: string): boolean
---@field IsFileExistInStreamingAssets fun(self: ResManager, file: string): boolean
---@field FileExist fun(self: ResManager, file: string): boolean
---@field LoadSpriteAtlas fun(self: ResManager, tag: string)
---@field LoadSheetSprites fun(self: ResManager, atlasName: string, spritePath: string): Base.Array_Engine_Sprite
ResManager = {}

---One kind of reward: its template, how many of it a drop may hold, and where its counter stands on the screen.
---@class ResourceItem
---@field id integer
---@field prefab Engine.SceneObject
---@field minNum integer
---@field maxNum integer
---@field targetPos Engine.Vector2
---@field icon Engine.Transform
ResourceItem = {}

---Rewarded videos.
---@class RewardedAdsSDK : Engine.Behaviour
---@field isRewardedVideoAvailable fun(self: RewardedAdsSDK): boolean
---@field showRewardAD fun(self: RewardedAdsSDK)
---@field Debug_RewardedVideoAdRewardedEvent fun(self: RewardedAdsSDK)
RewardedAdsSDK = {}

---@class SPC_UIEffect_MultiplyBlendGrayscale : BaseUIShaderPropertyController
---@field SetFloat fun(self: SPC_UIEffect_MultiplyBlendGrayscale, propertyName: string, value: number)
---@field SetColor fun(self: SPC_UIEffect_MultiplyBlendGrayscale, propertyName: string, value: Engine.Color)
---@field SetVector fun(self: SPC_UIEffect_MultiplyBlendGrayscale, propertyName: string, value: Engine.Vector4)
---@field _Alpha number
---@field _Intensity number
---@field _lod number
---@field _GrayScale number
---@field _Progress number
---@field _GradientEdgeRange number
---@field _EdgeColor Engine.Color
---@field _MainTex_ST Engine.Vector4
---@field _uvRect Engine.Vector4
---@field _Mask_ST Engine.Vector4
---@field _GradientTex_ST Engine.Vector4
SPC_UIEffect_MultiplyBlendGrayscale = {}

---The part of the screen that the interface may use: all of it, whatever cut-outs the display has.
---@class SafeAreaHelper : Base.Object
---@field GetSafeArea fun(): Engine.Rect
---@field New fun(): SafeAreaHelper
---@overload fun(): SafeAreaHelper
SafeAreaHelper = {}

---A text for the scripts, apart from the scene object's own tag.
---@class SceneObjectTag : Engine.Behaviour
---@field tag string
SceneObjectTag = {}

---The cameras and the ground of a scene.
---@class SceneRoot : Engine.Behaviour
---@field GetInstance fun(): SceneRoot
---@field SceneCamera Engine.Camera
---@field BattleCamera Engine.Camera
---@field BattleGround Engine.SceneObject
SceneRoot = {}

---The handle of a pending call.
---@class ScheduledEvent : Base.Object
ScheduledEvent = {}

---One-shot calls after a delay of game time.
---@class SchedulerManager : Manager
---@field Schedule (fun(delay: number, callback: Base.Action|nil): ScheduledEvent)|(fun(delay: number, callback: Base.Action_object|nil, arg: any|nil): ScheduledEvent)
---@field Cancel fun(handle: ScheduledEvent|nil): ScheduledEvent
---@field Instance SchedulerManager read-only
---@field ActiveEvents Base.Collections.Typed.List_ScheduledEvent read-only
SchedulerManager = {}

---A card flies in from the marker to just in front of the centre card; the scripts hear "remove".
---@class ScollRectBender3DEffect_AddCenterCountNotChange : ScollRectBender3DEffect_Base
ScollRectBender3DEffect_AddCenterCountNotChange = {}

---Short flights of a copy of the ring's centre card between the ring and a marker outside it, with the ring frozen meanwhile; at the end the scripts are told to refresh their data.
---@class ScollRectBender3DEffect_Base : Engine.Behaviour
---@field PlayChangeState fun(self: ScollRectBender3DEffect_Base, cloneAction: Base.Func_Engine_SceneObject_Engine_SceneObject|nil)
---@field middleDelay number
---@field outShowOffSet number
---@field stayCurve_Position Engine.AnimationCurve
---@field stayCurve_Rotation Engine.AnimationCurve
---@field gotoOutSideDummy Engine.Transform
---@field gotoOutSizeCurve_Position Engine.AnimationCurve
---@field gotoOutSizeCurve_Rotation Engine.AnimationCurve
---@field processGarbageCards Base.Action_Engine_SceneObject
ScollRectBender3DEffect_Base = {}

---The centre card flies out to the marker; the scripts hear "add".
---@class ScollRectBender3DEffect_RemoveCenterCountNotChange : ScollRectBender3DEffect_Base
ScollRectBender3DEffect_RemoveCenterCountNotChange = {}

---Draws attention to one point of the scene: a full-screen UI image whose material draws a ring around the point's place on the screen, faded in and out in unscaled time, and a short-lived copy of an effect template at the same place.
---@class ScreenFocusVFX : Engine.Behaviour
---@field ShowFocusEffect fun(self: ScreenFocusVFX, targetPos: Engine.Vector3)
---@field HideFocusEffect fun(self: ScreenFocusVFX)
---@field fadeInTime number
---@field fadeOutTime number
ScreenFocusVFX = {}

Script = {}

---Where Lua's scripts come from.
---@class Script.FileLoader : Base.Object
---@field Instance Script.FileLoader read-only
---@field AddSearchPath fun(self: Script.FileLoader, folder: string, front?: boolean): boolean front = false
---@field FindFile fun(self: Script.FileLoader, fileName: string): string|nil
---@field ReadFile fun(self: Script.FileLoader, fileName: string): string|nil
---@field packaged boolean
Script.FileLoader = {}

---@class Script.LuaFunction : Script.LuaReference
Script.LuaFunction = {}

---Lua functions and tables, held from C++.
---@class Script.LuaReference : Base.Object
Script.LuaReference = {}

---A Lua state.
---@class Script.LuaState : Base.Object
Script.LuaState = {}

---@class Script.LuaTable : Script.LuaReference
Script.LuaTable = {}

---Moves values between C++ and the Lua stack, and keeps the table of what Lua holds.
---@class Script.ObjectTranslator : Base.Object
Script.ObjectTranslator = {}

---@class ScrollRectBender : Engine.UI.Widget
---@field Refresh fun(self: ScrollRectBender)
---@field zBase number
---@field zCurve Engine.AnimationCurve
---@field rotateBase number
---@field rotateCurve Engine.AnimationCurve
---@field useScale boolean
---@field scaleCurve Engine.AnimationCurve
---@field alwaysRefresh boolean
ScrollRectBender = {}

---@class ScrollRectBender3D : Engine.Behaviour
---@field Init fun(self: ScrollRectBender3D, headTileBlankCount: integer, showCardsNum: integer, fullRingCount: integer)
---@field ReCalculateRotationRange fun(self: ScrollRectBender3D, headTileBlankCount: integer)
---@field GetSlotIndexDegree fun(self: ScrollRectBender3D, slotIndex: integer): number
---@field DoSlotCenterOn fun(self: ScrollRectBender3D, slot: ScrollRectBender3DSlot|nil)
---@field DoSlotCenterOnImmediate fun(self: ScrollRectBender3D, slotIndex: integer)
---@field DoSyncToDataSource fun(self: ScrollRectBender3D, force: boolean)
---@field CollectCurrentShowing fun(self: ScrollRectBender3D): Base.Collections.Typed.List_ScrollRectBender3DSlot
---@field OnCardDrag fun(self: ScrollRectBender3D, delta: Engine.Vector2)
---@field OnCardStartDrag fun(self: ScrollRectBender3D)
---@field Clear fun(self: ScrollRectBender3D)
---@field ReloadData fun(self: ScrollRectBender3D, keepPosition: boolean)
---@field ClearAndResetToFirstOne fun(self: ScrollRectBender3D)
---@field headTileBlankCount integer
---@field showCardsNum integer
---@field fullRingCount integer
---@field cardWidth number
---@field cardHeight number
---@field rotDeltaStrength number
---@field allSlots Base.Collections.Typed.List_ScrollRectBender3DSlot
---@field showingSlots Base.Collections.Typed.List_ScrollRectBender3DSlot
---@field preSelectedSlot ScrollRectBender3DSlot
---@field selected ScrollRectBender3DSlot
---@field dataSource ScrollRectBender3DDataSource
---@field allowUpdate boolean
---@field onStartDrag Base.Action
---@field frezDragAndClick boolean
---@field isPlayingEffect boolean
---@field dragState integer
---@field topCamera Engine.Camera
---@field centerObjectTransform Engine.Transform read-only
---@field ringRadius number read-only
---@field minEulerY number read-only
---@field maxEulerY number read-only
---@field targetEulerY number read-only
---@field degreeStep number read-only
ScrollRectBender3D = {}

---The scripts' side of a ring: the callbacks that fill its slots and hear what happens to them.
---@class ScrollRectBender3DDataSource : Engine.Behaviour
---@field RefreshSlot fun(self: ScrollRectBender3DDataSource, slot: ScrollRectBender3DSlot|nil)
---@field GetDataCount fun(self: ScrollRectBender3DDataSource): integer
---@field CenterSlotChange fun(self: ScrollRectBender3DDataSource, slot: ScrollRectBender3DSlot|nil)
---@field SlotCountChangeRefreshData fun(self: ScrollRectBender3DDataSource, operation: string)
---@field ChangeStateWithEffect fun(self: ScrollRectBender3DDataSource, key: string)
---@field ProcessEffectGarbage fun(self: ScrollRectBender3DDataSource, garbage: Engine.SceneObject|nil)
---@field DoSlotBeginDrag fun(self: ScrollRectBender3DDataSource, slot: ScrollRectBender3DSlot|nil)
---@field DoSlotEndDragging fun(self: ScrollRectBender3DDataSource, slot: ScrollRectBender3DSlot|nil, trueIsUp: boolean)
---@field DoClickSlot fun(self: ScrollRectBender3DDataSource, slot: ScrollRectBender3DSlot|nil)
---@field centerSlotChangeFunction Base.Action_ScrollRectBender3DSlot
---@field slotRefreshFunction Base.Action_ScrollRectBender3DSlot
---@field changeStateWithEffectFunction Base.Action_string
---@field slotCountChangeRefreshData Base.Action_string
---@field processEffectGarbageFunction Base.Action_Engine_SceneObject
---@field initEffectCardCloneFunction Base.Action_Engine_SceneObject
---@field dataCountFunction Base.Func_int
---@field slotBeginDragFunction Base.Action_ScrollRectBender3DSlot
---@field slotEndDragFunction Base.Action_ScrollRectBender3DSlot_bool
---@field slotClickFunction Base.Action_ScrollRectBender3DSlot
ScrollRectBender3DDataSource = {}

---A carousel of cards on a horizontal ring in 3D, for the scripts' card and hero collections.
---@class ScrollRectBender3DSlot : Engine.Behaviour
---@field DoSelected fun(self: ScrollRectBender3DSlot)
---@field DoDeSelected fun(self: ScrollRectBender3DSlot)
---@field OnDrag fun(self: ScrollRectBender3DSlot, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerClick fun(self: ScrollRectBender3DSlot, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnBeginDrag fun(self: ScrollRectBender3DSlot, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnEndDrag fun(self: ScrollRectBender3DSlot, pointerEvent: Engine.UIEvents.PointerEvent)
---@field Refresh fun(self: ScrollRectBender3DSlot, force: boolean)
---@field degree number
---@field slotIndex integer
---@field dataIndex integer
---@field owner ScrollRectBender3D
---@field targetScale Engine.Vector3
---@field needShow boolean
---@field contentObject Engine.SceneObject
---@field isShown boolean
---@field pauseUpdate boolean
---@field collder Engine.BoxCollider
---@field dragState integer
---@field beginDragPosition Engine.Vector2
ScrollRectBender3DSlot = {}

---One foldable section of a scrolling list: a header that owns a content area of rows.
---@class ScrollRectExpander : Engine.Behaviour
---@field Toggle fun(self: ScrollRectExpander)
---@field Expand fun(self: ScrollRectExpander, count: integer)
---@field Hide fun(self: ScrollRectExpander)
---@field content Engine.RectTransform
---@field child Engine.SceneObject
---@field onRefresh Base.Action_int_Engine_SceneObject
---@field onGet Base.Func_int_Engine_SceneObject
---@field onRecycle Base.Action_Engine_SceneObject
---@field onStatusChange Base.Action_bool
---@field childSize Engine.Vector2
---@field useDefaultSize boolean
---@field defaultSize Engine.Vector2
---@field offsetSize Engine.Vector2
---@field layoutElement Engine.UI.LayoutElement
---@field childCount integer
---@field resetPreferSize boolean
---@field useTween boolean
---@field tweenTime number
---@field ease Engine.Tweening.Ease
---@field hideOthers boolean
---@field indexOffset integer
---@field Expanded boolean read-only
ScrollRectExpander = {}

ShaderEnums = {}

---@class ShaderEnums.MirrorType
---@field Stay ShaderEnums.MirrorType
---@field YHand ShaderEnums.MirrorType
---@field ToInt fun(self: ShaderEnums.MirrorType): integer
---@field IntToEnum fun(value: number): ShaderEnums.MirrorType
ShaderEnums.MirrorType = {}

---Logging in with a social account.
---@class SocialLoginSDK : Base.Object
---@field init fun()
---@field login fun()
---@field logout fun()
---@field addLoginResultDelegate fun(callback: SocialLoginSDK.LoginResultDelegate|nil)
---@field New fun(): SocialLoginSDK
---@field loginResultDelegate SocialLoginSDK.LoginResultDelegate
---@field userId string read-only
---@field token string read-only
---@overload fun(): SocialLoginSDK
SocialLoginSDK = {}

---@class SoloEvent
---@field PreAttack SoloEvent
---@field HitPoint SoloEvent
---@field PostAttack SoloEvent
---@field EndAttack SoloEvent
---@field StartRun SoloEvent
---@field ToInt fun(self: SoloEvent): integer
---@field IntToEnum fun(value: number): SoloEvent
SoloEvent = {}

---The clipboard plug-in of the phone.
---@class SystemClipboard : Base.Object
---@field New fun(): SystemClipboard
---@field SetText fun(text: string)
---@field GetText fun(): string
---@overload fun(): SystemClipboard
SystemClipboard = {}

Tamsel = {}

Tamsel.Battle = {}

---A boss's entrance: which hero, how large, how fast it walks in and the camera's animation.
---@class Tamsel.Battle.BattleBossData : Base.Object
---@field New fun(): Tamsel.Battle.BattleBossData
---@field heroName string
---@field scale number
---@field walkSpeed number
---@field cameraAnimName string
---@field reservedString string
---@overload fun(): Tamsel.Battle.BattleBossData
Tamsel.Battle.BattleBossData = {}

---The boss entrance's walk, camera, banner and light, for the scripts.
---@class Tamsel.Battle.BattleBossManager : Engine.Behaviour
---@field startPos Engine.Transform
---@field targetPos Engine.Transform
---@field bossCamera Engine.Camera
---@field bossImage Engine.UI.Image
---@field bossText Engine.UI.Text
---@field bossDataList Base.Collections.Typed.List_Tamsel_Battle_BattleBossData
---@field mainLight Engine.Light
Tamsel.Battle.BattleBossManager = {}

---The buffs' looks, for the scripts.
---@class Tamsel.Battle.BattleBuffViewConfig : Engine.Behaviour
---@field buffViewDataList Base.Collections.Typed.List_Tamsel_Battle_BuffViewData
Tamsel.Battle.BattleBuffViewConfig = {}

---A hero model's battle look: its footprint and attach heights, its skills' and standing effects' records, and the values that the battle scripts read for it.
---@class Tamsel.Battle.BattleHeroViewConfig : Engine.Behaviour
---@field CreateSkillArea fun(self: Tamsel.Battle.BattleHeroViewConfig, name: string): Engine.SceneObject
---@field UpdateSkillArea fun(self: Tamsel.Battle.BattleHeroViewConfig, obj: Engine.SceneObject|nil, type: Tamsel.Battle.BattleTargetType, radius: number, angle: number, width: number, angleOffset: number, isRotateByHero: boolean)
---@field cid integer
---@field level integer
---@field star integer
---@field exclusiveLevel integer
---@field attackDistance number
---@field attackCD number
---@field speed number
---@field radius number
---@field floatHeight number
---@field heightList Base.Collections.Typed.List_float
---@field heroCenterTransform Engine.Transform
---@field skillBulletTime number
---@field skillVFXDelayTime number
---@field skillVFXTransform Engine.Transform
---@field testDisableDamage boolean
---@field testDisableSkill boolean
---@field testDisableWalk boolean
---@field testTargetType Tamsel.Battle.BattleTargetType
---@field testTargetRadius number
---@field testTargetAngle number
---@field testTargetWidth number
---@field testScaleX number
---@field skillObjs Base.Collections.Typed.List_Engine_SceneObject
---@field skillViewDataList Base.Collections.Typed.List_Tamsel_Battle_SkillViewData
---@field heroVFXDataList Base.Collections.Typed.List_Tamsel_Battle_EffectData
---@field reservedList Base.Collections.Typed.List_string
Tamsel.Battle.BattleHeroViewConfig = {}

---@class Tamsel.Battle.BattleTargetType
---@field none Tamsel.Battle.BattleTargetType
---@field sector Tamsel.Battle.BattleTargetType
---@field rectangle Tamsel.Battle.BattleTargetType
---@field ToInt fun(self: Tamsel.Battle.BattleTargetType): integer
---@field IntToEnum fun(value: number): Tamsel.Battle.BattleTargetType
Tamsel.Battle.BattleTargetType = {}

---One buff's look: its effects as it starts, ends, goes and is cast.
---@class Tamsel.Battle.BuffViewData : Base.Object
---@field New fun(): Tamsel.Battle.BuffViewData
---@field buffName string
---@field effectStartUpVFXList Base.Collections.Typed.List_Tamsel_Battle_EffectData
---@field effectFinishUpVFXList Base.Collections.Typed.List_Tamsel_Battle_EffectData
---@field effectDestroyVFXList Base.Collections.Typed.List_Tamsel_Battle_EffectData
---@field castVFXList Base.Collections.Typed.List_Tamsel_Battle_EffectData
---@field reservedList Base.Collections.Typed.List_string
---@overload fun(): Tamsel.Battle.BuffViewData
Tamsel.Battle.BuffViewData = {}

---One effect play: its template, where it goes, after how long and for how long.
---@class Tamsel.Battle.EffectData : Base.Object
---@field New fun(): Tamsel.Battle.EffectData
---@field prefab Engine.SceneObject
---@field transform Engine.Transform
---@field delay number
---@field last number
---@field attachType integer
---@field directionType integer
---@field audio string
---@field screenShakeArgStr string
---@field reservedList Base.Collections.Typed.List_string
---@overload fun(): Tamsel.Battle.EffectData
Tamsel.Battle.EffectData = {}

---Hides and shows a hero's weapon, and ramps the glow of either of its two weapons.
---@class Tamsel.Battle.HeroViewController : Engine.Behaviour
---@field HideWeapon fun(self: Tamsel.Battle.HeroViewController)
---@field ShowWeapon fun(self: Tamsel.Battle.HeroViewController)
---@field BeginWeaponGlow1 fun(self: Tamsel.Battle.HeroViewController)
---@field EndWeaponGlow1 fun(self: Tamsel.Battle.HeroViewController)
---@field BeginWeaponGlow2 fun(self: Tamsel.Battle.HeroViewController)
---@field EndWeaponGlow2 fun(self: Tamsel.Battle.HeroViewController)
---@field weapon1 Engine.SceneObject
---@field weapon2 Engine.SceneObject
---@field glowUpTime number
---@field glowDownTime number
Tamsel.Battle.HeroViewController = {}

---Rings of buff icons above a hero, one ring per kind of buff, spread over the height and turning.
---@class Tamsel.Battle.OverlayBuffController : Engine.Behaviour
---@field AddBuffPrefab fun(self: Tamsel.Battle.OverlayBuffController, prefab: Engine.SceneObject|nil)
---@field AddBuff fun(self: Tamsel.Battle.OverlayBuffController, buffId: integer)
---@field SetBuffNum fun(self: Tamsel.Battle.OverlayBuffController, buffId: integer, num: integer)
---@field RemoveBuff fun(self: Tamsel.Battle.OverlayBuffController, buffId: integer)
---@field RemoveAllBuff fun(self: Tamsel.Battle.OverlayBuffController)
---@field buffContainerPrefab Engine.SceneObject
---@field buffPrefabList Base.Collections.Typed.List_Engine_SceneObject
---@field radius number
---@field heightRange number
---@field rotateSpeed number
Tamsel.Battle.OverlayBuffController = {}

---Components on effect instances that steer their particle systems: run one in unscaled time, change its speed, turn it to face the camera, destroy it when it is spent, call a script at a chosen time, rescale it, lengthen a death burst, and feed a dissolving material.
---@class Tamsel.Battle.ParticleController : Engine.Behaviour
---@field AutoDestroy fun(self: Tamsel.Battle.ParticleController)
---@field SetPlaySpeed fun(self: Tamsel.Battle.ParticleController, speed: number)
---@field SetUnscaleTime fun(self: Tamsel.Battle.ParticleController, isUnscale: boolean)
---@field SetUpdateRotation fun(self: Tamsel.Battle.ParticleController, eulerAngle: number, radius: number, height: number)
---@field SetKeepInitRotation fun(self: Tamsel.Battle.ParticleController, keepInitRotaion: boolean)
---@field autoDestroy boolean
---@field isUnscale boolean
Tamsel.Battle.ParticleController = {}

---One projectile: its template, its launch anchor, its delays and how it flies.
---@class Tamsel.Battle.ProjectileData : Base.Object
---@field New fun(): Tamsel.Battle.ProjectileData
---@field prefab Engine.SceneObject
---@field transform Engine.Transform
---@field beginDelay number
---@field endDelay number
---@field speed number
---@field flyType integer
---@field maxHeight number
---@field randomHeight number
---@field reservedList Base.Collections.Typed.List_string
---@overload fun(): Tamsel.Battle.ProjectileData
Tamsel.Battle.ProjectileData = {}

---One stage of a skill: when it starts, its periods, its effects and its projectile.
---@class Tamsel.Battle.SkillBehaviorViewData : Base.Object
---@field New fun(): Tamsel.Battle.SkillBehaviorViewData
---@field startUpTime number
---@field periodTimeList Base.Collections.Typed.List_float
---@field effectStartUpVFXList Base.Collections.Typed.List_Tamsel_Battle_EffectData
---@field effectFinishUpVFXList Base.Collections.Typed.List_Tamsel_Battle_EffectData
---@field effectDestroyVFXList Base.Collections.Typed.List_Tamsel_Battle_EffectData
---@field castVFXList Base.Collections.Typed.List_Tamsel_Battle_EffectData
---@field hitVFXList Base.Collections.Typed.List_Tamsel_Battle_EffectData
---@field projectileData Tamsel.Battle.ProjectileData
---@field reservedList Base.Collections.Typed.List_string
---@overload fun(): Tamsel.Battle.SkillBehaviorViewData
Tamsel.Battle.SkillBehaviorViewData = {}

---One skill, as its stages.
---@class Tamsel.Battle.SkillViewData : Base.Object
---@field New fun(): Tamsel.Battle.SkillViewData
---@field behaviorViewDataList Base.Collections.Typed.List_Tamsel_Battle_SkillBehaviorViewData
---@field reservedList Base.Collections.Typed.List_string
---@overload fun(): Tamsel.Battle.SkillViewData
Tamsel.Battle.SkillViewData = {}

---Makes the ToggleEx controls on its object and below it a choice of one, which may also end with none, and reports the data index of each that is chosen or let go.
---@class ToggleExGroupHandler : Engine.Behaviour
---@field CollectToggles fun(self: ToggleExGroupHandler)
---@field OnToggleValueChange fun(self: ToggleExGroupHandler, toggle: Engine.UI.ToggleEx|nil, newToggleValue: boolean)
---@field onValueChange Base.Action_int_bool
---@field childToggles Base.Collections.Typed.List_Engine_UI_ToggleEx
---@field onIndex integer
ToggleExGroupHandler = {}

---Layers, look-ups by name and the renderers and materials of a hierarchy, for the scripts.
---@class TransformUtility
---@field SetLayerRecursive fun(go: Engine.SceneObject|nil, layer: integer)
---@field SetLayerRecursiveByName fun(go: Engine.SceneObject|nil, layerName: string)
---@field GetChildTransformByName fun(go: Engine.SceneObject|nil, name: string): Engine.Transform
---@field GetAllRaycastHits fun(camera: Engine.Camera|nil, distance: number, layerMask: integer): Base.Array_Engine_RaycastHit
---@field IsSceneObjectDestroyed fun(go: Engine.SceneObject|nil): boolean
---@field IsTransformtDestroyed fun(trans: Engine.Transform|nil): boolean
---@field GetAllMaterials fun(root: Engine.SceneObject|nil): Base.Array_Engine_Material
---@field GetAllRenderers fun(root: Engine.SceneObject|nil): Base.Collections.Typed.List_Engine_Renderer
---@field GetAllRenderersList fun(root: Engine.SceneObject|nil): Base.Array_Engine_Renderer
TransformUtility = {}

---@class UIBackgroundBlur : Engine.Behaviour
---@field interpolation number
---@field iterations integer
---@field enableSceneUICamera boolean
---@field enableCharacterCamera boolean
---@field enableMainCamera boolean
---@field enableUICamera boolean
---@field UICamera Engine.Camera read-only
---@field MainCamera Engine.Camera read-only
UIBackgroundBlur = {}

---@class UITypewriter : Engine.Behaviour
---@field StartWriter fun(self: UITypewriter, totalString: string|nil)
---@field FinishWriter fun(self: UITypewriter)
---@field RegisterOnFinish fun(self: UITypewriter, onFinish: Base.Action|nil)
---@field charsPerSecond number
UITypewriter = {}

---The scripts' small helpers: numbers, digests, scene look-ups, the environment, the login requests and announcement texts.
---@class Util
---@field Int fun(o: any|nil): integer
---@field Float fun(o: any|nil): number
---@field Long fun(o: any|nil): integer
---@field Random (fun(min: integer, max: integer): integer)|(fun(min: number, max: number): number)
---@field RangeLuaArray fun(count: integer): integer
---@field Uid fun(uid: string): string
---@field GetTime fun(): integer
---@field md5 fun(source: string): string
---@field md5file fun(file: string): string
---@field GetFileText fun(path: string): string
---@field SaveLog fun(logName: string, log: string)
---@field CheckerTables fun()
---@field Child (fun(node: Engine.SceneObject, subnode: string): Engine.SceneObject)|(fun(node: Engine.Transform, subnode: string): Engine.SceneObject)
---@field Peer (fun(node: Engine.SceneObject, subnode: string): Engine.SceneObject)|(fun(node: Engine.Transform, subnode: string): Engine.SceneObject)
---@field ClearChild fun(node: Engine.Transform|nil)
---@field ClearBtnAllListen fun(button: Engine.UI.Button)
---@field IsNull fun(obj: any|nil): boolean
---@field ScreenPosToUIPos fun(rectangle: Engine.RectTransform, screenPoint: Engine.Vector2, camera?: Engine.Camera|nil): Engine.Vector2 camera = nil
---@field WorldToScreenPoint fun(camera: Engine.Camera|nil, worldPoint: Engine.Vector3): Engine.Vector2
---@field NetAvailable boolean read-only
---@field IsWifi boolean read-only
---@field AppContentPath fun(): string
---@field CheckRuntimeFile fun(): integer
---@field CheckEnvironment fun(): boolean
---@field EditorPlay fun(isPlay: boolean)
---@field ClearMemory fun()
---@field CallMethod fun(module: string, func: string, args?: Base.Array_object|nil): Base.Array_object args = nil
---@field GetMacAddress fun(): string
---@field GetUDID fun(): string
---@field GetDeviceInfo fun(): string
---@field GetDeviceExtraInfo fun(): string
---@field VerifySid fun(username: string, password: string, url: string)
---@field SendAuthJson fun(ip: string, auth_json: string, finishCallBack: Base.Action_string_bool|nil)
---@field ExtractAnnoncementTitle fun(givenContent: string): string|nil
---@field ExtractAnnoncementBody fun(givenContent: string): string|nil
---@field New fun(): Util
---@overload fun(): Util
Util = {}

---Gives the video player beside it a video by name: the downloaded copy when there is one, else the shipped one.
---@class VideoHelper : Engine.Behaviour
---@field SetVideoName fun(self: VideoHelper, name: string)
---@field Play fun(self: VideoHelper)
---@field m_VideoName string
---@field m_AutoPlay boolean
VideoHelper = {}

---The base of components that hear the facade's messages.
---@class View : Engine.Behaviour
---@field OnMessage fun(self: View, message: IMessage|nil)
View = {}

---Brings the content folder up to date with the content server: it checks the version, compares the server's bundle list with the local one, and downloads what differs.
---@class VornBundleUpdater : Engine.Behaviour
---@field initResState string|nil
---@field csv_str string|nil read-only
---@field clientVersionStr string|nil read-only
---@field appId string|nil read-only
VornBundleUpdater = {}

---The studio's button: it drops clicks that come too soon after one another, and plays a click sound.
---@class VornButton : Engine.UI.Selectable
---@field SetOnClick fun(self: VornButton, callback: Engine.Events.Listener|nil)
---@field AddOnClick fun(self: VornButton, callback: Engine.Events.Listener|nil)
---@field OnPointerClick fun(self: VornButton, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnSubmit fun(self: VornButton, eventData: Engine.UIEvents.EventData)
---@field audioPath integer
---@field minClickInterval number
---@field ignorePointerMove boolean
---@field warnDistance number
---@field NeedPlaySound boolean
---@field useClickSound boolean
---@field soundType Engine.UI.ButtonHelper.ButtonEvent
---@field onClick VornButton.ButtonClickedEvent
VornButton = {}

---@class VornButton.ButtonClickedEvent : Engine.Events.Event
---@field New fun(): VornButton.ButtonClickedEvent
---@overload fun(): VornButton.ButtonClickedEvent
VornButton.ButtonClickedEvent = {}

---Reports the direction of a slide that is quick enough and long enough, as a DirectType.
---@class VornDirectSlideHandler : Engine.Behaviour
---@field OnPointerDown fun(self: VornDirectSlideHandler, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerUp fun(self: VornDirectSlideHandler, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnSlide Base.Action_int
VornDirectSlideHandler = {}

---Drag and drop between elements of the interface.
---@class VornDrag : Engine.Behaviour
---@field SetData fun(self: VornDrag, d: string, t: string)
---@field SetDragEnable fun(self: VornDrag, a: boolean)
---@field OnBeginDrag fun(self: VornDrag, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnDrag fun(self: VornDrag, pointerEvent: Engine.UIEvents.PointerEvent)
---@field DeleteDrag fun(self: VornDrag, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnEndDrag fun(self: VornDrag, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnEnterDrop fun(self: VornDrag, type: string)
---@field OnExitDrop fun(self: VornDrag, type: string)
---@field OnBeginAction Base.Action_Engine_SceneObject
---@field OnEndAction Base.Action_Engine_SceneObject
---@field OnEnterAction Base.Action_string
---@field OnExitAction Base.Action_string
---@field Data string
---@field Type string
---@field dragable boolean
---@field dragOnSurfaces boolean
---@field dragType VornDrag.DragType
VornDrag = {}

---@class VornDrag.DragType
---@field All VornDrag.DragType
---@field Horizontal VornDrag.DragType
---@field Vertical VornDrag.DragType
---@field ToInt fun(self: VornDrag.DragType): integer
---@field IntToEnum fun(value: number): VornDrag.DragType
VornDrag.DragType = {}

---A drop target: a drag of its type that ends on it is taken, and reported with the drag's data.
---@class VornDrop : Engine.Behaviour
---@field OnDrop fun(self: VornDrop, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerEnter fun(self: VornDrop, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnPointerExit fun(self: VornDrop, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnDropAction Base.Action_string_string
---@field Type string
VornDrop = {}

---The studio's image: the toolkit's image, mirrored in place or by mirrored copies, graded by colour, feathered at its edges, and carrying the channels that the studio's canvas shader reads: uv1 the place in the layout, uv2 the overlay's tiling, uv3 its mip level and blend, and the effect's normal and tangent.
---@class VornImage : Engine.UI.Image
---@field SetColor fun(self: VornImage, colors: Base.Array_Engine_Color)
---@field SetColorA fun(self: VornImage, color: Engine.Color)
---@field SetColorB fun(self: VornImage, color: Engine.Color)
---@field SetColorC fun(self: VornImage, color: Engine.Color)
---@field GetMaterialProps fun(self: VornImage)
---@field UpdateMaterialProps fun(self: VornImage)
---@field SetNativeSize fun(self: VornImage)
---@field Update fun(self: VornImage)
---@field ResetColorGradientParams fun(self: VornImage)
---@field alphaRaycast boolean
---@field selectedEffectIdx number
---@field enableOverlayTexture boolean
---@field _Color Engine.Color
---@field enableAnimation boolean
---@field clip boolean
---@field antiAliasing boolean
---@field antiAliasingSize number
---@field blurInside boolean
---@field flipDirection VornImage.FlipDirection
---@field gradientMode VornImage.ImageGradientMode
VornImage = {}

---@class VornImage.FlipDirection
---@field None VornImage.FlipDirection
---@field Horziontal VornImage.FlipDirection
---@field Vertical VornImage.FlipDirection
---@field FourCorner VornImage.FlipDirection
---@field HorizontalNotCopy VornImage.FlipDirection
---@field VerticalNotCopy VornImage.FlipDirection
---@field DiagonalNotCopy VornImage.FlipDirection
---@field ToInt fun(self: VornImage.FlipDirection): integer
---@field IntToEnum fun(value: number): VornImage.FlipDirection
VornImage.FlipDirection = {}

---@class VornImage.ImageGradientMode
---@field None VornImage.ImageGradientMode
---@field HorziontalHalf VornImage.ImageGradientMode
---@field VerticalHalf VornImage.ImageGradientMode
---@field HorziontalFull VornImage.ImageGradientMode
---@field VerticalFull VornImage.ImageGradientMode
---@field HorziontalThreeSegement VornImage.ImageGradientMode
---@field VerticalThreeSegement VornImage.ImageGradientMode
---@field OnlyFlipPart VornImage.ImageGradientMode
---@field ToInt fun(self: VornImage.ImageGradientMode): integer
---@field IntToEnum fun(value: number): VornImage.ImageGradientMode
VornImage.ImageGradientMode = {}

---@class VornPlayerSettings
---@field SetString fun(val: string)
---@field Instance string|nil read-only
---@field New fun(): VornPlayerSettings
---@overload fun(): VornPlayerSettings
VornPlayerSettings = {}

---The studio's text.
---@class VornText : Engine.UI.Text
---@field AddUIVertexQuad fun(self: VornText, vertexHelper: Engine.UI.VertexList, verts: Base.Array_Engine_Vertex)
---@field text string
VornText = {}

---The scripts' toggle.
---@class VornToggle : Engine.UI.Selectable
---@field Rebuild fun(self: VornToggle, executing: Engine.UI.RebuildStep)
---@field LayoutComplete fun(self: VornToggle)
---@field GraphicUpdateComplete fun(self: VornToggle)
---@field ZorvForceSet fun(self: VornToggle, value: boolean)
---@field SetCanvasRenderAlpha fun(self: VornToggle, root: Engine.Transform, instant: boolean, isOn: boolean, isEditor: boolean)
---@field OnPointerClick fun(self: VornToggle, pointerEvent: Engine.UIEvents.PointerEvent)
---@field OnSubmit fun(self: VornToggle, eventData: Engine.UIEvents.EventData)
---@field HideTargetGraphic boolean
---@field minClickInterval number
---@field fadeTime number
---@field id integer
---@field toggleTransition VornToggle.ToggleTransition
---@field graphic Engine.UI.Graphic
---@field anim_toggle Engine.Animation
---@field useClickSound boolean
---@field buttonEvent Engine.UI.ButtonHelper.ButtonEvent
---@field onValueChanged VornToggle.ToggleEvent
---@field group VornToggleGroup
---@field isOn boolean
VornToggle = {}

---@class VornToggle.ToggleEvent : Engine.Events.Event_bool
---@field New fun(): VornToggle.ToggleEvent
---@overload fun(): VornToggle.ToggleEvent
VornToggle.ToggleEvent = {}

---@class VornToggle.ToggleTransition
---@field None VornToggle.ToggleTransition
---@field Fade VornToggle.ToggleTransition
---@field ToInt fun(self: VornToggle.ToggleTransition): integer
---@field IntToEnum fun(value: number): VornToggle.ToggleTransition
VornToggle.ToggleTransition = {}

---Switches its toggles by id.
---@class VornToggleGroup : Engine.Behaviour
---@field NotifyToggleOn (fun(self: VornToggleGroup, id: integer))|(fun(self: VornToggleGroup, toggle: VornToggle|nil))
---@field UnregisterToggle fun(self: VornToggleGroup, toggle: VornToggle|nil)
---@field RegisterToggle fun(self: VornToggleGroup, toggle: VornToggle)
---@field AnyTogglesOn fun(self: VornToggleGroup): boolean
---@field ActiveToggles fun(self: VornToggleGroup): VornToggleGroup.ActiveView
---@field SetAllTogglesOff fun(self: VornToggleGroup)
---@field selectId integer
---@field allowSwitchOff boolean
VornToggleGroup = {}

---The members that are on, as a sequence that is filtered each time it is read.
---@class VornToggleGroup.ActiveView : Base.Object
---@field get_Item fun(self: VornToggleGroup.ActiveView, index: integer): VornToggle
VornToggleGroup.ActiveView = {}

---Tracking for the scripts and the update screen.
---@class WemboSDK : Base.Object
---@field init fun()
---@field isInited fun(): boolean
---@field getOpenId fun(): string
---@field traceGuestLogin fun(userId: string|nil)
---@field traceCommonLogin fun(playerId: string|nil, portalId: string|nil)
---@field traceSocialLogin fun(userId: string|nil, token: string|nil)
---@field tracePaymentForAndroid fun(userId: string|nil, purchase: string|nil, signature: string|nil)
---@field tracePaymentForIos fun(userId: string|nil, thirdparty: string|nil, receipt: string|nil)
---@field traceString fun(key: string|nil, value: string|nil)
---@field traceKey fun(key: string|nil)
---@field AsyncGetConversionData fun()
---@field AsyncGetPayUserLayer fun()
---@field New fun(): WemboSDK
---@overload fun(): WemboSDK
WemboSDK = {}

---Small components that fit the engine's text and image displays to the game: a world text sized to a width budget, a world text filled with a localised string, a distance-field UI text given the shared icons, a UI text revealed one character at a time, and a raw image that loads its locale's picture.
---@class WorldTextAdapter : Engine.Behaviour
---@field SetOutline fun(self: WorldTextAdapter, c: Engine.Color)
---@field preferFontSize integer
---@field minFontSize integer
---@field maxLen integer
---@field m_Outline Engine.Color
---@field text string
WorldTextAdapter = {}

---@alias AsyncLoadCallback fun(a1: AsyncLoadResult, a2: string)

---@alias Base.Action fun()

---@alias Base.Action_Base_Collections_Typed_List_Engine_Gestures_Finger fun(a1: Base.Collections.Typed.List_Engine_Gestures_Finger)

---@alias Base.Action_Engine_CellViews_CellScroller_Engine_CellViews_CellView fun(a1: Engine.CellViews.CellScroller, a2: Engine.CellViews.CellView)

---@alias Base.Action_Engine_CellViews_CellScroller_Engine_CellViews_GridCellView fun(a1: Engine.CellViews.CellScroller, a2: Engine.CellViews.GridCellView)

---@alias Base.Action_Engine_Font fun(a1: Engine.Font)

---@alias Base.Action_Engine_Gestures_Finger fun(a1: Engine.Gestures.Finger)

---@alias Base.Action_Engine_Operation fun(a1: Engine.Operation)

---@alias Base.Action_Engine_Playables_Director fun(a1: Engine.Playables.Director)

---@alias Base.Action_Engine_RenderTexture fun(a1: Engine.RenderTexture)

---@alias Base.Action_Engine_Renderer fun(a1: Engine.Renderer)

---@alias Base.Action_Engine_SceneObject fun(a1: Engine.SceneObject)

---@alias Base.Action_Engine_SceneObject_GameApp_EmojiText_TagData fun(a1: Engine.SceneObject, a2: GameApp.EmojiText.TagData)

---@alias Base.Action_Engine_UIEvents_PointerEvent fun(a1: Engine.UIEvents.PointerEvent)

---@alias Base.Action_GameApp_Timeline_AnimatorPlayableCommand fun(a1: GameApp.Timeline.AnimatorPlayableCommand)

---@alias Base.Action_IndexedList_ListItem_object fun(a1: IndexedList.ListItem, a2: any)

---@alias Base.Action_IndexedList_ListView_IndexedList_ListItem fun(a1: IndexedList.ListView, a2: IndexedList.ListItem)

---@alias Base.Action_LuaByteBuffer fun(a1: string)

---@alias Base.Action_ScrollRectBender3DSlot fun(a1: ScrollRectBender3DSlot)

---@alias Base.Action_ScrollRectBender3DSlot_bool fun(a1: ScrollRectBender3DSlot, a2: boolean)

---@alias Base.Action_bool fun(a1: boolean)

---@alias Base.Action_float fun(a1: number)

---@alias Base.Action_int fun(a1: integer)

---@alias Base.Action_int_Engine_SceneObject fun(a1: integer, a2: Engine.SceneObject)

---@alias Base.Action_int_Engine_UI_Toggle fun(a1: integer, a2: Engine.UI.Toggle)

---@alias Base.Action_int_ScrollRectBender3DSlot fun(a1: integer, a2: ScrollRectBender3DSlot)

---@alias Base.Action_int_bool fun(a1: integer, a2: boolean)

---@alias Base.Action_object fun(a1: any)

---@alias Base.Action_string fun(a1: string)

---@alias Base.Action_string_bool fun(a1: string, a2: boolean)

---@alias Base.Action_string_string fun(a1: string, a2: string)

---@alias Base.Comparison_Engine_Gestures_Finger fun(a1: Engine.Gestures.Finger, a2: Engine.Gestures.Finger): integer

---@alias Base.Comparison_Engine_Renderer fun(a1: Engine.Renderer, a2: Engine.Renderer): integer

---@alias Base.Comparison_GameApp_Timeline_AnimatorPlayableCommand fun(a1: GameApp.Timeline.AnimatorPlayableCommand, a2: GameApp.Timeline.AnimatorPlayableCommand): integer

---@alias Base.Comparison_int fun(a1: integer, a2: integer): integer

---@alias Base.Func_Engine_SceneObject_Engine_SceneObject fun(a1: Engine.SceneObject): Engine.SceneObject

---@alias Base.Func_Engine_UI_Widget_float fun(a1: Engine.UI.Widget): number

---@alias Base.Func_IndexedList_ListView_int_IndexedList_ListItem fun(a1: IndexedList.ListView, a2: integer): IndexedList.ListItem

---@alias Base.Func_bool fun(): boolean

---@alias Base.Func_float_bool fun(a1: number): boolean

---@alias Base.Func_int fun(): integer

---@alias Base.Func_int_Engine_SceneObject fun(a1: integer): Engine.SceneObject

---@alias Base.Func_int_int fun(a1: integer): integer

---@alias Base.Predicate_Engine_Gestures_Finger fun(a1: Engine.Gestures.Finger): boolean

---@alias Base.Predicate_Engine_Renderer fun(a1: Engine.Renderer): boolean

---@alias Base.Predicate_GameApp_Timeline_AnimatorPlayableCommand fun(a1: GameApp.Timeline.AnimatorPlayableCommand): boolean

---@alias Base.Predicate_int fun(a1: integer): boolean

---@alias DragListener.Callback fun(a1: Engine.UIEvents.PointerEvent)

---@alias EffectFly.FinishCallback fun(a1: Engine.SceneObject)

---@alias Engine.Application.AdvertisingIdHandler fun(a1: string, a2: boolean, a3: string)

---@alias Engine.Application.LogLineHandler fun(a1: string, a2: string, a3: Engine.LogType)

---@alias Engine.Application.MemoryWarningHandler fun()

---@alias Engine.Audio.SoundCallback fun(a1: Engine.Audio.SoundNotice, a2: Engine.Audio.SoundInstance, a3: lightuserdata): Engine.Audio.SoundResult

---@alias Engine.Camera.DrawHandler fun(a1: Engine.Camera)

---@alias Engine.Canvas.RenderCallback fun()

---@alias Engine.CellViews.CellViewRecycledDelegate fun(a1: Engine.CellViews.CellView)

---@alias Engine.CellViews.CellViewVisibilityChangedDelegate fun(a1: Engine.CellViews.CellView)

---@alias Engine.CellViews.CellViewWillRecycleDelegate fun(a1: Engine.CellViews.CellView)

---@alias Engine.CellViews.ScrolledDelegate fun(a1: Engine.CellViews.CellScroller, a2: Engine.Vector2, a3: number)

---@alias Engine.CellViews.ScrollingChangedDelegate fun(a1: Engine.CellViews.CellScroller, a2: boolean)

---@alias Engine.CellViews.SnappedDelegate fun(a1: Engine.CellViews.CellScroller, a2: integer, a3: integer)

---@alias Engine.CellViews.TweeningChangedDelegate fun(a1: Engine.CellViews.CellScroller, a2: boolean)

---@alias Engine.Events.Listener fun()

---@alias Engine.Events.Listener_Base_Collections_Typed_List_GameApp_EmojiText_TagData fun(a1: Base.Collections.Typed.List_GameApp_EmojiText_TagData)

---@alias Engine.Events.Listener_Engine_SceneManagement_Scene fun(a1: Engine.SceneManagement.Scene)

---@alias Engine.Events.Listener_Engine_SceneManagement_Scene_Engine_SceneManagement_LoadSceneMode fun(a1: Engine.SceneManagement.Scene, a2: Engine.SceneManagement.LoadSceneMode)

---@alias Engine.Events.Listener_Engine_SceneManagement_Scene_Engine_SceneManagement_Scene fun(a1: Engine.SceneManagement.Scene, a2: Engine.SceneManagement.Scene)

---@alias Engine.Events.Listener_Engine_UIEvents_PointerEvent fun(a1: Engine.UIEvents.PointerEvent)

---@alias Engine.Events.Listener_Engine_UI_ToggleEx_bool fun(a1: Engine.UI.ToggleEx, a2: boolean)

---@alias Engine.Events.Listener_Engine_Vector2 fun(a1: Engine.Vector2)

---@alias Engine.Events.Listener_bool fun(a1: boolean)

---@alias Engine.Events.Listener_float fun(a1: number)

---@alias Engine.Events.Listener_string fun(a1: string)

---@alias Engine.Events.Listener_uint fun(a1: integer)

---@alias Engine.Font.RebuildCallback fun()

---@alias Engine.RectTransform.LayoutAppliedHandler fun(a1: Engine.RectTransform)

---@alias Engine.Skeleton.MeshGeneratorDelegate fun(a1: Engine.Skeleton.MeshGeneratorBuffers)

---@alias Engine.Skeleton.SkeletonRenderer.InstructionDelegate fun(a1: Engine.Skeleton.SkeletonRendererInstruction)

---@alias Engine.Skeleton.SkeletonRenderer.SkeletonRendererDelegate fun(a1: Engine.Skeleton.SkeletonRenderer)

---@alias Engine.Skeleton.UISkeleton.AnimationStateDelegate fun(a1: string)

---@alias Engine.Skeleton.UpdateBonesDelegate fun(a1: Engine.Behaviour)

---@alias Engine.Tweening.TweenCallback fun()

---@alias Engine.Tweening.TweenCallback_int fun(a1: integer)

---@alias Engine.UI.EmojiInputField.OnInputFieldSelectedChange fun(a1: boolean)

---@alias Engine.UI.EmojiInputField.OnValidateInput fun(a1: string, a2: integer, a3: integer): integer

---@alias Engine.UI.InputField.OnValidateInput fun(a1: string, a2: integer, a3: integer): integer

---@alias Engine.Video.VideoPlayer.ErrorHandler fun(a1: Engine.Video.VideoPlayer, a2: string)

---@alias Engine.Video.VideoPlayer.EventHandler fun(a1: Engine.Video.VideoPlayer)

---@alias Engine.Video.VideoPlayer.FrameHandler fun(a1: Engine.Video.VideoPlayer, a2: integer)

---@alias Engine.Video.VideoPlayer.TimeHandler fun(a1: Engine.Video.VideoPlayer, a2: number)

---@alias KepraSDKHelper.KepraSDKLoginResultDelegate fun(a1: integer)

---@alias Nedrin.GUIs.ScrollRectDataSource.GetCellViewDelegate fun(a1: Engine.CellViews.CellScroller, a2: integer, a3: integer): Engine.CellViews.CellView

---@alias Nedrin.GUIs.ScrollRectDataSource.GetCellViewSizeDelegate fun(a1: Engine.CellViews.CellScroller, a2: integer): number

---@alias Nedrin.GUIs.ScrollRectDataSource.GetNumberOfCellsDelegate fun(a1: Engine.CellViews.CellScroller): integer

---@alias SocialLoginSDK.LoginResultDelegate fun(a1: integer)

---@alias Base.Func_Engine_CellViews_CellScroller_int fun(a1: Engine.CellViews.CellScroller): integer

---@alias Base.Func_Engine_CellViews_CellScroller_int_float fun(a1: Engine.CellViews.CellScroller, a2: integer): number

---@alias Base.Func_Engine_CellViews_CellScroller_int_int_Engine_CellViews_CellView fun(a1: Engine.CellViews.CellScroller, a2: integer, a3: integer): Engine.CellViews.CellView

---@alias Engine.Events.Listener_int fun(a1: integer)

-- Types that members take or give, which scripts do not find by name.
---@class Base.Array_AsyncLoadResult : Base.Array
---@field [integer] AsyncLoadResult
---@class Base.Array_Base_Type : Base.Array
---@field [integer] Base.Type
---@class Base.Array_Engine_AnimationClip : Base.Array
---@field [integer] Engine.AnimationClip
---@class Base.Array_Engine_AnimationEvent : Base.Array
---@field [integer] Engine.AnimationEvent
---@class Base.Array_Engine_AnimatorClipInfo : Base.Array
---@field [integer] Engine.AnimatorClipInfo
---@class Base.Array_Engine_AnimatorCondition : Base.Array
---@field [integer] Engine.AnimatorCondition
---@class Base.Array_Engine_AnimatorControllerLayer : Base.Array
---@field [integer] Engine.AnimatorControllerLayer
---@class Base.Array_Engine_AnimatorControllerParameter : Base.Array
---@field [integer] Engine.AnimatorControllerParameter
---@class Base.Array_Engine_AnimatorState : Base.Array
---@field [integer] Engine.AnimatorState
---@class Base.Array_Engine_AnimatorStateTransition : Base.Array
---@field [integer] Engine.AnimatorStateTransition
---@class Base.Array_Engine_AnimatorSubStateMachine : Base.Array
---@field [integer] Engine.AnimatorSubStateMachine
---@class Base.Array_Engine_Asset : Base.Array
---@field [integer] Engine.Asset
---@class Base.Array_Engine_BoneWeight : Base.Array
---@field [integer] Engine.BoneWeight
---@class Base.Array_Engine_Camera : Base.Array
---@field [integer] Engine.Camera
---@class Base.Array_Engine_ClipCurve : Base.Array
---@field [integer] Engine.ClipCurve
---@class Base.Array_Engine_Collider : Base.Array
---@field [integer] Engine.Collider
---@class Base.Array_Engine_Color : Base.Array
---@field [integer] Engine.Color
---@class Base.Array_Engine_Color32 : Base.Array
---@field [integer] Engine.Color32
---@class Base.Array_Engine_Component : Base.Array
---@field [integer] Engine.Component
---@class Base.Array_Engine_Font : Base.Array
---@field [integer] Engine.Font
---@class Base.Array_Engine_Keyframe : Base.Array
---@field [integer] Engine.Keyframe
---@class Base.Array_Engine_Material : Base.Array
---@field [integer] Engine.Material
---@class Base.Array_Engine_Matrix4x4 : Base.Array
---@field [integer] Engine.Matrix4x4
---@class Base.Array_Engine_Object : Base.Array
---@field [integer] Engine.Object
---@class Base.Array_Engine_Phone_StoreProduct : Base.Array
---@field [integer] Engine.Phone.StoreProduct
---@class Base.Array_Engine_RaycastHit : Base.Array
---@field [integer] Engine.RaycastHit
---@class Base.Array_Engine_Renderer : Base.Array
---@field [integer] Engine.Renderer
---@class Base.Array_Engine_RendererFeature : Base.Array
---@field [integer] Engine.RendererFeature
---@class Base.Array_Engine_SceneManagement_Scene : Base.Array
---@field [integer] Engine.SceneManagement.Scene
---@class Base.Array_Engine_SceneObject : Base.Array
---@field [integer] Engine.SceneObject
---@class Base.Array_Engine_Sprite : Base.Array
---@field [integer] Engine.Sprite
---@class Base.Array_Engine_StateBehaviour : Base.Array
---@field [integer] Engine.StateBehaviour
---@class Base.Array_Engine_TextCharacter : Base.Array
---@field [integer] Engine.TextCharacter
---@class Base.Array_Engine_TextLine : Base.Array
---@field [integer] Engine.TextLine
---@class Base.Array_Engine_Timeline_Clip : Base.Array
---@field [integer] Engine.Timeline.Clip
---@class Base.Array_Engine_Timeline_Track : Base.Array
---@field [integer] Engine.Timeline.Track
---@class Base.Array_Engine_Transform : Base.Array
---@field [integer] Engine.Transform
---@class Base.Array_Engine_UIEvents_PointerHit : Base.Array
---@field [integer] Engine.UIEvents.PointerHit
---@class Base.Array_Engine_UI_DropdownEx_OptionData : Base.Array
---@field [integer] Engine.UI.DropdownEx.OptionData
---@class Base.Array_Engine_UI_Toggle : Base.Array
---@field [integer] Engine.UI.Toggle
---@class Base.Array_Engine_Vector2 : Base.Array
---@field [integer] Engine.Vector2
---@class Base.Array_Engine_Vector3 : Base.Array
---@field [integer] Engine.Vector3
---@class Base.Array_Engine_Vector4 : Base.Array
---@field [integer] Engine.Vector4
---@class Base.Array_Engine_Vertex : Base.Array
---@field [integer] Engine.Vertex
---@class Base.Array_GameApp_DataBinder_LuaPath : Base.Array
---@field [integer] GameApp.DataBinder.LuaPath
---@class Base.Array_Haldric_Component_VarData : Base.Array
---@field [integer] Haldric.Component.VarData
---@class Base.Array_Hypertext_HypertextLink : Base.Array
---@field [integer] Hypertext.HypertextLink
---@class Base.Array_LuaBehaviour_Descriptor : Base.Array
---@field [integer] LuaBehaviour.Descriptor
---@class Base.Array_ModelRenderComponent : Base.Array
---@field [integer] ModelRenderComponent
---@class Base.Array_ModelRenderDriver_LockPair : Base.Array
---@field [integer] ModelRenderDriver.LockPair
---@class Base.Array_float : Base.Array
---@field [integer] number
---@class Base.Array_int : Base.Array
---@field [integer] integer
---@class Base.Array_object : Base.Array
---@field [integer] any
---@class Base.Array_string : Base.Array
---@field [integer] string
---@class Base.Array_ulong : Base.Array
---@field [integer] integer
---@class Base.Callback
---@class Base.Collections.Typed.Dictionary_string_Base_Collections_Typed_List_GameApp_ScenePlayable_ScenePlayableObject : Base.Collections.Dictionary
---@field [string] Base.Collections.Typed.List_GameApp_ScenePlayable_ScenePlayableObject
---@class Base.Collections.Typed.Dictionary_string_string : Base.Collections.Dictionary
---@field [string] string
---@class Base.Collections.Typed.List_CChatMsg : Base.Collections.List
---@field [integer] CChatMsg
---@class Base.Collections.Typed.List_EffectData : Base.Collections.List
---@field [integer] EffectData
---@class Base.Collections.Typed.List_Engine_AnimationCurve : Base.Collections.List
---@field [integer] Engine.AnimationCurve
---@class Base.Collections.Typed.List_Engine_SceneObject : Base.Collections.List
---@field [integer] Engine.SceneObject
---@class Base.Collections.Typed.List_Engine_Tweening_Tween : Base.Collections.List
---@field [integer] Engine.Tweening.Tween
---@class Base.Collections.Typed.List_Engine_UI_DropdownEx_OptionData : Base.Collections.List
---@field [integer] Engine.UI.DropdownEx.OptionData
---@class Base.Collections.Typed.List_Engine_UI_Dropdown_Option : Base.Collections.List
---@field [integer] Engine.UI.Dropdown.Option
---@class Base.Collections.Typed.List_Engine_UI_Graphic : Base.Collections.List
---@field [integer] Engine.UI.Graphic
---@class Base.Collections.Typed.List_Engine_UI_ToggleEx : Base.Collections.List
---@field [integer] Engine.UI.ToggleEx
---@class Base.Collections.Typed.List_Engine_Vector4 : Base.Collections.List
---@field [integer] Engine.Vector4
---@class Base.Collections.Typed.List_GameApp_DataBinder_ValueWrap : Base.Collections.List
---@field [integer] GameApp.DataBinder.ValueWrap
---@class Base.Collections.Typed.List_GameApp_EmojiText_TagData : Base.Collections.List
---@field [integer] GameApp.EmojiText.TagData
---@class Base.Collections.Typed.List_GameApp_ScenePlayable_ScenePlayableObject : Base.Collections.List
---@field [integer] GameApp.ScenePlayable.ScenePlayableObject
---@class Base.Collections.Typed.List_Haldric_Component_VarData : Base.Collections.List
---@field [integer] Haldric.Component.VarData
---@class Base.Collections.Typed.List_ProjectileData : Base.Collections.List
---@field [integer] ProjectileData
---@class Base.Collections.Typed.List_ScheduledEvent : Base.Collections.List
---@field [integer] ScheduledEvent
---@class Base.Collections.Typed.List_ScrollRectBender3DSlot : Base.Collections.List
---@field [integer] ScrollRectBender3DSlot
---@class Base.Collections.Typed.List_Tamsel_Battle_BattleBossData : Base.Collections.List
---@field [integer] Tamsel.Battle.BattleBossData
---@class Base.Collections.Typed.List_Tamsel_Battle_BuffViewData : Base.Collections.List
---@field [integer] Tamsel.Battle.BuffViewData
---@class Base.Collections.Typed.List_Tamsel_Battle_EffectData : Base.Collections.List
---@field [integer] Tamsel.Battle.EffectData
---@class Base.Collections.Typed.List_Tamsel_Battle_SkillBehaviorViewData : Base.Collections.List
---@field [integer] Tamsel.Battle.SkillBehaviorViewData
---@class Base.Collections.Typed.List_Tamsel_Battle_SkillViewData : Base.Collections.List
---@field [integer] Tamsel.Battle.SkillViewData
---@class Base.Collections.Typed.List_float : Base.Collections.List
---@field [integer] number
---@class Base.Collections.Typed.List_string : Base.Collections.List
---@field [integer] string
---@class LuaBehaviour.MethodType
---@class NetMessage
