// Every prefab below content/prefabs/ builds with all the program's components registered: no
// unknown type, no unknown (misspelt) member, no bad value, no path that finds nothing, no
// required reference unset; each is an asset by its path, every asset it names is in the
// catalogue, the game's screens name terms of the game's table in every language, and no card
// badges an item's picture, which carries its grade, a second time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/start/GameComposition.h"
#include "game/start/GameLoaderScreen.h"
#include "game/ui/items/ItemLevelController.h"
#include "game/ui/level/LoadingScreen.h"
#include "game/ui/main/UIItemViewController.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetReference.h"
#include "platform/canvas/CanvasComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/layout/LayoutComponents.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/json/JsonValue.h"
#include "platform/physics2d/Physics2DComponents.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "tests/support/Support.h"
#include "ui/widgets/LocalizedLabel.h"

namespace GameStartTests {
namespace {

// Prefab paths are taken relative to this root, so an asset's address starts at prefabs/ whatever
// directory the checkout lies in.
const std::filesystem::path kContent = TestSupport::SourcePath("content");

// Collects the asset references a component lists, with their field names.
class AssetReferences final : public Platform::FieldVisitor {
public:
    // Each pair is the field's dotted path and a copy of its reference, in the order visited; the
    // copies stay usable once the visit is over.
    std::vector<std::pair<std::string, Platform::AssetReference>> found;

    // The exact type check is what makes the cast of the untyped address valid; values of other
    // types are passed over.
    void VisitValue(std::string_view name, Platform::IFieldValue& value) override {
        if (value.Type() == typeid(Platform::AssetReference)) {
            found.emplace_back(Path(name),
                               *static_cast<const Platform::AssetReference*>(value.Address()));
        }
    }
    void VisitReference(std::string_view, Platform::IReferenceField&) override {}
    // The record's name is on the path only while its own fields are visited. Each push has its
    // pop, so the next field at this depth starts from the same path.
    void VisitRecord(std::string_view name, Platform::IRecordField& record) override {
        path_.push_back(std::string(name));
        record.VisitFields(*this);
        path_.pop_back();
    }
    // The index goes into the path so that a failure points at one element: the third element of a
    // list named rows adds the part rows[2].
    void VisitList(std::string_view name, Platform::IListField& list) override {
        for (std::size_t i = 0; i < list.Size(); ++i) {
            path_.push_back(std::string(name) + "[" + std::to_string(i) + "]");
            list.VisitElement(i, *this);
            path_.pop_back();
        }
    }

private:
    // With the parts "rows[2]" and "card" on the path, the field "icon" becomes
    // "rows[2].card.icon"; with an empty path the name stands alone.
    std::string Path(std::string_view name) const {
        std::string out;
        for (const std::string& part : path_) out += part + ".";
        return out + std::string(name);
    }
    // Names of the records and list elements being visited now, outermost first; empty between the
    // component's top-level fields.
    std::vector<std::string> path_;
};

// Parses with exceptions turned off: text that is not JSON comes back as a discarded value, so the
// caller can fail with the file's name instead of being ended by a throw.
Platform::JsonValue ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return Platform::JsonValue::parse(in, nullptr, false);
}

// The registries, the catalogue and the term table are set up once; then each file is validated,
// loaded, instantiated and walked node by node. Most checks do not stop the walk, so one run
// reports the problems of many prefabs.
TEST(GamePrefabsTest, EveryPrefabBuildsWithTheProgramsComponents) {
    Platform::ComponentRegistry registry;
    Platform::RegisterCanvasComponents(registry);
    Platform::RegisterLayoutComponents(registry);
    Platform::RegisterPhysics2DComponents(registry);
    Platform::RegisterSkeletonComponents(registry);
    // The program's components arrive in two steps: the composition fills a core registry, which
    // then hands its component types to the registry the prefabs are built with.
    ZazeZode::Core::Registry program;
    Tarnwell::GameComposition::Register(program);
    program.RegisterComponents(registry);
    Platform::AssetCatalogue catalogue;
    // Fatal, because with an empty catalogue every address looked up below would fail and bury the
    // cause.
    ASSERT_GT(catalogue.AddFromContent(kContent), 0);
    const Platform::JsonValue terms = ReadJson(kContent / "localization" / "Game.json")["terms"];
    ASSERT_TRUE(terms.is_object());
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("Prefabs");

    // A fatal assertion in a lambda leaves only the lambda, so an absent term is reported and the
    // walk goes on. It also has to come before the loop: terms is const, and indexing a const JSON
    // object by a key it lacks is undefined.
    auto expectTerm = [&](const std::string& file, const std::string& term) {
        ASSERT_TRUE(terms.contains(term)) << file << ": no term " << term << " in Game.json";
        for (const char* language : {"en", "ru"}) {
            EXPECT_TRUE(terms[term].contains(language))
                << file << ": term " << term << " has no " << language << " text";
        }
    };

    // These two count over all prefabs and are compared only after the loop, since most files
    // rightly have neither screen.
    int loaders = 0;
    int loadings = 0;
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent / "prefabs")) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "catalogue.json") {
            continue;
        }
        const std::filesystem::path relative = entry.path().lexically_relative(kContent);
        const std::string file = relative.generic_string();
        SCOPED_TRACE(file);
        ++checked;
        // The address is the path below content without its extension, with forward slashes on
        // every platform: prefabs/ui/Card.json is looked up as prefabs/ui/Card.
        EXPECT_NE(catalogue.FindByAddress(relative.parent_path().generic_string() + "/" +
                                          entry.path().stem().string()),
                  nullptr)
            << file << " is not in the catalogue";
        const Platform::JsonValue json = ReadJson(entry.path());
        // Ends the whole test, unlike the validation issues below, each of which is added as a
        // failure of its own.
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
            // Counting starts at 1, so the component at index 0 takes no part in the asset check.
            for (std::size_t i = 1; i < node.ComponentCount(); ++i) {
                Platform::Component& component = node.ComponentAt(i);
                AssetReferences references;
                component.VisitFields(references);
                for (const auto& [field, reference] : references.found) {
                    // An unset reference is allowed here; only a key that is set must be found.
                    if (reference.IsSet() && catalogue.Find(reference.Key()) == nullptr) {
                        ADD_FAILURE()
                            << file << ": " << node.PathFrom(instance) << ": "
                            << component.Type().fullName << "." << field << ": no asset \""
                            << reference.Key() << "\" in the catalogue";
                    }
                }
            }
            // Item pictures carry their grade: a card showing one adds no badge of its own.
            if (node.GetComponent<Tarnwell::Game::UI::Main::UIItemViewController>() != nullptr &&
                node.Parent() != nullptr) {
                // The parent's children include the node itself, so a badge on the picture's own
                // node counts as well as one beside it.
                for (std::size_t i = 0; i < node.Parent()->ChildCount(); ++i) {
                    const Platform::Node& sibling = node.Parent()->Child(i);
                    EXPECT_EQ(sibling.GetComponent<Tarnwell::Game::UI::Main::ItemLevelController>(),
                              nullptr)
                        << file << ": " << sibling.PathFrom(instance) << " badges the picture of "
                        << node.PathFrom(instance) << " again";
                }
            }
            if (auto* loader = node.GetComponent<Tarnwell::GameLoaderScreen>()) {
                ++loaders;
                EXPECT_NE(loader->slider.Get(), nullptr) << file << ": no slider";
                EXPECT_NE(loader->loadingText.Get(), nullptr) << file << ": no dots text";
                EXPECT_NE(loader->titleText.Get(), nullptr) << file << ": no title text";
                expectTerm(file, loader->titleKey);
            }
            if (node.GetComponent<Tarnwell::Game::UI::LoadingScreen>() != nullptr) {
                ++loadings;
                auto* label = node.GetComponentInChildren<ZazeZode::UI::LocalizedLabel>();
                // Leaves the lambda for this node, so the label is not dereferenced when null.
                ASSERT_NE(label, nullptr) << file << ": no worded label";
                expectTerm(file, label->term);
            }
        });
        // All prefabs share one scene, so each instance is given up at the end of its turn.
        Platform::Destroy(instance);
    }
    // Without this, an empty directory would fail only on the counts below, which do not tell why.
    EXPECT_GT(checked, 0) << "no prefabs found";
    // Exactly one: a second prefab with the loader fails as surely as none.
    EXPECT_EQ(loaders, 1);
    // The loading screen.
    EXPECT_EQ(loadings, 1);
}

}  // namespace
}  // namespace GameStartTests
