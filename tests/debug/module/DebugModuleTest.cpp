// The debug module: when the menu exists, what the saved flag becomes, the bonus-code
// payloads that switch it, and the menu object's life across switches and scene loads.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/contracts/codes/ICodesAdapter.h"
#include "debug/module/DebugCodesAdapter.h"
#include "platform/json/Json.h"
#include "tests/debug/DebugMenuFixture.h"

namespace DebugTests {
namespace {

using ZazeZode::Core::ICodesAdapter;
using ZazeZode::Core::IDebugManager;

// The menu is on when either flag is true, and the four cases cover each pair. For {false, true,
// true} the default is off but the restored save is on, so one menu and an enabled state are
// expected.
TEST_F(DebugMenuTest, TheMenuIsOnWhenTheDefaultOrTheSavedFlagSaysSoAndTheFlagIsWrittenEitherWay) {
    struct Case {
        bool byDefault;
        bool saved;
        bool on;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true},
                          Case{false, true, true}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "default " << c.byDefault << ", saved " << c.saved);
        Compose(c.byDefault, c.saved);
        StartManagers();
        EXPECT_EQ(MenuCount(), c.on ? 1 : 0);
        EXPECT_EQ(state_->IsEnabled(), c.on);
        // Compose cleared this mark, so Init must have set it, even for {false, false, false}
        // where the value stays off.
        EXPECT_TRUE(state_->IsChanged()) << "written at the next save, also when off";
        EXPECT_NE(state_->Serialize().find(c.on ? "true" : "false"), std::string::npos);
        // Each round has to start with no menu, or the next MenuCount would include the old one.
        Decompose();
    }
    // The counter is never reset, so 0 here covers all four rounds.
    EXPECT_EQ(saves_->saves, 0) << "the manager itself never saves";
}

TEST_F(DebugMenuTest, ADefaultOfOnIsSavedSoALaterRunWithTheDefaultOffStillHasTheMenu) {
    Compose(true);
    StartManagers();
    const std::string saved = state_->Serialize();
    Decompose();

    Compose(false);
    // Restored before StartManagers, because Init is where the saved flag and the default are
    // combined. The text was taken from the first state while that composition was still up.
    state_->Deserialize(saved);
    StartManagers();
    EXPECT_EQ(MenuCount(), 1);
}

TEST_F(DebugMenuTest, CodePayloadsSwitchTheMenuAndSaveAtOnce) {
    Compose(false);
    StartManagers();
    auto adapter = container_->ResolveAll<ICodesAdapter>();
    // Exactly one adapter is registered, which makes the index 0 used below the module's own.
    ASSERT_EQ(adapter.size(), 1U);

    Platform::Task<ICodesAdapter::Results> on =
        adapter[0]->ApplyCodeReward(Platform::Json::Parse(R"({"debug": true})"));
    ASSERT_TRUE(on.IsCompletedSuccessfully());
    EXPECT_TRUE(on.Result().empty());
    EXPECT_EQ(MenuCount(), 1);
    EXPECT_EQ(saves_->saves, 1);
    // One line in total, so starting with the menu off logged nothing at this level and the switch
    // logged once.
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Info).size(), 1U);
    EXPECT_TRUE(log_.Contains("[DEBUG] Debug module state is <b>enabled</b>"));

    Platform::Task<ICodesAdapter::Results> off =
        adapter[0]->ApplyCodeReward(Platform::Json::Parse(R"({"debug": false})"));
    ASSERT_TRUE(off.IsCompletedSuccessfully());
    // Removal is checked after a frame, while the new menu above was counted at once.
    Frame();
    EXPECT_EQ(MenuCount(), 0);
    EXPECT_EQ(saves_->saves, 2);
    EXPECT_TRUE(log_.Contains("[DEBUG] Debug module state is <b>disabled</b>"));

    // Other keys change nothing and save nothing; a flag that is no boolean fails the call.
    for (const char* payload : {R"({"currency": {"name": "Gold", "value": 5}})", "[]"}) {
        Platform::Task<ICodesAdapter::Results> other =
            adapter[0]->ApplyCodeReward(Platform::Json::Parse(payload));
        ASSERT_TRUE(other.IsCompletedSuccessfully()) << payload;
        EXPECT_TRUE(other.Result().empty());
    }
    // Only a JSON boolean is accepted: the text "true", the number 1 and null are all refused. The
    // error arrives through the faulted task, not as a throw from the call itself.
    for (const char* payload : {R"({"debug": "true"})", R"({"debug": 1})", R"({"debug": null})"}) {
        Platform::Task<ICodesAdapter::Results> bad =
            adapter[0]->ApplyCodeReward(Platform::Json::Parse(payload));
        ASSERT_TRUE(bad.IsFaulted()) << payload;
        EXPECT_THROW(std::rethrow_exception(bad.Exception()), std::invalid_argument);
    }
    // Still 2, one save for on and one for off, so neither the ignored nor the refused payloads
    // saved anything.
    EXPECT_EQ(saves_->saves, 2);
    EXPECT_EQ(MenuCount(), 0);
    EXPECT_FALSE(state_->IsEnabled());
}

TEST_F(DebugMenuTest, TheSameValueTwiceIsAnnouncedTwiceButMakesOneMenu) {
    Compose(false);
    StartManagers();
    int announced = 0;
    // Subscribed after Init, so only the calls below are counted. The lambda refers to announced,
    // which is declared first and therefore outlives the subscription.
    Platform::Disposable counting =
        container_->Resolve<IDebugManager>()->OnStateChanged().Subscribe(
            [&](bool) { ++announced; });
    container_->Resolve<IDebugManager>()->SetDebugState(true);
    container_->Resolve<IDebugManager>()->SetDebugState(true);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(MenuCount(), 1);
    container_->Resolve<IDebugManager>()->SetDebugState(false);
    container_->Resolve<IDebugManager>()->SetDebugState(false);
    Frame();
    // Two calls with true and two with false give 4, as a repeated value is not filtered out.
    EXPECT_EQ(announced, 4);
    EXPECT_EQ(MenuCount(), 0);
}

TEST_F(DebugMenuTest, TheMenuBuildsItsRootPageAFrameLaterAndInjectsThePagesItOpens) {
    Compose(true);
    StartManagers();
    Platform::DebugSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->InitialPage().Cells().empty()) << "the pages start a frame later";
    Frame();
    ASSERT_EQ(sheet->InitialPage().Cells().size(), 1U);
    const Platform::DebugCell& link = *sheet->InitialPage().Cells()[0];
    EXPECT_EQ(link.kind, Platform::DebugCellKind::PageLink);
    EXPECT_EQ(link.text, "Leaf");

    // Static and shared by the tests in this process, so it is zeroed just before the click that
    // should inject one page.
    LeafPage::injections = 0;
    sheet->InitialPage().Click(link.id);
    // The root page and the opened leaf make 2.
    ASSERT_EQ(sheet->Depth(), 2U);
    EXPECT_EQ(LeafPage::injections, 1);
    auto* leaf = dynamic_cast<LeafPage*>(sheet->CurrentPage());
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->saveManager, saves_) << "the menu's scope serves the root's services";
    // The first cell is the Save button, so the press runs through the injected pointer to the
    // counting manager.
    leaf->Click(leaf->Cells().at(0)->id);
    EXPECT_EQ(saves_->saves, 1);
}

TEST_F(DebugMenuTest, TurningTheMenuOffAndOnAgainStartsANewMenuFromScratch) {
    Compose(true);
    StartManagers();
    Frame();
    Platform::Node* first = Menu();
    ASSERT_NE(first, nullptr);
    // Opens the leaf page, so the old menu stands at depth 2 and a depth carried over to the new
    // one would show.
    first->GetComponent<Platform::DebugSheet>()->InitialPage().Click(
        Sheet()->InitialPage().Cells().at(0)->id);
    ASSERT_EQ(Sheet()->Depth(), 2U);

    auto manager = container_->Resolve<IDebugManager>();
    // Off and on follow each other with no frame between, so the new menu is made before a frame
    // has passed since the old one was switched off. From here on, first must not be used.
    manager->SetDebugState(false);
    manager->SetDebugState(true);
    Frame();
    EXPECT_EQ(MenuCount(), 1);
    Platform::DebugSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Depth(), 1U) << "a new menu starts on its first page";
    ASSERT_EQ(sheet->InitialPage().Cells().size(), 1U);
    // The count belongs to the new menu's own root page, so 1 means it was built once from the
    // start.
    EXPECT_EQ(Menu()->GetComponent<RootPage>()->builds, 1);
}

TEST_F(DebugMenuTest, AfterASceneLoadTheMenuStaysAndItsScopeIsBuiltAgain) {
    scenes_.AddBuildScene({"Start", Platform::Prefab::FromNode(*Platform::Node::Create("S"), "s")});
    scenes_.AddBuildScene({"Game", Platform::Prefab::FromNode(*Platform::Node::Create("G"), "g")});
    // A scene is loaded before the menu exists, so the later load is a real change from one scene
    // to another.
    scenes_.LoadScene(0);
    Compose(true);
    StartManagers();
    Frame();
    // Kept across the load on purpose: the same scope object must go from one build to two.
    auto* scope = Menu()->GetComponent<ZazeZode::Modules::Debug::DebugLifetimeScope>();
    ASSERT_EQ(scope->BuildCount(), 1);

    scenes_.LoadScene(1);
    Frame();
    EXPECT_EQ(MenuCount(), 1);
    EXPECT_EQ(scope->BuildCount(), 2);
    EXPECT_EQ(Menu()->GetComponent<RootPage>()->builds, 1) << "the pages start once";
    Sheet()->InitialPage().Click(Sheet()->InitialPage().Cells().at(0)->id);
    // A page opened after the load still gets the root's save manager, now through the rebuilt
    // scope.
    EXPECT_EQ(dynamic_cast<LeafPage*>(Sheet()->CurrentPage())->saveManager, saves_);
}

TEST_F(DebugMenuTest, WithoutATemplateTheMenuIsLoggedMissing) {
    // Removed before Compose registers the module. StartManagers still expects Init to succeed, so
    // a missing template is an error in the log and not a failed start.
    module_->debugController.reset();
    Compose(true);
    StartManagers();
    EXPECT_EQ(MenuCount(), 0);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "no menu template"));
}

// A group name becomes a prefix with a slash, so "Items" and "Sword" give "Items/Sword", while an
// empty group leaves "Star" bare. The value is the first string of the icon's reference, such as
// "g1".
TEST(DebugIconKeysTest, IconNamesAreGroupedAndANameGivenTwiceIsAFault) {
    using namespace ZazeZode::Modules::Debug;
    DebugModuleConfig config;
    config.iconsConfigs = {
        DebugIconsConfig{"Items", {IconData({"g1", ""}, "Sword"), IconData({"g2", ""}, "Axe")}},
        DebugIconsConfig{"", {IconData({"g3", ""}, "Star")}}};
    const ZazeZode::Core::KeyGenerateData data = config.GetKeyGenerateData();
    EXPECT_EQ(data.GetValuesDict(),
              (ZazeZode::Core::KeyGenerateData::ValuesDict{
                  {"Items/Sword", "g1"}, {"Items/Axe", "g2"}, {"Star", "g3"}}));
    // The second "Star" has a different key, "g4", and still throws: names must be unique, and no
    // entry silently replaces another.
    config.iconsConfigs[1].Icons.push_back(IconData({"g4", ""}, "Star"));
    EXPECT_THROW(config.GetKeyGenerateData().GetValuesDict(), std::invalid_argument);
    EXPECT_EQ(IconKey("g1").Asset(), (Platform::AssetReference{"g1", ""}));
}

}  // namespace
}  // namespace DebugTests
