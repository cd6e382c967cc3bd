/*
 * Measures two costs of the asset manager: asking again for an asset that is already loaded, and
 * loading a small asset from a package that also holds 64 MiB of other data. Both suites install
 * their files in a fresh world before they start a manager. The first counts allocations and
 * compares two sizes of catalogue, and the second sets the longest single step of an asynchronous
 * load against the whole synchronous one.
 */
#include "base/files.h"
#include "bench.h"
#include "content/zip_archive.h"
#include "host/application.h"
#include "resources/res_load.h"
#include "resources/res_manager.h"
#include "resources/res_utils.h"
#include "support/packed_source.h"
#include "support/test_world.h"

namespace vorn {
namespace {

Ref<ResManager> StartManager() {
    const Ref<ResManager> manager = SceneObject::Create("GameManager")->AddComponent<ResManager>();
    manager->Initialize();
    return manager;
}

Files Notes(int count) {
    Files source;
    for (int note = 0; note < count; ++note) {
        // Indexing is enough to make the entry. Note 500 becomes Assets/Shelf5/Note500.txt, the
        // path that the cached suite asks for.
        source[fmt::format("Assets/Shelf{}/Note{}.txt", note / 100, note)];
    }
    return source;
}

const Suite kCachedRequest("resources/cached", [] {
    const TestWorld world;
    Install(Notes(1'000));
    const Ref<ResManager> manager = StartManager();
    const AsyncLoadCallback finish = [](auto&&...) {};
    // Enough to go round the pool of records.
    const auto requests = [&] {
        for (int request = 0; request < 1'000; ++request) {
            manager->LoadGameObject("Assets/Shelf5/Note500.txt", finish);
        }
    };
    // The synchronous load and one uncounted round come first, so the counted round meets an asset
    // already loaded and a pool already filled.
    manager->SyncLoadAsset("Assets/Shelf5/Note500.txt");
    requests();

    Report("allocations of 1,000 requests for a cached asset", AllocationsOf(requests), 0);
    const auto catalogue = [&](const Packed& packed) {
        return [&] {
            ReplaceFile(Application::DataPath(), packed.application);
            manager->Initialize();
        };
    };
    const Packed few = PackWithScript(Notes(1'000)), many = PackWithScript(Notes(100'000));
    Report("with 100,000 assets in the catalogue, to 1,000",
           RatioOfPairs({requests, catalogue(many)}, {requests, catalogue(few)}), 2);
});

const Suite kLargePackage("resources/large", [] {
    const TestWorld world;
    Install({{"Assets/Large/Note.txt", "note"}});
    const Ref<ResManager> manager = StartManager();

    ZipWriter zip;
    zip.Add("Assets/Large/Note.txt", "note");
    // Stored without compression, since a run of one letter would otherwise shrink to a tiny file.
    zip.Add("Assets/Large/Bulk.bytes", std::string(64 << 20, 'x'), ZipWriter::Method::Store);
    const std::string file = *ResUtils::GetDataFilePath("bundle/assets/large.ab");
    CreateFoldersFor(file);
    ReplaceFile(file, zip.Finish());

    const double atOnce = SecondsOf([&] { manager->SyncLoadAsset("Assets/Large/Note.txt"); });
    // Without this the asynchronous load could find the asset that the synchronous one had just
    // left.
    ResLoad::UnloadAsset("Assets/Large/Note.txt", true);

    ResManager::Request request;
    // The call itself is the first sample, because work done before it returns holds up a frame
    // too. Samples of 2, 5 and 3 ms give 5.
    double longest = SecondsOf([&] { request = manager->AsyncLoadAsset("Assets/Large/Note.txt"); });
    while (!request->m_bIsDone) longest = std::max(longest, SecondsOf([] { TestWorld::Step(); }));
    Report("the longest frame of a 64 MiB package's load, to its synchronous load", longest / atOnce, 0.25);
});

}  // namespace
}  // namespace vorn
