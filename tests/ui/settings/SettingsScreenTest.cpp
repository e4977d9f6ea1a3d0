// The settings screen: switches bound to the settings, support links limited to what the
// URL opener allows, the profile line, the action button, and texts that follow a change of
// language.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/log/LogCapture.h"
#include "tests/ui/settings/ScreenWorld.h"
#include "ui/settings/screens/SettingsScreen.h"
#include "ui/settings/screens/SettingsScreenParam.h"

namespace SettingsTests {
namespace {

using ZazeZode::Modules::Settings::SettingsScreen;
using ZazeZode::Modules::Settings::SettingsScreenParam;
using ZazeZode::Modules::Settings::ToggleItem;

constexpr const char* kList = "Panel/Safe/Scroll/List/";

class SettingsScreenTest : public ScreenWorld {};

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
