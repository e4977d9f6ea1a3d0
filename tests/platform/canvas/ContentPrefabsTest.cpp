// Every prefab in content/prefabs/ builds: no unknown type, no missing or unknown field, no
// bad value, no path that finds nothing, and every asset it names is in the catalogue.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/prefab/Prefab.h"
#include "tests/platform/canvas/CanvasFixtures.h"

namespace CanvasTests {
namespace {

using namespace Platform;

// Collects the asset references a component lists, with their field names.
class AssetReferences final : public FieldVisitor {
public:
    std::vector<std::pair<std::string, AssetReference>> found;

    void VisitValue(std::string_view name, IFieldValue& value) override {
        if (value.Type() == typeid(AssetReference)) {
            found.emplace_back(Path(name), *static_cast<const AssetReference*>(value.Address()));
        }
    }
    void VisitReference(std::string_view, IReferenceField&) override {}
    void VisitRecord(std::string_view name, IRecordField& record) override {
        path_.push_back(std::string(name));
        record.VisitFields(*this);
        path_.pop_back();
    }
    void VisitList(std::string_view name, IListField& list) override {
        for (std::size_t i = 0; i < list.Size(); ++i) {
            path_.push_back(std::string(name) + "[" + std::to_string(i) + "]");
            list.VisitElement(i, *this);
            path_.pop_back();
        }
    }

private:
    std::string Path(std::string_view name) const {
        std::string out;
        for (const std::string& part : path_) out += part + ".";
        return out + std::string(name);
    }
    std::vector<std::string> path_;
};

class ContentPrefabsTest : public CanvasWorld {};

TEST_F(ContentPrefabsTest, EveryPrefabInstantiatesWithoutFaults) {
    const std::filesystem::path folder = kContent / "prefabs";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "catalogue.json") {
            continue;
        }
        const std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        std::ifstream in(entry.path());
        const JsonValue json = JsonValue::parse(in, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << file << " is not JSON";
        for (const PrefabIssue& issue : Prefab::Validate(json, registry_)) {
            ADD_FAILURE() << issue.ToString(file);
        }
        const std::shared_ptr<Prefab> prefab = Prefab::Load(json, registry_, file);
        Node& instance = scenes_->Instantiate(prefab->Root());
        instance.ForEachInHierarchy([&](Node& node) {
            for (std::size_t i = 1; i < node.ComponentCount(); ++i) {
                Component& component = node.ComponentAt(i);
                AssetReferences references;
                component.VisitFields(references);
                for (const auto& [field, reference] : references.found) {
                    if (reference.IsSet() &&
                        assets_->Catalogue().Find(reference.Key()) == nullptr) {
                        ADD_FAILURE()
                            << file << ": " << node.PathFrom(instance) << ": "
                            << component.Type().fullName << "." << field << ": no asset \""
                            << reference.Key() << "\" in the catalogue";
                    }
                }
            }
        });
        Destroy(instance);
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no prefabs found in " << folder;
}

}  // namespace
}  // namespace CanvasTests
