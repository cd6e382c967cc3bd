#include "luahost/data_binder.h"

#include "animation/animator.h"
#include "base/log.h"
#include "base/text.h"
#include "base/types/class.h"
#include "luahost/lua_helper.h"
#include "luahost/lua_manager.h"
#include "script/lua_state.h"
#include "ui/screens/ui_event_cleaner.h"

namespace vorn {
namespace {

LuaHost::Results CallAdapter(std::string_view function, std::vector<Variant> args) {
    const Ref<LuaManager> manager = LuaManager::Instance();
    if (!manager || !manager->State()) return std::nullopt;
    return manager->CallFunction(function, args);
}

std::vector<Variant> Joined(std::vector<Variant> first, Arguments more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

Variant Code(MethodType code) {
    return static_cast<int>(code);
}

}  // namespace

Ref<LuaState> DataBinder::State() {
    if (!_state) {
        if (const Ref<LuaManager> manager = LuaManager::Instance()) _state = manager->State();
    }
    return _state;
}

bool DataBinder::UseLua() const {
    return _useLua && _state;
}

std::string DataBinder::GetLuaPath(std::string_view fullPath) {
    return ReplaceAll(ReplaceAll(fullPath, "Assets/Lua/", ""), ".lua", "");
}

void DataBinder::ForceInit() {
    if (_initFlag) return;
    if (State()) {
        if (_luaPath.empty()) return Log::Error("lua path is null");
        CallAdapter("Adapter.Init", {Ref(&GetSceneObject()), GetLuaPath(_luaPath)});
        _initDone = true;
    }
    _initFlag = true;
}

Variant DataBinder::GetData(const std::string& key) const {
    return _vals ? _vals->GetData(key) : Variant();
}

BindableValues::Dictionary DataBinder::ValDict() const {
    if (!_vals) return nullptr;
    _vals->Init();
    return _vals->GetDataDict();
}

Variant DataBinder::GetLuaTable() const {
    if (!UseLua() || !_initDone) {
        Log::Error("GetLuaTable error! UseLua[{}], _initDone[{}]", UseLua() ? "True" : "False",
                   _initDone ? "True" : "False");
        return {};
    }
    const LuaHost::Results results = CallAdapter("Adapter.GetLuaTable", {Ref(&GetSceneObject())});
    return results && !results->empty() ? results->front() : Variant();
}

void DataBinder::Awake() {
    if (!_useLua) return;
    ForceInit();
    Forward(MethodType::Created);
}

void DataBinder::Start() {
    if (UseLua() && _initDone) CallAdapter("Adapter.LoadGameObjectData", {Ref(&GetSceneObject())});
    Forward(MethodType::Started);
}

void DataBinder::OnDestroy() {
    if (UseLua() && cleanOnDestroy) UIEventCleaner::ClearBind(_vals);
    Forward(MethodType::Destroyed);
}

void DataBinder::OnApplicationPause(bool paused) {
    const Variant flag = paused;
    Forward(MethodType::AppPaused, {&flag, 1});
}

void DataBinder::OnApplicationFocus(bool focused) {
    const Variant flag = focused;
    Forward(MethodType::AppFocused, {&flag, 1});
}

void DataBinder::Forward(MethodType code, Arguments more) const {
    if (!UseLua() || !_initDone) return;
    CallAdapter("Adapter.Call", Joined({Ref(&GetSceneObject()), Code(code)}, more));
}

void StateBinder::Init() {
    if (std::exchange(_initDone, true)) return;
    if (const Ref<LuaManager> manager = LuaManager::Instance()) m_state = manager->State();
    if (m_state) CallAdapter("Adapter.Init", {Ref(this), DataBinder::GetLuaPath(luaPath)});
    Forward(MethodType::Created);
}

BindableValues::Dictionary StateBinder::ValDict() const {
    if (!values) return nullptr;
    values->Init();
    return values->GetDataDict();
}

void StateBinder::OnStateEntered(Animator& animator, const PlayingState& state, int layer) {
    StateBehaviour::OnStateEntered(animator, state, layer);
    ForwardState(MethodType::StateEntered, animator, state, layer);
}

void StateBinder::OnStateMoved(Animator& animator, const PlayingState& state, int layer) {
    StateBehaviour::OnStateMoved(animator, state, layer);
    ForwardState(MethodType::StateMoved, animator, state, layer);
}

void StateBinder::OnStateExited(Animator& animator, const PlayingState& state, int layer) {
    StateBehaviour::OnStateExited(animator, state, layer);
    ForwardState(MethodType::StateExited, animator, state, layer);
}

void StateBinder::OnStateIK(Animator& animator, const PlayingState& state, int layer) {
    StateBehaviour::OnStateIK(animator, state, layer);
    ForwardState(MethodType::StateIK, animator, state, layer);
}

void StateBinder::OnStateMachineEntered(Animator& animator, int stateMachinePathHash) {
    StateBehaviour::OnStateMachineEntered(animator, stateMachinePathHash);
    const Variant more[] = {Ref(&animator), stateMachinePathHash};
    Forward(MethodType::StateMachineEntered, more);
}

void StateBinder::OnStateMachineExited(Animator& animator, int stateMachinePathHash) {
    StateBehaviour::OnStateMachineExited(animator, stateMachinePathHash);
    const Variant more[] = {Ref(&animator), stateMachinePathHash};
    Forward(MethodType::StateMachineExited, more);
}

void StateBinder::ForwardState(MethodType code, Animator& animator, const PlayingState& state, int layer) {
    const Variant more[] = {Ref(&animator), Box(state), layer};
    Forward(code, more);
}

void StateBinder::Forward(MethodType code, Arguments more) {
    if (m_state) CallAdapter("Adapter.Call", Joined({Ref(this), Code(code)}, more));
}

void DataBinder::Describe(Class<DataBinder, Behaviour>& type) {
    using Self = DataBinder;
    type.Function("GetLuaPath", &GetLuaPath, Names("fullPath"))
        .Indexer(&Self::GetData, "key")
        .Method("GetLuaTable", &Self::GetLuaTable)
        .Method("GetData", &Self::GetData, Names("key"))
        .Method("ForceInit", &Self::ForceInit)
        .Method("OnRecycle", &Self::OnRecycle)
        .Field("_useLua", &Self::_useLua, Stored)
        .Field("cleanOnDestroy", &Self::cleanOnDestroy, Stored)
        .Field("_luaPath", &Self::_luaPath, Stored)
        .Field("interfaceLuaPaths", &Self::interfaceLuaPaths, Stored)
        .Property("Vals", &Self::Vals, &Self::SetVals)
        .Variable("State", &Self::State)
        .Property("ValDict", &Self::ValDict)
        .Property("UseLua", &Self::UseLua)
        .Property("Interfaces", &Self::Interfaces)
        .Property("LuaPath", &Self::LuaPath)
        .Stored("_vals", &Self::_vals);
}

void StateBinder::Describe(Class<StateBinder, StateBehaviour>& type) {
    using Self = StateBinder;
    type.Constructor<>()
        .Method("OnStateEntered", &Self::OnStateEntered, Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateMoved", &Self::OnStateMoved, Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateExited", &Self::OnStateExited, Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateIK", &Self::OnStateIK, Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateMachineEntered", &Self::OnStateMachineEntered,
                Names("animator", "stateMachinePathHash"))
        .Method("OnStateMachineExited", &Self::OnStateMachineExited,
                Names("animator", "stateMachinePathHash"))
        .Field("luaPath", &Self::luaPath, Stored)
        .Field("interfaceLuaPaths", &Self::interfaceLuaPaths, Stored)
        .Field("values", &Self::values, Stored)
        .Property("Vals", &Self::Vals, [](Self& self, Ref<BindableValues> values) { self.values = values; })
        .Property("LuaPath", &Self::LuaPath)
        .Property("Interfaces", &Self::Interfaces)
        .Property("ValDict", &Self::ValDict)
        .Property("State", &Self::State);
}

const Described<DataBinder> kDataBinder("GameApp.DataBinder.DataBinder");
const Described<StateBinder> kStateBinder("GameApp.DataBinder.StateBinder");
const DescribedEnum<MethodType> kMethodType("GameApp.DataBinder.MethodType",
                                            {{"Created", MethodType::Created},
                                             {"Started", MethodType::Started},
                                             {"Enabled", MethodType::Enabled},
                                             {"Disabled", MethodType::Disabled},
                                             {"Destroyed", MethodType::Destroyed},
                                             {"AppPaused", MethodType::AppPaused},
                                             {"AppFocused", MethodType::AppFocused},
                                             {"OnRecycle", MethodType::OnRecycle},
                                             {"StateEntered", MethodType::StateEntered},
                                             {"StateMoved", MethodType::StateMoved},
                                             {"StateExited", MethodType::StateExited},
                                             {"StateIK", MethodType::StateIK},
                                             {"StateUpdated", MethodType::StateUpdated},
                                             {"StateMachineEntered", MethodType::StateMachineEntered},
                                             {"StateMachineExited", MethodType::StateMachineExited}});

}  // namespace vorn
