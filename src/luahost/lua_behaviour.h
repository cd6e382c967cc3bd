// Gives a scene object a Lua script. The script file returns a table; the component hands that table its
// configured values, and calls its functions, with the table first, for the engine's events.
#pragma once

#include <unordered_set>

#include "base/text.h"
#include "core/view.h"
#include "luahost/stored_values.h"
#include "luahost/value_declarations.h"
#include "resources/pool_item.h"
#include "script/lua_state.h"

namespace vorn {

class LuaBehaviour : public View, public IPoolItem, public StoredValues, public ValueDeclarations {
public:
    // Each is named after the script's function that it calls. The component itself calls only those of its
    // hooks.
    // clang-format off
    enum class MethodType {
        Init, Awake, FixedUpdate, LateUpdate, OnAnimatorIK, OnAnimatorMove, OnApplicationFocus,
        OnApplicationPause, OnApplicationQuit, OnAudioFilterRead, OnBecameInvisible, OnBecameVisible,
        OnCollisionEnter, OnCollisionExit, OnCollisionStay, OnConnectedToServer, OnControllerColliderHit,
        OnDestroy, OnDisable, OnDrawGizmos, OnDrawGizmosSelected, OnEnable, OnGUI, OnJointBreak,
        OnLevelWasLoaded, OnMouseDown, OnMouseDrag, OnMouseEnter, OnMouseExit, OnMouseOver, OnMouseUp,
        OnMouseUpAsButton, OnParticleCollision, OnPostRender, OnPreCull, OnPreRender, OnRenderImage,
        OnRenderObject, OnTriggerEnter, OnTriggerExit, OnTriggerStay, OnValidate, OnWillRenderObject,
        OnRecycle, Reset, Start, Update, onInit, onUpdateItems, UpdateCell, InitCell, UpdateRedTip,
    };
    // clang-format on

    using Results = std::optional<std::vector<Variant>>;

    // Only a function that the table itself has is called, except for OnEnable, OnDisable and OnDestroy.
    void InvokeMethodInternal(MethodType methodType, Arguments args = {});
    // Any function of the table, inherited or not. Nothing when it returns nothing.
    Results InvokeLuaMethod(std::string_view methodName, Arguments args = {});
    bool PushSelfTable() const;
    // Reads and runs the script anew. Awake is not called again.
    void Reload();
    void OnRecycle() override;

    // Calls the function, with the script table first, when the first control of the object is used.
    void AddClick(const Ref<SceneObject>& go, const Ref<LuaFunction>& luafunc);
    // The listeners stay on their controls, and do nothing.
    void RemoveClick(const Ref<SceneObject>& go);
    void ClearClick();

    Map<std::string, Variant> ValueMap() const;

    // Loads the script, the first time, without calling Awake.
    void Init();
    // No call reaches the script after this.
    void SetQuitting() { onQuit = true; }

    std::string luaFileName;

    static void Describe(Class<LuaBehaviour, View>& type);

private:
    // A listener shares its function with `buttons`, so that it can be released from there.
    using Click = std::shared_ptr<Ref<LuaFunction>>;

    void Awake() override;
    void Start() override { InvokeMethodInternal(MethodType::Start); }
    void FixedUpdate() override { InvokeMethodInternal(MethodType::FixedUpdate); }
    void Update() override { InvokeMethodInternal(MethodType::Update); }
    void LateUpdate() override { InvokeMethodInternal(MethodType::LateUpdate); }
    void OnEnable() override { InvokeMethodInternal(MethodType::OnEnable); }
    void OnDisable() override { InvokeMethodInternal(MethodType::OnDisable); }
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    Ref<LuaFunction> Load() const;
    Ref<LuaTable> RunChunk(const LuaFunction& chunk) const;
    void LogLoadError(std::string_view error) const;
    void HandOverValues();
    void CollectMethods();

    bool CanInvoke(std::string_view methodName) const;
    // The table goes with its state. Every hook of every frame asks, so this reads the state, which all
    // behaviours share, and not the table's own record.
    bool HasTable() const { return m_tableSlot != 0 && !luaState->IsDestroyed(); }
    void SetTable(Ref<LuaTable> table);
    // Leaves the results on the stack, and gives where they begin; 0 when the script has no such function. A
    // constant name is looked up faster.
    int Invoke(const LuaState::Scope& scope, std::string_view methodName, bool isConstant, Arguments args,
               int results);
    void PushTracked(LuaState& state, const Variant& value);
    void CleanUp();

    template <class Control>
    bool BindClick(SceneObject& go, auto event, const Click& click);

    Ref<LuaState> luaState;
    Ref<LuaTable> luaTable;
    int m_tableSlot = 0;  // luaTable's place in the registry, while there is one
    bool onQuit = false;
    bool everInit = false;
    std::uint64_t methodFlag = 0;
    // The ids of the objects that this component has handed to Lua.
    std::unordered_set<std::int64_t> varObjectsLookups;
    TextMap<Click> buttons;
};

}  // namespace vorn
