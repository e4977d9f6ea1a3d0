// The settings screen: switches bound to the settings, support links limited to what the
// URL opener allows, the profile line, the action button, and texts that follow a change of
// language.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/contracts/kaldo/IKALDOManager.h"
#include "core/modules/BaseTWGamesModuleConfig.h"
#include "platform/assets/AssetManager.h"
#include "platform/log/LogCapture.h"
#include "tests/support/RecordingScreenSystem.h"
#include "tests/ui/settings/ScreenWorld.h"
#include "ui/screens/BaseContainer.h"
#include "ui/settings/SettingsModuleScreenKeys.h"
#include "ui/settings/screens/SettingsScreen.h"
#include "ui/settings/screens/SettingsScreenParam.h"

namespace SettingsTests {

// What the promotion block was asked to do, shared by every copy of it.
struct BlockCalls {
    std::vector<std::string> calls;
};

// A promotion block that records its hooks in the container's BlockCalls.
class RecordingBlock final : public ZazeZode::UI::BaseContainer {
    BUNKER_TYPE("SettingsTests", RecordingBlock, "SettingsTests")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        calls_ = resolver.Resolve<BlockCalls>();
    }
    void Init() override { calls_->calls.push_back("Init"); }
    void OnShow() override { calls_->calls.push_back("OnShow"); }
    void OnHide() override { calls_->calls.push_back("OnHide"); }

private:
    std::shared_ptr<BlockCalls> calls_;
};

namespace {

class FakeKALDO final : public ZazeZode::Core::IKALDOManager {
public:
    std::optional<ZazeZode::Core::VersionCheckResult> check;
    const std::optional<ZazeZode::Core::VersionCheckResult>& VersionCheck() const override {
        return check;
    }
    bool IsVersionUpdated() const override { return false; }
    const std::string& DataPath() const override { return none_; }
    const std::string& CachePath() const override { return none_; }
    bool IsFirstLaunch() const override { return false; }

private:
    std::string none_;
};

class StripModuleConfig final : public ZazeZode::Core::BaseTWGamesModuleConfig {
public:
    StripModuleConfig() : BaseTWGamesModuleConfig("StripModuleConfig") {}
    Platform::AssetReference ContainerTemplate() const override { return templateRef; }
    void Register(Platform::ContainerBuilder&, ZazeZode::Core::IBehaviourRoot*) override {}
    Platform::AssetReference templateRef{"", "test/Strip"};
};

Platform::Task<std::shared_ptr<Platform::Prefab>> Give(std::shared_ptr<Platform::Prefab> prefab) {
    co_return prefab;
}

using ZazeZode::Modules::Settings::SettingsScreen;
using ZazeZode::Modules::Settings::SettingsScreenParam;
using ZazeZode::Modules::Settings::ToggleItem;

constexpr const char* kList = "Panel/Safe/Scroll/List/";

class SettingsScreenTest : public ScreenWorld {
protected:
    // The backend's version check (none: not answered) and the promotion block's template:
    // a prefab whose root is a RecordingBlock, or a plain node when withBlock is false.
    void OnlineServices(std::optional<bool> showRating, bool withBlock = true) {
        if (showRating) {
            kaldo_->check.emplace();
            kaldo_->check->Value.ShowRating = *showRating;
        }
        std::shared_ptr<Platform::Node> root =
            Platform::Node::Create("Strip", Platform::TransformKind::Rect);
        if (withBlock) root->AddComponent<RecordingBlock>();
        std::shared_ptr<Platform::Prefab> prefab = Platform::Prefab::FromNode(*root, "Strip");
        Platform::AssetCatalogue catalogue;
        catalogue.Add(Platform::AssetEntry{"test/Strip", "", "Strip.json", "Prefab"});
        assets_ = std::make_shared<Platform::AssetManager>(std::move(catalogue));
        assets_->RegisterLoader<Platform::Prefab>(
            {"Prefab"}, [prefab](Platform::AssetEntry) { return Give(prefab); });
        moreServices_ = [this](Platform::ContainerBuilder& builder) {
            builder.RegisterInstance(kaldo_).As<ZazeZode::Core::IKALDOManager>();
            builder.RegisterInstance(games_).As<ZazeZode::Core::BaseTWGamesModuleConfig>();
            builder.RegisterInstance(assets_);
            builder.RegisterInstance(blockCalls_);
            builder.RegisterInstance(screens_).As<ZazeZode::Core::IScreenSystem>();
        };
    }

    std::shared_ptr<FakeKALDO> kaldo_ = std::make_shared<FakeKALDO>();
    std::shared_ptr<StripModuleConfig> games_ = std::make_shared<StripModuleConfig>();
    std::shared_ptr<Platform::AssetManager> assets_;
    std::shared_ptr<BlockCalls> blockCalls_ = std::make_shared<BlockCalls>();
    std::shared_ptr<TestSupport::RecordingScreenSystem> screens_ =
        std::make_shared<TestSupport::RecordingScreenSystem>();
};

TEST_F(SettingsScreenTest, TheBonusCodeRowFollowsTheVersionChecksRatingFlagAndOpensTheSheet) {
    const struct {
        std::optional<bool> showRating;
        bool shown;
    } cases[] = {{std::nullopt, false}, {false, false}, {true, true}};
    OnlineServices(std::nullopt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showRating ? (*c.showRating ? "rating" : "no rating") : "no answer");
        kaldo_->check.reset();
        if (c.showRating) kaldo_->check.emplace().Value.ShowRating = *c.showRating;
        SettingsScreen& screen = Open<SettingsScreen>("SettingsScreen");
        EXPECT_EQ(screen.promoCodesContainer->ActiveSelf(), c.shown);
    }
    SettingsScreen& screen = Open<SettingsScreen>("SettingsScreen");
    screen.bonusCodeButton->SimulateClick();
    ASSERT_EQ(screens_->shown.size(), 1U);
    EXPECT_TRUE(screens_->shown[0].key.Equals(
        ZazeZode::Modules::Settings::SettingsModuleScreenKeys::AlertOrder::BonusCode));
    EXPECT_EQ(screens_->shown[0].params, nullptr);
}

TEST_F(SettingsScreenTest, ThePromotionBlockIsMadeOnceInItsHolderAndFollowsShowAndHide) {
    OnlineServices(true);
    SettingsScreen& screen = Open<SettingsScreen>("SettingsScreen");
    ZazeZode::UI::BaseContainer* block = screen.GamesBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetNode().Parent(), screen.twGamesContainer.Get());
    EXPECT_TRUE(screen.twGamesContainer->ActiveSelf());
    EXPECT_EQ(blockCalls_->calls, (std::vector<std::string>{"Init", "OnShow"}))
        << "made through the container, so it was injected";

    Run(screen.Hide(true));
    Run(screen.Show(true));
    EXPECT_EQ(screen.GamesBlock(), block) << "made once";
    EXPECT_EQ(screen.twGamesContainer->ChildCount(), 1U);
    EXPECT_EQ(blockCalls_->calls, (std::vector<std::string>{"Init", "OnShow", "OnHide", "OnShow"}));
}

TEST_F(SettingsScreenTest, ATemplateWithoutAContainerOrThatCannotLoadMakesNoBlock) {
    Platform::LogCapture log;
    OnlineServices(true, false);
    SettingsScreen& plain = Open<SettingsScreen>("SettingsScreen");
    EXPECT_EQ(plain.GamesBlock(), nullptr);
    EXPECT_EQ(plain.twGamesContainer->ChildCount(), 0U) << "the stray copy is removed";
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "has no container"));

    games_->templateRef = {"", "test/Missing"};
    SettingsScreen& missing = Open<SettingsScreen>("SettingsScreen");
    EXPECT_EQ(missing.GamesBlock(), nullptr);
    EXPECT_TRUE(missing.IsShowed()) << "the screen opens without it";
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "could not be loaded"));
}

TEST_F(SettingsScreenTest, ASwitchAsksForTheOtherValueAndTheSettingRedrawsIt) {
    SettingsScreen& screen = Open<SettingsScreen>("SettingsScreen");
    ToggleItem& item = *screen.musicToggle->toggleItem.Get();
    EXPECT_TRUE(item.toggle->IsOn());
    EXPECT_EQ(item.toggleTransform->AnchorMin(), Platform::Vector2(1.0F, 0.5F));

    screen.musicToggle->button->SimulateClick();
    EXPECT_FALSE(settings_->Music().Value());
    EXPECT_FALSE(item.toggle->IsOn());
    const std::shared_ptr<Platform::Sequence> first = item.Animation();
    ASSERT_NE(first, nullptr) << "a change is drawn with an animation";
    Seconds(0.1);
    // Clicked again mid-way: the first animation ends where it was going, then the next runs.
    screen.musicToggle->button->SimulateClick();
    EXPECT_TRUE(first->IsComplete());
    EXPECT_TRUE(settings_->Music().Value());
    Seconds(1.0);
    EXPECT_EQ(item.toggleTransform->AnchorMin(), Platform::Vector2(1.0F, 0.5F));
    EXPECT_EQ(item.toggleTransform->AnchoredPosition(), item.param.OnStateAnchorPosition);
    EXPECT_FLOAT_EQ(item.toggleTransform->LocalScale().x, 1.0F);
    EXPECT_EQ(item.bgImange->GetColor(), item.param.ActiveToggleBgColor);

    // Every switch writes its own setting; the quality row is hidden on this platform, so
    // its switch cannot be pressed.
    screen.soundToggle->button->SimulateClick();
    screen.vibrationToggle->button->SimulateClick();
    screen.enhancedFpsToggle->button->SimulateClick();
    screen.enhancedQualityToggle->button->SimulateClick();
    EXPECT_FALSE(settings_->Sound().Value());
    EXPECT_FALSE(settings_->Vibration().Value());
    EXPECT_FALSE(settings_->EnhancedFPS().Value());
    EXPECT_FALSE(screen.enhancedQualityContainer->ActiveSelf());
    EXPECT_FALSE(settings_->EnhancedQuality().Value());
}

TEST_F(SettingsScreenTest, OnlyLinksTheOpenerAllowsAreShownAndOpened) {
    struct Case {
        const char* link;
        bool shown;
    };
    const Case cases[] = {
        {"https://discord.gg/bunker", true},
        {"mailto:help@example.com", true},
        {"", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"bunker://grant?gold=1000", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsScreen::IsOpenableLink(c.link), c.shown) << c.link;
    }

    Platform::LogCapture log;
    defaults_->DiscordLink = "https://discord.gg/bunker";
    defaults_->VKSupportLink = "intent://open#Intent;end";
    SettingsScreen& screen = Open<SettingsScreen>("SettingsScreen");
    EXPECT_TRUE(screen.discordContainer->ActiveSelf());
    EXPECT_FALSE(screen.vkContainer->ActiveSelf()) << "a link the opener refuses has no row";
    screen.discordButton->SimulateClick();
    screen.OpenLink(defaults_->VKSupportLink);
    EXPECT_EQ(opener_->opened, std::vector<std::string>{"https://discord.gg/bunker"});
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "[SettingsScreen] Refused to open \"intent://open#Intent;end\""));
    screen.OpenLink("");
    EXPECT_EQ(opener_->opened.size(), 1U);
}

TEST_F(SettingsScreenTest, TheMailButtonWritesToSupportWithThePlayersId) {
    gameServer_->player = Player("", "42");
    SettingsScreen& screen = Open<SettingsScreen>("SettingsScreen");
    EXPECT_EQ(screen.mailText->Text(), defaults_->SupportMail);
    screen.mailButton->SimulateClick();
    ASSERT_EQ(opener_->opened.size(), 1U);
    const std::string& mail = opener_->opened.front();
    EXPECT_EQ(mail.rfind("mailto:" + defaults_->SupportMail + "?subject=", 0), 0U) << mail;
    EXPECT_NE(mail.find("PlayerID%3A%2042"), std::string::npos) << mail;
}

TEST_F(SettingsScreenTest, TheProfileLineShowsOnlyWithABackendPlayer) {
    SettingsScreen& without = Open<SettingsScreen>("SettingsScreen");
    EXPECT_FALSE(without.profileContainer->ActiveSelf());
    EXPECT_FALSE(without.profileSpaceImageContainer->ActiveSelf());

    gameServer_->player = Player("", "42");
    SettingsScreen& unnamed = Open<SettingsScreen>("SettingsScreen");
    EXPECT_TRUE(unnamed.profileContainer->ActiveSelf());
    EXPECT_EQ(unnamed.nickNameText->Text(), "Player");
    EXPECT_EQ(unnamed.playerIdText->Text(), "#42");

    gameServer_->player = Player("Vera", "7");
    SettingsScreen& named = Open<SettingsScreen>("SettingsScreen");
    EXPECT_EQ(named.nickNameText->Text(), "Vera");
}

// No nick, or the backend's default one, reads in the player's language; a chosen one as it is.
TEST_F(SettingsScreenTest, TheDefaultNickFollowsTheLanguage) {
    const struct {
        const char* nick;
        const char* english;
        const char* russian;
    } cases[] = {{"", "Player", "Игрок"}, {"Player", "Player", "Игрок"}, {"Vera", "Vera", "Vera"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nick);
        localization_->SetLanguage("en");
        gameServer_->player = Player(c.nick, "42");
        SettingsScreen& screen = Open<SettingsScreen>("SettingsScreen");
        EXPECT_EQ(screen.nickNameText->Text(), c.english);
        localization_->SetLanguage("ru");
        EXPECT_EQ(screen.nickNameText->Text(), c.russian);
    }
}

TEST_F(SettingsScreenTest, TheActionButtonShowsWhenTheRecordSaysSoAndRunsItsAction) {
    SettingsScreen& plain = Open<SettingsScreen>("SettingsScreen");
    EXPECT_FALSE(plain.actionButtonContainer->ActiveSelf());

    auto params = std::make_shared<SettingsScreenParam>();
    int clicks = 0;
    params->IsActiveActionButton = [] { return true; };
    params->ClickActionButton = [&clicks] { ++clicks; };
    SettingsScreen& screen = Open<SettingsScreen>("SettingsScreen", params);
    EXPECT_TRUE(screen.actionButtonContainer->ActiveSelf());
    screen.actionButton->SimulateClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SettingsScreenTest, ALanguageChangeWhileShownRewritesTheLanguageAndVersionLines) {
    SettingsScreen& screen = Open<SettingsScreen>("SettingsScreen");
    EXPECT_EQ(screen.versionText->Text(), "Version 1.2.3 (45)");
    EXPECT_EQ(screen.languageText->Text(), "English");
    EXPECT_EQ(Get<Platform::TextLabel>(screen, std::string(kList) + "Music/Label").Text(), "Music");
    localization_->SetLanguage("ru");
    EXPECT_EQ(screen.versionText->Text(), "Версия 1.2.3 (45)");
    EXPECT_EQ(screen.languageText->Text(), "Русский");
    EXPECT_EQ(Get<Platform::TextLabel>(screen, std::string(kList) + "Music/Label").Text(), "Музыка")
        << "the row labels follow too";
}

}  // namespace
}  // namespace SettingsTests
