// Data binders attach a Lua module to a scene object, or to an animator state, without a script-bound
// component of their own. They hand their life events and their designer-given values to the scripts' module
// "Adapter", which keeps each object's Lua table; they run no game logic themselves.
#pragma once

#include "animation/state_behaviour.h"
#include "core/binders/bindable_values.h"
#include "resources/pool_item.h"
#include "scene/behaviour.h"

namespace vorn {

class LuaState;

// The codes that "Adapter.Call" is given.
enum class MethodType {
    Created = 0,
    Started = 1,
    Enabled = 2,
    Disabled = 3,
    Destroyed = 4,
    AppPaused = 5,
    AppFocused = 6,
    OnRecycle = 10,
    StateEntered = 20,
    StateMoved = 21,
    StateExited = 22,
    StateIK = 23,
    StateUpdated = 24,  // never sent: the animator's per-frame notice would call Lua in every frame
    StateMachineEntered = 25,
    StateMachineExited = 26,
};

class IBindableTarget {
public:
    virtual Ref<BindableValues> Vals() const = 0;
    virtual std::string LuaPath() const = 0;
    virtual std::vector<vorn::LuaPath> Interfaces() const = 0;

protected:
    ~IBindableTarget() = default;
};

class DataBinder : public Behaviour, public IBindableTarget, public IPoolItem {
public:
    // The cached state, taken from the Lua manager the first time that there is one.
    static Ref<LuaState> State();
    // Whether to forward, reading the cache without filling it: a binder made before the state stays inert.
    bool UseLua() const;
    // Without any "Assets/Lua/" and ".lua".
    static std::string GetLuaPath(std::string_view fullPath);
    void ForceInit();
    Variant GetData(const std::string& key) const;
    BindableValues::Dictionary ValDict() const;
    Variant GetLuaTable() const;

    Ref<BindableValues> Vals() const override { return _vals; }
    void SetVals(Ref<BindableValues> values) { _vals = std::move(values); }
    std::string LuaPath() const override { return _luaPath; }
    std::vector<vorn::LuaPath> Interfaces() const override { return interfaceLuaPaths; }
    void OnRecycle() override { Forward(MethodType::OnRecycle); }

    static void Describe(Class<DataBinder, Behaviour>& type);

    bool _useLua = true;
    bool cleanOnDestroy = true;
    std::string _luaPath;
    std::vector<vorn::LuaPath> interfaceLuaPaths;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override { Forward(MethodType::Enabled); }
    void OnDisable() override { Forward(MethodType::Disabled); }
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void Forward(MethodType code, Arguments more = {}) const;

    Ref<BindableValues> _vals = New<BindableValues>();
    bool _initDone = false;
    bool _initFlag = false;
    static inline Ref<LuaState> _state;
};

// The same for an animator state: the Adapter's target is the binder itself.
class StateBinder final : public StateBehaviour, public IBindableTarget {
public:
    void Init();

    Ref<BindableValues> Vals() const override { return values; }
    std::string LuaPath() const override { return luaPath; }
    std::vector<vorn::LuaPath> Interfaces() const override { return interfaceLuaPaths; }
    BindableValues::Dictionary ValDict() const;
    Ref<LuaState> State() const { return m_state; }
    void SetState(Ref<LuaState> state) { m_state = std::move(state); }

    void OnStateEntered(Animator& animator, const PlayingState& state, int layer) override;
    void OnStateMoved(Animator& animator, const PlayingState& state, int layer) override;
    void OnStateExited(Animator& animator, const PlayingState& state, int layer) override;
    void OnStateIK(Animator& animator, const PlayingState& state, int layer) override;
    void OnStateMachineEntered(Animator& animator, int stateMachinePathHash) override;
    void OnStateMachineExited(Animator& animator, int stateMachinePathHash) override;

    static void Describe(Class<StateBinder, StateBehaviour>& type);

    std::string luaPath;
    std::vector<vorn::LuaPath> interfaceLuaPaths;
    Ref<BindableValues> values = New<BindableValues>();

private:
    void Awake() override { Init(); }
    void OnDestroy() override { Forward(MethodType::Destroyed); }

    void Forward(MethodType code, Arguments more = {});
    void ForwardState(MethodType code, Animator& animator, const PlayingState& state, int layer);

    bool _initDone = false;
    Ref<LuaState> m_state;
};

}  // namespace vorn
