/*
 * Compiles a script through a cache keyed by file name, runs it for this component, fills the
 * argument table that it declares, and records in a bit mask which hooks it defines. The engine's
 * events then pass through InvokeMethodInternal, which drops unwanted hooks by that mask before
 * touching Lua; calls by name pass through InvokeLuaMethod, and both end in Invoke. These steps
 * share luaState, luaTable and m_tableSlot, and a non-zero slot requires luaState to be set. Init
 * has to come before any call into the script, and on destruction the script is called before
 * CleanUp lets go of the table and the state. Click listeners reach Lua on their own, through
 * function slots shared with the buttons map.
 */
#include "luahost/lua_behaviour.h"

#include "base/immortal.h"
#include "base/scope_exit.h"
#include "base/types/class.h"
#include "core/util.h"
#include "luahost/lua_helper.h"
#include "luahost/lua_loader.h"
#include "ui/buttons/vorn_button.h"
#include "ui/toggles/vorn_toggle.h"
#include "uikit/controls/button.h"
#include "uikit/controls/dropdown.h"
#include "uikit/controls/input_field.h"
#include "uikit/controls/scroll_view.h"
#include "uikit/controls/toggle.h"
#include "uikit/controls/track_control.h"

namespace vorn {
namespace {

// clang-format off
constexpr std::string_view methodNames[] = {
    "Init", "Awake", "FixedUpdate", "LateUpdate", "OnAnimatorIK", "OnAnimatorMove", "OnApplicationFocus",
    "OnApplicationPause", "OnApplicationQuit", "OnAudioFilterRead", "OnBecameInvisible", "OnBecameVisible",
    "OnCollisionEnter", "OnCollisionExit", "OnCollisionStay", "OnConnectedToServer", "OnControllerColliderHit",
    "OnDestroy", "OnDisable", "OnDrawGizmos", "OnDrawGizmosSelected", "OnEnable", "OnGUI", "OnJointBreak",
    "OnLevelWasLoaded", "OnMouseDown", "OnMouseDrag", "OnMouseEnter", "OnMouseExit", "OnMouseOver", "OnMouseUp",
    "OnMouseUpAsButton", "OnParticleCollision", "OnPostRender", "OnPreCull", "OnPreRender", "OnRenderImage",
    "OnRenderObject", "OnTriggerEnter", "OnTriggerExit", "OnTriggerStay", "OnValidate", "OnWillRenderObject",
    "OnRecycle", "Reset", "Start", "Update", "onInit", "onUpdateItems", "UpdateCell", "InitCell", "UpdateRedTip",
};
// clang-format on
constexpr std::size_t kMethodTypes = std::size(methodNames);
// A name's position in the array must equal its enum value, since both index methodFlags. This
// catches a missing or extra entry, but not two that are swapped, so add or move hooks in both
// lists alike.
static_assert(kMethodTypes == static_cast<std::size_t>(LuaBehaviour::MethodType::UpdateRedTip) + 1);

// One bit for each hook, at its enum value: FixedUpdate is number 2, so its flag is 1 << 2 = 4.
// The 52 hooks fit in the 64 bits; a list of more than 64 would need a wider mask.
auto methodFlags = [] {
    std::array<std::uint64_t, kMethodTypes> flags;
    for (std::size_t bit = 0; bit < kMethodTypes; ++bit) flags[bit] = std::uint64_t{1} << bit;
    return flags;
}();

// Replaces the bits for all behaviours at once. A methodFlag gathered earlier is not recalculated,
// so the flags have to be set before behaviours run Init.
void SetMethodFlags(const std::vector<std::uint64_t>& flags) {
    if (flags.size() != kMethodTypes) throw Error("methodFlags has {} entries", kMethodTypes);
    std::ranges::copy(flags, methodFlags.begin());
}

std::uint64_t FlagOf(LuaBehaviour::MethodType methodType) {
    return methodFlags[static_cast<std::size_t>(methodType)];
}

// From a script's file name to its compiled chunk. It goes with its Lua state.
struct ScriptCache {
    // The table is created on first use. It maps luaFileName to the compiled function, so
    // behaviours with the same script compile it once, and each then runs it for itself.
    static const LuaTable& Of(LuaState& state) {
        Ref<LuaTable>& chunks = Global<ScriptCache>().chunks;
        if (!chunks) chunks = state.NewTable();
        return *chunks;
    }

    Ref<LuaTable> chunks;
};

}  // namespace

// The number is checked because this method is also described for outside callers, who may pass
// any value. A negative one turns into a huge size_t and fails the same check.
void LuaBehaviour::InvokeMethodInternal(MethodType methodType, Arguments args) {
    const auto number = static_cast<std::size_t>(methodType);
    if (number >= kMethodTypes) throw Error("{} is no method type", static_cast<int>(methodType));
    // Most behaviours lack most hooks, and every frame asks each one for three of them.
    const bool isWanted = methodFlag & methodFlags[number];
    // The quick way out for a hook that the script lacks. Without a table, or after quitting, it
    // falls through to CanInvoke, which reports the missing table even for a hook that is not
    // wanted.
    if (!isWanted && HasTable() && !onQuit) return;
    if (!CanInvoke(methodNames[number]) || !isWanted) return;
    const LuaState::Scope scope(*luaState);
    // The names in methodNames are literals that last for the whole run, so they may be looked up
    // as constants. InvokeLuaMethod cannot promise that of its caller's name and passes false.
    // Results are discarded, hence the 0.
    Invoke(scope, methodNames[number], true, args, 0);
}

LuaBehaviour::Results LuaBehaviour::InvokeLuaMethod(std::string_view methodName, Arguments args) {
    if (!CanInvoke(methodName)) return std::nullopt;
    LuaState& state = *luaState;
    const LuaState::Scope scope(state);
    const int first = Invoke(scope, methodName, false, args, LUA_MULTRET);
    // A first of 0 means that the method was not found. Otherwise the results begin where the
    // function stood, so a top below that place means that it returned nothing.
    if (first == 0 || lua_gettop(scope.L) < first) return std::nullopt;
    return state.Translator().ToVariants(scope.L, first);
}

// Pushes nothing when it returns false, so a caller must not pop in that case. The state needs no
// check of its own, because a table is held only while luaState is set.
bool LuaBehaviour::PushSelfTable() const {
    if (luaTable) luaTable->Push(luaState->Handle());
    return static_cast<bool>(luaTable);
}

// Clearing everInit lets Init run again, and removing the cached chunk makes Load read the file
// instead of reusing the old function. Behaviours already running the same script keep their
// tables.
void LuaBehaviour::Reload() {
    everInit = false;
    SetTable(nullptr);
    if (const Ref<LuaState> state = LuaHelper::GetLuaState()) {
        ScriptCache::Of(*state).Set(luaFileName, nullptr);
    }
    Init();
}

// The check keeps a pooled object whose script did not load from logging an error through
// CanInvoke.
void LuaBehaviour::OnRecycle() {
    if (luaTable) InvokeMethodInternal(MethodType::OnRecycle);
}

// Returns whether the object has such a control, which lets AddClick stop at the first match. The
// event is given as a pointer to member, so one body serves clicks and value changes alike.
template <class Control>
bool LuaBehaviour::BindClick(SceneObject& go, auto event, const Click& click) {
    const Ref<Control> control = go.GetComponent<Control>();
    if (!control) return false;
    (*control.*event)->AddListener({this, [this, click](const auto&... values) {
                                        // The slot is empty once RemoveClick or ClearClick has
                                        // reset it. The table is read when the event fires, so
                                        // after a Reload the listener passes the new one, followed
                                        // by whatever values the event carries.
                                        if (*click) (*click)->Call(luaTable, values...);
                                    }});
    return true;
}

void LuaBehaviour::AddClick(const Ref<SceneObject>& go, const Ref<LuaFunction>& luafunc) {
    if (!go || !luafunc) return;
    const auto click = std::make_shared<Ref<LuaFunction>>(luafunc);
    buttons.try_emplace(go->Name(), click);
    // The order decides, as || stops at the first control found: an object with both a Button and
    // a Toggle gets its listener on the Button alone. With none of these controls, nothing is
    // bound.
    BindClick<Button>(*go, &Button::onClick, click) ||
        BindClick<VornButton>(*go, &VornButton::onClick, click) ||
        BindClick<Toggle>(*go, &Toggle::onValueChanged, click) ||
        BindClick<VornToggle>(*go, &VornToggle::onValueChanged, click) ||
        BindClick<Dropdown>(*go, &Dropdown::onValueChanged, click) ||
        BindClick<InputField>(*go, &InputField::onValueChanged, click) ||
        BindClick<Slider>(*go, &Slider::onValueChanged, click) ||
        BindClick<ScrollView>(*go, &ScrollView::onValueChanged, click);
}

void LuaBehaviour::RemoveClick(const Ref<SceneObject>& go) {
    if (!go) return;
    // The listener holds the same shared slot, so emptying it here releases the Lua function and
    // silences the listener together. An unknown name yields an empty node and changes nothing.
    if (const auto stored = buttons.extract(go->Name())) *stored.mapped() = nullptr;
}

void LuaBehaviour::ClearClick() {
    for (const auto& [name, click] : buttons) *click = nullptr;
    buttons.clear();
}

// A failure to read the values is logged here and not thrown, so that it does not cut Init short.
Map<std::string, Variant> LuaBehaviour::ValueMap() const {
    try {
        return LoadValues();
    } catch (const std::exception&) {
        Log::Error("Error Loading Values in {}", luaFileName);
        return {};
    }
}

void LuaBehaviour::Init() {
    // Set before any work is done, so a second call does nothing, even one made while the script
    // is running. A failed load is therefore not tried again until Reload clears the flag.
    if (std::exchange(everInit, true)) return;
    // Until it has a table it ticks in every phase, to say that it has none; then in those it has hooks for.
    SetHooks(true, true, true);
    if (luaFileName.empty()) return Log::Error("Lua file name is empty ::: {}", Name());
    luaState = LuaHelper::GetLuaState();
    const Ref<LuaFunction> chunk = luaState ? Load() : nullptr;
    if (!chunk) return;

    // The table must be in place before the next steps, as both HandOverValues and CollectMethods
    // read it.
    SetTable(RunChunk(*chunk));
    if (!luaTable) {
        luaState = nullptr;
        // The script ran and gave no table, which has been said; a line in every frame would bury that.
        SetHooks(false, false, false);
        return;
    }
    // Done before any hook is called, so the script finds its values already in Awake.
    HandOverValues();
    CollectMethods();
    // The engine then ticks this component just for the phases in the mask: a script whose only
    // frame hook is Update gives false, true, false.
    SetHooks(methodFlag & FlagOf(MethodType::FixedUpdate), methodFlag & FlagOf(MethodType::Update),
             methodFlag & FlagOf(MethodType::LateUpdate));
}

void LuaBehaviour::Awake() {
    Init();
    // Resets just the StoredValues part of the object. It must follow Init, which reads those
    // values to hand them to Lua.
    static_cast<StoredValues&>(*this) = {};
    InvokeMethodInternal(MethodType::Awake);
}

void LuaBehaviour::OnDestroy() {
    // The table of a closed state is dead, but the buttons are still to be cleared.
    if (!luaTable.GetLife()) return;
    // Runs on leaving the function, also when the script's OnDestroy throws, so the hook still has
    // its table and the clean-up is not skipped.
    const ScopeExit cleanUp([&] { Guarded([&] { CleanUp(); }); });
    if (luaState) InvokeMethodInternal(MethodType::OnDestroy);
}

void LuaBehaviour::OnApplicationPause(bool paused) {
    InvokeMethodInternal(MethodType::OnApplicationPause, LentArguments(paused));
}

void LuaBehaviour::OnApplicationFocus(bool focused) {
    InvokeMethodInternal(MethodType::OnApplicationFocus, LentArguments(focused));
}

void LuaBehaviour::OnApplicationQuit() {
    // Set after the script's own quit hook, because CanInvoke refuses everything once it is set.
    // Later hooks such as OnDisable and OnDestroy then stay out of Lua, without an error line.
    const ScopeExit quit([&] { SetQuitting(); });
    InvokeMethodInternal(MethodType::OnApplicationQuit);
}

// Needs luaState to be set, which Init checks first. A null result has already been logged.
Ref<LuaFunction> LuaBehaviour::Load() const {
    const LuaTable& cache = ScriptCache::Of(*luaState);
    if (const auto cached = cache.Get(luaFileName).As<Ref<LuaFunction>>()) return cached;

    const std::optional<std::string> source = LuaHelper::GetLuaLoader()->ReadFile(luaFileName);
    if (!source) {
        Log::Error("Lua file not find: {} ({})", luaFileName,
                   LuaHelper::GetLuaLoader()->Searched(luaFileName));
        LogLoadError("");
        return nullptr;
    }
    try {
        const Ref<LuaFunction> chunk = luaState->Load(*source, luaFileName);
        // Only a chunk that compiled is stored, so a missing or broken file is tried afresh by the
        // next behaviour that names it.
        cache.Set(luaFileName, chunk);
        return chunk;
    } catch (const LuaError& error) {
        // Once for the compilation, and once for the component.
        LogLoadError(error.what());
        LogLoadError(error.what());
        return nullptr;
    }
}

Ref<LuaTable> LuaBehaviour::RunChunk(const LuaFunction& chunk) const {
    const LuaState::Scope scope(chunk.State());
    const int before = lua_gettop(scope.L);
    chunk.Push(scope.L);
    // A failure leaves its message where the last result would be.
    const bool ran = lua_pcall(scope.L, 0, LUA_MULTRET, 0) == 0;

    const std::string mustReturnATable = fmt::format("the script {} must return a table", luaFileName);
    // Only a successful run can leave the stack at its old height, since a failing one adds its
    // error value.
    if (lua_gettop(scope.L) == before) {
        LogLoadError("lua script file returns nothing: " + mustReturnATable);
    } else if (ran && lua_istable(scope.L, -1)) {
        // Only the last result counts: a script ending in "return 1, {}" is accepted, while
        // "return {}, 1" is refused as LUA_TNUMBER. Checking ran as well keeps a table raised with
        // error({}) from being taken for the script's own.
        return LuaTable::At(chunk.State(), scope.L, -1);
    } else if (lua_type(scope.L, -1) == LUA_TSTRING) {
        LogLoadError(lua_tostring(scope.L, -1));
    } else {
        // What a failing chunk raised is no result.
        std::string error = "lua target unsupport: LUA_T" + ToUpper(luaL_typename(scope.L, -1));
        LogLoadError(ran ? fmt::format("{}; {}", error, mustReturnATable) : error);
    }
    return nullptr;
}

void LuaBehaviour::LogLoadError(std::string_view error) const {
    Log::Error("error occurred while load file: {}, error: {}", luaFileName, error);
}

// Fills the table that the script declares under ArgsName; a script without one is given nothing.
// The three standard entries are set after the configured values.
void LuaBehaviour::HandOverValues() {
    const Variant args = luaTable->Get(ArgsName);
    if (!args.Is<LuaTable>()) return;

    const Map<std::string, Variant> values = ValueMap();
    values.Set(Args_SceneObject, Ref(GetSceneObject()));
    values.Set(Args_Behaviour, Ref(this));
    // An instance named "Panel(Clone)" is given as "Panel", so the script sees the same name for
    // each copy.
    values.Set(Args_PID, ReplaceAll(Name(), "(Clone)", ""));

    LuaState& state = *luaState;
    for (const auto& [name, value] : values.Entries()) {
        // Assigning nil would remove the key in Lua, so a value that is not set leaves the
        // script's own default in place.
        if (value.IsNil()) continue;
        const LuaState::Scope scope(state);
        // Assign works on what is on the stack: the argument table, the key, then the value. The
        // value goes through PushTracked so that its object id is recorded.
        state.Translator().PushAll(scope.L, LentArguments(args, name));
        PushTracked(state, value);
        state.Assign();
    }
}

void LuaBehaviour::CollectMethods() {
    // These three bits are set whether or not the table has the functions, so the calls go on to
    // Invoke, which looks the method up itself. If it finds none, it logs an error.
    methodFlag |=
        FlagOf(MethodType::OnDestroy) | FlagOf(MethodType::OnEnable) | FlagOf(MethodType::OnDisable);
    // Looked through once, during Init: a hook that the script adds to its table later, for
    // example in Awake, does not get its bit.
    for (const auto& [key, value] : luaTable->Entries()) {
        if (key.GetKind() != Kind::Text || !value.Is<LuaFunction>()) continue;
        const auto* name = std::ranges::find(methodNames, key.Text());
        if (name != std::end(methodNames)) methodFlag |= methodFlags[name - methodNames];
    }
}

// Quitting is tested first, so refused calls are silent from then on; a missing table is reported
// with the method's name.
bool LuaBehaviour::CanInvoke(std::string_view methodName) const {
    if (onQuit) return false;
    if (!HasTable()) {
        Log::Error("lua file {} not initialized when invoke method {}", luaFileName, methodName);
        return false;
    }
    return true;
}

// Keeps the slot and the reference in step. HasTable follows luaState whenever the slot is not 0,
// so the table has to be cleared before luaState is.
void LuaBehaviour::SetTable(Ref<LuaTable> table) {
    m_tableSlot = table ? table->Slot() : 0;
    luaTable = std::move(table);
}

// Callers must have passed CanInvoke, as the state and the slot are used unchecked. Stack places
// start at 1, which leaves 0 free to mean that no method was found.
int LuaBehaviour::Invoke(const LuaState::Scope& scope, std::string_view methodName, bool isConstant,
                         Arguments args, int results) {
    LuaState& state = *luaState;
    lua_State* L = scope.L;
    scope.PushErrorHandler();
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_tableSlot);
    const bool found =
        isConstant ? state.PushMethod(LuaState::LastingName{methodName}) : state.PushMethod(methodName);
    if (!found) {
        Log::Error("cannot find lua method [{}] in script {}", methodName, luaFileName);
        return 0;
    }
    // The script table lies on top as the first argument, with the function just below it. With
    // the function at 3, the table is at 4 and two arguments are at 5 and 6; ProtectedCall is told
    // of three arguments, and the results begin at 3.
    const int function = lua_gettop(L) - 1;

    try {
        // A failed conversion is rethrown as a LuaError that names the method and the script,
        // which the translator's own message need not contain.
        for (const Variant& argument : args) PushTracked(state, argument);
    } catch (const std::exception& exception) {
        throw LuaError(fmt::format("error on execute lua method [{}] in script {}", methodName, luaFileName),
                       exception.what());
    }
    scope.ProtectedCall(1 + static_cast<int>(args.size()), results);
    return function;
}

void LuaBehaviour::PushTracked(LuaState& state, const Variant& value) {
    // Lua does not grow its stack by itself for pushes from C++, and the number of arguments is up
    // to the caller.
    ObjectTranslator::MakeRoom(state.Handle(), 1);
    state.Translator().Push(state.Handle(), value);
    if (const auto id = state.Translator().IdAt(state.Handle(), -1)) varObjectsLookups.insert(*id);
}

// The buttons of all children are cleared, not just those bound by AddClick. Other controls, such
// as toggles and sliders, keep their listeners, which ClearClick turns into no-ops by emptying
// their slots.
void LuaBehaviour::CleanUp() {
    for (const Ref<Button>& button : GetSceneObject().GetComponentsInChildren<Button>()) {
        Util::ClearBtnAllListen(*button);
    }
    // What it handed to Lua is not cut loose: another script, or a clone's table, may share it. Lua lets go
    // of each once nothing holds it any more.
    varObjectsLookups.clear();
    ClearClick();
    SetTable(nullptr);
    luaState = nullptr;
}

// The strings are the names by which outside callers reach these members, so renaming a C++ member
// must leave its string as it is.
void LuaBehaviour::Describe(Class<LuaBehaviour, View>& type) {
    using Self = LuaBehaviour;
    using Values = Map<std::string, Variant>;
    // A script's last argument is the top of the stack.
    type.Function(
            "GetLuaValue",
            [](void*, const Variant& top, Descriptors* descriptors) {
                return ReadDeclaration(top, descriptors);
            },
            Names("L", "top", "descriptors"))
        .Function("GetTypeInternal", &GetTypeInternal, Names("typeString"))
        .Method("OnRecycle", &Self::OnRecycle)
        .Method("Reload", &Self::Reload)
        .Method("PushSelfTable",
                [](Self& self) {
                    if (!self.luaState) return false;
                    const LuaState::Scope scope(*self.luaState);
                    return self.PushSelfTable();
                })
        .Method("InvokeMethodInternal", &Self::InvokeMethodInternal, Names("methodType", "args"))
        .Method("InvokeLuaMethod", &Self::InvokeLuaMethod, Names("methodName", "args"))
        .Method("AddClick", &Self::AddClick, Names("go", "luafunc"))
        .Method("RemoveClick", &Self::RemoveClick, Names("go"))
        .Method("ClearClick", &Self::ClearClick)
        .Variable(
            "methodFlags", [] { return std::vector(methodFlags.begin(), methodFlags.end()); },
            &SetMethodFlags)
        .Field("luaFileName", &Self::luaFileName, Stored)
        .Property("valueMap", &Self::ValueMap, &Self::StoreValues)
        .ReadOnly("luaState", &Self::luaState)
        .Property("L", [](Self& self) -> void* { return self.luaState ? self.luaState->Handle() : nullptr; })
        .Property("translator",
                  [](Self& self) { return self.luaState ? &self.luaState->Translator() : nullptr; })
        .Property("luaSuccess", [](Self& self) { return static_cast<bool>(self.luaTable); })
        .Property("tableRef", [](Self& self) { return self.luaTable ? self.luaTable->Slot() : 0; })
        .ReadOnly("luaTable", &Self::luaTable)
        .Variable("methodNames",
                  [] { return std::vector<std::string>(std::begin(methodNames), std::end(methodNames)); })
        .Variable("SupportTypes", &SupportTypes)
        .Constant("ArgsName", ArgsName)
        .Constant("EventsName", EventsName)
        .Constant("ArrayName", ArrayName)
        .Constant("NumberName", NumberName)
        .Constant("StringName", StringName)
        .Constant("BooleanName", BooleanName)
        .Constant("ArrayMark", ArrayMark)
        .Constant("Args_SceneObject", Args_SceneObject)
        .Constant("Args_Behaviour", Args_Behaviour)
        .Constant("Args_PID", Args_PID)
        .Constant("StyleName", StyleName)
        .Constant("MinName", MinName)
        .Constant("MaxName", MaxName)
        .Constant("engineAssembly", engineAssembly)
        .Constant("engineNameSpaceName", engineNameSpaceName)
        .Constant("engineNameSpaceDotName", engineNameSpaceDotName)
        .Constant("engineUIAssembly", engineUIAssembly)
        .Constant("engineUINameSpaceName", engineUINameSpaceName)
        .Constant("engineUINameSpaceDotName", engineUINameSpaceDotName)
        .Constant("engineTextAssembly", engineTextAssembly)
        .Constant("engineTextName", engineTextName)
        .Constant("engineTextNameSpaceName", engineTextNameSpaceName)
        .Constant("engineTextNameSpaceDotName", engineTextNameSpaceDotName)
        .Constant("engineSkeletonAssembly", engineSkeletonAssembly)
        .Constant("engineSkeletonName", engineSkeletonName)
        .Constant("engineSkeletonNameSpaceName", engineSkeletonNameSpaceName)
        .Constant("engineSkeletonNameSpaceDotName", engineSkeletonNameSpaceDotName)
        .Constant("engineDruxAssembly", engineDruxAssembly)
        .Constant("engineDruxName", engineDruxName)
        .Constant("engineDruxNameSpaceName", engineDruxNameSpaceName)
        .Constant("engineDruxNameSpaceDotName", engineDruxNameSpaceDotName)
        .Constant("SupportEngineObjectIndex", SupportEngineObjectIndex)
        .Constant("SupportEnumIndex", SupportEnumIndex)
        .Constant("SupportArrayIndex", SupportArrayIndex)
        .Stored("storedObjects", &Self::storedObjects)
        .Stored("storedSingle", &Self::storedSingle)
        .Stored("storedStrings", &Self::storedStrings)
        .Stored("storedIndex", &Self::storedIndex)
        // For templates written by hand: it fills the four arrays, and those are what a clone copies.
        .Stored(
            "values", [](Self&) { return Values(nullptr); },
            [](Self& self, const Values& values) {
                // A null map, which is also what the getter gives, leaves the stored arrays
                // untouched instead of emptying them.
                if (values) self.StoreValues(values);
            });
}

const Described<LuaBehaviour> kLuaBehaviour("LuaBehaviour");

}  // namespace vorn
