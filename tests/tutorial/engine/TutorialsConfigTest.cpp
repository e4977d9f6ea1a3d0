// The tutorials config as the design data writes it: entries with polymorphic conditions and
// steps read through the closed registries, the overlay's blackouts, and new records.

#include <gtest/gtest.h>

#include <regex>

#include "platform/json/JsonError.h"
#include "tests/tutorial/engine/EngineFixture.h"
#include "tutorial/engine/PersonAssetComponent.h"
#include "tutorial/engine/TutorialPersonsConfig.h"

namespace TutorialTests {
namespace {

// Several tests read this one text. Blackout type 2 is listed twice and type 4 once, which covers
// both the choice among duplicates and a type that is absent. Each "$type" picks the class to
// create, so the scripted step and the flag condition can be read only once they are registered.
constexpr const char* kEntries = R"({
  "config": {
    "IsEnabled": false,
    "IsLoggingEnabled": true,
    "BlackoutContainers": [
      {"BlackoutType": 2, "Color": [0, 0, 0, 0.5]},
      {"BlackoutType": 2, "Color": [1, 1, 1, 1]},
      {"BlackoutType": 4, "Color": [0, 0, 0, 1]}
    ]
  },
  "data": [{
    "Id": "5705668e-fd00-4daa-8100-9ba921ad80b3", "Title": "Greeting",
    "components": [
      {"$type": "ZazeZode.Modules.Tutorial.TutorialConditionComponent, ZazeZode.Modules.Tutorial",
       "TutorialConditionList": [{"$type": "TutorialTests.FlagConditionData, TutorialTests",
                                  "Title": "up", "Flag": "up"}]},
      {"$type": "ZazeZode.Modules.Tutorial.TutorialTasksComponent, ZazeZode.Modules.Tutorial",
       "TutorialTaskList": [{"$type": "TutorialTests.ScriptedStepData, TutorialTests",
                             "Id": "stored-id", "Title": "first"}]},
      {"$type": "ZazeZode.Modules.Tutorial.RepeatableTutorialComponent, ZazeZode.Modules.Tutorial"}
    ]
  }]
})";

class TutorialsConfigTest : public ::testing::Test {
protected:
    // Both factories die at the end of this method. What the tests need is the lasting effect of
    // Add, which registers the record classes for reading; without it kEntries would fail as an
    // unknown class does below.
    void SetUp() override {
        TutorialTaskFactory tasks;
        tasks.Add<ScriptedStep>();
        TutorialConditionFactory conditions;
        conditions.Add<FlagCondition>();
    }
};

TEST_F(TutorialsConfigTest, ReadsEntriesWithTheirConditionsAndSteps) {
    TutorialsConfig config;
    config.LoadFromJSON(kEntries);

    EXPECT_FALSE(config.IsEnabled);
    EXPECT_TRUE(config.IsLoggingEnabled);
    ASSERT_EQ(config.DataList().size(), 1U);
    const TutorialData& entry = *config.DataList()[0].EntityData();
    EXPECT_EQ(entry.Key(), Core::TutorialKey("5705668e-fd00-4daa-8100-9ba921ad80b3"));
    const auto* show = entry.GetComponent<TutorialConditionComponent>();
    ASSERT_NE(show, nullptr);
    ASSERT_EQ(show->TutorialConditionList.size(), 1U);
    // The cast to a reference throws if the record has another class, so reading the flag checks
    // the type as well.
    EXPECT_EQ(dynamic_cast<const FlagConditionData&>(*show->TutorialConditionList[0]).Flag, "up");
    const auto* steps = entry.GetComponent<TutorialTasksComponent>();
    ASSERT_NE(steps, nullptr);
    // A new step record starts with an id of its own, so this shows that the stored id replaces
    // the generated one.
    EXPECT_EQ(steps->TutorialTaskList.at(0)->Id, "stored-id");
    EXPECT_NE(dynamic_cast<const ScriptedStepData*>(steps->TutorialTaskList[0].get()), nullptr);
    EXPECT_TRUE(entry.HasComponent<RepeatableTutorialComponent>());
    // The pairs for generated keys run from title to id, here "Greeting" to the entry's id.
    EXPECT_EQ(
        config.GetKeyGenerateData().GetValuesDict(),
        (Core::KeyGenerateData::ValuesDict{{"Greeting", "5705668e-fd00-4daa-8100-9ba921ad80b3"}}));
}

TEST_F(TutorialsConfigTest, ARecordOfAnUnregisteredClassIsAnError) {
    std::string text = kEntries;
    // Only the class name is swapped and the assembly part stays, so the tag is well formed but
    // names nothing registered.
    text.replace(text.find("TutorialTests.ScriptedStepData"),
                 std::string("TutorialTests.ScriptedStepData").size(), "TutorialTests.NoSuchStep");
    TutorialsConfig config;
    // The exception is caught by hand because its message matters: it has to name the class that
    // could not be found. FAIL is reached only if the load succeeds.
    try {
        config.LoadFromJSON(text);
        FAIL() << "read an unknown step";
    } catch (const Platform::JsonError& error) {
        EXPECT_NE(std::string(error.what()).find("TutorialTests.NoSuchStep"), std::string::npos)
            << error.what();
    }
    // The faulty step comes after the entry's id and its show conditions, yet no half-read entry
    // is left in the list.
    EXPECT_TRUE(config.DataList().empty());
}

TEST_F(TutorialsConfigTest, TheBlackoutOfAStrengthIsItsFirstContainer) {
    TutorialsConfig config;
    config.LoadFromJSON(kEntries);
    // Medium is type 2, which has two containers, and the half-transparent black one comes first
    // in the text. Low has none and yields null instead of a default.
    const TutorialBlackoutContainer* medium = config.GetBlackout(TutorialBlackoutType::Medium);
    ASSERT_NE(medium, nullptr);
    EXPECT_EQ(medium->Color, Platform::ColorF(0, 0, 0, 0.5f));
    EXPECT_NE(config.GetBlackout(TutorialBlackoutType::Full), nullptr);
    EXPECT_EQ(config.GetBlackout(TutorialBlackoutType::Low), nullptr);
}

TEST_F(TutorialsConfigTest, ANewEntryAndANewStepStartAsTheToolsMakeThem) {
    TutorialsConfig config;
    std::vector<std::string> titles;
    // A new entry gets show conditions, steps and skip conditions, in this order. The repeatable
    // mark is not among them and has to be added on purpose.
    for (const auto& component : config.GetDefaultComponents())
        titles.push_back(component->Title());
    EXPECT_EQ(titles, (std::vector<std::string>{"Условия показа туториала",
                                                "Очерёдность туториальных тасков",
                                                "Условия скипа туториала"}));
    ScriptedStepData first;
    ScriptedStepData second;
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    // regex_match has to cover the whole id, so extra characters or upper-case digits would fail.
    // The ids must also differ, because finished steps are saved by id.
    EXPECT_TRUE(std::regex_match(first.Id, guid)) << first.Id;
    EXPECT_NE(first.Id, second.Id);
}

TEST_F(TutorialsConfigTest, CharactersAreReadWithTheirViews) {
    TutorialPersonsConfig persons;
    // The entry has the same shape as a tutorial, an id, a title and components, but it is read by
    // another config class and carries only the view.
    persons.LoadFromJSON(R"({"config": {}, "data": [{"Id": "3e3dab9c-b626-4677-9e26-7ac738ac0bb6",
        "Title": "Person", "components": [{"$type":
        "ZazeZode.Modules.Tutorial.PersonAssetComponent, ZazeZode.Modules.Tutorial",
        "Asset": {"guid": "", "address": "prefabs/tutorial/Person"}}]}]})");
    ASSERT_EQ(persons.DataList().size(), 1U);
    // A non-null component shows that the tag was resolved to its class, though SetUp adds nothing
    // for it.
    const auto* asset = persons.DataList()[0].EntityData()->GetComponent<PersonAssetComponent>();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(persons.KeysClassName, "TutorialPersonKeys");
    // The title becomes the name in the generated key list, as it does for tutorials.
    EXPECT_EQ(persons.GetKeyGenerateData().GetValuesDict().at(0).first, "Person");
}

}  // namespace
}  // namespace TutorialTests
