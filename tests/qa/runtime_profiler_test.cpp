/*
 * Runs the profiler through its script interface in a small world with one camera, then checks the
 * CSV sheets that it leaves in a folder. Start builds the parameters in a script and begins the
 * run, the test steps the frames to be sampled, and EndSample closes the run. The sheets are
 * written on another thread, so a test waits for the expected number of rows before it reads them.
 * The runs of a test share one folder, where a later run adds to the sheets of an earlier one.
 */
#include "qa/runtime_profiler.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

#include "base/files.h"
#include "base/game_time.h"
#include "base/settings.h"
#include "base/text.h"
#include "graphics/camera.h"
#include "support/script_world.h"
#include "support/test_quads.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

// A sheet that does not exist has no lines. Each row ends in a line feed, so a sheet of n rows
// splits into n + 1 pieces, the last one empty; the sizes expected below count that piece.
std::vector<std::string> LinesOf(const std::string& path) {
    return IsFile(path) ? Split(ReadFile(path), '\n') : std::vector<std::string>{};
}

// The files of a subfolder, by name, in the order of their frames.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& file : ListFolder(folder).files)
        names.push_back(std::filesystem::path(file).filename());
    std::ranges::sort(names, {}, [](const std::string& name) { return name.size(); });
    return names;
}

class RuntimeProfiler : public testing::Test {
protected:
    RuntimeProfiler() {
        const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographic = true;
        // Half the height of the view: 32 units on 32 pixels, which the white quad fills, so the
        // camera has something to draw in each frame.
        camera->orthographicSize = 16;
        camera->GetTransform().SetPosition({16, 16, -10});
        AddQuad({0, 0, 32, 32}, kWhite);
        world.SetGlobal("folder", Box(folder));
    }

    // A run with the rates of the memory, mesh, texture and marker sheets.
    void Start(int rate, std::string_view more = "") const {
        // The extra script text comes after the rates and before StartSample, so it can replace
        // any parameter set above it. The folder is read from the script global, which a test may
        // change first.
        world.Eval(fmt::format(R"(
            local param = AutoQARuntimProfilerInitParam.New()
            param.sampleResultsSaveFolderPath = folder
            param.memorySampleRate, param.meshSampleRate = {0}, {0}
            param.textureSampleRate, param.functionCodeSampleRate = {0}, {0}
            {1}
            AutoQARuntimeProfilerInterface.StartSample(param)
            return param)",
                               rate, more));
    }

    // The writer has its own thread: step frames until the sheet has that many rows.
    void WaitForRows(const std::string& sheet, std::size_t rows) const {
        // More pieces than rows, because of the empty piece after the last line feed.
        TestWorld::StepUntil([&] { return LinesOf(folder + "/" + sheet).size() > rows; });
    }

    // Declared first, since the initialiser of the folder below reads it.
    ScriptWorld world;
    TestScreen screen{32, 32};
    const std::string folder = world.folder / "samples";
};

TEST_F(RuntimeProfiler, ARunWritesARowEachFrameAndTheOtherSheetsAtTheirRates) {
    // No renderer uses this mesh, so its row shows that the sheet also lists meshes that are not
    // drawn. The comma in its name forces quotes, and its 7 vertices are the last cell of the row.
    const Ref<Mesh> mesh = New<Mesh>();
    mesh->SetName("Known, with a comma");
    mesh->EditVertices().resize(7);

    const int first = Time::FrameCount() + 1;
    Start(30);
    EXPECT_TRUE(AutoQARuntimeProfiler::IsSampling());
    // Sixty frames in a row hold exactly two multiples of 30. For these to be 30 and 60, as the
    // file names below demand, the run has to begin at frame 30 or earlier.
    TestWorld::Step(60);
    world.Eval("AutoQARuntimeProfilerInterface.EndSample()");
    EXPECT_FALSE(AutoQARuntimeProfiler::IsSampling());
    WaitForRows("fps.csv", 60);
    // These frames pass two more multiples of 30, so a run that had not really ended would add
    // rows and files to the counts below.
    TestWorld::Step(70);

    const std::vector<std::string> rates = LinesOf(folder + "/fps.csv");
    ASSERT_THAT(rates, SizeIs(61)) << "sixty rows and the line feed after the last";
    // The first frame of a run has no earlier one to be timed against, so its rate is -1 and its
    // times are 0.
    EXPECT_EQ(rates.front(), fmt::format("{},-1.0,0.0000,0.0000,UnRecoded", first));
    EXPECT_THAT(rates[1], AllOf(StartsWith(fmt::format("{},", first + 1)), HasSubstr(",0.0333,")))
        << "the engine's step is a thirtieth of a second";
    EXPECT_THAT(rates[59], StartsWith(fmt::format("{},", first + 59)));

    const std::vector<std::string> memory = LinesOf(folder + "/memory.csv");
    ASSERT_THAT(memory, SizeIs(3));
    EXPECT_THAT(memory.front(), StartsWith("未统计,")) << "below the threshold PSS is not read";

    for (const char* sheets : {"asset_mesh", "asset_texture", "functioncode"}) {
        const std::vector<std::string> files = FilesIn(folder + "/" + sheets);
        ASSERT_THAT(files, SizeIs(2)) << sheets;
        EXPECT_THAT(files.front(), StartsWith("frame30_")) << sheets;
        EXPECT_THAT(files.back(), AllOf(StartsWith("frame60_"), EndsWith(".csv"))) << sheets;
    }
    const std::string meshes = ReadFile(folder + "/asset_mesh/" + FilesIn(folder + "/asset_mesh").back());
    EXPECT_THAT(meshes, HasSubstr("\"Known, with a comma\",")) << meshes;
    EXPECT_THAT(Split(meshes, '\n'), Contains(AllOf(StartsWith("\"Known"), EndsWith(",7"))));

    // The recorders were turned on by the first marker sample, so only the second has times.
    const std::string markers =
        ReadFile(folder + "/functioncode/" + FilesIn(folder + "/functioncode").back());
    // Without such a row the result is empty, and the size check below fails with the whole sheet
    // printed before any cell is read.
    const std::vector<std::string> render = [&] {
        for (const std::string& row : Split(markers, '\n')) {
            if (row.starts_with("渲染,摄像机总耗时,Camera.Render,")) return Split(row, ',');
        }
        return std::vector<std::string>{};
    }();
    ASSERT_THAT(render, SizeIs(5)) << markers;
    EXPECT_EQ(render[3], "1") << "one camera drew once";
    // The cell ends in "ms"; stod stops at the first letter.
    EXPECT_GT(std::stod(render[4]), 0) << render[4];
    EXPECT_EQ(ReadFile(folder + "/functioncode/" + FilesIn(folder + "/functioncode").front()), "\n")
        << "a sample with no rows is one empty line";
    EXPECT_THAT(ReadFile(folder + "/asset_texture/" + FilesIn(folder + "/asset_texture").back()),
                HasSubstr("RT-RGBA32,"))
        << "the screen's target";
}

TEST_F(RuntimeProfiler, RatesDecideTheFramesThatAreSampled) {
    // 30 samples only multiples of 30, 0 and -1 never, EVERYFRAME every frame.
    Start(30,
          "param.memorySampleRate = AutoQARuntimProfilerInitParam.EVERYFRAME param.meshSampleRate = 0 "
          "param.textureSampleRate = -1");
    TestWorld::Step(5);
    world.Eval("AutoQARuntimeProfilerInterface.EndSample()");
    WaitForRows("memory.csv", 5);
    EXPECT_THAT(LinesOf(folder + "/memory.csv"), SizeIs(6));
    // A sheet that is never sampled does not even get its folder.
    EXPECT_FALSE(IsFolder(folder + "/asset_mesh"));
    EXPECT_FALSE(IsFolder(folder + "/asset_texture"));
}

TEST_F(RuntimeProfiler, ALaterRunStartsWithoutARateAndAFirstStartKeepsItsParameters) {
    // With all four rates at 0 only fps.csv is written, as it gets a row in each frame of a run
    // whatever the rates.
    Start(0);
    TestWorld::Step(3);
    Start(0, "param.sampleResultsSaveFolderPath = folder .. '/ignored'");
    EXPECT_FALSE(IsFolder(folder + "/ignored")) << "a run is on";
    world.Eval("AutoQARuntimeProfilerInterface.EndSample()");
    TestWorld::Step(10);
    const int later = Time::FrameCount() + 1;
    Start(0);
    TestWorld::Step(2);
    world.Eval("AutoQARuntimeProfilerInterface.EndSample()");
    // Three rows of the first run and two of the later one, in the same sheet; the later run
    // therefore begins at index 3.
    WaitForRows("fps.csv", 5);

    const std::vector<std::string> rates = LinesOf(folder + "/fps.csv");
    ASSERT_THAT(rates, SizeIs(6));
    EXPECT_THAT(rates[0], EndsWith(",UnRecoded"));
    EXPECT_THAT(rates[3], AllOf(StartsWith(fmt::format("{},-1.0,", later)), EndsWith(",UnRecoded")))
        << "the pause between the runs is no frame";
    EXPECT_THAT(rates[4], Not(EndsWith(",UnRecoded")));
    // The sheet rounds to a tenth; a frame of no whole millisecond is infinitely fast.
    const float reported = world.Eval("return AutoQARuntimeProfilerInterface.GetSampleFPS()").As<float>();
    const std::string written = Split(rates[4], ',')[1];
    if (std::isinf(reported)) {
        EXPECT_EQ(written, "Infinity");
    } else {
        // Rounding to one decimal moves a value by at most half a tenth. The rate can still be
        // asked for after the run has ended.
        EXPECT_NEAR(reported, std::stof(written), 0.05f) << written;
    }
}

TEST_F(RuntimeProfiler, AFolderThatCannotBeMadeIsAnErrorAndLeavesItIdle) {
    world.folder.Write("file", "");
    // The second path lies below a regular file, where no folder can be created.
    for (const std::string& bad : {std::string(), world.folder / "file/below"}) {
        world.SetGlobal("folder", Box(bad));
        const std::string error = world.ErrorOf(R"(
            local param = AutoQARuntimProfilerInitParam.New()
            param.sampleResultsSaveFolderPath = folder
            AutoQARuntimeProfilerInterface.StartSample(param))");
        EXPECT_NE(error, "") << bad;
        EXPECT_FALSE(AutoQARuntimeProfiler::IsSampling()) << bad;
    }
    world.SetGlobal("folder", Box(folder));
    // Had a failed start left the profiler marked as sampling, this one would be ignored, as a
    // second start during a run is.
    Start(0);
    EXPECT_TRUE(AutoQARuntimeProfiler::IsSampling()) << "a later start is not swallowed";
}

TEST_F(RuntimeProfiler, PssIsReadAboveTheThresholdAndAMissingProbeFailsInitialisation) {
    Settings::Override("phone.memory", "absent");
    EXPECT_THAT(
        world.ErrorOf("AutoQARuntimeProfilerInterface.StartSample(AutoQARuntimProfilerInitParam.New())"),
        HasSubstr("MemoryAPI"));
    // The start that failed above does not count: asking for the render time is still an error
    // that names StartSample.
    EXPECT_THAT(world.ErrorOf("return AutoQARuntimeProfilerInterface.GetRenderMs()"),
                HasSubstr("StartSample"));

    Settings::Override("phone.memory", "success");
    // A threshold of 0 is passed by any memory use, so the first cell holds a size here, where the
    // first test, with the threshold left at its default, finds the word for an unread value.
    Start(1, "param.fillPssMemoryCost = 0");
    TestWorld::Step(2);
    WaitForRows("memory.csv", 1);
    const std::vector<std::string> row = Split(LinesOf(folder + "/memory.csv").front(), ',');
    ASSERT_THAT(row, SizeIs(3));
    EXPECT_THAT(row[0], EndsWith("MB")) << "the process's own memory, which is megabytes";
    EXPECT_GT(world.Eval("return AutoQARuntimeProfilerInterface.GetRenderMs()").As<float>(), 0)
        << "the camera drew in the last frame";
    EXPECT_THAT(world.Eval("return tostring(AutoQARuntimProfilerInitParam.New())").As<std::string>(),
                HasSubstr("-100000"));
}

}  // namespace
}  // namespace vorn
