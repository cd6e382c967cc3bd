/*
 * Runs the built client as a separate process on small packages made for each test, and judges it
 * by what a user could observe: exit status, output, error text, screenshot, peak memory and
 * answers to real clicks and keys. The fixture wraps a Lua body in a package and adds the options
 * that start it. The script reports by printing or by its quit status, and the test waits for a
 * printed line before it sends input that depends on it. Tests without a window run headless; the
 * others get a virtual display of their own.
 */
#include <zlib.h>

#include <csignal>

#include "base/files.h"
#include "base/text.h"
#include "codec/base64.h"
#include "codec/deflate.h"
#include "graphics/texture_2d.h"
#include "support/packed_source.h"
#include "support/virtual_display.h"

namespace vorn {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

// Holds what the tests share: the client's path and a temporary folder for packages, data and
// screenshots. The folder belongs to the fixture object, so state carries over between runs inside
// one test but not from one test to the next.
class ClientProgram : public testing::Test {
protected:
    // The options that start a game whose `main` has this body.
    Words Game(std::string_view body, Words options) const {
        // The body is an argument and not part of the format string, so braces in it, such as
        // those of a Lua table, need no doubling.
        const std::string script = fmt::format(R"(
            function OnInit() end
            function OnApplicationLaunched() end
            function main() {} end)",
                                               body);
        // Every call writes the same app.zip, so a client started from one call should have ended
        // before the next call changes the package. The data folder is shared in the same way,
        // which lets a second run find the preferences of the first.
        const std::string package = folder.Write("app.zip", Pack({{"Lua/main.lua", script}}).application);
        options.insert(options.end(), {package, "--data", folder / "data", "--scene", "Launcher"});
        return options;
    }

    // Runs the client twice, first without the unpacking chunk and then with it. Both runs load
    // the packed text, so its own cost cancels out of the difference.
    int PeakAboveIdle(const std::string& packed, std::string_view unpack, std::string_view found);

    const std::string vorn = Program::Built("vorn");
    TemporaryFolder folder;
};

TEST_F(ClientProgram, RunsItsFramesAndSavesTheLast) {
    const std::string shot = folder / "shots/last.png";
    Program client(vorn, Game(R"(
        local camera = Engine.SceneObject("Camera"):AddComponent(typeof(Engine.Camera))
        local start = Engine.Time.frameCount - 1
        UpdateBeat:Add(function()
            camera.backgroundColor = Engine.Color((Engine.Time.frameCount - start) / 255, 0, 1, 1)
        end)
        print(Engine.Application.reachability == Engine.NetworkReachability.NotReachable))",
                              {"--headless", "--fixed-step", "--frames", "40", "--size", "30x20",
                               "--screenshot", shot, "--set", "network.reachability=none"}));

    ASSERT_EQ(client.Wait(), 0) << client.Errors();
    EXPECT_THAT(client.Output(), HasSubstr("true\n"));
    const Ref<Texture2D> picture = Texture2D::Decode(ReadFile(shot));
    EXPECT_EQ(picture->Size(), (Vector2{30, 20}));
    // The script takes start as one less than the current frame count, so the first update paints
    // red 1 and the fortieth paints 40 / 255, which is the byte 40. A screenshot of any earlier
    // frame would hold a smaller red. Pixel (29, 19) is the far corner of the 30x20 picture, so
    // the clear has to reach the edges.
    EXPECT_EQ(picture->GetPixel32(29, 19), (Color32{40, 0, 255, 255}));
}

TEST_F(ClientProgram, ItsStatusIsTheScriptsOrTellsOfAnException) {
    const char* failing = "UpdateBeat:Add(function() Engine.Application.Quit(); error('broken') end)";
    EXPECT_EQ(Program(vorn, Game("Engine.Application.Quit(7)", {"--headless"})).Wait(), 7);
    // The script asks to quit before it throws. Without a frame count the quit's status 0 stands,
    // while the counted run below must turn the same exception into 1.
    EXPECT_EQ(Program(vorn, Game(failing, {"--headless"})).Wait(), 0);

    Program counted(vorn, Game(failing, {"--headless", "--frames", "5"}));
    EXPECT_EQ(counted.Wait(), 1);
    EXPECT_THAT(counted.Errors(), HasSubstr("broken"));
}

TEST_F(ClientProgram, RefusesABadCommandLineInOneLine) {
    const std::string package = folder.Write("good.zip", PackWithScript({}).application);
    // Each case pairs the whole argument list with a text that the error must name. The cases
    // about options use a good package, so that the package itself is not what gets refused.
    const std::pair<Words, std::string> kCases[] = {
        {{}, "PACKAGE"},
        {{package, "--loud"}, "--loud"},
        {{package, "--frames", "0"}, "--frames"},
        {{package, "--size", "10x"}, "--size"},
        {{package, "--set", "platform"}, "KEY=VALUE"},
        {{package, "--set", "colour=red"}, "colour"},
        {{package, "--set", "platform=toaster"}, "toaster"},
        {{package, "--set", "platform=linux"}, "linux"},
        {{package, "--scene", "Nowhere"}, "Nowhere"},
        {{package, "--scene", "Launcher"}, "window"},
        {{folder / "missing.zip"}, "missing.zip"},
        {{folder.Write("foreign.zip", "text")}, "foreign.zip"},
    };
    for (const auto& [options, named] : kCases) {
        // The empty DISPLAY with the x11 driver leaves no screen to open, which is what the case
        // expecting "window" relies on. These cases pass no --data, so XDG_DATA_HOME points the
        // default data place into the temporary folder.
        Program client(vorn, options,
                       {{"XDG_DATA_HOME", folder.Path()}, {"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ""}});
        EXPECT_EQ(client.Wait(), 2) << named;
        // Splitting "message\n" gives the message and an empty tail, so exactly these two elements
        // mean exactly one line, ended by a newline.
        EXPECT_THAT(Split(client.Errors(), '\n'), testing::ElementsAre(HasSubstr(named), ""));
    }
}

TEST_F(ClientProgram, ASignalQuitsInOrder) {
    // Built once and used for both runs, which therefore share a data folder. The second run can
    // print "run 2" only if the count set by the first was kept after its SIGINT.
    const Words options = Game(R"(
        local runs = Engine.Preferences.GetInt("runs") + 1
        Engine.Preferences.SetInt("runs", runs)
        print("run " .. runs))",
                               {"--headless"});
    for (int run = 1; const int signal : {SIGINT, SIGTERM}) {
        Program client(vorn, options);
        // Holds the signal back until the script has raised the count; an earlier one could end
        // the run before there was anything to keep.
        client.WaitForOutput(fmt::format("run {}", run++));
        client.Signal(signal);
        EXPECT_EQ(client.Wait(), 0) << client.Errors();
    }
}

TEST_F(ClientProgram, KeepsToTheTargetFrameRate) {
    Program client(vorn, Game(R"(
        local start
        UpdateBeat:Add(function()
            Engine.Application.targetFrameRate = 10
            start = start or Engine.Time.realTime
            print("elapsed " .. Engine.Time.realTime - start)
        end))",
                              {"--headless", "--frames", "7"}));
    ASSERT_EQ(client.Wait(), 0) << client.Errors();
    const std::string output = client.Output();
    // Seven frames have six gaps between them, so at 10 frames a second the last line tells of
    // about 0.6 seconds. The bound of 0.35 leaves room for uneven timing. The last space in the
    // output stands right before that number.
    EXPECT_GT(ParseNumber<double>(output.substr(output.rfind(' '))), 0.35);
}

// A gibibyte of zeros, packed as EncryptHelper packs integers. Each mebibyte ends at a full flush, which
// forgets what came before, so one of them stands for all.
std::string PackedBomb() {
    z_stream codec{};
    // Negative window bits make a raw deflate stream, with no zlib header or checksum.
    deflateInit2(&codec, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The codec is captured by reference, so its state runs on from one call to the next. Deflate
    // is called once for each input, so the output must have room for the whole result; the 64
    // spare bytes also cover the call with empty input.
    const auto run = [&](std::string input, int flush) {
        std::string output(input.size() + 64, '\0');
        codec.next_in = reinterpret_cast<Bytef*>(input.data());
        codec.avail_in = static_cast<uInt>(input.size());
        codec.next_out = reinterpret_cast<Bytef*>(output.data());
        codec.avail_out = static_cast<uInt>(output.size());
        deflate(&codec, flush);
        output.resize(output.size() - codec.avail_out);
        return output;
    };
    const std::string mebibyte = run(std::string(1 << 20, '\0'), Z_FULL_FLUSH);
    std::string stream;
    for (int piece = 0; piece < 1024; ++piece) stream += mebibyte;
    // Adds the final block. Without it the stream would have no end, and a reader could refuse it
    // as cut short instead of for its size.
    stream += run("", Z_FINISH);
    deflateEnd(&codec);
    return ReplaceAll(ToBase64(stream), "=", "#");
}

// The most memory that a run which reads the packed text from the file and runs the chunk on it held, in KiB
// above that of a run which only reads it. The chunk prints what it found.
int ClientProgram::PeakAboveIdle(const std::string& packed, std::string_view unpack, std::string_view found) {
    // Gives the process's peak resident memory, which Linux reports as VmHWM in /proc/self/status.
    // The script reads it after the chunk has run, so the chunk's peak is included even if its
    // memory has been freed since.
    const auto peakKibibytes = [&](std::string_view chunk) {
        Program client(vorn, Game(fmt::format(R"(
            local text = FileUtils.LoadFile("{}")
            {}
            for line in io.lines("/proc/self/status") do
                if line:find("^VmHWM") then print("peak " .. line:match("%d+")) end
            end
            Engine.Application.Quit())",
                                              packed, chunk),
                                  {"--headless"}));
        // An ASSERT cannot stand here, since it returns without a value and this lambda returns an
        // int.
        EXPECT_EQ(client.Wait(), 0) << client.Errors();
        const std::string output = client.Output();
        if (!chunk.empty()) {
            EXPECT_THAT(output, HasSubstr(fmt::format("{}\n", found)));
        }
        const std::size_t peak = output.find("peak ");
        return peak == output.npos ? 0 : ParseNumber<int>(Split(output.substr(peak + 5), '\n')[0]).value();
    };
    const int idle = peakKibibytes("");
    // A missing peak line is read as 0, so this catches a baseline that was never measured.
    EXPECT_GT(idle, 0);
    return peakKibibytes(unpack) - idle;
}

TEST_F(ClientProgram, ADeflateBombIsRefusedWithinBoundedMemory) {
    const std::string packed = folder.Write("bomb.txt", PackedBomb());
    // 200 << 10 KiB is 200 MiB, about a fifth of the gibibyte that the text unpacks to, so
    // unpacking it all before refusing would go over the limit.
    EXPECT_LT(PeakAboveIdle(packed, "print(EncryptHelper.ArrayDecrypt(text) == nil)", "true"), 200 << 10)
        << "KiB above an idle run";
}

// Fifteen million integers, as variants, would take some fifteen times their bytes.
TEST_F(ClientProgram, UnpackedIntegersTakeLittleMoreThanTheirBytes) {
    // 60 MiB is 62914560 bytes, or 15728640 integers of four bytes, the length expected below.
    std::string integers(60 << 20, '\0');
    for (std::size_t index = 0; index < integers.size(); ++index)
        integers[index] = static_cast<char>(index % 251);
    const std::string packed =
        folder.Write("integers.txt", ReplaceAll(ToBase64(Deflate(integers)), "=", "#"));
    const std::string unpack = "local array = EncryptHelper.ArrayDecrypt(text) print(array.Length, array[1])";
    // Index 1 is the second integer, made of bytes 4, 5, 6 and 7. Lowest byte first that is
    // 0x07060504, or 117835012. Lua's print puts the tab between the two values. The limit of 250
    // MiB leaves room for the 60 MiB array and some working memory.
    EXPECT_LT(PeakAboveIdle(packed, unpack, "15728640\t117835012"), 250 << 10) << "KiB above an idle run";
}

TEST_F(ClientProgram, ASignalQuitsAlsoWhenTheDisplayHangs) {
    VirtualDisplay display(1280, 1024);
    Program client(vorn,
                   Game("UpdateBeat:Add(function() print('frame') end)", {"--set", "audio.output=none"}),
                   display.Environment());
    client.WaitForOutput("frame");
    display.Freeze();
    client.Signal(SIGINT);
    // 128 plus the signal's number, here 130, is the shell's convention for a process ended by a
    // signal. It tells this exit from the orderly one, whose status is 0.
    EXPECT_EQ(client.Wait(), 128 + SIGINT) << client.Errors();
}

TEST_F(ClientProgram, AWindowTakesRealClicksAndKeys) {
    const VirtualDisplay display(200, 300);
    Program client(vorn,
                   Game(R"(
        local input, typed = Engine.Input, ""
        function OnApplicationFocus() end
        function OnMouseButtonDown() print("click " .. tostring(input.mousePosition)) end
        function OnKeyDown()
            for _, digit in ipairs({0, 2}) do
                if input.GetKeyDown(Engine.KeyCode["Keypad" .. digit]) then
                    print("keypad " .. digit .. " " .. tostring(input.GetKeyDown(Engine.KeyCode["Digit" .. digit])))
                end
            end
            if not input.GetKeyDown(Engine.KeyCode.Escape) then return end
            Engine.Clipboard.text = typed
            print("copied " .. Engine.Clipboard.text)
            Engine.Application.Quit(3)
        end
        UpdateBeat:Add(function()
            typed = typed .. input.typedText
            if input.typedText ~= "" then print("typed " .. typed) end
        end)
        print("ready"))",
                        {"--size", "200x300", "--set", "audio.output=none"}),
                   display.Environment());

    client.WaitForOutput("ready");
    display.Click(20, 40);
    // The script sees the centre of the clicked pixel, hence the halves.
    client.WaitForOutput("click (20.5, 40.5)");
    // Typed keys go to the window that has the focus, so the window is found by name and focused
    // first; --sync waits until that has happened.
    display.Drive({"search", "--name", "Vorn", "windowfocus", "--sync", "type", "Hi"});
    client.WaitForOutput("typed Hi");
    // Escape comes last because its handler copies the typed text, reads it back from the
    // clipboard and quits with 3.
    display.Drive({"key", "KP_2", "KP_0", "Escape"});
    EXPECT_EQ(client.Wait(), 3) << client.Errors();
    EXPECT_THAT(client.Output(), HasSubstr("copied Hi"));
    EXPECT_THAT(client.Output(), AllOf(HasSubstr("keypad 2 false"), HasSubstr("keypad 0 false")))
        << "the keypad's keys are not the digit row's";
}

TEST_F(ClientProgram, ARealClickOnAButtonReachesItsLuaListener) {
    const VirtualDisplay display(200, 300);
    Program client(vorn,
                   Game(R"(
        function OnApplicationFocus() end
        function OnMouseButtonDown() end
        local canvas, button = Engine.SceneObject("Canvas"), Engine.SceneObject("Button")
        canvas:AddComponent(typeof(Engine.UI.GraphicRaycaster))
        button:AddComponent(typeof(Engine.UI.Image))
        button.transform:SetParent(canvas.transform, false)
        button.transform.anchoredPosition = Engine.Vector2(0, 100)
        button:AddComponent(typeof(VornButton)):AddOnClick(function() Engine.Application.Quit(7) end)
        print("ready"))",
                        {"--size", "200x300", "--set", "audio.output=none"}),
                   display.Environment());

    client.WaitForOutput("ready");
    // The canvas centre is (100, 150), and the button's offset of (0, 100) puts its centre at
    // (100, 250). Status 7 can come only from the listener.
    display.Click(100, 250);
    EXPECT_EQ(client.Wait(), 7) << client.Errors();
}

}  // namespace
}  // namespace vorn
