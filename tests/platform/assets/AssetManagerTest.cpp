#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/AssetManager.h"
#include "platform/assets/FileAssets.h"
#include "platform/async/CompletionSource.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/Support.h"

namespace Platform {
namespace {

struct Picture {
    std::string name;
};

// A loader whose loads finish when the test says so, counting how often it ran.
struct ManualLoader {
    int started = 0;
    std::vector<CompletionSource<std::shared_ptr<Picture>>> pending;

    AssetManager::Loader<Picture> Make() {
        return [this](AssetEntry) {
            ++started;
            pending.emplace_back();
            return pending.back().GetTask();
        };
    }
    void Finish(std::size_t index, std::string name) {
        pending[index].TrySetResult(std::make_shared<Picture>(Picture{std::move(name)}));
        pending[index] = {};  // the source would keep the value alive
    }
    void FailLoad(std::size_t index) {
        pending[index].TrySetException(std::make_exception_ptr(std::runtime_error("broken file")));
    }
};

AssetCatalogue MakeCatalogue() {
    AssetCatalogue catalogue;
    catalogue.Add({"icons/star", "guid-star", "art/star.json", "Sprite"});
    catalogue.Add({"screens/main", "guid-main", "prefabs/main.json", "Prefab"});
    return catalogue;
}

class AssetManagerTest : public TestSupport::LoopTest {
protected:
    AssetManagerTest() : manager_(MakeCatalogue()) {
        manager_.RegisterLoader<Picture>({"Sprite"}, loader_.Make());
    }

    LogCapture log_;
    ManualLoader loader_;
    AssetManager manager_;
};

TEST_F(AssetManagerTest, LoadsByAddressOrGuidShareOneLoad) {
    AssetHandle<Picture> byAddress = manager_.LoadAsync<Picture>("icons/star");
    AssetHandle<Picture> byGuid = manager_.LoadAsync<Picture>("guid-star");
    EXPECT_EQ(loader_.started, 1);
    EXPECT_EQ(byAddress.Status(), AssetLoadStatus::Loading);
    EXPECT_EQ(byAddress.Result(), nullptr);

    Task<std::shared_ptr<Picture>> waiting = byGuid.Wait();
    EXPECT_FALSE(waiting.IsCompleted());
    loader_.Finish(0, "star");
    ASSERT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(waiting.Result()->name, "star");
    EXPECT_EQ(byAddress.Result(), byGuid.Result());
    EXPECT_EQ(manager_.ClaimCount("guid-star"), 2);
}

TEST_F(AssetManagerTest, LastReleaseDropsTheAssetAndTheNextLoadStartsAgain) {
    AssetHandle<Picture> first = manager_.LoadAsync<Picture>("icons/star");
    AssetHandle<Picture> second = manager_.LoadAsync<Picture>("icons/star");
    loader_.Finish(0, "star");
    std::weak_ptr<Picture> watched = first.Result();

    first.Release();
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_TRUE(second.IsValid());
    EXPECT_EQ(manager_.ClaimCount("icons/star"), 1);
    second.Release();
    EXPECT_EQ(manager_.CachedLoadCount(), 0u);
    EXPECT_TRUE(watched.expired());

    AssetHandle<Picture> again = manager_.LoadAsync<Picture>("icons/star");
    EXPECT_EQ(loader_.started, 2);
    loader_.Finish(1, "star");
}

TEST_F(AssetManagerTest, ReleasingTwiceOrThroughACopyReleasesOnce) {
    AssetHandle<Picture> kept = manager_.LoadAsync<Picture>("icons/star");
    AssetHandle<Picture> twice = manager_.LoadAsync<Picture>("icons/star");
    AssetHandle<Picture> copy = twice;
    twice.Release();
    twice.Release();
    copy.Release();
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(manager_.ClaimCount("icons/star"), 1);
    loader_.Finish(0, "star");
    EXPECT_NE(kept.Result(), nullptr);
}

TEST_F(AssetManagerTest, FailedLoadReachesEveryWaiterAndIsNotCached) {
    AssetHandle<Picture> a = manager_.LoadAsync<Picture>("icons/star");
    AssetHandle<Picture> b = manager_.LoadAsync<Picture>("icons/star");
    Task<std::shared_ptr<Picture>> waitA = a.Wait();
    loader_.FailLoad(0);
    ASSERT_TRUE(waitA.IsCompletedSuccessfully());
    EXPECT_EQ(waitA.Result(), nullptr);
    EXPECT_EQ(b.Status(), AssetLoadStatus::Failed);
    EXPECT_NE(b.Error().find("broken file"), std::string::npos) << b.Error();
    EXPECT_TRUE(log_.Contains("[AssetManager] Cannot load icons/star"));
    EXPECT_TRUE(a.IsValid());  // released like any other handle
    EXPECT_EQ(manager_.CachedLoadCount(), 0u);

    AssetHandle<Picture> retry = manager_.LoadAsync<Picture>("icons/star");
    EXPECT_EQ(loader_.started, 2);
    loader_.Finish(1, "star");
    EXPECT_TRUE(retry.Succeeded());
    a.Release();
    b.Release();
    EXPECT_EQ(manager_.ClaimCount("icons/star"), 1);
}

TEST_F(AssetManagerTest, BadKeysAndTypesFailAtOnceWithoutLoading) {
    struct Case {
        const char* name;
        AssetHandle<Picture> handle;
        const char* error;
    };
    struct Other {};
    // What fails at once is what CanLoad refuses beforehand, and nothing else.
    EXPECT_TRUE(manager_.CanLoad<Picture>("icons/star"));
    EXPECT_TRUE(manager_.CanLoad<Picture>("guid-star"));
    for (const char* key : {"nope", "", "screens/main"}) {
        EXPECT_FALSE(manager_.CanLoad<Picture>(key)) << key;
    }
    EXPECT_FALSE(manager_.CanLoad<Other>("icons/star"));
    Case cases[] = {
        {"unknown key", manager_.LoadAsync<Picture>("nope"), "No asset with the key 'nope'"},
        {"empty key", manager_.LoadAsync<Picture>(""), "No asset"},
        {"wrong catalogue type", manager_.LoadAsync<Picture>("screens/main"), "Prefab"},
    };
    for (Case& c : cases) {
        EXPECT_EQ(c.handle.Status(), AssetLoadStatus::Failed) << c.name;
        EXPECT_NE(c.handle.Error().find(c.error), std::string::npos)
            << c.name << ": " << c.handle.Error();
        c.handle.Release();
    }
    AssetHandle<Other> noLoader = manager_.LoadAsync<Other>("icons/star");
    EXPECT_EQ(noLoader.Status(), AssetLoadStatus::Failed);
    EXPECT_EQ(loader_.started, 0);
    EXPECT_EQ(manager_.CachedLoadCount(), 0u);
}

TEST_F(AssetManagerTest, ReleasedWhileLoadingDropsTheArrivingAsset) {
    AssetHandle<Picture> handle = manager_.LoadAsync<Picture>("icons/star");
    Task<std::shared_ptr<Picture>> waiting = handle.Wait();
    handle.Release();
    EXPECT_EQ(manager_.CachedLoadCount(), 0u);
    loader_.Finish(0, "star");
    ASSERT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(waiting.Result(), nullptr);
    // A new load does not pick up the dropped one.
    AssetHandle<Picture> fresh = manager_.LoadAsync<Picture>("icons/star");
    EXPECT_EQ(loader_.started, 2);
    loader_.Finish(1, "star");
}

TEST_F(AssetManagerTest, InstancesKeepTheirLoadUntilReleased) {
    int destroyed = 0;
    struct Instance {
        std::string of;
    };
    std::vector<std::unique_ptr<Instance>> owned;
    auto create = [&](const std::shared_ptr<Picture>& picture) {
        owned.push_back(std::make_unique<Instance>(Instance{picture->name}));
        return owned.back().get();
    };
    auto destroy = [&](Instance*) { ++destroyed; };
    Task<Instance*> made =
        manager_.InstantiateAsync<Picture, Instance>("icons/star", create, destroy);
    Task<Instance*> second =
        manager_.InstantiateAsync<Picture, Instance>("icons/star", create, destroy);
    loader_.Finish(0, "star");
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    Instance* instance = made.Result();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->of, "star");
    EXPECT_EQ(manager_.TrackedInstanceCount(), 2u);
    EXPECT_EQ(manager_.ClaimCount("icons/star"), 2);

    EXPECT_TRUE(manager_.ReleaseInstance(instance));
    EXPECT_FALSE(manager_.ReleaseInstance(instance));
    EXPECT_FALSE(manager_.ReleaseInstance(&destroyed));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(manager_.ClaimCount("icons/star"), 1);
    EXPECT_TRUE(manager_.ReleaseInstance(second.Result()));
    EXPECT_EQ(manager_.CachedLoadCount(), 0u);

    Task<Instance*> failed = manager_.InstantiateAsync<Picture, Instance>("nope", create, destroy);
    ASSERT_TRUE(failed.IsCompletedSuccessfully());
    EXPECT_EQ(failed.Result(), nullptr);
    EXPECT_EQ(manager_.TrackedInstanceCount(), 0u);
}

TEST_F(AssetManagerTest, HandlesOutliveTheirManager) {
    AssetHandle<Picture> handle;
    {
        AssetManager shortLived(MakeCatalogue());
        ManualLoader loader;
        shortLived.RegisterLoader<Picture>({"Sprite"}, loader.Make());
        handle = shortLived.LoadAsync<Picture>("icons/star");
        loader.Finish(0, "star");
    }
    EXPECT_TRUE(handle.Result() != nullptr);
    handle.Release();
    EXPECT_FALSE(handle.IsValid());
}

TEST(AssetCatalogue, ReadsRowsAndRefusesDuplicatesAndBrokenRows) {
    LogCapture log;
    AssetCatalogue catalogue;
    const int added = catalogue.AddFromJson(R"({"assets": [
        {"address": "art/panel", "guid": "g1", "path": "art/panel.json", "type": "Sprite"},
        {"address": "art/panel", "guid": "g2", "path": "art/other.json", "type": "Sprite"},
        {"address": "art/icon", "guid": "g1", "path": "art/icon.json"},
        {"address": "art/nopath", "guid": "g3"},
        {"address": 5, "path": "x"},
        "row",
        {"address": "/abs", "path": "/tmp/abs.json"}
    ]})",
                                            "/content");
    EXPECT_EQ(added, 2);
    ASSERT_NE(catalogue.Find("g1"), nullptr);
    EXPECT_EQ(catalogue.Find("g1")->Path, std::filesystem::path("/content/art/panel.json"));
    EXPECT_EQ(catalogue.Find("/abs")->Path, std::filesystem::path("/tmp/abs.json"));
    EXPECT_EQ(catalogue.Find("g2"), nullptr);
    EXPECT_TRUE(log.Contains("Address listed twice: art/panel"));
    EXPECT_TRUE(log.Contains("GUID listed twice: g1"));
    EXPECT_EQ(catalogue.AddFromJson("[1, 2]", "/c"), -1);
    EXPECT_EQ(catalogue.AddFromJson("{not json", "/c"), -1);
    EXPECT_EQ(catalogue.AddFromFile("/no/such/catalogue.json", "/c"), -1);
}

TEST(FileAssets, TextAndBytesLoadFromTheirFilesAndMissingFilesFail) {
    LogCapture log;
    TestSupport::TempDir dir;
    std::ofstream(dir.Path() / "main.json") << R"({"name": "Main"})";
    std::ofstream(dir.Path() / "tap.wav", std::ios::binary) << std::string("RI\0F", 4);
    AssetCatalogue catalogue;
    catalogue.AddFromJson(R"({"assets": [
        {"address": "screens/main", "path": "main.json", "type": "Prefab"},
        {"address": "sounds/tap", "path": "tap.wav", "type": "Clip"},
        {"address": "sounds/gone", "path": "gone.wav", "type": "Clip"}]})",
                          dir.Path());
    AssetManager manager(std::move(catalogue));
    RegisterFileAssetLoaders(manager);

    AssetHandle<TextAsset> prefab = manager.LoadAsync<TextAsset>("screens/main");
    ASSERT_TRUE(prefab.Succeeded()) << prefab.Error();
    EXPECT_EQ(prefab.Result()->Text, R"({"name": "Main"})");
    AssetHandle<BinaryAsset> clip = manager.LoadAsync<BinaryAsset>("sounds/tap");
    ASSERT_TRUE(clip.Succeeded()) << clip.Error();
    EXPECT_EQ(clip.Result()->Bytes, (std::vector<std::uint8_t>{'R', 'I', 0, 'F'}));
    AssetHandle<BinaryAsset> gone = manager.LoadAsync<BinaryAsset>("sounds/gone");
    EXPECT_EQ(gone.Status(), AssetLoadStatus::Failed);
    EXPECT_NE(gone.Error().find("cannot open"), std::string::npos) << gone.Error();
}

}  // namespace
}  // namespace Platform
