// The shipped settings and language screens: every view they name is there, and every term
// they show, the language names included, has an English and a Russian text in the
// framework's table.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/engine/FieldVisitor.h"
#include "platform/json/JsonValue.h"
#include "tests/ui/settings/ScreenWorld.h"
#include "ui/settings/screens/LanguageItem.h"
#include "ui/settings/screens/LanguageScreen.h"
#include "ui/settings/screens/SettingsScreen.h"
#include "ui/widgets/LocalizedLabel.h"

namespace SettingsTests {
namespace {

// Fails on every reference field that points at nothing.
class EmptyReferences final : public Platform::FieldVisitor {
public:
    explicit EmptyReferences(std::string owner) : owner_(std::move(owner)) {}
    void VisitValue(std::string_view, Platform::IFieldValue&) override {}
    void VisitReference(std::string_view name, Platform::IReferenceField& reference) override {
        EXPECT_NE(reference.TargetNode(), nullptr) << owner_ << "." << name << " is empty";
    }
    void VisitRecord(std::string_view, Platform::IRecordField& record) override {
        record.VisitFields(*this);
    }
    void VisitList(std::string_view, Platform::IListField&) override {}

private:
    std::string owner_;
};

class SettingsPrefabsTest : public ScreenWorld {
protected:
    SettingsPrefabsTest() {
        std::ifstream in(TestSupport::SourcePath("content") / "localization" / "Core.json");
        table_ = Platform::JsonValue::parse(in);
    }
    void ExpectTerm(const std::string& term, const std::string& where) {
        const Platform::JsonValue& terms = table_["terms"];
        ASSERT_TRUE(terms.contains(term)) << where << ": no term " << term;
        for (const char* language : {"en", "ru"}) {
            EXPECT_TRUE(terms[term].contains(language)) << where << ": " << term << " " << language;
        }
    }
    void ExpectComplete(ZazeZode::UI::BaseScreen& screen) {
        screen.GetNode().ForEachInHierarchy([&](Platform::Node& node) {
            for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
                Platform::Component& component = node.ComponentAt(i);
                if (component.Type().fullName.rfind("ZazeZode.Modules.Settings.", 0) == 0) {
                    EmptyReferences check(node.Name() + ": " + component.Type().fullName);
                    component.VisitFields(check);
                }
                if (auto* label = dynamic_cast<ZazeZode::UI::LocalizedLabel*>(&component)) {
                    ExpectTerm(label->term, node.Name());
                }
            }
        });
    }
    Platform::JsonValue table_;
};

TEST_F(SettingsPrefabsTest, TheScreensNameEveryViewAndKnownTerms) {
    auto& settings = Open<ZazeZode::Modules::Settings::SettingsScreen>("SettingsScreen");
    ExpectComplete(settings);
    ExpectTerm(settings.versionLocalizedKey, "SettingsScreen.versionLocalizedKey");
    auto& languages = Open<ZazeZode::Modules::Settings::LanguageScreen>("LanguageScreen");
    ExpectComplete(languages);
    for (const Platform::JsonValue& language : table_["languages"]) {
        ExpectTerm(ZazeZode::Modules::Settings::LanguageItem::LanguageTerm(
                       language["code"].get<std::string>()),
                   "languages");
    }
}

}  // namespace
}  // namespace SettingsTests
