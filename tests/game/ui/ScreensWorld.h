/*
 * Gives screen tests real English texts on their labels, and a wallet and ad double that the test
 * and the game share. The text table is read once from the source tree, when the fixture is built,
 * and set-up hands it to the static localization helper. A test then starts the game, with or
 * without the shared doubles, and reads the outcome off labels and nodes through helpers that
 * accept empty references.
 */
#pragma once
// UiWorld with skeleton views and the texts of every shipped term file in English, their "{0}"...
// parameters filled in, for screens whose texts carry numbers and names.

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonValue.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "tests/game/ui/UiWorld.h"
#include "tests/game/ui/WidgetsFixture.h"

namespace Tarnwell::Game::UI::Tests {

// The language never changes here: SetLanguage does nothing and changed_ never emits, so nothing
// that waits for a language change is woken.
class ShippedEnglish final : public ZazeZode::Core::ILocalizationManager {
public:
    ShippedEnglish() {
        const auto folder = TestSupport::SourcePath("content");
        std::ifstream config(folder / "configs" / "LocalizationModuleConfig.json");
        const Platform::JsonValue sources = Platform::JsonValue::parse(config)["sources"];
        for (const auto& source : sources) {
            std::ifstream in(folder / "localization" / (source.get<std::string>() + ".json"));
            const Platform::JsonValue table = Platform::JsonValue::parse(in, nullptr, false);
            for (const auto& [term, texts] : table["terms"].items()) {
                // A term without an English text is left out, so HasTranslation denies it and Get
                // returns nothing. A term found in two sources keeps the text of the later one.
                if (texts.contains("en")) terms_[term] = texts["en"].get<std::string>();
            }
        }
    }
    Platform::Observable<std::string> OnChangeLanguage() const override { return changed_; }
    std::vector<std::string> GetActiveLanguageCodeList() const override { return {"en"}; }
    std::string CurrentLanguageCode() const override { return "en"; }
    std::string GetApplicationName(const std::string&) const override { return "Bunker"; }
    bool HasTranslation(const std::string& key) const override { return terms_.contains(key); }
    // The modification and the optional argument are ignored; only the key and the parameters
    // shape the text.
    std::optional<std::string> Get(const std::string& key, ZazeZode::Core::TermModification,
                                   const std::optional<std::string>&,
                                   const std::vector<std::string>& parameters) const override {
        auto found = terms_.find(key);
        if (found == terms_.end()) return std::nullopt;
        std::string text = found->second;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const std::string mark = "{" + std::to_string(i) + "}";
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
                text.replace(at, mark.size(), parameters[i]);
                // Stepping past the inserted text keeps a parameter that contains its own mark
                // from being replaced forever. With "3" for "{0}", "Lv. {0}" becomes "Lv. 3" and
                // the search goes on after the 3.
                at += parameters[i].size();
            }
        }
        return text;
    }
    void SetLanguage(const std::string&) override {}

private:
    std::map<std::string, std::string> terms_;
    Platform::Subject<std::string> changed_;
};

class ScreensWorld : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        Platform::RegisterSkeletonComponents(*components_);
        ZazeZode::Modules::Localization::LocalizationUtils::Init(english_);
    }
    // The game over a wallet that keeps currencies and pays prices, and an ad network that
    // shows what the test says.
    void StartWithWallet(const std::map<std::string, std::string>& saved = {}) {
        // One wallet object answers for both amounts and prices, so a payment shows in the amounts
        // the test reads.
        StartGame(saved, [this](Platform::ContainerBuilder& builder) {
            builder.RegisterInstance(wallet)
                .As<ZazeZode::Core::ICurrencyManager,
                    ZazeZode::Adapters::Modules::Economy::IPricesManager>();
            builder.RegisterInstance(ads).As<ZazeZode::Core::IAdsManager>();
        });
    }
    static std::string Text(const Platform::ComponentRef<Platform::TextLabel>& label) {
        return label.Get() != nullptr ? label.Get()->Text() : std::string("<none>");
    }
    template <class Ref>
    static bool Shown(const Ref& ref) {
        // Only the node's own flag counts; a node under a hidden parent still passes as shown.
        return ref.Get() != nullptr && ref.Get()->GetNode().ActiveSelf();
    }
    static bool Shown(const Platform::NodeRef& ref) {
        return ref.Get() != nullptr && ref.Get()->ActiveSelf();
    }

    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<ShippedEnglish> english_ = std::make_shared<ShippedEnglish>();
};

}  // namespace Tarnwell::Game::UI::Tests
