#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/WebClient.h"
#include "platform/render/Image.h"
#include "platform/render/Png.h"
#include "services/promotion/TWGameItem.h"
#include "services/promotion/TWGamesManager.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Support.h"

namespace {

using namespace ZazeZode::Modules::TWGames;
using TestSupport::LoopbackReply;
using TestSupport::LoopbackRequest;

std::string Png(int width, int height) {
    Platform::Image image(width, height);
    image.Fill(Platform::Color{40, 120, 200, 255});
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(Platform::EncodePng(image, bytes, error)) << error;
    return std::string(bytes.begin(), bytes.end());
}

// A PNG header that claims a huge picture; nothing after it decodes.
std::string BombHeader() {
    std::string png = Png(1, 1);
    const unsigned char size[8] = {0, 1, 0, 0, 0, 1, 0, 0};  // 65536 x 65536
    png.replace(16, 8, reinterpret_cast<const char*>(size), 8);
    return png;
}

struct Banner {
    int id;
    std::string img;
};

class TWGamesManagerTest : public TestSupport::LoopTest {
protected:
    std::shared_ptr<TWGamesManager> Manager(bool enabled = true, std::int64_t timeToLive = 0) {
        PromotionSettings settings;
        settings.AndroidUrl = server_.Url("/list");
        auto config = std::make_shared<TWGamesConfig>(settings);
        config->Enabled = enabled;
        config->TimeToLive = timeToLive;
        return std::make_shared<TWGamesManager>(config, state_, cache_.Path().string(),
                                                [this] { return now_; });
    }
    void ServeList(const std::vector<Banner>& banners) {
        std::string list = R"({"response":{"page_name":"games","banners":[)";
        for (std::size_t i = 0; i < banners.size(); ++i) {
            if (i > 0) list += ",";
            list += R"({"banner_id":)" + std::to_string(banners[i].id) + R"(,"link":"app.)" +
                    std::to_string(banners[i].id) + R"(","name":"Game )" +
                    std::to_string(banners[i].id) + R"(","img":")" + banners[i].img +
                    R"(","is_big":1})";
        }
        server_.Reply("/list", LoopbackReply{200, list + "]}}"});
    }
    std::string Icon(int id) { return server_.Url("/icon/" + std::to_string(id) + ".png"); }
    void ServeIcon(int id, std::string bytes) {
        server_.Reply("/icon/" + std::to_string(id) + ".png",
                      LoopbackReply{200, std::move(bytes), "image/png"});
    }
    std::size_t RequestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const LoopbackRequest& request : server_.Requests()) count += request.Path == path;
        return count;
    }
    template <class T>
    T Await(Platform::Task<T> task) {
        EXPECT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }
    void Start(const std::shared_ptr<TWGamesManager>& manager) {
        Await(manager->Init());
        EXPECT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return !manager->IsProcess(); }));
    }

    std::int64_t now_ = 1'700'000'000;
    std::shared_ptr<TWGamesState> state_ = std::make_shared<TWGamesState>();
    TestSupport::TempDir cache_;
    TestSupport::LoopbackServer server_;
    Platform::WebClient client_;
    Platform::WebClient::Scope clientScope_{client_};
};

TEST_F(TWGamesManagerTest, SwitchedOffItSendsNothingAndListsNothing) {
    ServeList({{1, Icon(1)}});
    std::shared_ptr<TWGamesManager> manager = Manager(false);
    Start(manager);
    EXPECT_TRUE(Await(manager->GetActiveBannerIds()).empty());
    EXPECT_EQ(server_.RequestCount(), 0u);
}

TEST_F(TWGamesManagerTest, BannersAreListedOnceEachAndTheirIconsCachedAsFiles) {
    ServeList({{7, Icon(7)}, {8, Icon(8)}, {7, Icon(8)}});
    ServeIcon(7, Png(4, 4));
    ServeIcon(8, Png(2, 2));
    std::shared_ptr<TWGamesManager> manager = Manager();
    Start(manager);

    const std::vector<BannerData> banners = Await(manager->GetActiveBannerIds());
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0].banner_id, 7);
    EXPECT_EQ(banners[0].img, Icon(7)) << "the first banner of an id is kept";
    EXPECT_TRUE(banners[0].is_big);
    EXPECT_EQ(state_->BannersUpdateTime().at("7"), now_);
    EXPECT_TRUE(std::filesystem::exists(cache_.Path() / "TWGamesIcons" / "7.png"));
    EXPECT_TRUE(std::filesystem::exists(cache_.Path() / "TWGamesIcons" / "8.png"));

    const TWGamesManager::SpriteResult sprite = Await(manager->GetSprite(banners[0]));
    ASSERT_TRUE(sprite.Success()) << sprite.ErrorMessage();
    EXPECT_EQ(sprite.Result()->Width(), 4.0F);
    EXPECT_EQ(Await(manager->GetSprite(banners[0])).Result(), sprite.Result());
    EXPECT_EQ(RequestsTo("/icon/7.png"), 1u);
    EXPECT_EQ(RequestsTo("/list"), 1u);
}

TEST_F(TWGamesManagerTest, FreshIconsComeFromTheFileCacheAtTheNextStart) {
    ServeList({{7, Icon(7)}});
    ServeIcon(7, Png(4, 4));
    Start(Manager(true, 3600));
    ASSERT_EQ(RequestsTo("/icon/7.png"), 1u);

    // Within the time to live: neither the pass nor GetSprite downloads it.
    now_ += 3599;
    std::shared_ptr<TWGamesManager> again = Manager(true, 3600);
    Start(again);
    EXPECT_TRUE(Await(again->GetSprite(again->ActiveBanners().at(0))).Success());
    EXPECT_EQ(RequestsTo("/icon/7.png"), 1u);

    // Lost from the cache while fresh: fetched when its picture is asked for.
    std::filesystem::remove(cache_.Path() / "TWGamesIcons" / "7.png");
    std::shared_ptr<TWGamesManager> lost = Manager(true, 3600);
    Start(lost);
    EXPECT_TRUE(Await(lost->GetSprite(lost->ActiveBanners().at(0))).Success());
    EXPECT_EQ(RequestsTo("/icon/7.png"), 2u);

    // Without a time to live every start fetches again.
    Start(Manager(true, 0));
    EXPECT_EQ(RequestsTo("/icon/7.png"), 3u);
}

TEST_F(TWGamesManagerTest, IconsFromOtherSchemesOrTooLargeAreNeverUsed) {
    ServeIcon(2, BombHeader());
    ServeList({{1, "file:///etc/passwd"}, {2, Icon(2)}});
    std::shared_ptr<TWGamesManager> manager = Manager();
    Start(manager);
    for (const BannerData& banner : manager->ActiveBanners()) {
        const TWGamesManager::SpriteResult sprite = Await(manager->GetSprite(banner));
        EXPECT_FALSE(sprite.Success()) << banner.banner_id;
        EXPECT_EQ(sprite.ErrorMessage(), "Texture not found");
    }
    EXPECT_EQ(Await(manager->GetSprite(std::nullopt)).ErrorMessage(), "Data not found");
    // Three passes and GetSprite's own try; the refused address never left the program.
    EXPECT_EQ(RequestsTo("/icon/2.png"), 4u);
    EXPECT_EQ(server_.RequestCount(), 5u);
    EXPECT_FALSE(std::filesystem::exists(cache_.Path() / "TWGamesIcons" / "2.png"));
}

TEST_F(TWGamesManagerTest, AFailingListIsTriedThreeTimesFiveSecondsApart) {
    server_.Reply("/list", LoopbackReply{500, "down"});
    std::shared_ptr<TWGamesManager> manager = Manager();
    Await(manager->Init());
    ASSERT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return RequestsTo("/list") == 1; }));
    Frames(19);
    EXPECT_EQ(RequestsTo("/list"), 1u) << "the next attempt waits five seconds";
    ASSERT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return !manager->IsProcess(); }));
    EXPECT_EQ(RequestsTo("/list"), 3u);
    EXPECT_TRUE(manager->ActiveBanners().empty());

    // A reader finding no banners starts a new cycle.
    ServeList({{4, Icon(4)}});
    ServeIcon(4, Png(1, 1));
    EXPECT_EQ(Await(manager->GetActiveBannerIds()).size(), 1u);
}

TEST(TWGameItemTest, NamesLoseTheListedTextsAndSurroundingSpaces) {
    const struct {
        const char* name;
        std::vector<std::string> remove;
        const char* shown;
    } cases[] = {
        {"Harbour Tales: Merge Adventure", {": Merge Adventure"}, "Harbour Tales"},
        {"  Mine Rush  ", {}, "Mine Rush"},
        {"Ab Ab Cd", {"Ab", " C"}, "d"},
        {"Case KEEPS case", {"keeps"}, "Case KEEPS case"},
        {"Only", {"Only"}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TWGameItem::CleanName(c.name, c.remove), c.shown) << c.name;
    }
}

}  // namespace
