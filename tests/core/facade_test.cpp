/*
 * Tests the application facade and its neighbours: managers kept by key, messages sent to commands
 * or views, the event dispatcher, singletons and component lookup. Commands, views and listeners
 * append what they receive to one shared list, which a test takes and compares, so both the order
 * and the number of calls are checked. Destroyed components are observed through Ref, which then
 * tests as false, mostly after a step or a change of scene.
 */
#include "core/facade.h"

#include <gmock/gmock.h>

#include "base/types/class.h"
#include "core/component_singleton.h"
#include "core/components/dont_destroy.h"
#include "core/components/scene_object_ex.h"
#include "core/components/scene_root.h"
#include "core/environment_manager.h"
#include "core/event_dispatcher.h"
#include "core/util.h"
#include "core/view.h"
#include "support/game_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all tests in the file, so a test that fills it has to take the entries out again or
// the next one would find them.
std::vector<std::string> s_heard;

std::vector<std::string> TakeHeard() {
    return std::exchange(s_heard, {});
}

class Echo final : public ControllerCommand {
    void Execute(const Ref<IMessage>& message) override {
        s_heard.push_back(message->ToString());
        // Removes its own registration, so the next message of that name finds no command and goes
        // to the views.
        AppFacade::Instance().RemoveCommand(message->Name());
    }
};

class Ear final : public View {
    void OnMessage(const Ref<IMessage>& message) override {
        s_heard.push_back(Name() + " " + message->Name());
    }
};

class Lonely final : public ComponentSingleton<Lonely> {
    void Init() override { s_heard.push_back("Init"); }
};

const Described<Echo> kEcho("Test.Echo");
const Described<Lonely> kLonely("Test.Lonely");

class Core : public testing::Test, public GameWorld {
protected:
    // Bases are built before members, so both references are taken when the game world already
    // stands.
    AppFacade& facade = AppFacade::Instance();
    EventDispatcher& events = *EventDispatcher::instance();
};

TEST_F(Core, AKeyKeepsItsFirstManagerUntilThatIsRemoved) {
    const Ref<EnvironmentManager> first = facade.AddManager<EnvironmentManager>("key");
    // The key is in use and the new object is dropped. The next line asks for yet another type and
    // still receives the first manager.
    facade.AddManager("key", New<Message>("other"));
    EXPECT_EQ(facade.AddManager<Manager>("key"), first);
    EXPECT_EQ(Facade::AppGameManager()->GetComponents<Manager>().size(), 1);
    // A key that holds another type throws, while an unknown key gives null. Keys respect case, so
    // "Key" is unknown.
    EXPECT_THROW(facade.GetManager<View>("key"), Error);
    EXPECT_FALSE(facade.GetManager<View>("Key"));

    facade.RemoveManager("key");
    // The manager is destroyed with the frame, though its key is given up for a new one.
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(facade.AddManager<View>("key"));
}

TEST_F(Core, ViewsHearOnlyTheNamesThatHaveNoCommand) {
    const Ref<Ear> a = SceneObject::Create("a")->AddComponent<Ear>();
    const Ref<Ear> b = SceneObject::Create("b")->AddComponent<Ear>();
    Controller& controller = Controller::Instance();
    controller.RegisterViewCommand(b, {"ping"});
    controller.RegisterViewCommand(a, {"pong"});
    // Registers "pong" for the same view a second time, which must not make it hear the message
    // twice.
    controller.RegisterViewCommand(a, {"ping", "pong"});
    facade.RegisterMultiCommand(TypeOf<Echo>(), {"ping"});

    facade.SendMessageCommand("ping", 7);
    EXPECT_THAT(TakeHeard(), ElementsAre("Notification Name: ping\nBody:7\nType:null"));
    facade.SendMessageCommand("ping");
    // Echo removed itself during the first message, so now the views are called, in the order in
    // which they registered for "ping".
    EXPECT_THAT(TakeHeard(), ElementsAre("b ping", "a ping"));

    controller.RemoveViewCommand(a, {"ping"});
    // A destroyed view is skipped without having been unregistered.
    b->DestroyNow();
    facade.SendMessageCommand("ping");
    facade.SendMessageCommand("pong");
    EXPECT_THAT(TakeHeard(), ElementsAre("a pong"));
}

TEST_F(Core, ADispatchGoesOnPastListenersThatFailOrDoNotFit) {
    // Kept in a variable because RemoveListener needs the same action that was added.
    const Action<std::string> twice = [](const std::string& text) { s_heard.push_back(text); };
    events.AddListener("e", Action<std::string>([&](const std::string&) {
                           // Removes one of the two copies in the middle of a dispatch and then
                           // fails. Neither may disturb the round under way.
                           events.RemoveListener("e", twice);
                           throw Error("broken");
                       }));
    events.AddListener("e", Action<>([] { s_heard.push_back("no arguments"); }));
    events.AddListener("e", Action<std::string>(+[](std::string) { s_heard.push_back("unbound"); }));
    events.AddListener("e", twice);
    events.AddListener("e", twice);

    events.Dispatch("e", "1");
    // The failure is logged and the dispatch goes on. The two listeners after it are not called,
    // and together they add one more error.
    EXPECT_THAT(log.Errors(), ElementsAre("broken", HasSubstr("invalid cast")));
    events.Dispatch("e", "2");
    events.Dispatch("e", "3");
    // The first round still reaches both copies, as the removal counts only from the next one. The
    // second reaches the copy that is left, which is removed meanwhile, and the third reaches
    // nobody.
    EXPECT_THAT(TakeHeard(), ElementsAre("1", "1", "2"));
}

TEST_F(Core, ALuaListenerHearsEveryFormUntilItIsRemoved) {
    events.DispatchLua("too early");
    // DispatchLua calls dispatcher.onMessage with the name and the argument, so using print here
    // shows both, separated by a tab.
    LaunchScript("dispatcher = {onMessage = print}");
    log.Clear();
    Eval(R"(
        local events = EventDispatcher.instance
        local function listener(value) print(type(value) == "table" and value.name or value) end
        events:AddListener("e", listener)
        events:Dispatch("e")
        events:Dispatch("e", {name = "table"})
        events:Dispatch("e", "text")
        events:RemoveListener("e", listener)
        events:Dispatch("e", "unheard")
        events:DispatchLua("own")
        events:DispatchLua("own", "text"))");
    EXPECT_THAT(log.Lines(), ElementsAre("nil", "table", "text", "own\tnil", "own\ttext"));
    // With its last listener gone, the name itself is forgotten.
    EXPECT_FALSE(events.GetMethods("e"));
}

TEST_F(Core, AComponentSingletonIsMadeOnceAndGoesWithItsScene) {
    const Ref<Lonely> made = Lonely::Instance();
    EXPECT_EQ(made->Name(), "Singleton of Test.Lonely");
    EXPECT_EQ(Lonely::Instance(), made);
    const Ref<Component> marked = SceneObject::Create("marked")->AddComponent<PersistAcrossScenes>();

    // Opening a scene in Single mode destroys the singleton with the old scene, while the marked
    // object survives.
    SceneManager::Open("Next", LoadSceneMode::Single, {});
    EXPECT_FALSE(made);
    EXPECT_TRUE(marked);
    const Ref<Lonely> placed = SceneObject::Create("placed")->AddComponent<Lonely>();
    // One that was placed in the scene is found, and no second one is made.
    EXPECT_EQ(Lonely::Instance(), placed);
    // Init ran once in total over the two singletons of this test.
    EXPECT_THAT(TakeHeard(), ElementsAre("Init"));
}

TEST_F(Core, ComponentsAreFoundAndAddedByPath) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    // Creates the component on the first call; the second finds it again instead of adding
    // another.
    const Ref<View> view = SceneObjectEx::GetOrAddChildComponent<View>(*root, "child");
    EXPECT_EQ(SceneObjectEx::GetOrAddChildComponent<View>(*root, "child"), view);
    EXPECT_EQ(SceneObjectEx::GetComponent(*root, "child", "View"), view);
    EXPECT_FALSE(SceneObjectEx::GetComponent<View>(*root, "nobody"));

    // Replaces the View already on the object. The old one goes with the next step, so the path
    // leads to the new one only after that.
    const Ref<View> replacement = Util::Add<View>(Ref(view->GetTransform()));
    Step();
    EXPECT_FALSE(view);
    EXPECT_EQ(Util::Get<View>(root, "child"), replacement);
}

TEST_F(Core, TheSceneRootIsLookedUpAgainInEachScene) {
    const Ref<SceneObject> object = SceneObject::Create("root");
    // The lookup goes by tag, so the component alone would not be enough.
    object->SetTag("SceneRoot");
    const Ref<SceneRoot> root = object->AddComponent<SceneRoot>();
    EXPECT_EQ(SceneRoot::GetInstance(), root);
    EXPECT_THAT(log.Errors(), IsEmpty());

    SceneManager::Open("Next", LoadSceneMode::Single, {});
    // The root found before went with its scene. The lookup must run again rather than return a
    // remembered object, and it logs an error when nothing bears the tag.
    EXPECT_FALSE(SceneRoot::GetInstance());
    EXPECT_THAT(log.Errors(),
                ElementsAre("SceneRoot.GetInstance, cannot find GameObject with SceneRoot tag!"));
}

}  // namespace
}  // namespace vorn
