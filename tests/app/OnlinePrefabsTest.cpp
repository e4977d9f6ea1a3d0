// The online modules' prefabs name every part their screens need, and every term they show
// (texts, failures, country names) has its English and Russian text in the online table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/SceneRuntime.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/json/JsonValue.h"
#include "services/codes/BonusCodeScreen.h"
#include "services/gameserver/PlayerRegisterScreen.h"
#include "services/promotion/TWGamesContainer.h"
#include "tests/support/Support.h"
#include "ui/widgets/TermText.h"

namespace Bunker {
namespace {

namespace fs = std::filesystem;
using namespace ZazeZode;

// Checks the content behind the online screens without starting the game: the references that the
// prefabs must fill, and the terms and country flags that must exist. Each prefab is loaded
// against a registry of the program's components and instantiated in a scene of its own, and the
// tests then look at the components on the resulting nodes. Terms and countries are read straight
// from their JSON files.
const fs::path kContent = TestSupport::SourcePath("content");

// Parsing runs with exceptions off, so a missing or malformed file gives a discarded value here
// and the trouble shows where that value is used.
Platform::JsonValue ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return Platform::JsonValue::parse(in, nullptr, false);
}

class OnlinePrefabsTest : public ::testing::Test {
protected:
    // The components must be registered before a prefab is loaded, since Load takes its component
    // types from this registry.
    OnlinePrefabsTest() { RegisterProgramComponents(registry_); }

    // One name picks the file and also names the new scene, so the prefabs of a test do not share
    // a scene.
    Platform::Node& Instantiate(const std::string& name) {
        const std::string file = "prefabs/online/" + name + ".json";
        std::shared_ptr<Platform::Prefab> prefab =
            Platform::Prefab::Load(ReadJson(kContent / file), registry_, file);
        Platform::InstantiateParams params;
        params.scene = &scenes_.CreateScene(name);
        return scenes_.Instantiate(prefab->Root(), params);
    }
    void ExpectTerm(const std::string& term) {
        // Stops before the lookup below, because indexing a JSON object that is not const with an
        // unknown key would add an empty entry. The loop then checks that each language is
        // present, not what its text says.
        ASSERT_TRUE(terms_.contains(term)) << "no term " << term << " in Online.json";
        for (const char* language : {"en", "ru"}) {
            EXPECT_TRUE(terms_[term].contains(language)) << term << " has no " << language;
        }
    }

    Platform::ComponentRegistry registry_;
    Platform::SceneManager scenes_;
    Platform::JsonValue terms_ = ReadJson(kContent / "localization" / "Online.json")["terms"];
};

TEST_F(OnlinePrefabsTest, TheScreensHaveTheirPartsAndEveryTermIsTranslated) {
    Platform::Node& bonusRoot = Instantiate("BonusCodeScreen");
    auto* bonus = bonusRoot.GetComponent<Modules::KALDOCodes::BonusCodeScreen>();
    ASSERT_NE(bonus, nullptr);
    // An unset reference counts as false, so a single missing link fails the whole expression.
    EXPECT_TRUE(bonus->inputField && bonus->errorView && bonus->applyButton && bonus->pasteButton &&
                bonus->couponFieldRoot && bonus->keyboardWatcher && bonus->moveRoot);
    ExpectTerm(bonus->failedTitleKey);
    ExpectTerm(bonus->failedDescriptionKey);

    Platform::Node& profileRoot = Instantiate("PlayerRegisterScreen");
    auto* profile = profileRoot.GetComponent<Modules::GameServer::PlayerRegisterScreen>();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->nickField && profile->errorView && profile->applyButton &&
                profile->errorButton && profile->iconSelector && profile->countrySelector &&
                profile->settingsRoot && profile->profilePickContainer);
    // The selector has references of its own, which its cells are built from, so they are checked
    // one level further down.
    EXPECT_TRUE(profile->countrySelector->cellTemplate && profile->countrySelector->content);
    ExpectTerm(Modules::GameServer::PlayerRegisterScreen::ErrorShortNickname);

    Platform::Node& stripRoot = Instantiate("TWGamesContainer");
    auto* strip = stripRoot.GetComponent<Modules::TWGames::TWGamesContainer>();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->itemTemplate && strip->itemsParent && strip->itemTemplate->icon &&
                strip->itemTemplate->nameText && strip->itemTemplate->button);

    int texts = 0;
    // Walks all the nodes under the three roots, so a text added to one of these prefabs later is
    // checked with no change here.
    for (Platform::Node* root : {&bonusRoot, &profileRoot, &stripRoot}) {
        root->ForEachInHierarchy([&](Platform::Node& node) {
            if (auto* text = node.GetComponent<UI::TermText>()) {
                ++texts;
                ExpectTerm(text->term);
            }
        });
    }
    // Without a lower bound the walk would also pass if it found no term texts at all.
    EXPECT_GT(texts, 10);
}

TEST_F(OnlinePrefabsTest, EveryOfferedCountryHasANameAndAFlag) {
    const Platform::JsonValue countries =
        ReadJson(kContent / "configs" / "CountriesViewConfig.json");
    ASSERT_TRUE(countries["datas"].is_array());
    // Checked by itself, so it is required whether or not the list has a country with that code.
    ExpectTerm("unk");
    for (const Platform::JsonValue& country : countries["datas"]) {
        ExpectTerm(country["Code"].get<std::string>());
        // The flag is stored without its extension: a value of "a/b" is looked for as a/b.json in
        // the content folder.
        const std::string flag = country["Flag"].get<std::string>();
        EXPECT_TRUE(fs::exists(kContent / (flag + ".json"))) << flag;
    }
}

}  // namespace
}  // namespace Bunker
