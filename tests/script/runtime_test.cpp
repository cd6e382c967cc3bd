/*
 * Drives the Lua runtime through C++ types described for it, and checks both what scripts see and
 * what C++ gets back. The Runtime fixture registers the types and shares one Dog with Lua as the
 * global dog, so a test can change it on one side and read it on the other. Many tests walk a
 * table of chunks and compare a printed line, a returned value or part of an error. Errors name
 * the chunk as test, so "test:2:" is its second line. Functions and tables that a delegate held
 * are let go only in a later Step, which is why tests of lifetime collect, step and collect again.
 */
#include <gmock/gmock.h>

#include "base/maths/vector.h"
#include "base/types/class.h"
#include "base/types/collections.h"
#include "base/version.h"
#include "binding/delegate_factory.h"
#include "script/file_loader.h"
#include "script/lua_module.h"
#include "script/modules/native_modules.h"
#include "support/script_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The gap between 0 and 5 tells a conversion by value from one by position: IntToEnum(5.9) drops
// the fraction and finds Angry.
enum class Mood { Calm, Angry = 5 };

// Has no description, so a script can only carry one from Hide to Reveal. Errors still call it
// Secret.
struct Secret {
    std::string text;
};

// Describes no constructor, so Zoo.Animal.New is nil in Lua. Its members are reached through Dog
// as well: dog.legs, Dog.Kingdom and Dog.count.
struct Animal : Object {
    static void Describe(Class<Animal>& type) {
        type.Field("legs", &Animal::legs).Constant("Kingdom", 7).Variable("count", &count);
    }

    int legs = 4;
    static inline int count = 0;
};

struct Dog : Animal {
    // Shows both kinds of by-reference parameter. half is only written and total is read and
    // written, yet each takes an argument's place, and both come back after the result: Divide(6,
    // nil, 10) gives true, 3 and 16.
    static bool Divide(int number, int* half, int& total) {
        *half = number / 2;
        total += number;
        return number % 2 == 0;
    }

    static void Describe(Class<Dog, Animal>& type) {
        // The forms of Pick are tried by fit: 1 goes to int, 1.5 to float, and two arguments leave
        // only the text form, so Pick(7, 1) joins "7" and "1" to 71. Errors list the forms in the
        // order in which they are described here.
        type.Constructor<>()
            .Function("Pick", [](int) { return "int"; })
            .Function("Pick", [](float) { return "float"; })
            .Function(
                "Pick", [](std::string text, int times) { return text + std::to_string(times); },
                Names("text", "times"), Defaults(2))
            .Function("Divide", &Divide)
            .Function(
                "Listen", [](const std::string&, std::uint16_t port) { return port; }, Names("host", "port"))
            .Function("Howl", [](int) {})
            .Function(
                "Howl", [](const std::string&, bool) {}, Names("text", "loud"), Defaults("woof", false))
            .Method(
                "Fetch", [](Dog&, std::uint8_t sticks) { return sticks; }, Names("sticks"))
            .Function("Count",
                      [](int first, Arguments rest) { return first + static_cast<int>(rest.size()); })
            .Function("Hide", [](std::string text) { return Secret{text}; })
            .Function("Reveal", [](const Secret& secret) { return secret.text; })
            .Function("Echo", [](const Variant& value) { return value; })
            .Function("Wrap", [](const Variant& value) { return std::vector{value}; })
            .Function("Run", [](Action<> action) { action(); })
            .Function("Close", [] { LuaState::Shared()->Close(); })
            .Method("Faster", &Dog::Faster)
            .Method("Sit", [](const Dog& self, bool stays) { return stays ? self.speed : -self.speed; })
            .Function("Half", [](double number) { return number / 2; })
            .Field("speed", &Dog::speed)
            .Field("id", &Dog::id)
            .Field("mood", &Dog::mood)
            .Field("place", &Dog::place)
            .Field("tricks", &Dog::tricks)
            .Field("weights", &Dog::weights)
            .Field("ages", &Dog::ages)
            .Field("judge", &Dog::judge)
            .Field("exotic", &Dog::exotic)
            .Event("barked", &Dog::barked)
            .Event("slept", &Dog::slept);
    }

    // Returns the new speed, so one call shows that the argument arrived, the field changed and
    // the result came back.
    float Faster(float by) { return speed *= by; }

    float speed = 1;
    // This is 2^53 + 1, which a Lua number would round. A script that reads it and adds one must
    // get 9007199254740994LL.
    std::int64_t id = 9007199254740993;
    Mood mood = Mood::Calm;
    Vector3 place;
    List<std::string> tricks;
    std::vector<float> weights;
    Map<std::string, int> ages;
    Func<int(int)> judge;
    // No delegate for this signature is registered with Lua, so assigning a function to it raises
    // an error, unlike the delegates around it.
    Action<Mood> exotic;
    Action<int> barked;
    Action<> slept;
};

// These objects tie the C++ types to the names that scripts and error texts use, such as
// Zoo.Dog.legs. Being at namespace scope, they are built before the tests run.
const Described<Animal> kAnimal("Zoo.Animal");
const Described<Dog> kDog("Zoo.Dog");
const DescribedEnum<Mood> kMood("Zoo.Dog.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});

class Runtime : public testing::Test, public ScriptWorld {
protected:
    // Animal is only preloaded: Zoo.Animal stays nil until a script calls require on it, which one
    // of the expression tests depends on. Mood and Dog can be used at once.
    Runtime() {
        const LuaModule root(*lua);
        root.Register(TypeOf<Mood>());
        root.Register(TypeOf<Dog>());
        root.Preload(TypeOf<Animal>());
        SetGlobal("dog", dog);
        Eval("Dog = Zoo.Dog");
    }

    // Built before the constructor's body hands it to Lua, and released before the ScriptWorld
    // base is destroyed.
    const Ref<Dog> dog = New<Dog>();
};

TEST_F(Runtime, ExpressionsGiveWhatTheDescriptionsSay) {
    // unpack({}, 1, 40) yields forty nils, and each counts as an argument, so Count gives 100 +
    // 40. The vector expression works out as (-2 + 1, -4 + 1, 0 + 1). In the Zoo.Animal line the
    // first value is read before require has run and is nil, while the later ones find the type.
    const std::pair<const char*, const char*> cases[] = {
        {"dog.legs, Dog.Kingdom, Dog().legs, dog.nothing", "4\t7\t4\tnil"},
        {"Dog.Pick(1), Dog.Pick(1.5), Dog.Pick('a'), Dog.Pick('a', 3.9), Dog.Pick(7, 1)",
         "int\tfloat\ta2\ta3\t71"},
        {"Dog.Divide(6, nil, 10)", "true\t3\t16"},
        {"Dog.Count(100, unpack({}, 1, 40))", "140"},
        {"Dog.Reveal(Dog.Hide('a\\0b')) == 'a\\0b'", "true"},
        {"Dog.Echo(io.stdout) == io.stdout, type(Dog.Echo(coroutine.create(print)))", "true\tthread"},
        {"dog.id + 1, int64.tostring(dog.id), dog.id == int64.new('9007199254740993')",
         "9007199254740994LL\t9007199254740993\ttrue"},
        {"dog.mood, dog.mood == Dog.Mood.Calm, Dog.Mood.IntToEnum(5.9), Dog.Mood.Angry:ToInt()",
         "Calm\ttrue\tAngry\t5"},
        {"-Engine.Vector3(1, 2) * 2 + Engine.Vector3.one, Engine.Vector2.up == Engine.Vector2(0, 1)",
         "(-1, -3, 1)\ttrue"},
        {"Zoo.Animal, require('Zoo.Animal') == Zoo.Animal, Zoo.Animal.New", "nil\ttrue\tnil"},
        {"typeof(Dog).FullName, dog:GetType() == typeof(Dog), (pcall(require, 'ffi'))",
         "Zoo.Dog\ttrue\tfalse"},
    };
    for (const auto& [expression, printed] : cases) {
        Eval(fmt::format("print({})", expression));
        // print adds a line to the log, so the last line belongs to this expression.
        EXPECT_EQ(log.Lines().back(), printed) << expression;
    }
}

TEST_F(Runtime, MisuseIsALuaErrorThatNamesTheMember) {
    // The script's variable outlives the object. From here on gone stands for a destroyed object,
    // which reads and calls must refuse as they would nil.
    Eval("gone = Engine.SceneObject('gone'); Engine.Object.DestroyNow(gone)");
    // The chunks that call themselves go through a delegate, a coroutine or a gsub callback, so
    // each round takes C stack as well as Lua stack. They must end in a Lua error rather than a
    // crash, as must the array type that is nested without end.
    const std::pair<const char*, const char*> cases[] = {
        {"Dog.Pick({})", "test:1: invalid arguments to method: Zoo.Dog.Pick"},
        {"Dog.Pick(0/0)", "invalid arguments to method"},
        {"Dog.Count(2^31)", "invalid arguments to method"},
        {"Dog.New(1)", "invalid arguments to ctor method: Zoo.Dog.New"},
        {"Dog.Reveal(io.stdout)", "Secret expected, got userdata"},
        {"Dog.Run(5)", "Base.Action expected, got number"},
        {"return gone.name", "attempt to index name on a nil value"},
        {"gone:SetActive(true)", "invalid arguments to method: Engine.SceneObject.SetActive"},
        {"dog.legs = 'many'", "Zoo.Animal.legs: int expected, got string"},
        {"dog.wings = 2", "Zoo.Dog has no variable wings"},
        {"Dog.Kingdom = 1", "is read-only"},
        {"return dog.tricks[0]", "index 0 is out of range"},
        {"dog.exotic = print", "Delegate Base.Action_Zoo_Dog_Mood not register"},
        {"Base.Action()", "function expected"},
        {"Base.Action(print, 1)", "table expected"},
        {"local function again() Dog.Run(again) end again()", "nested too deeply"},
        {"local function again() coroutine.wrap(again)() end again()", "C stack overflow"},
        {"local function again() error(select(2, coroutine.resume(coroutine.create(again))), 0) end again()",
         "C stack overflow"},
        {"local function again() ('a'):gsub('a', again) end again()", "C stack overflow"},
        {"local array = typeof(Dog) for _ = 1, 1e6 do array = array:MakeArrayType() end", "at most 32 deep"},
    };
    for (const auto& [chunk, message] : cases) EXPECT_THAT(ErrorOf(chunk), HasSubstr(message)) << chunk;
    // Whatever a failed chunk left behind would remain on the stack and add up over the cases, so
    // the top must be back at the foot.
    EXPECT_EQ(lua_gettop(lua->Handle()), LuaState::kFootOfStack);
}

// The runtime's own files check the C stack, but the overflow is the script's.
TEST_F(Runtime, ACStackOverflowIsBlamedOnTheScript) {
    // In the second chunk, level 0 keeps error from adding a place of its own. The innermost
    // message then passes unchanged through all the coroutines, and the place it names is the one
    // where the overflow was raised.
    for (const char* chunk :
         {"local function again() coroutine.wrap(again)() end again()",
          "local function again() error(select(2, coroutine.resume(coroutine.create(again))), 0) end again()",
          "local function again() ('a'):gsub('a', again) end again()"}) {
        const std::string error = ErrorOf(chunk);
        EXPECT_THAT(error, HasSubstr("test:1: C stack overflow")) << chunk;
        EXPECT_THAT(error, Not(HasSubstr("runtime/"))) << chunk;
    }
}

TEST_F(Runtime, SixtyFourBitIntegersTakeTheirWholeRangeAndNothingOutsideIt) {
    // The ends of both ranges are reached by string and by number. 2^64 - 2^11 is the largest
    // double below 2^64, so it is the largest plain number that uint64.new can take. Fractions are
    // cut towards zero, '-0' is zero even where no sign is allowed, and an int64 of -1 read as
    // unsigned gives the top of the range.
    const std::pair<const char*, const char*> taken[] = {
        {"int64.new('-9223372036854775808'), int64.new('+9223372036854775807')",
         "-9223372036854775808LL\t9223372036854775807LL"},
        {"uint64.new('18446744073709551615'), uint64.new('-0')", "18446744073709551615ULL\t0ULL"},
        {"int64.new(-2^63), int64.new(-1.9), uint64.new(2^64 - 2^11)",
         "-9223372036854775808LL\t-1LL\t18446744073709549568ULL"},
        {"int64.tostring('-0042'), uint64.tostring(int64.new(-1))", "-42\t18446744073709551615"},
    };
    for (const auto& [expression, printed] : taken) {
        Eval(fmt::format("print({})", expression));
        EXPECT_EQ(log.Lines().back(), printed) << expression;
    }

    constexpr const char* kSigned = "is not within -9223372036854775808 to 9223372036854775807)";
    constexpr const char* kUnsigned = "is not within 0 to 18446744073709551615)";
    // -2^63 fits but 2^63 does not, as the signed range ends one below it. A refused string is
    // quoted with the digits the script wrote, while a number appears as Lua prints it.
    const std::pair<const char*, std::string> refused[] = {
        {"int64.new('9223372036854775808')",
         fmt::format("test:2: bad argument #1 to 'int64.new' (9223372036854775808 {}", kSigned)},
        {"int64.new('99999999999999999999999')", fmt::format("(99999999999999999999999 {}", kSigned)},
        {"int64.new('-9223372036854775809')", fmt::format("(-9223372036854775809 {}", kSigned)},
        {"int64.new(2^63)", fmt::format("(9.2233720368548e+18 {}", kSigned)},
        {"int64.new(0/0)", fmt::format("nan {}", kSigned)},
        {"uint64.new('18446744073709551616')",
         fmt::format("test:2: bad argument #1 to 'uint64.new' (18446744073709551616 {}", kUnsigned)},
        {"uint64.new('-1')", fmt::format("(-1 {}", kUnsigned)},
        {"uint64.new(-1)", fmt::format("(-1 {}", kUnsigned)},
        {"uint64.new(1/0)", fmt::format("(inf {}", kUnsigned)},
        {"int64.tostring('x')", "test:2: bad argument #1 to 'int64.tostring' (an integer expected, got x)"},
        {"uint64.tostring(2^64)",
         fmt::format("test:2: bad argument #1 to 'uint64.tostring' (1.844674407371e+19 {}", kUnsigned)},
    };
    for (const auto& [call, message] : refused) {
        // The newline in front moves the call to the second line, so "test:2:" shows that the
        // error is placed at the script's call.
        EXPECT_THAT(ErrorOf(fmt::format("\nlocal value = {}", call)), HasSubstr(message)) << call;
    }
}

// Arithmetic may make one, but no member takes one, as none takes such a number.
TEST_F(Runtime, AVectorOrRotationWithAPartThatIsNotFiniteIsRefused) {
    Eval(R"(parent = Engine.SceneObject('parent').transform
            child = Engine.SceneObject('child').transform
            child:SetParent(parent)
            parent.position = Engine.Vector3(1, 2, 3))");
    // 1e38 fits a float but ten times as much does not, so the vector handed over already holds
    // inf, and the product of the quaternions overflows the same way. Dividing zero by zero covers
    // nan. The last case shows that an operator refuses such an operand too.
    const std::pair<const char*, const char*> cases[] = {
        {"parent.position = Engine.Vector3.one / 0",
         "test:1: invalid value for Engine.Transform.position: (inf, inf, inf) has a part that is not "
         "finite"},
        {"parent.localPosition = Engine.Vector3(1e38, 0, 0) * 10",
         "(inf, 0, 0) has a part that is not finite"},
        {"parent.position = Engine.Vector3.zero / 0", "has a part that is not finite"},
        {"parent.rotation = Engine.Quaternion(1e38, 0, 0, 1) * Engine.Quaternion(1e38, 0, 0, 1)",
         "invalid value for Engine.Transform.rotation: ("},
        {"dog.place = -Engine.Vector3.one / 0",
         "Zoo.Dog.place: (-inf, -inf, -inf) has a part that is not finite"},
        {"local sum = Engine.Vector3.one / 0 + Engine.Vector3.one", "argument 1: (inf, inf, inf) has a part"},
    };
    for (const auto& [chunk, message] : cases) EXPECT_THAT(ErrorOf(chunk), HasSubstr(message)) << chunk;
    // The refused writes must leave nothing half done: the parent is still where it was put, and
    // the child, which sits at its parent's origin, follows it.
    EXPECT_EQ(Eval("return tostring(parent.position) .. ' ' .. tostring(child.position)"),
              "(1, 2, 3) (1, 2, 3)");
    EXPECT_EQ(Eval("return tostring(Engine.Vector3.one / 0)"), "(inf, inf, inf)");
}

// Numbered as Lua numbers them: a call with a colon does not count the object.
TEST_F(Runtime, ARefusedCallSaysWhichArgumentAndWhy) {
    Eval(
        "gone = Engine.SceneObject('gone'); Engine.Object.DestroyNow(gone); here = "
        "Engine.SceneObject()");
    // A member with one form gives its reason in parentheses, and one with several gives a line
    // for each form with that form's own reason. Dog:Listen('localhost', 1) really passes three
    // arguments, Dog being the first. The message leaves the object out of both counts, so it
    // speaks of at most 1 and of 2, and then explains the colon.
    const std::pair<const char*, const char*> cases[] = {
        {"Engine.Vector3.New(0/0, 1, 1)",
         "test:1: invalid arguments to ctor method: Engine.Vector3.New; none of its forms fits:\n"
         "\tNew(float x = 0, float y = 0, float z = 0): argument 1, x: float expected, got nan\n"
         "\tNew(Engine.Vector2 vector, float z = 0): takes at most 2 arguments, got 3"},
        {"Dog.Pick('a', {})",
         "test:1: invalid arguments to method: Zoo.Dog.Pick; none of its forms fits:\n"
         "\tPick(int): takes at most 1 argument, got 2\n"
         "\tPick(float): takes at most 1 argument, got 2\n"
         "\tPick(string text, int times = 2): argument 2, times: int expected, got table"},
        {"Dog.Count(2^31)",
         "invalid arguments to method: Zoo.Dog.Count (argument 1: 2147483648 is not within -2147483648 to "
         "2147483647)"},
        {"Dog.Divide()", "(argument 1: int expected, got no value)"},
        {"Dog.Listen('localhost', 70000)",
         "Zoo.Dog.Listen (argument 2, port: 70000 is not within 0 to 65535)"},
        {"Dog.Listen(nil, 1)", "(argument 1, host: string expected, got nil)"},
        {"dog:Fetch(256)", "Zoo.Dog.Fetch (argument 1, sticks: 256 is not within 0 to 255)"},
        {"dog.Fetch(dog)", "(argument 2, sticks: byte expected, got no value)"},
        {"here:SetActive({})", "Engine.SceneObject.SetActive (argument 1, active: bool expected, got table)"},
        {"here.SetActive(here, {})", "(argument 2, active: bool expected, got table)"},
        {"here:SetActive(true, 1)", "(takes at most 1 argument, got 2)"},
        {"gone:SetActive(true)", "(self: Engine.SceneObject expected, got a destroyed Engine.SceneObject)"},
        {"local d = dog\nd.legs = 2^40",
         "test:2: invalid value for Zoo.Animal.legs: 1099511627776 is not within -2147483648 to"},
        {"local d = dog\n\nd.wings = 2", "test:3: Zoo.Dog has no variable wings"},
        {"gone.name = 'x'",
         "test:1: attempt to index name on a nil value (Engine.Object expected, got a destroyed "
         "Engine.SceneObject)"},
        {"return gone.name", "test:1: attempt to index name on a nil value (Engine.Object expected, got a"},
        {"Dog:Listen('localhost', 1)",
         "Zoo.Dog.Listen (takes at most 1 argument, got 2); Listen is a function of the class: call it with "
         "a "
         "dot, not a colon"},
        {"Dog:Close()",
         "test:1: invalid arguments to method: Zoo.Dog.Close (takes no arguments, got self); Close is a "
         "function of the class: call it with a dot, not a colon"},
        {"Dog.Howl({})",
         "none of its forms fits:\n\tHowl(int): argument 1: int expected, got table\n"
         "\tHowl(string text = \"woof\", bool loud = false): argument 1, text: string expected, got table"},
        {"Base.Action(print, 1)", "test:1: bad argument #2 to 'Base.Action' (table expected, got number)"},
        {"Base.Action_int(5)",
         "test:1: bad argument #1 to 'Base.Action_int' (function expected, got number)"},
        {"Base.Action_int(print)('x')", "bad argument #1 to 'Base.Action_int' (int expected, got string)"},
    };
    for (const auto& [chunk, message] : cases) EXPECT_THAT(ErrorOf(chunk), HasSubstr(message)) << chunk;
}

// Members that take and give only numbers and booleans are called without variants where the arguments
// fit as they stand; anything else goes the general way, with the same results and the same errors.
TEST_F(Runtime, NumbersAndFlagsReachTheirMembersAsTheyWouldTheGeneralWay) {
    // Joins two results into one string, so that a single comparison covers a call and the state
    // it left.
    Eval("function Both(a, b) return tostring(a) .. ' ' .. tostring(b) end");
    // The cases share dog and run in order: speed starts at 1, so Faster(2) gives 2, and the field
    // read after it agrees. 2^-149 is the smallest float above zero and must not be lost on the
    // way in or out. Half of 2^60 shows that a double is not narrowed to a float.
    const std::pair<const char*, const char*> results[] = {
        {"return Both(dog:Faster(2), dog.speed)", "2 2"},
        {"dog.speed = 3 return Both(dog:Sit(true), dog:Sit(false))", "3 -3"},
        {"return Both(Dog.Half(3), Dog.Half(2^60))", "1.5 5.7646075230342e+17"},
        {"dog.speed = 2^-149 return Both(dog.speed, dog.speed > 0)", "1.4012984643248e-45 true"},
    };
    for (const auto& [chunk, expected] : results) EXPECT_EQ(Eval(chunk), expected) << chunk;
    // Nothing is converted to make a call fit: the string '2' is no float and 1 is no bool. 1e39
    // is a finite Lua number but lies beyond the range of a float.
    const std::pair<const char*, const char*> errors[] = {
        {"dog:Faster(0/0)", "(argument 1: float expected, got nan)"},
        {"dog:Faster(1e39)", "(argument 1: 1e+39 is not within"},
        {"dog:Faster('2')", "(argument 1: float expected, got string)"},
        {"dog:Faster(1, 2)", "(takes at most 1 argument, got 2)"},
        {"dog:Sit(1)", "(argument 1: bool expected, got number)"},
        {"Dog.Faster(nil, 2)", "(argument 1: Zoo.Dog expected, got nil)"},
        {"dog.speed = 0/0", "invalid value for Zoo.Dog.speed: float expected, got nan"},
        {"dog.speed = true", "invalid value for Zoo.Dog.speed: float expected, got boolean"},
        {"Dog.Half()", "(argument 1: double expected, got no value)"},
    };
    for (const auto& [chunk, message] : errors) EXPECT_THAT(ErrorOf(chunk), HasSubstr(message)) << chunk;
}

TEST_F(Runtime, RecordsAreCopiedAndCollectionsAreShared) {
    // place is a copy, so setting its x leaves the dog at 0 until the whole vector is assigned
    // back. tricks is the dog's own list, and what the script adds appears in C++. A plain table
    // becomes a vector or a map on assignment, and fido gets 3 + 2 from rex and the number of
    // weights.
    Eval(R"(local place = dog.place
           place.x = 1
           assert(dog.place.x == 0)
           dog.place, dog.weights, dog.ages, Dog.count = place, {1, 2.5}, {rex = 3}, 9
           tricks = dog.tricks
           tricks:Add('sit')
           dog.ages.fido = dog.ages.rex + dog.weights.Length)");
    // Added from C++ after the script took hold of the list, so the sort that follows works only
    // if both sides share it.
    dog->tricks.Add("beg");
    // Sorting gives beg and sit. Indices start at 0, so the second entry becomes "sit" joined with
    // the count of 2.
    Eval("tricks:Sort(function(a, b) return a < b and -1 or 1 end); tricks[1] = tricks.this[1] .. #tricks");

    EXPECT_EQ(dog->place.x, 1);
    EXPECT_THAT(dog->weights, ElementsAre(1, 2.5));
    EXPECT_THAT(dog->tricks.ToVector(), ElementsAre("beg", "sit2"));
    EXPECT_EQ(dog->ages["fido"], 5);
    // count is static, so the 9 remains for the rest of the process and not just for this test's
    // dog.
    EXPECT_EQ(Animal::count, 9);
}

TEST_F(Runtime, AMapGivesItsEntriesAsPairsOfItsTypes) {
    dog->ages.Set("rex", 3);
    dog->ages.Set("fido", 5);
    // The entries come in the order in which they were set, rex before fido, and not sorted by
    // key.
    EXPECT_EQ(Eval(R"(local pairs, text = dog.ages.Pairs, ''
                      for index = 0, pairs.Length - 1 do text = text .. pairs[index].Key .. pairs[index].Value end
                      return text .. ' ' .. pairs:GetType():ToString())"),
              "rex3fido5 Base.Array_Base_Collections_Typed_KeyValuePair_string_int");
    EXPECT_NE(ErrorOf("dog.ages.Pairs[0].Key = 'x'"), "") << "a pair is read-only";
    // nil counts as an element in a list of objects, so the sum is the stored 1 plus a count of 1.
    EXPECT_EQ(Eval(R"(local values = Base.Collections.Typed.Dictionary_string_object.New()
                      values:Add('rex', 1)
                      local list = Base.Collections.Typed.List_Engine_Renderer()
                      list:Add(nil)
                      return values.Pairs[0].Value + list.Count)"),
              2);
    EXPECT_THAT(ErrorOf("Base.Collections.Typed.List_Engine_Renderer.New(4)"),
                HasSubstr("takes no arguments, got 1"));
}

TEST_F(Runtime, VersionsCompareByTheirPartsInOrder) {
    // Parts are read as numbers, so a leading zero is not kept.
    const std::pair<std::string_view, std::string_view> kTexts[] = {
        {"1.2", "1.2"}, {"1.2.3", "1.2.3"}, {"10.0.0.7", "10.0.0.7"}, {"01.2", "1.2"}};
    for (const auto& [text, shown] : kTexts) EXPECT_EQ(Version::Parse(text).ToString(), shown) << text;
    // A version has two to four parts, each made of digits alone; a sign, a space or an empty part
    // is refused.
    for (const std::string_view text : {"1", "1.2.3.4.5", "1..2", "1.x", "-1.2", " 1.2", ""}) {
        EXPECT_THROW(Version::Parse(text), Error) << text;
    }
    // The four results are joined without a separator: 1 because 1.2.3 is above 1.2, 1 because 10
    // is above 9 when compared as numbers, 0 for equal versions, and -1 for a patch that was not
    // given.
    EXPECT_EQ(Eval(R"(local v = Base.Version
                      return v.Parse('1.2.3'):Compare(v.New(1, 2)) .. v.New(1, 10):Compare(v.Parse('1.9.9'))
                          .. v.New(2, 0, 0, 0):Compare(v.Parse('2.0.0.0')) .. v.Parse('1.2').patch)"),
              "110-1");
    EXPECT_THAT(ErrorOf("Base.Version.Parse('1.2.beta')"), HasSubstr("\"1.2.beta\" is not a version"));
}

TEST_F(Runtime, AChainLongerThanTheStackIsDeepIsFreed) {
    Eval("chain = Dog()");
    // Held weakly, so the test can see when the object at the heart of the chain is freed without
    // keeping it alive itself.
    const WeakRef<Dog> innermost = Eval("return chain").As<Ref<Dog>>();
    // Each Wrap puts the previous value into a new array of one, which leaves 200000 arrays, one
    // inside the other. Freeing them by plain recursion would use up the C stack.
    Eval("for _ = 1, 200000 do chain = Dog.Wrap(chain) end; collectgarbage()");
    // The script no longer names the dog itself, only the outermost array, so it is the chain that
    // keeps it alive.
    EXPECT_TRUE(innermost.Lock());
    Eval("chain = nil; collectgarbage()");
    EXPECT_FALSE(innermost.Lock());
}

TEST_F(Runtime, AnObjectIsOneValueUntilItIsRemovedById) {
    SetGlobal("again", dog);
    // Pushing the same object twice must give the same Lua value; otherwise an object would not be
    // found under itself as a table key.
    EXPECT_EQ(Eval("return rawequal(dog, again)"), true);

    const LuaState::Scope scope(*lua);
    lua->Translator().Push(scope.L, dog);
    const std::int64_t id = *lua->Translator().IdAt(scope.L, -1);
    // Removal ends the link between the Lua value and the object, though C++ still holds the dog.
    // The old value then acts as nil.
    lua->Translator().Remove(id);
    EXPECT_THAT(ErrorOf("return dog.legs"), HasSubstr("attempt to index legs on a nil value"));
    lua->Translator().Push(scope.L, dog);
    // A new push gets a higher id, so a leftover use of the old id cannot reach the new entry.
    EXPECT_GT(lua->Translator().IdAt(scope.L, -1), id);
}

TEST_F(Runtime, AFunctionAddedTwiceAndRemovedOnceFiresOnceAndIsCollectedAfterTheLast) {
    // weak.count does not keep the function alive, so it turns nil once the last delegate has let
    // go. barked gets the function twice and loses it once, so one call remains there and another
    // in slept.
    Eval(R"(calls, weak = 0, setmetatable({}, {__mode = 'v'})
           local step = 1
           local function count() calls = calls + step end
           weak.count = count
           dog.barked = dog.barked + count + count
           dog.slept = dog.slept + count
           dog.barked = dog.barked - count)");
    dog->barked(1);
    Eval("dog.barked = dog.barked - weak.count");
    dog->barked(1);
    // barked has let go by now but slept has not. The collection and the Step must therefore leave
    // the function alone, and the call after them brings calls to 2.
    Eval("collectgarbage()");
    Step();
    dog->slept();
    EXPECT_EQ(Eval("return calls"), 2);

    // A new delegate made from the same function is enough to remove the one that was added,
    // because they are compared by function and not by identity.
    Eval("dog.slept = dog.slept - Base.Action(weak.count); collectgarbage()");
    EXPECT_EQ(Eval("collectgarbage(); return weak.count ~= nil"), true) << "the release is delayed";
    Step();
    EXPECT_EQ(Eval("collectgarbage(); return weak.count == nil"), true);
}

TEST_F(Runtime, RemovalByFunctionLetsGoOfSelfToo) {
    // The delegate was added with a self and is removed by its function alone. After that only the
    // weak table knows self, so its entry disappears if the delegate really dropped it.
    Eval(R"(local self = {}
           weak = setmetatable({self}, {__mode = 'v'})
           dog.slept = dog.slept + Base.Action(print, self) - print)");
    Eval("collectgarbage()");
    Step();
    EXPECT_EQ(Eval("collectgarbage(); return weak[1] == nil"), true);
}

TEST_F(Runtime, CallbacksTakeASelfAndConvertTheirResult) {
    Eval(
        "dog.judge = Base.Func_int_int(function(self, n) return self.bias * n end, {bias = -1.3}, "
        "'ignored')");
    // -1.3 * 3 is -3.9 and is cut towards zero to -3 for the int result.
    EXPECT_EQ(dog->judge(3), -3);
    EXPECT_EQ(Eval("return dog.judge(10)"), -13);

    // A delegate made from nil is not an empty one: it can be called, gives 0 and equals another
    // made the same way. Assigning nil to the member, as is done further down, does leave it
    // empty.
    Eval("dog.judge = Base.Func_int_int(nil); assert(dog.judge == Base.Func_int_int(nil))");
    EXPECT_TRUE(dog->judge);
    EXPECT_EQ(dog->judge(3), 0);
    Eval("dog.judge = function() end");
    // The function returns nothing, which cannot stand for an int, so the call throws instead of
    // making up a zero.
    EXPECT_THROW(dog->judge(3), LuaError);
    Eval("dog.judge = nil");
    EXPECT_FALSE(dog->judge);

    // The callback runs on the coroutine's stack, which has to grow for the 5000 values in the
    // middle of the call. Its result is kept in seen and yielded after Run has returned, giving 5
    // + 5000.
    EXPECT_EQ(Eval(R"(return coroutine.wrap(function()
                         local seen
                         Dog.Run(function() seen = #string.rep('x', 5) + select('#', unpack({}, 1, 5000)) end)
                         coroutine.yield(seen)
                     end)())"),
              5005);
}

// A script's function may drop the callback that is calling it, and with it the last hold on its adapter:
// with a self, with a result and with an error after it.
TEST_F(Runtime, ALoneCallbackMayDropItselfInMidCall) {
    // The collection is forced while the function is running, and self.k is read after it, so self
    // must outlast the delegate that held it: 2 * 4 is 8.
    Eval(
        "dog.judge = Base.Func_int_int(function(self, n) dog.judge = nil collectgarbage() return self.k * n "
        "end, "
        "{k = 2})");
    EXPECT_EQ(dog->judge(4), 8);
    EXPECT_FALSE(dog->judge);

    Eval("dog.judge = function(n) dog.judge = nil collectgarbage() error('gone ' .. n) end");
    try {
        dog->judge(5);
        FAIL();
    } catch (const LuaError& error) {
        EXPECT_STREQ(error.what(), "test:1: gone 5");
    }
    EXPECT_FALSE(dog->judge);
    EXPECT_EQ(lua_gettop(lua->Handle()), LuaState::kFootOfStack);
    // The Step carries out the releases that were put off. A callback set afterwards must still
    // work, which it would not if one of them let go of the wrong function.
    Step();
    EXPECT_EQ(Eval("dog.judge = function(n) return n + 1 end return dog.judge(1)"), 2);
}

TEST_F(Runtime, CallsByPathSurviveMissingFunctionsAndCarryATraceback) {
    // Net itself is empty and finds its functions through __index, so the lookup by path has to
    // honour metatables.
    Eval(
        "Net = setmetatable({}, {__index = {Echo = function(a, b) return a .. b end, Fail = function() "
        "error('no') end}})");
    EXPECT_EQ(lua->Call("Net.Echo", "a", 1), "a1");
    // Echo is a function and has no fields. A path that leads through it is logged and gives nil,
    // whereas an error inside a function that was found is thrown.
    EXPECT_TRUE(lua->Call("Net.Echo.Deeper.Still").IsNil());
    EXPECT_THAT(log.Lines(), ElementsAre("Lua function Net.Echo.Deeper.Still not exists"));
    try {
        lua->Call("Net.Fail");
        FAIL();
    } catch (const LuaError& error) {
        EXPECT_STREQ(error.what(), "test:1: no");
        EXPECT_THAT(error.StackTrace(), HasSubstr("test:1: in function"));
    }
}

// A call from outside Lua finds its error handler at the foot of the stack; one from inside a script's call
// brings its own. Either way the error keeps its place and its traceback, and the stack ends as it began.
TEST_F(Runtime, ACallbackThatFailsCarriesItsTracebackFromOutsideLuaAndFromWithin) {
    const auto callback = Eval("return function() error('no') end").As<Ref<LuaFunction>>();
    // Builds the delegate straight from C++, so that action() starts with no script call beneath
    // it.
    const auto action = Action<>::Unchecked(LuaDelegate::Convert(TypeOf<Action<>>(), {callback}));
    try {
        action();
        FAIL();
    } catch (const LuaError& error) {
        EXPECT_STREQ(error.what(), "test:1: no");
        EXPECT_THAT(error.StackTrace(), HasSubstr("test:1: in function"));
    }
    // When the failure passes through a member called by a script, the inner traceback becomes
    // part of the message, so a script that catches it with pcall sees it as well.
    EXPECT_THAT(ErrorOf("Dog.Run(function() error('inner') end)"),
                testing::StartsWith("test:1: inner\nstack traceback:\n\t[C]: in function 'error'"));
    EXPECT_THAT(
        Eval("local ok, message = pcall(Dog.Run, function() error('caught') end) return message").ToString(),
        testing::StartsWith("test:1: caught\nstack traceback:\n\t[C]: in function 'error'"));
    EXPECT_EQ(lua_gettop(lua->Handle()), LuaState::kFootOfStack);
}

TEST_F(Runtime, BeatsAndWaitsRunInTheirPhases) {
    // once removes itself, by function and self, before it fails, so each of the two prints a
    // single time however many steps follow. The error of the first must not keep the second from
    // running. The last routine is stopped at its yield and never prints.
    Eval(R"(local function once(self, delta)
               print(self.name, delta > 0)
               UpdateBeat:Remove(once, self)
               error('fails')
           end
           UpdateBeat:Add(once, {name = 'first'})
           UpdateBeat:Add(once, {name = 'second'})
           local inner = StartCoroutine(function(seconds) WaitForSeconds(seconds) end, 0.1)
           StartCoroutine(function()
               WaitFor(inner)
               print('waited', Engine.Time.frameCount)
           end)
           StopCoroutine(StartCoroutine(function() coroutine.yield(); print('stopped') end)))");
    Step(10);
    EXPECT_THAT(log.Lines(), ElementsAre("first\ttrue", "second\ttrue", "waited\t4"));
    EXPECT_THAT(log.Errors(), ElementsAre("test:4: fails", "test:4: fails"));
}

TEST_F(Runtime, AMistakeInAWaitIsAnErrorAtTheScriptsLine) {
    // The checks come before any waiting, so each mistake is raised at the call itself, even
    // outside a routine. Times that are not finite are refused along with values that are not
    // numbers.
    const std::pair<const char*, const char*> kCases[] = {
        {"WaitForSeconds('x')", "bad argument #1 to 'WaitForSeconds' (number expected, got string)"},
        {"WaitForRealSeconds()", "bad argument #1 to 'WaitForRealSeconds' (number expected, got nil)"},
        {"WaitForSeconds(0/0)", "bad argument #1 to 'WaitForSeconds' (number expected, got nan)"},
        {"WaitForSeconds(1/0)", "bad argument #1 to 'WaitForSeconds' (number expected, got inf)"},
        {"WaitForRealSeconds(-1/0)", "bad argument #1 to 'WaitForRealSeconds' (number expected, got -inf)"},
        {"WaitFor(5)", "bad argument #1 to 'WaitFor' (Engine.Operation expected, got number)"},
        {"WaitFor(Engine.Vector3.zero)",
         "bad argument #1 to 'WaitFor' (Engine.Operation expected, got Engine.Vector3)"},
        {"StartCoroutine(nil)", "bad argument #1 to 'StartCoroutine' (function expected, got nil)"},
        {"StopCoroutine({})", "bad argument #1 to 'StopCoroutine' (Engine.Routine expected, got table)"},
    };
    for (const auto& [call, message] : kCases) {
        EXPECT_THAT(ErrorOf(fmt::format("\n{}", call)), HasSubstr(fmt::format("test:2: {}", message)))
            << call;
        // This text opens with a newline, so the pcall is on the chunk's third line. It shows that
        // within a routine the script can catch the same error.
        const std::string caught = fmt::format(R"(
            StartCoroutine(function()
                local ok, error = pcall(function() {} end)
                print(ok, error)
            end))",
                                               call);
        Eval(caught);
        Step();
        EXPECT_THAT(log.Lines(), ElementsAre(fmt::format("false\ttest:3: {}", message))) << call;
        // Cleared so that the next case finds only its own line.
        log.Clear();
    }

    // Outside a routine, as in a beat, there is nothing to wait in.
    for (const char* wait :
         {"WaitForNextFrame", "WaitForEndOfFrame", "WaitForSeconds", "WaitForRealSeconds"}) {
        EXPECT_THAT(ErrorOf(fmt::format("\n{}(1)", wait)),
                    HasSubstr(fmt::format("test:2: '{}' waits only in a routine of StartCoroutine", wait)));
    }
    // once is set before the call that fails. The beat runs again in the second step, but a single
    // error is logged.
    Eval(R"(local inner, once = StartCoroutine(function() coroutine.yield() end), false
            UpdateBeat:Add(function() if not once then once = true; WaitFor(inner) end end))");
    Step(2);
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr("test:2: 'WaitFor' waits only in a routine of StartCoroutine")));
}

// The routine's traceback is where the script went wrong; that of the frame that resumed it says nothing.
TEST_F(Runtime, AnUncaughtErrorInARoutineIsLoggedOnceWithTheRoutinesTraceback) {
    // The wait makes the error occur when a later frame resumes the routine, after StartCoroutine
    // has returned.
    Eval(R"(StartCoroutine(function()
                WaitForNextFrame()
                error('late')
            end))");
    Step(2);
    EXPECT_THAT(log.Errors(), ElementsAre("test:3: late"));
    const std::string traceback = log.ErrorTraces().at(0);
    EXPECT_THAT(traceback,
                testing::StartsWith("stack traceback:\n\t[C]: in function 'error'\n\ttest:3: in function"));
    EXPECT_THAT(traceback, Not(HasSubstr("runtime/")));
    // First and last occurrence being the same means that the text has one heading, so no second
    // traceback was appended.
    EXPECT_EQ(traceback.find("traceback:"), traceback.rfind("traceback:"));
}

TEST_F(Runtime, ScriptsAndModulesAreFound) {
    // The script returns what require passes to it, so printing the result shows the module's
    // name, a.b.
    folder.Write("scripts/a/b.lua", "return ...");
    FileLoader::Current().AddSearchPath(folder / "scripts");
    for (const char* name : {"lpeg", "bit", "socket.core", "cjson", "cjson.safe"}) {
        OpenNativeModule(*lua, name);
    }
    // Only preloaded, so nothing can use it until the chunk below requires it.
    PreloadNativeModule(*lua, "mime.core");

    // The extra parentheses keep just the first result of a call. Without them the error text from
    // cjson.safe would be printed after the nil.
    Eval(R"(print(require 'a.b', require('lpeg').P('a'):match('ab'), require('bit').bor(1, 2),
                 (require('mime.core').b64('hi')), require('cjson').encode({1}), (require('cjson.safe').decode('{')),
                 type(require('socket.core').tcp())))");
    EXPECT_THAT(log.Lines(), ElementsAre("a.b\t2\t3\taGk=\t[1]\tnil\tuserdata"));
    // The pattern calls a function that matches the same pattern again, without end. This must
    // stop with a Lua error before the C stack runs out.
    EXPECT_THAT(
        ErrorOf("local p; p = require('lpeg').P(true) / function() return (p:match('')) end; p:match('')"),
        HasSubstr("stack overflow"));
    const std::string places =
        fmt::format("{}/a/c.lua, {}/b/a/c.lua", folder / "scripts", folder / "scripts");
    // The folder does not exist, yet it is still named in the errors, after the one that was added
    // first.
    FileLoader::Current().AddSearchPath(folder / "scripts/b");
    EXPECT_THAT(ErrorOf("require 'a.c'"),
                HasSubstr(fmt::format("\n\tno file '{}/a/c.lua'\n\tno file '{}/b/a/c.lua'",
                                      folder / "scripts", folder / "scripts")));
    EXPECT_THAT(ErrorOf("dofile 'a/c'"), HasSubstr(fmt::format("no script 'a/c' (looked in {})", places)));
}

TEST_F(Runtime, AStateClosedFromInsideOutlivesTheCallAndLeavesDeadHandles) {
    const Ref<LuaFunction> print = lua->GetFunction("print");
    // Close runs while the chunk that caused it is still executing. The state has to last until
    // that chunk is done, so the call to Pick after it still answers.
    EXPECT_EQ(Eval("dog.slept = print; Dog.Run(Dog.Close); return Dog.Pick(1)"), "int");
    EXPECT_FALSE(lua || print);
    // The delegate outlived its state. Calling it must throw instead of reaching into a closed
    // state.
    EXPECT_THROW(dog->slept(), LuaError);
    // Releases still waiting at the close must find nothing to do here and log no error.
    Step();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn
