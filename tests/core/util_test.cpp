/*
 * Checks the utility functions mostly as scripts reach them, by evaluating Lua calls and comparing
 * their results as text. The first fixture is itself a script world, whose folder, log and globals
 * the tests use directly. The second runs a whole game beside an HTTP server and compares the
 * requests the server recorded and the lines the scripts logged. Its requests are finished when
 * the Lua call returns, so the tests look at the outcome without waiting.
 */
#include "core/util.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "content/json.h"
#include "core/util/device_report.h"
#include "graphics/camera.h"
#include "support/game_world.h"
#include "support/http_server.h"
#include "uikit/controls/button.h"
#include "uikit/rect_transform.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

class UtilFromLua : public testing::Test, public ScriptWorld {
protected:
    // Each call is wrapped in tostring, so a nil result is compared as "nil" and numbers by how
    // Lua prints them. The call is added to a failure to tell the cases apart.
    void ExpectResults(std::initializer_list<std::pair<const char*, const char*>> cases) const {
        for (const auto& [call, expected] : cases) {
            EXPECT_EQ(Eval(fmt::format("return tostring(Util.{})", call)).ToString(), expected) << call;
        }
    }
};

TEST_F(UtilFromLua, ValuesAreConvertedWithHalvesToEven) {
    // Ties go to the even neighbour: 2.5 gives 2, -3.5 gives -4, and 0.125 at two decimals gives
    // 0.12. An empty array still yields index 1, and an id without an underscore is returned
    // whole.
    ExpectResults({{"Int(2.5)", "2"},
                   {"Int(-3.5)", "-4"},
                   {"Int(' 42')", "42"},
                   {"Int(true)", "1"},
                   {"Int(nil)", "0"},
                   {"Float(1.005)", "1"},
                   {"Float('0.754')", "0.75"},
                   {"RangeLuaArray(0)", "1"},
                   {"Random(3, 3)", "3"},
                   {"Uid('ab_cd_12')", "12"},
                   {"Uid('ab')", "ab"},
                   {"md5('')", "d41d8cd98f00b204e9800998ecf8427e"}});
    EXPECT_EQ(Util::Float(0.125), 0.12f);
    // This is 2^53 + 1, which a double cannot hold, so the text has to be read as an integer
    // directly.
    EXPECT_EQ(Util::Long("9007199254740993"), 9007199254740993);
    // 2^31 is one above the largest 32-bit integer and 1e19 is beyond 64 bits. A number with a
    // fraction is rounded, but a text with one is an error.
    for (const char* call : {"Int(2^31)", "Int(0/0)", "Int('1.5')", "Int({})", "Long(1e19)"}) {
        EXPECT_NE(ErrorOf(fmt::format("Util.{}", call)), "") << call;
    }
    EXPECT_THAT(ErrorOf("Util.md5file('/none')"), HasSubstr("md5file() fail, error:"));
}

TEST_F(UtilFromLua, WholeBoundsDrawWholeNumbersBelowTheUpperOne) {
    // Whole bounds leave out the upper one, so Random(1, 4) fills 1 to 3, while RangeLuaArray(3)
    // includes 3. Index 0 is asserted separately because table.concat starts at 1 and would not
    // show it. One fractional bound makes the draws fractional; the remainder by 0.5 rules out the
    // two bounds themselves.
    EXPECT_EQ(Eval(R"(
        local whole, indexes, fractional = {}, {}, false
        for _ = 1, 500 do
            whole[Util.Random(1, 4)] = "w"
            indexes[Util.RangeLuaArray(3)] = "i"
            local drawn = Util.Random(1, 1.5)
            assert(drawn >= 1 and drawn <= 1.5)
            fractional = fractional or drawn % 0.5 ~= 0
        end
        assert(fractional and not whole[0] and not indexes[0])
        return table.concat(whole) .. table.concat(indexes))"),
              "wwwiii");
}

TEST_F(UtilFromLua, AnAnnouncementIsCutAtItsMarker) {
    // The title runs from the marker to the next "]", and the body is all that follows. Entities
    // are decoded once, so &amp;lt; ends as &lt; and not as a bracket. Without a marker the body
    // comes back undecoded and there is no title; a marker that is never closed gives nil for
    // both.
    ExpectResults({{"ExtractAnnoncementTitle('[TITLE:Hi &amp; bye]Body')", "Hi & bye"},
                   {"ExtractAnnoncementBody('[TITLE:Hi]a&lt;br /&gt;&amp;lt;]')", "a\n&lt;]"},
                   {"ExtractAnnoncementTitle('[1] [TITLE:Late]Body')", "Late"},
                   {"ExtractAnnoncementBody('[1] [TITLE:Late]Body')", "Body"},
                   {"ExtractAnnoncementTitle('a &amp; ]')", "nil"},
                   {"ExtractAnnoncementBody('a &amp; ]')", "a &amp; ]"},
                   {"ExtractAnnoncementTitle('][TITLE:open')", "nil"},
                   {"ExtractAnnoncementBody('[TITLE:open')", "nil"}});
}

TEST_F(UtilFromLua, SceneHelpersTakeObjectsAndNodes) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    const Ref<SceneObject> a = SceneObject::Create("a", root);
    SceneObject::Create("leaf", SceneObject::Create("b", root));
    SetGlobal("root", root);
    SetGlobal("a", a);
    // A peer is looked up through the parent, so root, which has none, finds nothing.
    ExpectResults({{"Child(root, 'b/leaf').name", "leaf"},
                   {"Peer(a.transform, 'b').name", "b"},
                   {"Peer(root, 'b')", "nil"},
                   {"IsNull(a)", "false"}});
    Eval("Util.ClearChild(nil) Util.ClearChild(root.transform)");
    Step();
    // Both the Lua global and the C++ reference still hold the destroyed object; IsNull reports it
    // as null all the same.
    ExpectResults({{"Child(root.transform, 'b')", "nil"}, {"IsNull(a)", "true"}});

    const Ref<Button> button = root->AddComponent<Button>();
    button->onClick->AddListener([] { Log::Info("clicked"); });
    Util::ClearBtnAllListen(*button);
    button->onClick->Invoke();
    // The listener would have logged "clicked", so an empty log shows that it was removed.
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(UtilFromLua, AScreenPointBehindTheRectangleIsMarked) {
    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
    const Ref<RectTransform> rectangle = SceneObject::Create("panel")->AddComponent<RectTransform>();
    rectangle->SetLocalPosition({0, 0, 10});
    const Vector2 onScreen = Util::WorldToScreenPoint(camera, {1, 2, 10});
    // The panel lies at height 0 in the plane of the point, so going to the screen and back
    // returns the y of 2.
    EXPECT_NEAR(Util::ScreenPosToUIPos(*rectangle, onScreen, camera).y, 2, 1e-3);
    rectangle->SetLocalPosition({0, 0, -10});
    // Behind the camera the screen point has no place on the panel, and (-100, -100) is returned
    // instead.
    EXPECT_EQ(Util::ScreenPosToUIPos(*rectangle, onScreen, camera), (Vector2{-100, -100}));
}

TEST_F(UtilFromLua, DeviceReportsStayJsonWhateverTheNames) {
    const DeviceReport report{R"(<My> "Phone"\)", std::string(31, 'n') + "😀", "G"};
    const Json info = Json::Parse(report.Info());
    EXPECT_EQ(info.Find("dModel")->AsText(), R"(My "Phone"\)");
    // The emoji takes several code units and is left out whole, not cut in half. Info also drops
    // the angle brackets from the model, which ExtraInfo keeps.
    EXPECT_EQ(info.Find("dName")->AsText(), std::string(31, 'n'));
    EXPECT_THAT(Json::Parse(report.ExtraInfo()).Find("device_model")->AsText(),
                MatchesRegex(R"(<My> "Phone"\\#Handheld#.*#[0-9]+##G)"));

    Settings::Override("network.reachability", "mobile");
    // The pattern fixes the order of the keys. A machine may report no hardware address, so that
    // field may be empty.
    EXPECT_THAT(
        Eval("return Util.GetDeviceExtraInfo()").ToString(),
        MatchesRegex(R"(\{"device_model":".*","device_height":960,"device_width":540,"os_name":"\w+",)"
                     R"("os_ver":".*","mac_addr":"([0-9A-F]{12})?","udid":"\w+","network":"4g",)"
                     R"("app_channel":"official","app_ver":"1.0.0.0"\})"));
}

TEST_F(UtilFromLua, ALogIsSavedUnderItsNameAndTheTime) {
    Eval("Util.SaveLog('battle', 'text')");
    const std::vector<std::string> files = ListFolder(folder / "data/Cache").files;
    ASSERT_THAT(files, ElementsAre(MatchesRegex(R"(.*/battle_[0-9-]{10} [0-9.]{8}\.txt)")));
    EXPECT_EQ(Util::GetFileText(files[0]), "text");
}

TEST_F(UtilFromLua, TheGeneratedTablesMustBeExactlyTheListedOnes) {
    const std::string data = "app.zip/Lua/3rd/Framework/Data/";
    const std::string name(200, 'n');
    const auto check = [&] { return ErrorOf("Util.CheckerTables()"); };
    // A .meta file is not counted as a table, and with no list there is nothing to compare.
    folder.Write(data + "hero.meta", "");
    EXPECT_EQ(check(), "");

    // The explicit length 6 keeps the zero bytes, at which a plain literal would end. The name's
    // 200 characters need a two-byte length of seven bits each: 72 + 128.
    folder.Write("data/android/tables/checker.bytes",
                 std::string("\1\0\0\0\xC8\1", 6) + name + "\x20" + Util::md5("right"));
    const auto refusal = EndsWith("配置表的Lua生成检测失败，请重新生成并提交");
    EXPECT_THAT(check(), refusal);
    folder.Write(data + name, "wrong");
    EXPECT_THAT(check(), refusal);
    folder.Write(data + name, "right");
    EXPECT_EQ(check(), "");
    // A file that the list lacks is refused just like a missing or changed one.
    folder.Write(data + "unlisted", "");
    EXPECT_THAT(check(), refusal);
}

class Login : public testing::Test {
protected:
    Login() {
        game.LaunchScript("LoginController = {loginCallback = print}");
        game.SetGlobal("base", server.Url());
        // Drops what the launch logged, so that the tests can compare the whole log.
        game.log.Clear();
    }

    // Declared before the game and so destroyed after it: the server is there as long as the game
    // may send.
    HttpServer server;
    GameWorld game;
};

TEST_F(Login, TheSignedCredentialsAreSentAndTheAnswerReachesTheScripts) {
    Settings::Override("login.salt", "salt");
    server.Answer("/verify", "welcome");
    game.Eval("Util.VerifySid('user', 'secret', base .. '/verify')");
    const HttpServer::Request request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded;charset=utf-8");
    // The salt goes into the hash only and is not sent in the clear.
    EXPECT_EQ(request.body, "TALVIC,user:secret," + ToUpper(Util::md5("user:secretsalt")));

    EXPECT_THAT(game.ErrorOf("Util.VerifySid('user', 'secret', base .. '/none')"), HasSubstr("404"));
    game.Eval("Util.CallMethod('LoginController', 'loginCallback', {'by', 'hand'}) Util.ClearMemory()");
    // The failed request in between adds no line: it raises an error and skips the callback. The
    // items of the table arrive as separate arguments, which print joins with a tab.
    EXPECT_THAT(game.log.Lines(), ElementsAre("welcome", "by\thand"));
}

TEST_F(Login, AJsonPostReportsEitherOutcomeThroughItsCallback) {
    server.Handle("/echo",
                  [](const HttpServer::Request& request) { return HttpServer::Response{request.body}; });
    server.StaySilent("/silent");
    game.Eval(R"(Util.SendAuthJson(base .. "/echo", "{}", print)
                 Util.SendAuthJson(base .. "/silent", "{}", print)
                 Util.SendAuthJson("nonsense://", "{}", nil))");
    // The flag is true on failure, and the text is then a message instead of the answer. The third
    // post fails with no callback to tell, and neither raises an error nor logs.
    EXPECT_THAT(game.log.Lines(), ElementsAre("{}\tfalse", MatchesRegex(".+\ttrue")));
}

}  // namespace
}  // namespace vorn
