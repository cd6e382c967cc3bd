/*
 * Exercises packages from the archive path up to the life of the assets loaded from them. Most
 * tests install a set of source files, open the package built from them by its path inside
 * app.zip, and then load, unload or collect assets. Destruction and asynchronous work finish in
 * later frames, so the tests step the world before they look at the outcome. Failures are read
 * from the log where a load returns null, and caught as Error where opening a package throws.
 */
#include "content/package.h"

#include <gmock/gmock.h>

#include "content/package_manifest.h"
#include "content/paths.h"
#include "content/zip_archive.h"
#include "graphics/graphics.h"
#include "graphics/material.h"
#include "graphics/sprite.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using namespace testing;

// The world supplies the folder and the log that the tests read, while Test supplies the fixture's
// life, so each test starts with its own world.
class Packages : public Test, public TestWorld {
protected:
    // The "!" separates the archive's own path from the path of the entry inside it.
    std::string Shipped(const std::string& name) const {
        return folder / "app.zip!assets/android/bundle/" + name;
    }

    // The collection is an operation spread over frames, so a test may judge what was freed only
    // after stepping until it is done.
    static void UnloadUnused() {
        const Ref<Operation> collection = Resources::UnloadUnusedAssets();
        StepUntil([&] { return collection->IsDone(); });
    }

    const std::string m_png = SolidPng(4, 2, {255, 0, 0, 255});
};

TEST_F(Packages, PathsReachIntoArchivesAndSeeThemReplaced) {
    const auto archiveOf = [](const char* bytes) {
        ZipWriter zip;
        // An entry for the folder itself, which the listing below must leave out.
        zip.Add("assets/");
        zip.Add("assets/剑/a.txt", bytes);
        // Shares the prefix "assets" with the other folder, so a listing that compared bare
        // prefixes would wrongly include it. It has no content and reads as an empty string.
        zip.Add("assets2/b.txt");
        return zip.Finish();
    };
    // The folder's name contains a "!" too, so splitting the path at the first one would miss the
    // archive.
    const std::string zip = folder.Write("odd!folder/app.zip", archiveOf("one"));

    EXPECT_EQ(ReadPath(zip + "!assets/剑/a.txt"), "one");
    EXPECT_EQ(ReadPath(zip + "!/assets2/b.txt"), "");
    EXPECT_THAT(ListPath(zip + "!assets"), ElementsAre("剑/a.txt"));
    EXPECT_FALSE(PathExists(zip + "!assets/b.txt"));
    EXPECT_THAT([&] { ReadPath(zip + "!gone"); }, ThrowsMessage<Error>(HasSubstr("gone in " + zip)));

    // The same path now holds another archive. Whatever was remembered about the first must be
    // dropped, or the next read would still give "one" or use old offsets.
    folder.Write("odd!folder/app.zip", archiveOf("another"));
    EXPECT_EQ(ReadPath(zip + "!assets/剑/a.txt"), "another");
}

TEST_F(Packages, ADamagedArchiveIsAnErrorThatNamesIt) {
    ZipWriter zip;
    zip.Add("a.txt", "the bytes of the entry", ZipWriter::Method::Store);
    std::string whole = zip.Finish();
    // An empty file, one that is no archive, and one cut short. A zip ends with a directory record
    // of at least 22 bytes, so losing 9 damages that record while the entry's data stays whole.
    for (const std::string& bytes :
         {std::string(), std::string("no zip at all"), whole.substr(0, whole.size() - 9)}) {
        const std::string path = folder.Write("bad.ab", bytes);
        EXPECT_THAT([&] { Package::Open(path); }, ThrowsMessage<Error>(HasSubstr(path)));
    }

    // The entry is stored uncompressed, so its text can be found and altered in the archive. The
    // structure stays valid and Open succeeds; the checksum fails only when the entry is read,
    // which gives a null asset and one logged error.
    whole[whole.find("bytes")] = 'B';
    EXPECT_FALSE(Package::Open(folder.Write("flipped.ab", whole))->Load<TextAsset>("a"));
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("flipped.ab"), HasSubstr("CRC"))));
}

TEST_F(Packages, AssetsLoadByNameAndTypeWithTheirSubAssets) {
    Install({{"Assets/Icons.png", m_png},
             {"Assets/Icons.png.import", R"({"sprites": [["left", [0, 0, 2, 2]], ["right", [2, 0, 2, 2]]]})"},
             {"Assets/Icons.txt", "\xEF\xBB\xBFnotes"}});
    const Ref<Package> package = Package::Open(Shipped("assets.ab"));

    // The .import file steers how the picture is imported and is not an asset of its own.
    EXPECT_THAT(package->AssetNames(), ElementsAre("assets/icons.png", "assets/icons.txt"));
    // Names ignore case and may omit the extension. "ASSETS/icons" fits both the picture and the
    // text, and the requested type decides between them.
    EXPECT_EQ(package->Load<TextAsset>("ASSETS/icons")->Text(), "notes");
    // The same name yields a sprite or the picture's main object, depending on the type asked for,
    // and the sprite refers to that very texture.
    EXPECT_EQ(package->Load<Sprite>("icons.png")->GetTexture(),
              package->Load<EngineObject>("Assets/Icons.png"));
    EXPECT_THAT(package->LoadWithSubAssets("icons.png", TypeOf<Sprite>()), SizeIs(2));
    EXPECT_FALSE(package->Load<Material>("icons.png"));
    EXPECT_FALSE(package->Load<TextAsset>("missing"));
    const std::vector<Ref<Asset>> texts = Asset::FindAll(TypeOf<TextAsset>());
    ASSERT_THAT(texts, SizeIs(1));
    // Three bytes of byte order mark and five of "notes": the mark counts as memory although Text
    // leaves it out.
    EXPECT_EQ(texts[0]->MemorySize(), 8);
}

TEST_F(Packages, AnAsynchronousReadEndsByItselfOrWhenForced) {
    Install({{"Assets/a.txt", "a"}});
    const Ref<PackageOperation> forced = PackageOperation::Start(Shipped("assets.ab"));
    const Ref<PackageOperation> awaited = PackageOperation::Start(Shipped("assets.ab"));
    const Ref<PackageOperation> missing = PackageOperation::Start(Shipped("none.ab"));

    // Finish completes the read at once, without a frame passing. The second operation on the same
    // file must still end by itself in the steps below.
    forced->Finish();
    EXPECT_TRUE(forced->IsDone() && forced->Result()->Contains("a"));
    StepUntil([&] { return awaited->IsDone() && missing->IsDone(); });
    EXPECT_TRUE(awaited->Result());
    EXPECT_FALSE(missing->Result());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("none.ab")));
}

TEST_F(Packages, UnloadingKeepsOrDestroysWhatWasLoaded) {
    Install({{"Assets/a.txt", "a"}});
    for (const bool loadedObjectsToo : {false, true}) {
        const Ref<Package> package = Package::Open(Shipped("assets.ab"));
        const Ref<TextAsset> text = package->Load<TextAsset>("a");
        // Unloading drops the content but not the object, so loading the name again must return
        // the same one.
        Resources::UnloadAsset(text);
        EXPECT_EQ(package->Load<TextAsset>("a"), text);

        // Once its package has gone, what it had unloaded is still whole.
        package->Unload(loadedObjectsToo);
        Step();
        EXPECT_FALSE(package);
        // A Ref to a destroyed object tests as false. The text is therefore null exactly in the
        // round that passed true to Unload.
        EXPECT_EQ(!text, loadedObjectsToo);
        if (text) {
            EXPECT_EQ(text->Text(), "a");
            // With the package gone there is nothing to read the text from again, so this request
            // leaves it loaded.
            Resources::UnloadAsset(text);
            EXPECT_FALSE(text->IsUnloaded());
        }
    }
}

TEST_F(Packages, AnUnloadedAssetStaysValidForEveryHolderAndReadsItsFileAgain) {
    const TestScreen screen(4, 4);
    Install({{"Assets/Icons.png", m_png},
             {"Assets/Icons.png.import", R"({"sprites": [["left", [0, 0, 2, 2]]]})"},
             {"Assets/Note.txt", "notes"}});
    const Ref<Package> package = Package::Open(Shipped("assets.ab"));
    const Ref<Texture2D> texture = package->Load<Texture2D>("Icons.png");
    const Ref<EngineObject> sprite = package->LoadWithSubAssets("Icons.png", TypeOf<Sprite>()).at(0);
    const Ref<TextAsset> note = package->Load<TextAsset>("Note");
    // Set by code rather than by the file, so that reading the file again could overwrite it.
    texture->SetFilter(FilterMode::Point);

    Resources::UnloadAsset(texture);
    Resources::UnloadAsset(note);
    EXPECT_TRUE(texture && texture->IsUnloaded() && note->IsUnloaded());
    EXPECT_EQ(texture->MemorySize(), 0);
    EXPECT_EQ(texture->Width(), 4);

    // The next use reads the file; what was set on the object stays, and its sprite still points at it.
    EXPECT_EQ(texture->GetPixel32(3, 1), (Color32{255, 0, 0, 255}));
    EXPECT_FALSE(texture->IsUnloaded());
    // Four pixels by two at four bytes each, 32 bytes in all.
    EXPECT_EQ(texture->MemorySize(), 4 * 2 * 4);
    EXPECT_EQ(texture->Filter(), FilterMode::Point);
    EXPECT_EQ(sprite.As<Sprite>()->GetTexture(), texture);
    EXPECT_EQ(note->Text(), "notes");
    EXPECT_THAT(package->LoadWithSubAssets("Icons.png", TypeOf<Sprite>()), ElementsAre(sprite));
    EXPECT_THAT(Asset::FindAll(TypeOf<Texture2D>()), Contains(texture));
    // Reading the content again must not enter the asset in the list a second time.
    EXPECT_EQ(std::ranges::count(Asset::FindAll(TypeOf<TextAsset>()), note), 1);

    // Drawing reads it again too, and an asset made by code keeps what it holds.
    Resources::UnloadAsset(texture);
    const Ref<RenderTexture> target = New<RenderTexture>(4, 2);
    Graphics::Blit(texture, target);
    EXPECT_EQ(target->Read({0, 0, 4, 2}), std::vector<Color32>(8, Color32{255, 0, 0, 255}));
    const Ref<Texture2D> made = New<Texture2D>(1, 1);
    made->SetPixel32(0, 0, {1, 2, 3, 4});
    Resources::UnloadAsset(made);
    EXPECT_FALSE(made->IsUnloaded());
    EXPECT_EQ(made->GetPixel32(0, 0), (Color32{1, 2, 3, 4}));
    // A scene object has no file content to drop, and asking for that is an error rather than a
    // silent no-op.
    EXPECT_THROW(Resources::UnloadAsset(SceneObject::Create("Not an asset")), Error);
}

TEST_F(Packages, AnUnloadedAssetWhoseFileHasGoneBadIsLoggedAndLeftBlank) {
    InstallUnchecked({{"Resources/Swatch.png", m_png}});
    const Ref<Texture2D> swatch = Resources::Load<Texture2D>("Swatch");
    ASSERT_TRUE(swatch);
    Resources::UnloadAsset(swatch);
    // The file is replaced while the texture has no pixels in memory, so the failure shows at the
    // next pixel access, not here.
    InstallUnchecked({{"Resources/Swatch.png", "no image at all"}});

    // The texture keeps its size and turns transparent black, so callers that hold it go on
    // working.
    EXPECT_EQ(swatch->GetPixel32(3, 1), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(swatch->Width(), 4);
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("Swatch"), HasSubstr("cannot be read again"))));
}

TEST_F(Packages, ACollectionFreesExactlyWhatNothingUses) {
    Install({{"Assets/Skin.png", m_png},
             {"Assets/Skin.mat", R"({"textures": {"_MainTex": "Assets/Skin.png"}})"},
             {"Assets/Hero.prefab", R"({"children": [{"components": {
                 "MeshRenderer": {"sharedMaterials": ["Assets/Skin.mat"]}}}]})"}});
    const Ref<Package> package = Package::Open(Shipped("assets.ab"));
    // Weak references do not count as use, so the test can watch the objects without keeping them
    // alive. Even unreferenced, the template lives on until a collection runs.
    const WeakRef<SceneObject> hero = package->Load<SceneObject>("Hero");
    const WeakRef<Texture2D> skin = package->Load<Texture2D>("Skin.png");
    const Ref<SceneObject> clone = Instantiate(*hero.Lock());

    // Holding one child is enough to keep the whole template that it belongs to.
    Ref<SceneObject> part = hero.Lock()->Children().Snapshot().front();
    UnloadUnused();
    EXPECT_TRUE(hero.Lock());

    part = nullptr;
    UnloadUnused();
    EXPECT_FALSE(hero.Lock());
    // The clone still reaches the texture through its renderer's material, though the template it
    // was made from has gone.
    EXPECT_TRUE(skin.Lock());

    clone->Destroy();
    // Destroy takes effect during the frame, and until then the clone would still count as a user.
    Step();
    UnloadUnused();
    EXPECT_FALSE(skin.Lock());
    // The package can make a collected asset anew.
    EXPECT_TRUE(package->Load<SceneObject>("Hero"));
}

TEST_F(Packages, TheManifestListsDependenciesBeforeThoseThatNeedThem) {
    // Each folder becomes a package. The hero needs the look, which needs the image, while
    // b.prefab makes the look need the hero in turn; the list must cope with that circle and leave
    // out the hero package itself.
    Install({{"Assets/Image/a.png", m_png},
             {"Assets/Look/a.mat", R"({"textures": {"_MainTex": "Assets/Image/a.png"}})"},
             {"Assets/Look/b.prefab", R"({"template": "Assets/Hero/a.prefab"})"},
             {"Assets/Hero/a.prefab",
              R"({"components": {"MeshRenderer": {"sharedMaterials": ["Assets/Look/a.mat"]}}})"}});
    const auto manifest = Package::Open(Shipped("bundle"))->Load<PackageManifest>("PackageManifest");

    EXPECT_THAT(manifest->AllDependencies("assets/hero.ab"),
                ElementsAre("assets/image.ab", "assets/look.ab"));
    EXPECT_THAT(manifest->AllDependencies("assets/image.ab"), IsEmpty());

    // Without its dependency, an asset loads with the reference empty.
    EXPECT_TRUE(Package::Open(Shipped("assets/look.ab"))->Load<Material>("a.mat"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Assets/Look/a.mat: \"Assets/Image/a.png\"")));
}

TEST_F(Packages, TheApplicationPackageReplacesShippedResources) {
    Install({{"Resources/clientconfig-default.txt", "replaced"}, {"Resources/Added/Note.txt", "added"}});

    EXPECT_EQ(Resources::Load<TextAsset>("clientconfig-default")->Text(), "replaced");
    EXPECT_EQ(Resources::Load<TextAsset>("added/note")->Text(), "added");
    EXPECT_TRUE(Resources::Load<TextAsset>("UpdaterLang/EN"));
    // The name exists but only as a text, and a type that does not fit gives null.
    EXPECT_FALSE(Resources::Load<Sprite>("Added/Note"));
}

}  // namespace
}  // namespace vorn
