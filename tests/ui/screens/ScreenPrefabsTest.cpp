// The framework's screen prefabs in content/prefabs/screens/ build without faults, name only
// catalogued assets and terms of the core localisation table, and are listed in the catalogue.
// The game's prefabs in the same folder name game classes; the game's suite checks them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/AssetCatalogue.h"
#include "platform/canvas/CanvasComponents.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/json/JsonValue.h"
#include "tests/support/Support.h"
#include "ui/screens/ErrorScreen.h"
#include "ui/screens/ScreensRegistration.h"
#include "ui/widgets/WidgetsRegistration.h"

namespace ScreensTests {
namespace {

const std::filesystem::path kContent = TestSupport::SourcePath("content");

Platform::JsonValue ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return Platform::JsonValue::parse(in, nullptr, false);
}

TEST(ScreenPrefabsTest, FrameworkScreenPrefabsBuildAndNameKnownAssetsAndTerms) {
    Platform::ComponentRegistry registry;
    Platform::RegisterCanvasComponents(registry);
    ZazeZode::Core::Registry framework;
    ZazeZode::UI::WidgetsRegistration::Register(framework);
    ZazeZode::UI::ScreensRegistration::Register(framework);
    framework.RegisterComponents(registry);
    Platform::AssetCatalogue catalogue;
    ASSERT_GT(catalogue.AddFromContent(kContent), 0);
    const Platform::JsonValue terms = ReadJson(kContent / "localization" / "Core.json")["terms"];
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("Prefabs");

    int checked = 0;
    for (const std::string stem : {"ErrorScreen", "NotificationScreen", "ScreenOrder"}) {
        const std::filesystem::path path = kContent / "prefabs" / "screens" / (stem + ".json");
        const std::string file = path.filename().string();
        SCOPED_TRACE(file);
        EXPECT_NE(catalogue.FindByAddress("prefabs/screens/" + stem), nullptr)
            << file << " is not in the catalogue";
        const Platform::JsonValue json = ReadJson(path);
        ASSERT_FALSE(json.is_discarded()) << file << " is not JSON";
        for (const Platform::PrefabIssue& issue : Platform::Prefab::Validate(json, registry)) {
            ADD_FAILURE() << issue.ToString(file);
        }
        const std::shared_ptr<Platform::Prefab> prefab =
            Platform::Prefab::Load(json, registry, file);
        Platform::InstantiateParams params;
        params.scene = &scene;
        Platform::Node& instance = scenes.Instantiate(prefab->Root(), params);
        instance.ForEachInHierarchy([&](Platform::Node& node) {
            if (auto* image = node.GetComponent<Platform::CanvasImage>()) {
                const Platform::AssetReference& sprite = image->SpriteReference();
                if (sprite.IsSet()) {
                    EXPECT_NE(catalogue.Find(sprite.Key()), nullptr)
                        << file << ": " << node.Name() << ": no sprite " << sprite.Key();
                }
            }
            if (auto* error = node.GetComponent<ZazeZode::UI::ErrorScreen>()) {
                for (const std::string& term :
                     {error->titleKey, error->descriptionKey, error->acceptButtonKey}) {
                    EXPECT_TRUE(terms.contains(term)) << file << ": no term " << term;
                }
                EXPECT_NE(error->moveRoot.Get(), nullptr);
                EXPECT_NE(error->headerText.Get(), nullptr);
                EXPECT_NE(error->acceptButton.Get(), nullptr);
            }
        });
        Platform::Destroy(instance);
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

// A member left out keeps its default, so a misspelt one would pass unnoticed if it were not
// refused: the misspelling is named, and the required reference it stood for is missing.
TEST(ScreenPrefabsTest, AMisspeltMemberIsAFault) {
    Platform::ComponentRegistry registry;
    Platform::RegisterCanvasComponents(registry);
    ZazeZode::Core::Registry framework;
    ZazeZode::UI::WidgetsRegistration::Register(framework);
    ZazeZode::UI::ScreensRegistration::Register(framework);
    framework.RegisterComponents(registry);
    Platform::JsonValue json = ReadJson(kContent / "prefabs" / "screens" / "ErrorScreen.json");
    for (Platform::JsonValue& component : json["components"]) {
        if (component.contains("headerText")) {
            component["headrText"] = component["headerText"];
            component.erase("headerText");
        }
    }
    std::vector<std::string> faults;
    for (const Platform::PrefabIssue& issue : Platform::Prefab::Validate(json, registry)) {
        faults.push_back(std::string(Platform::ToString(issue.kind)) + " " + issue.location);
    }
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "unknown field .: ZazeZode.UI.ErrorScreen.headrText",
                          "missing reference .: ZazeZode.UI.ErrorScreen.headerText"}));
}

}  // namespace
}  // namespace ScreensTests
