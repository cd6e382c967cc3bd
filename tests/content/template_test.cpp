/*
 * Tests how JSON templates and scenes become objects: references between objects and files, short
 * forms for values, nested templates, error messages and limits. A test writes its sources as
 * strings, packs them, and loads the result from the shipped package; faults in a source already
 * surface while packing, as an Error that names the file and the place. The Card component has a
 * stored member for each kind of value under test, so one class serves nearly all the cases. The
 * scene tests at the end use the same fixture but follow loading over several frames, partly from
 * Lua.
 */
#include <gmock/gmock.h>

#include "base/maths/animation_curve.h"
#include "base/maths/color.h"
#include "base/types/collections.h"
#include "content/asset.h"
#include "content/json_reader.h"
#include "content/package.h"
#include "content/scene_loader.h"
#include "host/application.h"
#include "scene/behaviour.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/script_world.h"

namespace vorn {
namespace {

using namespace testing;

// The nonzero values are separate bits, so that "Angry | Tired" can be stored as 2 + 4 = 6.
enum class Stance { Calm, Angry = 2, Tired = 4 };

// The order of the Stored calls is part of the format: the short form ["coin", 5] fills item and
// then count. A member that is left out keeps its initial value, so {"item": "gem"} has a count of
// 1.
struct Reward {
    static void Describe(Class<Reward>& type) {
        type.Stored("item", &Reward::item).Stored("count", &Reward::count);
    }

    std::string item;
    int count = 1;
};

struct Card : Behaviour {
    // Adds its argument instead of counting calls, so a test can tell that the argument stored in
    // the template arrived.
    void Flip(int times) { flips += times; }

    static void Describe(Class<Card, Behaviour>& type) {
        // Registered as a message so that a stored event can name it in JSON.
        type.Message("Flip", &Card::Flip)
            .Stored("power", &Card::power)
            .Stored("stance", &Card::stance)
            .Stored("tint", &Card::tint)
            .Stored("rewards", &Card::rewards)
            .Stored("levels", &Card::levels)
            .Stored("curve", &Card::curve)
            .Stored("extra", &Card::extra)
            .Stored("face", &Card::face)
            .Stored("partner", &Card::partner)
            .Stored("story", &Card::story)
            .Stored("onPlayed", &Card::onPlayed);
    }

    // A nonzero default, which shows whether a template that omits the member leaves it alone.
    int power = 7;
    Stance stance = Stance::Calm;
    Color tint;
    std::vector<Reward> rewards;
    Map<int, std::string> levels;
    Ref<AnimationCurve> curve;
    Variant extra;
    Ref<SceneObject> face;
    // Refers to a component where face refers to an object. The same path syntax serves both, and
    // the member's type decides what is looked up at the path.
    Ref<Card> partner;
    Ref<TextAsset> story;
    Ref<Event<>> onPlayed = New<Event<>>();
    // Not stored, so it changes only through Flip.
    int flips = 0;
};

// Templates use the last part of the registered name, "TemplateCard", and error messages do the
// same for "TemplateStance".
const Described<Card> kCard("Test.TemplateCard");
const Described<Reward> kReward("Test.TemplateReward");
const DescribedEnum<Stance> kStance("Test.TemplateStance", {{"Calm", Stance::Calm},
                                                            {"Angry", Stance::Angry},
                                                            {"Tired", Stance::Tired}});

Ref<Package> OpenShipped(const std::string& name) {
    return Package::Open(Application::ShippedFolder() + "/android/bundle/" + name);
}

class Templates : public Test, public ScriptWorld {
protected:
    Ref<SceneObject> Load(const Files& source, std::string_view name) {
        Install(source);
        // The member keeps a reference to the package after this method returns, since tests go on
        // using the loaded object.
        m_package = OpenShipped("assets.ab");
        return m_package->Load<SceneObject>(name);
    }

private:
    Ref<Package> m_package;
};

TEST_F(Templates, ACloneReachesItsOwnChildAndAnotherPackagesAsset) {
    // The two folders become two packages, so the story reference crosses a package border. In the
    // paths, "./Face" starts at the object itself, "/Face" at the template's root, ".." is the
    // parent, and "#TemplateCard" picks a component.
    Install({{"Assets/Text/Story.txt", "once"}, {"Assets/Cards/Hero.prefab", R"({
                "components": {"TemplateCard": {"face": "./Face", "story": "Assets/Text/Story.txt",
                                                "onPlayed": [["/Face#TemplateCard", "Flip", 2]]}},
                "children": [{"name": "Face", "components": {"TemplateCard": {"partner": ".."}}}]})"}});
    // Opened before the card is loaded, so that the reference to the story can be resolved;
    // without its package it would stay empty.
    const Ref<Package> text = OpenShipped("assets/text.ab");
    const Ref<Package> cards = OpenShipped("assets/cards.ab");

    const Ref<SceneObject> clone = Instantiate(*cards->Load<SceneObject>("assets/CARDS/hero.prefab"));
    const Ref<Card> card = clone->GetComponent<Card>();
    card->onPlayed->Invoke();

    EXPECT_EQ(clone->Name(), "Hero(Clone)");
    // The clone's references must lead to its own child and back to its own card, not into the
    // template it was copied from.
    EXPECT_EQ(card->face, clone->FindChild("Face"));
    EXPECT_EQ(card->face->GetComponent<Card>()->partner, card);
    // The event stored in the template calls Flip on the child with the stored argument 2.
    EXPECT_EQ(card->face->GetComponent<Card>()->flips, 2);
    EXPECT_EQ(card->story, text->Load<TextAsset>("story"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Templates, ValuesHaveShortForms) {
    // An array under a component's name makes several components of that class, in order. Comments
    // are allowed in the JSON.
    const Ref<SceneObject> root = Load({{"Assets/A.prefab", R"({
        "tag": "Hero", "active": false, // a comment
        "components": {
            "Transform": {"localPosition": [1, 2, 3], "localRotation": [0, 90, 0], "localScale": {"y": 2}},
            "TemplateCard": [{"stance": "Angry | Tired", "tint": "#ff000080", "levels": {"3": "gold"},
                              "rewards": [{"item": "gem"}, ["coin", 5]], "curve": [[0, 0], [1, 4]],
                              "extra": {"$type": "Vector2", "$value": [5, 6]}},
                             {"tint": [0, 1, 0], "extra": {"$ref": "."}}]}})"}},
                                       "a");
    const std::vector<Ref<Card>> cards = root->GetComponents<Card>();
    ASSERT_THAT(cards, SizeIs(2));

    EXPECT_EQ(root->Tag(), "Hero");
    EXPECT_FALSE(root->ActiveFlag());
    EXPECT_EQ(root->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
    // An object names only the members to change, so x and z keep 1.
    EXPECT_EQ(root->GetTransform().LocalScale(), (Vector3{1, 2, 1}));
    // The three numbers are angles in degrees: 90 about y turns forward from z to x.
    EXPECT_NEAR(root->GetTransform().Forward().x, 1, 1e-5);
    EXPECT_EQ(cards[0]->power, 7);
    EXPECT_EQ(static_cast<int>(cards[0]->stance), 6);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_EQ(cards[0]->tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(cards[0]->levels[3], "gold");
    EXPECT_THAT(cards[0]->rewards, ElementsAre(FieldsAre("gem", 1), FieldsAre("coin", 5)));
    // Halfway between the keys (0, 0) and (1, 4).
    EXPECT_FLOAT_EQ(cards[0]->curve->Evaluate(0.5f), 2);
    // A Variant has no type of its own to guide the reader, so the JSON names one with $type or
    // points to an object with $ref.
    EXPECT_EQ(cards[0]->extra.As<Vector2>(), (Vector2{5, 6}));
    // Three numbers are enough for a color; alpha is then 1.
    EXPECT_EQ(cards[1]->tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(cards[1]->extra.As<Ref<SceneObject>>(), root);
}

TEST_F(Templates, ANestedTemplateKeepsItsOwnRootAndTakesChanges) {
    // A child of a template entry that bears the name of an existing child changes it, and one
    // with a new name is added. Thus "Face" is altered, "Seal" is new, and Ace ends up with two
    // children.
    const Ref<SceneObject> deck = Load({{"Assets/Card.prefab", R"({
                                            "components": {"TemplateCard": {"power": 1, "face": "/Face"}},
                                            "children": [{"name": "Face", "tag": "Plain"}]})"},
                                        {"Assets/Deck.prefab", R"({"children": [
                                            {"template": "Assets/Card.prefab"},
                                            {"template": "Assets/Card.prefab", "name": "Ace",
                                             "components": {"TemplateCard": {"power": 11, "partner": "/Card"}},
                                             "children": [{"name": "Face", "tag": "Gilt"}, {"name": "Seal"}]}]})"}},
                                       "Deck");
    // The entry gives no name, so the object is called after its file.
    const Ref<Card> plain = deck->FindChild("Card")->GetComponent<Card>();
    const Ref<Card> ace = deck->FindChild("Ace")->GetComponent<Card>();

    EXPECT_EQ(plain->power, 1);
    // "/Face" was written in Card.prefab and means the root of that card, not the deck. Each copy
    // therefore finds its own Face, and the change made for Ace does not reach the plain one.
    EXPECT_EQ(plain->face->Tag(), "Plain");
    EXPECT_EQ(ace->power, 11);
    EXPECT_EQ(ace->face->Tag(), "Gilt");
    // Written in Deck.prefab, so here "/" is the deck's root.
    EXPECT_EQ(ace->partner, plain);
    EXPECT_EQ(ace->GetSceneObject().Children().Count(), 2);
}

TEST_F(Templates, TwoMayReferToEachOther) {
    const Ref<SceneObject> first =
        Load({{"Assets/A.prefab", R"({"components": {"TemplateCard": {"partner": "Assets/B.prefab"}}})"},
              {"Assets/B.prefab", R"({"components": {"TemplateCard": {"face": "Assets/A.prefab"}}})"}},
             "A");
    // Following the circle once must come back to the same object; loading A again for B's
    // reference would give a second copy or never end.
    EXPECT_EQ(first->GetComponent<Card>()->partner->face, first);
}

TEST_F(Templates, AFaultNamesTheFileAndThePlace) {
    // Puts the members into a component on a child, which lengthens the expected place to
    // children[0].components.TemplateCard. The doubled braces are how fmt writes a single one.
    const auto card = [](const char* members) {
        return fmt::format(R"({{"children": [{{"components": {{"TemplateCard": {}}}}}]}})", members);
    };
    // Each source is paired with a part of its message. In the first, the stray brace is the ninth
    // character of the second line. Numbers are checked against the member's type: 1e30 exceeds an
    // int, and 1e39 and -3.5e38 lie beyond the largest float, about 3.4e38. The path "../.."
    // climbs from the child past the root, where there is no object.
    const std::pair<std::string, std::string> kCases[] = {
        {"{\n\"name\": }", "parse error at line 2, column 9"},
        {std::string(100'000, '['), "nested too deeply"},
        {"[]", "an object expected, got an array"},
        {R"({"nmae": "x"})", "nmae: SceneObject has no such stored member"},
        {R"({"layer": 99})", "layer: a layer is 0 to 31"},
        {R"({"components": {"Nope": {}}})", "components.Nope: there is no class \"Nope\""},
        {R"({"components": {"Vector3": {}}})", "Vector3 is no Component"},
        {R"({"children": [{}, {"template": "Assets/Bad.prefab"}]})",
         "children[1].template: Assets/Bad.prefab contains itself"},
        {card(R"({"rewards": [{}, {"count": "x"}]})"),
         "children[0].components.TemplateCard.rewards[1].count: int expected"},
        {card(R"({"power": 1e30})"), "power: int expected"},
        {card(R"({"tint": [1, 1e39, 1]})"), "tint.g: 1e+39 is not a finite float"},
        {card(R"({"curve": [[0, -3.5e38]]})"), "curve[0].value: -3.5e+38 is not a finite float"},
        {R"({"template": "Assets/Gone.glb"})", "template: there is no file \"Assets/Gone.glb\""},
        {R"({"template": "Assets/Bad.prefab.txt"})", "template: \"Assets/Bad.prefab.txt\" is no SceneObject"},
        {card(R"({"power": null})"), "power cannot be null"},
        {card(R"({"stance": "Glad"})"), "stance: TemplateStance has no value \"Glad\""},
        {card(R"({"tint": [1, 1, 1, 1, 1]})"), "tint: Color has 4 members, not 5"},
        {card(R"({"face": "../.."})"), "face: there is no object at \"../..\""},
        {card(R"({"partner": "/"})"), "partner: there is no TemplateCard at \"/\""},
        {card(R"({"story": "Assets/Gone.txt"})"), "story: there is no file \"Assets/Gone.txt\""},
        {card(R"({"story": "Assets/Bad.prefab"})"), "story: \"Assets/Bad.prefab\" is no TextAsset"},
    };
    for (const auto& [json, message] : kCases) {
        // The second file exists but is a text, so some cases can name a file that is found yet
        // has the wrong type.
        const Files source{{"Assets/Bad.prefab", json}, {"Assets/Bad.prefab.txt", "{}"}};
        EXPECT_THAT([&] { PackWithScript(source); },
                    ThrowsMessage<Error>(AllOf(StartsWith("Assets/Bad.prefab: "), HasSubstr(message))));
    }
}

TEST_F(Templates, SmallFilesCannotFillTheStackOrTheMemory) {
    // Packs a source of templates, each of which is made from the path of the next.
    const auto packing = [](int count, std::string last, auto around) {
        const auto path = [](int index) { return fmt::format("Assets/{:03}.prefab", index); };
        Files source{{path(count), std::move(last)}};
        // File 000 names 001 and so on up to the file numbered count, which holds the given last
        // text. The order of making them does not matter, as references are looked up by path.
        for (int index = 0; index < count; ++index) source[path(index)] = around(path(index + 1));
        // The files are captured by value because the function runs after this one has returned.
        return [source] { PackWithScript(source); };
    };
    const auto referringFrom = [](int depth) {
        return [depth](const std::string& next) {
            // Wraps the reference in the given number of arrays, so each link of the chain adds
            // nesting as well as length.
            return fmt::format(R"({{"components": {{"TemplateCard": {{"extra": {}{{"$ref": "{}"}}{}}}}}}})",
                               std::string(depth, '['), next, std::string(depth, ']'));
        };
    };
    const auto nestingTwice = [](const std::string& next) {
        return fmt::format(R"({{"children": [{{"template": "{0}"}}, {{"template": "{0}"}}]}})", next);
    };

    // Three ways to grow from little input: 101 links without extra nesting; 99 links with 500
    // brackets each, 49,500 levels in sum; and 12 doublings, which use a file of one MiB 4096
    // times, about 4 GiB.
    EXPECT_THAT(packing(101, "{}", referringFrom(0)), ThrowsMessage<Error>(HasSubstr("chain of references")));
    EXPECT_THAT(packing(99, "{}", referringFrom(500)), ThrowsMessage<Error>(HasSubstr("nested too deeply")));
    EXPECT_THAT(packing(12, "{}" + std::string(1 << 20, ' '), nestingTwice),
                ThrowsMessage<Error>(HasSubstr("too large together")));
}

TEST_F(Templates, PlainRecordsIgnoreUnknownKeys) {
    // Unlike a template, where the misspelled "nmae" is an error, a plain record skips keys it
    // does not know, and null leaves the member's default. A null in place of the whole record is
    // still refused.
    EXPECT_THAT(FromJson<Reward>(R"({"item": "gem", "count": null, "later": [1]})"), FieldsAre("gem", 1));
    EXPECT_THROW(FromJson<Reward>("null"), Error);
}

using SceneFiles = Templates;

TEST_F(SceneFiles, LoadInStepsAndUnloadFromAScript) {
    Install({{"Resources/Scenes/Hall.scene", R"({"children": [{"name": "Door"}]})"},
             {"Assets/Scenes/Arena.scene", R"({"children": [
                {"name": "Red", "components": {"TemplateCard": {"partner": "/Blue"}}},
                {"name": "Blue", "components": {"TemplateCard": {}}}]})"}});
    const Ref<Package> arena = OpenShipped("assets/scenes/arena.scene.ab");
    // The variables are global so that the later Eval calls can see them. Unloading the sole scene
    // and loading an unknown one both return nil and log an error; the additive load then keeps
    // Hall beside Arena.
    Eval(R"(Loader = Engine.SceneManagement.SceneLoader
            Loader.Load("hall")
            assert(Loader.UnloadAsync("Hall") == nil and Loader.LoadAsync("Nowhere") == nil)
            load = Loader.LoadAsync("Arena", Engine.SceneManagement.LoadSceneMode.Additive))");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("the only one"), HasSubstr("no scene \"Nowhere\"")));

    // Progress shows before any object of the scene can be found. The scene appears as a whole one
    // step later.
    StepUntil([&] { return Eval("return load.progress > 0").As<bool>(); });
    EXPECT_FALSE(SceneManager::Find("Red"));
    Step();
    EXPECT_TRUE(Eval("return load.isDone and not load.failed").As<bool>());
    // The reference leads to an object that comes later in the file, so it cannot be resolved
    // while Red is being read.
    EXPECT_EQ(SceneManager::Find("/Red")->GetComponent<Card>()->partner->Name(), "Blue");
    EXPECT_TRUE(SceneManager::Find("Door"));

    // Accepted this time, because Arena is loaded as well.
    Eval("Loader.UnloadAsync('Hall')");
    Step(2);
    EXPECT_FALSE(SceneManager::Find("Door"));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Arena");
}

TEST_F(SceneFiles, OneThatCannotBeReadLeavesTheLoadedOnes) {
    Install({{"Assets/Scenes/Arena.scene", "{}"}});
    const Ref<SceneObject> resident = SceneObject::Create("Resident");
    const Ref<Package> arena = OpenShipped("assets/scenes/arena.scene.ab");
    const Ref<SceneOperation> load = SceneLoader::LoadAsync("Arena");
    // Takes the package away after the load has been requested but before a frame has passed, so
    // the operation finds its scene gone.
    arena->Unload(false);
    Step(3);

    EXPECT_TRUE(load->IsDone() && load->Failed());
    // The failed load must not have cleared the current scene first.
    EXPECT_TRUE(resident);
}

}  // namespace
}  // namespace vorn
