/*
 * Runs the resource manager against packages built from small in-memory projects, and checks what
 * its requests return, in what order they end and which packages stay cached. A typical test
 * installs a source, initializes the manager and starts requests from script, where the manager is
 * the global `res`; then it steps frames until the callbacks have printed their lines. Await
 * returns these lines, Cached lists the packages held, and Download writes a file that is
 * preferred to the application's own copy.
 */
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "base/files.h"
#include "codec/deflate.h"
#include "core/app_const.h"
#include "graphics/shader.h"
#include "graphics/sprite_atlas.h"
#include "resources/loader/res_bundle_cache.h"
#include "resources/loader/res_loader_imp.h"
#include "resources/res_manager.h"
#include "resources/res_shader.h"
#include "scene/scene_manager.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using namespace testing;

constexpr Color32 kRedPixel{255, 0, 0, 255};

// Two heroes, each in a package of its own, that share "assets/art.ab"; and a scene with the first of them.
Files Source() {
    const std::string hero = R"({"components": {"MeshRenderer": {
        "mesh": "Assets/Art/Quad.mesh", "sharedMaterials": ["Assets/Art/Red.mat"]}}})";
    // The quad spans -9 to 9 at depth 5, which covers the centre of the view of a camera at the
    // origin, so the drawing tests can look at a single pixel. The White and Temp folders become
    // packages that outlast an ordinary unloading.
    return {
        {"pack.json", R"({"white": ["White"], "temporary": ["temp"]})"},
        {"Assets/Art/Red.png", SolidPng(4, 4, kRedPixel)},
        {"Assets/Art/Red.mat", R"({"shader": "Resources/Shaders/Unlit/Texture",
                                   "textures": {"_MainTex": "Assets/Art/Red.png"}})"},
        {"Assets/Art/Quad.mesh", R"({"positions": [[-9, -9, 5], [-9, 9, 5], [9, 9, 5], [9, -9, 5]],
                                     "triangles": [0, 1, 2, 0, 2, 3]})"},
        {"Assets/Knight/Knight.prefab", hero},
        {"Assets/Mage/Mage.prefab", hero},
        {"Assets/White/Note.txt", "white"},
        {"Assets/Temp/Note.txt", "temporary"},
        {"Assets/Scenes/Arena.scene", R"({"children": [{"components": {"Camera": {}}},
                                                       {"template": "Assets/Knight/Knight.prefab"}]})"},
        {"Assets/Scenes/Hall.scene", R"({"children": [{"name": "Door"}]})"},
    };
}

// `finish` and `fail` write a line for each request that ends, and `got` keeps the results by name.
constexpr const char* kHelpers = R"(
    KNIGHT, MAGE, RED = "Assets/Knight/Knight.prefab", "Assets/Mage/Mage.prefab", "Assets/Art/Red.png"
    got = {}
    function finish(request, name)
        got[name:lower()] = request.m_oAssetObject
        print("finish " .. name:match("[^/]*$"):lower())
    end
    function fail(request) print("fail " .. request.m_eError:ToInt() .. " " .. request.m_strError) end
    function load(name, type, parallel) return res:AsyncLoadAsset(name, type, finish, fail, nil, parallel or false) end
)";

class Requests : public Test, public ScriptWorld {
protected:
    Requests() {
        // Several tests open a single scene, which destroys the objects that are not kept; the
        // manager has to live through that to report the end.
        manager->GetSceneObject().KeepAcrossScenes();
        SetGlobal("res", manager);
        Eval(kHelpers);
    }

    void Start(const Files& source = Source()) const {
        Install(source);
        manager->Initialize();
    }

    // Runs the chunk, and steps until that many more lines have been printed.
    std::vector<std::string> Await(std::string_view chunk, std::size_t lines) {
        // Counted before the chunk runs, so that lines printed inside the call are returned as
        // well. The wait is for at least that many lines; with 0 the condition holds at once, and
        // the result is what the call itself printed.
        const std::size_t before = log.Lines().size();
        Eval(chunk);
        StepUntil([&] { return log.Lines().size() >= before + lines; });
        const std::vector<std::string> all = log.Lines();
        return {all.begin() + before, all.end()};
    }

    std::string Download(const std::string& name, std::string_view bytes) const {
        return folder.Write("data/android/1.2/" + name, bytes);
    }

    // Sorted, so that a test can compare the whole list; a lock shows as a suffix, which lets one
    // matcher check both.
    static std::vector<std::string> Cached() {
        std::vector<std::string> names;
        for (const auto& [name, package] : ResBundleCache::DictStrongCache()) {
            names.push_back(package.IsLock() ? name + " locked" : name);
        }
        std::ranges::sort(names);
        return names;
    }

    const Ref<ResManager> manager = SceneObject::Create("GameManager")->AddComponent<ResManager>();
};

TEST_F(Requests, ATemplateComesFromTheApplicationPackageUntilACopyIsDownloaded) {
    Start();
    Await("load('assets/KNIGHT/knight.Prefab')", 1);
    EXPECT_EQ(Eval("return got[KNIGHT:lower()].name").As<std::string>(), "Knight");

    Files newer = Source();
    newer["Assets/Knight/Knight.prefab"] = R"({"name": "Paladin"})";
    // One package of the newer build is taken, under the catalogue that is already loaded. The old
    // one must be unloaded before the second load, or the cached Knight would be returned.
    Download("bundle/assets/knight.ab", PackWithScript(newer).content.at("bundle/assets/knight.ab"));
    Await("res:UnloadAssets(KNIGHT, true) load(KNIGHT)", 1);
    EXPECT_EQ(Eval("return got[KNIGHT:lower()].name").As<std::string>(), "Paladin");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Requests, ParallelOnesReadASharedPackageOnceAndACachedOneEndsInTheCall) {
    Start();
    // Packages of the application lie inside app.zip; a downloaded copy is a file of its own that
    // can be watched.
    const std::string art =
        Download("bundle/assets/art.ab", PackWithScript(Source()).content.at("bundle/assets/art.ab"));
    const FileDescriptor watch(inotify_init1(IN_NONBLOCK));
    inotify_add_watch(watch.Get(), art.c_str(), IN_OPEN | IN_CLOSE);

    EXPECT_THAT(Await("load(KNIGHT, nil, true) load(MAGE, nil, true) load(KNIGHT, nil, true)", 3),
                UnorderedElementsAre("finish knight.prefab", "finish knight.prefab", "finish mage.prefab"));
    // One open and one close make two events. A watch on a single file gives events without a
    // name, so each has the bare size of the struct. The room for 8 lets further reads show up,
    // and IN_NONBLOCK makes an empty queue fail the check instead of hanging.
    inotify_event events[8];
    EXPECT_EQ(read(watch.Get(), events, sizeof events), 2 * sizeof(inotify_event));
    // Three requests, but two packages that depend on it, knight and mage.
    EXPECT_EQ(ResBundleCache::GetBundleAssetFromCache("assets/art.ab")->RefCount, 2);
    // The callback's line comes before the print of load's result, so the request ended inside the
    // call.
    EXPECT_THAT(Await("print(load(MAGE).m_eError)", 0), ElementsAre("finish mage.prefab", "Unuse"));
}

TEST_F(Requests, FailuresStayAndTheQueueGoesOn) {
    Start();
    const std::string corrupt = Download("bundle/assets/mage.ab", "PK garbage");
    // The two spellings of the unknown asset count as one: the first attempt reports
    // bundleMapUnFound, the second meets the remembered failure. The queue still reaches the
    // knight.
    EXPECT_THAT(Await("load(MAGE) load('Assets/Nope.prefab') load('assets/nope.prefab') load(KNIGHT)", 4),
                ElementsAre("fail 7 LoadThisAssetFailed", "fail 7 bundleMapUnFound",
                            "fail 7 LoadThisAssetFailed", "finish knight.prefab"));
    EXPECT_THAT(log.Errors(),
                IsSupersetOf({"LoadFromFileAsync 空bundle: assets/mage.ab",
                              "LoadDepBundle failed: asset[assets/mage/mage.prefab], bundle[assets/mage.ab], "
                              "status[E_FAIL]",
                              "AsyncLoadAsset failed, asset[assets/nope.prefab], ex[bundleMapUnFound]"}));

    // With the corrupt download gone, the application's good copy is the one in reach, yet the
    // earlier failure is what the request gets.
    std::filesystem::remove(corrupt);
    EXPECT_THAT(Await("load(MAGE)", 1), ElementsAre("fail 7 LoadThisAssetFailed"));
}

TEST_F(Requests, AFailedDependencyIsOnlyLoggedForAnAssetButFailsAScene) {
    Start();
    // The empty download hides the application's good copy, so art.ab fails for both requests: the
    // prefab still finishes without it, the scene ends with error 5.
    Download("bundle/assets/art.ab", "");
    EXPECT_THAT(Await("load(MAGE)", 1), ElementsAre("finish mage.prefab"));
    EXPECT_THAT(Await("res:AsyncLoadLevel('Arena', true, finish, nil, fail)", 1),
                ElementsAre("fail 5 LoadDepABFailed"));
    EXPECT_THAT(log.Errors(),
                Contains("LoadDepBundle failed: asset[Arena], bundle[assets/art.ab], status[E_FAIL]]"));

    // The reads that it had started outlive it.
    StepUntil([] { return Cached().size() == 3; });
    EXPECT_THAT(Cached(), Each(Not(EndsWith("locked"))));
}

TEST_F(Requests, NoMissingOrThrowingCallbackStallsTheQueue) {
    Start();
    // Four requests, one expected line: the first has no callbacks and the next two throw in
    // theirs. The last one finishes only if the queue gets past them.
    EXPECT_THAT(Await(R"(silent = res:AsyncLoadAsset(KNIGHT)
                         res:AsyncLoadAsset(MAGE, nil, function() error("finish") end, nil, function() error("step") end)
                         res:AsyncLoadAsset("nope", nil, finish, function() error("fail") end)
                         load(RED))",
                      1),
                ElementsAre("finish red.png"));
    EXPECT_EQ(Eval("return silent.m_oAssetObject.name").As<std::string>(), "Knight");
    EXPECT_THAT(log.Errors(), AllOf(Contains("加载异常：assets/mage/mage.prefab"),
                                    Contains(StartsWith("ResLoad.CallProgress exception: ")),
                                    Contains(StartsWith("ResLoad.CallFail exception: "))));
}

TEST_F(Requests, ALongQueueOfCachedAssetsDrainsWithoutNesting) {
    Start();
    // If each request started the next one inside its own ending, 50,000 of them would nest as
    // many calls and could exhaust the stack.
    Eval(
        "done = 0 local count = function() done = done + 1 end for i = 1, 50000 do res:LoadGameObject(MAGE, "
        "count) end");
    StepUntil([&] { return Eval("return done").As<int>() == 50'000; });
}

TEST_F(Requests, ASynchronousOneForcesAPendingReadAndCallsBackNextFrame) {
    Start();
    // The texture lies in art.ab, which the knight is already waiting for, so the call has to
    // complete that read itself. The request is done, with a width of 4, before its callback has
    // printed anything.
    EXPECT_THAT(Await(R"(load(KNIGHT)
                         local request = res:SyncLoadAsset(RED, nil, finish, fail)
                         print(request.m_bIsDone, request.m_oAssetObject.width))",
                      0),
                ElementsAre("true\t4"));
    EXPECT_THAT(Await("", 2), UnorderedElementsAre("finish red.png", "finish knight.prefab"));
    EXPECT_THAT(Cached(), ElementsAre("assets/art.ab", "assets/knight.ab"));
}

TEST_F(Requests, ASynchronousOneRunsNoOtherRequestsScriptInItsCall) {
    Start();
    // The progress callback of the mage would set `started`. It is still nil after two synchronous
    // calls, one of them for an atlas that does not exist.
    EXPECT_THAT(Await(R"(load(KNIGHT)
                         res:AsyncLoadAsset(MAGE, nil, finish, fail, function() started = true end)
                         res:SyncLoadAsset(RED)
                         res:LoadSpriteAtlas("Unknown")
                         print(started))",
                      3),
                UnorderedElementsAre("nil", "finish knight.prefab", "finish mage.prefab"));
}

TEST_F(Requests, TheQueueOutlivesTheHostOfItsRoutines) {
    Start();
    Eval("load(KNIGHT) load(MAGE)");
    SceneManager::Find("ResCoroutine")->DestroyNow();
    // Three loads, two lines: the knight in progress when the host went does not report, the
    // queued mage does, and the new request follows it.
    EXPECT_THAT(Await("load(KNIGHT)", 2), ElementsAre("finish mage.prefab", "finish knight.prefab"));

    Eval("res:UnloadUnusedAssets() load('Assets/White/Note.txt')");
    SceneManager::Find("ResCoroutine")->SetActive(false);
    EXPECT_THAT(Await("", 1), ElementsAre("finish note.txt"));
    EXPECT_THAT(Cached(), Each(Not(EndsWith("locked"))));
}

TEST_F(Requests, EachGetsTheTypeThatItAsksFor) {
    Start();
    // The prefab has a MeshRenderer and no Camera: the first type fails with 9, and the second is
    // met through the base type Renderer.
    EXPECT_THAT(Await("load(MAGE, typeof(Engine.Camera), true) load(MAGE, typeof(Engine.Renderer), true)", 2),
                ElementsAre("fail 9 LoadDepAssetFailed", "finish mage.prefab"));
    // One asset gives different objects by type. After the unloading the texture is asked for
    // before the sprite, which checks the opposite order.
    EXPECT_THAT(
        Await(
            R"(local function kind(name, type) return res:SyncLoadAsset(name, type).m_oAssetObject:GetType().Name end
                         print(kind(MAGE, typeof(Engine.Renderer)), kind(MAGE))
                         print(kind(RED, typeof(Engine.Sprite)), kind(RED, typeof(Engine.Texture2D)))
                         res:UnloadAssets(RED, false)
                         print(kind(RED), kind(RED, typeof(Engine.Sprite))))",
            0),
        ElementsAre("MeshRenderer\tSceneObject", "Sprite\tTexture2D", "Texture2D\tSprite"));
}

TEST_F(Requests, ACollectionParksOnlyAsynchronousLoadsAndNeedsNothingInFlight) {
    Start();
    const WeakRef<EngineObject> sprite =
        manager->SyncLoadAsset("Assets/Art/Red.png", &TypeOf<Sprite>())->m_oAssetObject;
    // The load waits behind the collection, but its request object is returned at once with the
    // name filled in; a synchronous load is served meanwhile.
    Eval("res:UnloadUnusedAssets() parked = load('Assets/White/Note.txt', nil, true)");
    EXPECT_TRUE(Eval("return res:SyncLoadAsset('Assets/Temp/Note.txt').m_bIsDone").As<bool>());
    EXPECT_EQ(Eval("return parked.m_strAssetName").As<std::string>(), "Assets/White/Note.txt");

    EXPECT_THAT(Await("res:AsyncLoadLevel('Hall', true, finish)", 2),
                UnorderedElementsAre("finish note.txt", "finish hall"));
    EXPECT_FALSE(sprite.Lock());
}

TEST_F(Requests, AnUnreferencedPackageGoesOnTheTwelfthTickAndItsObjectsStillDraw) {
    const TestScreen screen(16, 16);
    Start();
    // The mage is loaded twice and unloaded once, and still its package counts as unreferenced.
    Eval(R"(Engine.SceneObject.New():AddComponent(typeof(Engine.Camera))
            Engine.Object.Instantiate(res:SyncLoadAsset(MAGE).m_oAssetObject)
            for _, name in ipairs{MAGE, "Assets/White/Note.txt", "Assets/Temp/Note.txt"} do
                res:SyncLoadAsset(name)
                res:UnloadAssets(name, false)
            end)");
    // At 11.5 seconds eleven ticks of one second have passed and the 4 packages are there; the
    // twelfth comes within the next second and takes art and mage. The instance goes on drawing
    // with objects of the removed packages.
    StepSeconds(11.5f);
    EXPECT_THAT(Cached(), SizeIs(4));
    StepSeconds(1);
    EXPECT_THAT(Cached(), ElementsAre("assets/temp.ab", "assets/white.ab"));
    EXPECT_TRUE(IsNear(screen.Pixel(8, 8), kRedPixel));

    Eval("res:ClearScene() res:UnloadBundle('Assets/White.ab', true) res:ClearBundleTemporarys()");
    EXPECT_THAT(Cached(), ElementsAre("assets/white.ab"));
}

TEST_F(Requests, APackageThatIsWantedAgainIsSpared) {
    Start();
    // The second load comes half a second before the twelfth tick. 30 more seconds and a clearing
    // do not remove the package, so being wanted ended the countdown rather than delaying it.
    Eval(R"(res:SyncLoadAsset(MAGE) res:UnloadAssets(MAGE, false)
            for i = 1, 3 do res:UnloadBundle("assets/mage.ab", false) end)");
    StepSeconds(11.5f);
    Eval("res:SyncLoadAsset(MAGE)");
    StepSeconds(30);
    Eval("res:ClearScene()");
    EXPECT_THAT(Cached(), ElementsAre("assets/art.ab", "assets/mage.ab"));

    // A temporary one that is in use waits for the next clearing.
    Await(
        "res:AsyncLoadAsset('Assets/Temp/Note.txt', nil, finish, fail,"
        "    function(request) if request.m_fProgress < 1 then res:ClearBundleTemporarys() end end)",
        1);
    EXPECT_THAT(Cached(), Contains("assets/temp.ab"));
    Eval("res:ClearBundleTemporarys()");
    EXPECT_THAT(Cached(), Not(Contains("assets/temp.ab")));
}

TEST_F(Requests, ASceneReportsItsPackagesAndShowsInTheFrame) {
    const TestScreen screen(16, 16);
    Start();
    Eval("function progress(request) print(('%.2f'):format(request.m_fProgress)) end");
    // Three packages give 0/3, 1/3 and 2/3 as they load; then the scene itself counts anew from 0
    // to 0.90 and 1.00. With the closing line that makes 7.
    EXPECT_THAT(Await("res:AsyncLoadLevel('Arena', true, finish, progress, fail)", 7),
                ElementsAre("0.00", "0.33", "0.67", "0.00", "0.90", "1.00", "finish arena"));
    Eval("res:ClearScene()");
    Step();
    EXPECT_THAT(Cached(), IsEmpty());
    EXPECT_TRUE(IsNear(screen.Pixel(8, 8), kRedPixel));
}

TEST_F(Requests, AnAdditiveSceneUnloadsAnotherFirstUnlessItIsRefused) {
    Start();
    Await("res:AsyncLoadLevelAdditive('Hall', '', finish)", 1);
    // An unknown scene on either side is refused before anything is unloaded, which the Door of
    // Hall, still there, shows.
    EXPECT_THAT(Await(R"(res:AsyncLoadLevelAdditive("Nowhere", "Hall", finish, nil, fail)
                         res:AsyncLoadLevelAdditive("Arena", "Nowhere", finish, nil, fail))",
                      2),
                Each("fail 14 NotLevel"));
    EXPECT_TRUE(SceneManager::Find("Door"));

    Await("res:AsyncLoadLevelAdditive('Arena', 'Hall', finish)", 1);
    EXPECT_FALSE(SceneManager::Find("Door"));
    EXPECT_TRUE(SceneManager::Find("Knight"));
}

TEST_F(Requests, ThousandsAtRandomEachEndOnceAndLeaveNothingLocked) {
    Files source = Source();
    // 24 prefabs spread over 8 packages. From 4 on, each has prefab index / 2 as its template, so
    // 20 in p4 needs 10 in p2, which needs 5 in p5, which needs 2 in p2.
    for (int index = 0; index < 24; ++index) {
        source[fmt::format("Assets/P{}/{}.prefab", index % 8, index)] =
            index < 4 ? "{}"
                      : fmt::format(R"({{"template": "Assets/P{}/{}.prefab"}})", index / 2 % 8, index / 2);
    }
    Start(source);
    // Besides its own 7, 15 and 23 this also hits prefabs elsewhere that build on them, such as 14
    // in p6.
    Download("bundle/assets/p7.ab", "corrupt");
    // `over` serves as both finish and fail, so a request must add exactly 1 to its count however
    // it ends. Indexes 24 and 25 name no prefab, and the prefabs have no Camera, so failures are
    // mixed in. Callbacks call act again, which starts and unloads things in the middle of the
    // queue's work.
    Eval(R"(math.randomseed(6)
            ends, ended = {}, 0
            local random = math.random
            function act()
                local index, dice = random(0, 25), random(100)
                local name = ("Assets/P%d/%d.prefab"):format(index % 8, index)
                if dice <= 2 then return res:UnloadUnusedAssets() end
                if dice <= 6 then return res:ClearScene() end
                if dice <= 10 then return res:UnloadBundle(("assets/p%d.ab"):format(index % 8), dice > 8) end
                if dice <= 40 then return res:UnloadAssets(name, dice > 25) end

                local id = #ends + 1
                ends[id] = 0
                local function over()
                    ends[id], ended = ends[id] + 1, ended + 1
                    if random(4) == 1 then act() end
                end
                local function step() if random(20) == 1 then act() end end
                local type = random(10) == 1 and typeof(Engine.Camera) or nil
                if dice <= 42 then res:AsyncLoadLevel("Hall", true, over, step, over)
                elseif dice <= 55 then res:SyncLoadAsset(name, type, over, over, step)
                else res:AsyncLoadAsset(name, type, over, over, step, dice > 80) end
            end)");
    // About 5 acts in each of 800 frames are 4000, and 60 in 100 of them are requests, roughly
    // 2400; that is why more than 2000 can be demanded below.
    for (int frame = 0; frame < 800; ++frame) {
        Eval("for i = 1, math.random(0, 10) do act() end");
        Step();
    }
    StepUntil([&] { return Eval("return ended >= #ends").As<bool>(); });
    // Further frames after the last ending let a second call of some callback show up in the
    // counts.
    Step(10);

    Eval("assert(#ends > 2000) for id, count in ipairs(ends) do assert(count == 1, id) end");
    EXPECT_THAT(Cached(), Each(Not(EndsWith("locked"))));
    EXPECT_FALSE(ResLoaderImp::b_working);
    EXPECT_THAT(log.Errors(), Each(Not(StartsWith("ResLoad.Call"))));
}

TEST_F(Requests, AtlasesAndSheetsAreLoadedOnDemand) {
    Start({{"Assets/Icons/Gem.png", SolidPng(4, 4, kRedPixel)},
           {"Assets/Icons/Gem.png.import", R"({"atlas": "Loot"})"},
           {"Assets/Art/UI/SpriteAtlas/Loot.spriteatlas", R"({"sprites": ["Assets/Icons/Gem.png"]})"},
           {"Assets/Sheets/Faces.png", SolidPng(4, 2, kRedPixel)},
           {"Assets/Sheets/Faces.png.import", R"({"sprites": [["a", [0, 0, 2, 2]], ["b", [2, 0, 2, 2]]]})"}});

    // The import file ties the image to the atlas Loot, which the test does not load itself; a
    // packed sprite means that the atlas came along.
    Await("res:LoadSprite('Assets/Icons/Gem.png', finish)", 1);
    EXPECT_TRUE(Eval("return got['assets/icons/gem.png']").As<Sprite>().IsPacked());
    EXPECT_FALSE(SpriteAtlas::Request("Unknown"));
    EXPECT_EQ(
        Eval("return res:LoadSheetSprites('Faces', 'Assets/Sheets/Faces.png')[1].name").As<std::string>(),
        "b");
    EXPECT_THAT(ErrorOf("res:LoadSheetSprites('x', 'Assets/Nope.png')"), HasSubstr("Assets/Nope.png"));
}

TEST_F(Requests, AFolderOfTemplatesIsRequestedWithItsSubFolders) {
    Start();
    // The files are empty because they just supply names; the content comes from the package. The
    // one spelled .PREFAB is passed over, so the Length is 1.
    folder.Write("Assets/Knight/Knight.prefab", "");
    folder.Write("Assets/Knight/Knight.PREFAB", "");
    // The search takes relative paths, so the process has to stand in the test's folder, and goes
    // back for the tests after it.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    EXPECT_THAT(Await("print(res:LoadAllPrefabInPath('Gone', finish), res:LoadAllPrefabInPath('Assets', "
                      "finish).Length)",
                      2),
                ElementsAre("nil\t1", "finish knight.prefab"));
    std::filesystem::current_path(previous);
}

TEST_F(Requests, WithoutPackagesOnlySynchronousOnesAreServed) {
    // In this mode assets come from Resources by their name without the extension, which is why
    // a.any finds a.txt. An asynchronous asset load ends with error 4, whereas a scene still
    // finishes.
    AppConst::AssetBundleMode = false;
    Start({{"Resources/Notes/a.txt", "a"}, {"Resources/Scenes/Hall.scene", "{}"}});
    EXPECT_THAT(
        Await(R"(print(res:SyncLoadAsset("Notes/a.any").m_oAssetObject.text, res:SyncLoadAsset("b").m_eError)
                         load("Notes/a.txt")
                         res:AsyncLoadLevel("Hall", true, finish))",
              3),
        ElementsAre("a\tAssetNotExist", "fail 4 editor asset load failed", "finish hall"));
}

TEST_F(Requests, AMissingCatalogueIsOneErrorThatNamesIt) {
    Install({}, Shipping::Thin);
    EXPECT_THAT([&] { manager->Initialize(); },
                ThrowsMessage<Error>(HasSubstr("assets/android/bundle/assetinfo")));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Requests, ThePackageStatusSurvivesARestartAndDamage) {
    EXPECT_THAT(ErrorOf("res:SetAssetStatus(2)"), HasSubstr("assetcfg.json"));
    const std::string file = Download("assetcfg.json", R"({"AssetStatu": 1.5})");
    Start();
    EXPECT_EQ(AppConst::PackageStatu, 1);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("assetcfg.json")));

    Eval("res:SetAssetStatus(-3)");
    EXPECT_EQ(ReadFile(file), R"({"AssetStatu":-3})");
    // Cleared in memory, so that -3 can come back only from the file.
    AppConst::PackageStatu = 0;
    manager->Initialize();
    EXPECT_EQ(AppConst::PackageStatu, -3);
}

TEST_F(Requests, FilesAreKnownFromTheBundleListAndFoundInEitherPlace) {
    Start();
    EXPECT_TRUE(Eval("return res:GetAssetInfo('script/script.ab')").IsNil());
    EXPECT_THAT(log.Errors(), ElementsAre("AssetInfo not initilize!"));

    // extends/a is listed twice, with lengths 1 and 2; the first record counts, as the printed 1
    // shows, and the second is logged.
    const AssetInfoData records[] = {
        {"script/script.ab", 3, "x"}, {"extends/a", 1, "y"}, {"extends/a", 2, "z"}};
    Download("bundlelist.binary", Deflate(WriteBundleList(records).Buffer()));
    const std::string extension = Download("extends/a", "");
    // Once the directory is deleted, the path falls back to the one inside app.zip and CheckSumAll
    // turns false.
    EXPECT_THAT(
        Await(R"(print(res:CheckSumAll(), res:GetAssetInfo("extends/a").len, res:GetRealPath("extends/a"))
                         res:DeleteExtendDirectory()
                         print(res:CheckSumAll(), res:GetRealPath("extends/a")))",
              0),
        ElementsAre("true\t1\t" + extension, "false\t" + folder / "app.zip!assets/android/extends/a"));
    EXPECT_THAT(log.Errors(), Contains(AllOf(HasSubstr("[Loader]"), HasSubstr("extends/a twice"))));
}

TEST_F(Requests, AnAssetThatAScriptHasFreedIsLoadedAgain) {
    Start();
    // Freeing a texture leaves the object alive, and the next load fills the same one. Freeing the
    // instance destroys it, but its template can be loaded again.
    Eval(R"(local alive = Engine.Object.IsAlive
            local texture = res:SyncLoadAsset(RED).m_oAssetObject
            AssetsManager.unloadTexture(texture)
            assert(alive(texture) and res:SyncLoadAsset(RED).m_oAssetObject == texture)
            assert(texture:GetPixel(0, 0).r == 1 and texture:GetPixel(0, 0).g == 0)

            hero = Engine.Object.Instantiate(res:SyncLoadAsset(MAGE).m_oAssetObject)
            AssetsManager.unloadAsset(hero))");
    Step(5);
    Eval("assert(not Engine.Object.IsAlive(hero) and res:SyncLoadAsset(MAGE).m_oAssetObject.name == 'Mage')");
}

TEST_F(Requests, ShadersAreWarmedUpOnce) {
    const TestScreen screen(4, 4);
    const std::string body =
        "\n#pass\n#vertex\nvoid main() { gl_Position = vec4(0.0); }\n#fragment\nvoid main() {}\n";
    Start({{"pack.json", R"({"whole": ["Assets/Shader"]})"},
           {"Assets/Shader/Effect/UIEffect/UIEffectGradientDissolve.shader", "#shader UIDissolve" + body},
           {"Assets/Shader/Effect/EffectGradientDissolve.shader", "#shader Dissolve" + body}});
    ResShader::Initilzie();

    EXPECT_THAT(ResShader::Shaders(), UnorderedElementsAre(Key("UIDissolve"), Key("Dissolve")));
    // The first request for a package that is cached already leaves no hold on it.
    EXPECT_TRUE(manager->SyncLoadAsset(ResShader::INIT_SHADERS[0])->m_oAssetObject);
    EXPECT_THAT(Cached(), ElementsAre("assets/shader.ab"));
    EXPECT_THROW(ResShader::Initilzie(), Error);
}

}  // namespace
}  // namespace vorn
