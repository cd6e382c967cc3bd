/*
 * Drives the debug console and the script file tools the way a tester would. ConsoleTools puts a
 * ConsoleSimpleDemo into a script world and sends lines through Run or as key presses, then reads
 * the results from the log, the 2D gravity or the simulated phone calls. The FileTools tests build
 * their own worlds, since they need no console; they cover file and folder access from scripts and
 * the vertex and triangle counts of MeshViewer.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/settings.h"
#include "console/debug_console.h"
#include "graphics/renderer.h"
#include "host/application.h"
#include "models/skinned_mesh_renderer.h"
#include "phone/simulated/simulation.h"
#include "physics/physics_2d.h"
#include "qa/console_commands.h"
#include "qa/file_tools.h"
#include "scene/cloning.h"
#include "scene/scene_manager.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/script_world.h"
#include "support/test_input.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class ConsoleTools : public testing::Test, public TestInput {
protected:
    // The world is a member and so exists before this body runs; the demo object lands in it.
    ConsoleTools() { SceneObject::Create("Demo")->AddComponent<ConsoleSimpleDemo>(); }

    static void Run(std::string_view line) { DebugConsole::Instance().Execute(line); }

    ScriptWorld world;
};

TEST_F(ConsoleTools, CommandsTakeTheirArgumentsAndSayWhatIsWrong) {
    EXPECT_THAT(DebugConsole::Instance().Commands(), SizeIs(5));
    Run("DoFunc");
    Run("LoadLevel Level2");
    // Quotes keep a name with a space together as one argument.
    Run("LoadLevel \"Main Menu\"");
    Run("DynamicParamsMethod1 7 one two");
    // The first argument must be a number and the rest may be missing; the joined list is then
    // empty.
    Run("DynamicParamsMethod1 8");
    EXPECT_THAT(world.log.Lines(),
                ElementsAre("DoFunc", "现在传入的参数名称：'Level2'!", "现在传入的参数名称：'Main Menu'!",
                            "Dynamic params method called with args: 7  then one,two",
                            "Dynamic params method called with args: 8  then "));
    EXPECT_TRUE(world.log.Errors().empty());

    // In turn: an unknown command, one argument too many, one missing, a word for a number, two
    // values for a single one, and a word as value.
    for (const char* wrong : {"Nothing", "DoFunc extra", "LoadLevel", "DynamicParamsMethod1 seven",
                              "Gravity 1 2", "Gravity up"}) {
        // Cleared on each round, so that the count of one error belongs to this line alone.
        world.log.Clear();
        Run(wrong);
        EXPECT_THAT(world.log.Errors(), SizeIs(1)) << wrong;
    }
    // The two bad Gravity lines were refused before they set anything.
    EXPECT_EQ(Physics2D::Gravity(), (Vector2{0, -9.81f})) << "nothing changed";
}

TEST_F(ConsoleTools, GravityIsAValueCommandOfThe2DGravity) {
    // Without an argument the command prints the value; with one it sets it.
    Run("Gravity");
    EXPECT_THAT(world.log.Lines(), ElementsAre("Gravity = -9.81"));
    // Command names match in any case. Only y is set, and x stays 0.
    Run("gravity 3.5");
    EXPECT_EQ(Physics2D::Gravity(), (Vector2{0, 3.5f}));
    EXPECT_EQ(world.Eval("return Engine.Physics2D.gravity.y").As<float>(), 3.5f);
    world.Eval("Engine.Physics2D.gravity = Engine.Vector2.New(1, -2)");
    Run("Gravity");
    // The script's change shows at once, as both work on the same gravity; the 1 in x is not
    // printed.
    EXPECT_EQ(world.log.Lines().back(), "Gravity = -2");
}

TEST_F(ConsoleTools, CompletionOffersCommandsThenTheLevelNames) {
    const DebugConsole& console = DebugConsole::Instance();
    EXPECT_THAT(console.Complete("Lo"), ElementsAre("LoadLevel"));
    EXPECT_THAT(console.Complete("D"), ElementsAre("DoFunc", "DynamicParamsMethod1"));
    // After a command and a space come whole lines, ready to run, with quotes around level names
    // that hold a space.
    EXPECT_THAT(
        console.Complete("LoadLevel "),
        ElementsAre("LoadLevel Map", "LoadLevel \"Main Menu\"", "LoadLevel Level1", "LoadLevel Level2",
                    "LoadLevel Level3", "LoadLevel \"Intro Movie\"", "LoadLevel \"Game Over Screen\""));
    // Case does not matter for the argument either: "le" fits Level1, Level2 and Level3.
    EXPECT_THAT(console.Complete("loadlevel le"), SizeIs(3));
    // A command without arguments has nothing to offer after the space.
    EXPECT_THAT(console.Complete("DoFunc "), SizeIs(0));
}

TEST_F(ConsoleTools, SaveExportsTheEscapedLogAndMailsIt) {
    // Markup and quotes in a message would break the exported page unless they are escaped.
    Log::Warning("<b>bold & \"quoted\"</b>");
    Run("Save");
    const std::vector<std::string> pages = ListFolder(Application::CacheFolder()).files;
    // Asserted, because front() below needs a page to be there.
    ASSERT_THAT(pages, SizeIs(1));
    EXPECT_THAT(pages.front(), HasSubstr("/log_"));
    const std::string page = ReadFile(pages.front());
    EXPECT_THAT(page, HasSubstr("&lt;b&gt;bold &amp; &quot;quoted&quot;&lt;/b&gt;"));
    EXPECT_THAT(page, Not(HasSubstr("<b>bold")));
    EXPECT_THAT(page, HasSubstr("<th>Current level</th><td>Level Name</td>"));
    EXPECT_THAT(page, HasSubstr("<h2>SaveFile.txt</h2>\n<pre>Your Save File Contents</pre>"));
    // The page is written even so; only the mail is left out, with a warning that names the
    // setting to fill in.
    EXPECT_THAT(world.log.Warnings(), Contains(HasSubstr("console.log_recipient"))) << "no one to mail it to";

    Settings::Override("console.log_recipient", "qa@example.com");
    Run("Save");
    // The text up to the third argument's opening quote is fixed; the rest of the call must
    // mention the page as an attachment.
    EXPECT_THAT(PhoneSimulation::Calls(),
                Contains(AllOf(StartsWith(R"(mail.send("qa@example.com", "Log", ")"),
                               HasSubstr(".htm (application/octet-stream)"))));
}

TEST_F(ConsoleTools, TheCommandLineRunsTypedCommandsAndCompletesWithTab) {
    const TestScreen screen(320, 240);
    DebugConsole::Instance().SetVisible(true);
    // The console is given two frames to appear before it is touched.
    TestWorld::Step(2);
    // The tap gives the command line the focus, without which the typed keys would not reach it.
    Tap({160, 20});
    Type("Gravity 4");
    Key(KeyCode::Return);
    EXPECT_EQ(Physics2D::Gravity().y, 4);
    // Only one command starts with this, so Tab completes it. Return then runs it without an
    // argument, and the error names LoadLevel where an incomplete name would be reported as an
    // unknown command.
    Type("LoadLe");
    Key(KeyCode::Tab);
    Key(KeyCode::Return);
    EXPECT_THAT(world.log.Warnings(), Not(Contains(HasSubstr("command"))));
    EXPECT_THAT(world.log.Errors(), Contains(HasSubstr("LoadLevel"))) << "it takes a level name";

    // Two commands start with D, so Tab lists them and cannot complete.
    Type("D");
    Key(KeyCode::Tab);
    EXPECT_THAT(world.log.Lines(), testing::IsSupersetOf({"DoFunc    这里是无参调用",
                                                          "DynamicParamsMethod1    这个是带自定义参数传递."}))
        << "several commands are listed with what each does";
}

TEST(FileTools, BytesTextsAndFoldersRoundTripThroughTheScripts) {
    ScriptWorld world;
    world.SetGlobal("folder", Box(world.folder.Path()));
    // The raw string leaves the escapes to the script, which makes four bytes from them with a
    // zero in the middle; text handling that ends at a zero would keep only the "a".
    EXPECT_EQ(world
                  .Eval(R"(
        local data = "a\0b\255"
        FileDialogUtil.WriteFile(folder .. "/bytes.bin", data)
        return FileDialogUtil.ReadFile(folder .. "/bytes.bin") == data)")
                  .As<bool>(),
              true);
    // A file that is missing reads as empty text, while an empty path is an error.
    EXPECT_EQ(world.Eval("return FileDialogUtil.ReadFile(folder .. '/missing')").As<std::string>(), "");
    EXPECT_NE(world.ErrorOf("FileDialogUtil.ReadFile('')"), "");
    // Writing to an empty or nil path is passed over without an error.
    world.Eval("FileDialogUtil.WriteFile('', 'nothing') FileDialogUtil.WriteFile(nil, 'nothing')");

    world.Eval("FileDialogUtil.CreateFolder(folder .. '/list/deep/er')");
    world.folder.Write("list/a", "");
    world.folder.Write("list/b", "");
    // Each name ends with a line break, the last one too, and the folder "deep" is not among the
    // files.
    EXPECT_EQ(world.Eval("return FileDialogUtil.GetDirectoryFilesStr(folder .. '/list')").As<std::string>(),
              "a\nb\n");
    // Only the folders directly inside are listed, so "er" is missing.
    EXPECT_EQ(world.Eval("return FileDialogUtil.GetDirectoryFoldersStr(folder .. '/list')").As<std::string>(),
              "deep\n");
    EXPECT_EQ(world.Eval("return FileDialogUtil.GetDirectoryFoldersStr(folder .. '/list/deep/er')")
                  .As<std::string>(),
              "");
    // A folder that does not exist gives nil, which a script can tell from the empty text of an
    // empty folder.
    EXPECT_TRUE(world.Eval("return FileDialogUtil.GetDirectoryFoldersStr(folder .. '/none')").IsNil());

    // The callback raises an error, so this line fails if the dialog ever calls it.
    world.Eval("FileDialogUtil.openReadFileDialog(function() error('never') end)");
    EXPECT_EQ(world.Eval("SystemClipboard.SetText('剪贴板 text') return SystemClipboard.GetText()")
                  .As<std::string>(),
              "剪贴板 text");
}

TEST(FileTools, TheMeshViewerCountsItsHierarchyOnce) {
    ScriptWorld world;
    const Ref<Mesh> quad = New<Mesh>();
    quad->EditVertices().resize(4);
    quad->EditIndices() = {0, 1, 2, 2, 1, 3};
    const Ref<SceneObject> model = SceneObject::CreateTemplate("Model");
    SceneObject::Create("Quad", model)->AddComponent<MeshRenderer>()->mesh = quad;
    // A renderer without a mesh, which the count has to pass over.
    SceneObject::Create("Empty", model)->AddComponent<SkinnedMeshRenderer>();
    model->AddComponent<MeshViewer>();
    // The counts are there as soon as the copy is made, with no step in between: 4 vertices, and 6
    // indices / 3 = 2 triangles.
    const Ref<SceneObject> made = Instantiate(*model);
    EXPECT_EQ(made->GetComponent<MeshViewer>()->vertexCount, 4);
    EXPECT_EQ(made->GetComponent<MeshViewer>()->triangleCount, 2);
}

// The sample's testers' scene counts the model that it shows.
TEST(FileTools, TheSampleResourceSceneCountsItsModel) {
    ScriptWorld world;
    Files source;
    for (const std::string path : {"Models/Figure.gltf", "Scenes/AutoQAResourceTestScene.scene"}) {
        std::string bytes = ReadFile(ProjectFile("sample/Assets/" + path));
        // Replaces the six letters of "Assets" and leaves the slash. The new text does not contain
        // "Assets/", so the search from the start comes to an end.
        for (std::size_t at; (at = bytes.find("Assets/")) != std::string::npos;)
            bytes.replace(at, 6, "Resources");
        source["Resources/" + path] = bytes;
    }
    Install(source);
    world.Eval("Engine.SceneManagement.SceneLoader.Load('AutoQAResourceTestScene')");
    // The scene's objects are looked up only after a step has let the load take effect.
    world.Step(1);
    const Ref<SceneObject> models = SceneManager::Find("Models");
    ASSERT_TRUE(models);
    EXPECT_GT(models->GetComponent<MeshViewer>()->vertexCount, 0);
    EXPECT_GT(models->GetComponent<MeshViewer>()->triangleCount, 0);
}

}  // namespace
}  // namespace vorn
