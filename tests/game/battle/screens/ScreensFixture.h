#pragma once
// The hero's equipment screens from their shipped prefabs in a live scene, over the adventure's
// model of BattleTest (its small design data, plus card colours for Common and Rare): the
// texts of the shipped term files in English, a wallet that pays currency prices and records
// each payment, an ad network whose rewarded ads end as the test says, and a screen system
// that records what it is asked to show. Each frame runs the loop, the clock, the scenes and
// the tweens.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/ads/IAdsManager.h"
#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/economy/IPricesManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "core/currency/CurrencyConfig.h"
#include "game/battle/model/generation/GenerationRarityParams.h"
#include "game/battle/model/generation/GenerationTypeParams.h"
#include "game/battle/screens/equipments/EquipmentScreensRegistration.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/data/rewards/Currency.h"
#include "game/economy/drops/IDropItemsManager.h"
#include "game/ui/ads/AdsButtonsRegistration.h"
#include "game/ui/prices/PricesRegistration.h"
#include "game/ui/rewards/RewardsRegistration.h"
#include "platform/canvas/CanvasComponents.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/layout/LayoutComponents.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/json/JsonValue.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/tween/TweenManager.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/RecordingScreenSystem.h"
#include "tests/support/SceneFrames.h"
#include "tests/support/Support.h"
#include "ui/localization/LocalizationUtils.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenElement.h"
#include "ui/screens/ScreensRegistration.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/WidgetsRegistration.h"

namespace Tarnwell::Game::UI::Equipments::Tests {

using namespace Managers::Battle::Tests;
using Economy = ZazeZode::Adapters::Modules::Economy::IPrice;

// The texts of the shipped term files, English until SetLanguage("ru"); ToUpper in ASCII
// capitals, "{0}" and on filled in.
class ShippedTexts final : public ZazeZode::Core::ILocalizationManager {
public:
    // Both languages are read up front, so SetLanguage has no file to load and merely changes
    // which map the look-ups use.
    ShippedTexts() {
        for (const char* file : {"Battle", "Equipments"}) {
            std::ifstream in(TestSupport::SourcePath("content") / "localization" /
                             (std::string(file) + ".json"));
            const Platform::JsonValue json = Platform::JsonValue::parse(in);
            for (const auto& [term, texts] : json["terms"].items()) {
                for (const char* language : {"en", "ru"}) {
                    terms_[language][term] = texts[language].get<std::string>();
                }
            }
        }
    }
    Platform::Observable<std::string> OnChangeLanguage() const override { return changes_; }
    std::vector<std::string> GetActiveLanguageCodeList() const override { return {"en"}; }
    std::string CurrentLanguageCode() const override { return language_; }
    std::string GetApplicationName(const std::string&) const override { return "Bunker"; }
    // Asks in the current language alone. The at() throws if SetLanguage was given a language the
    // constructor did not load.
    bool HasTranslation(const std::string& key) const override {
        return terms_.at(language_).contains(key);
    }
    using ZazeZode::Core::ILocalizationManager::Get;
    // An override hides the base's other Get overloads by name; the using line above brings them
    // back for callers that hold this type.
    std::optional<std::string> Get(const std::string& key,
                                   ZazeZode::Core::TermModification modification,
                                   const std::optional<std::string>&,
                                   const std::vector<std::string>& parameters) const override {
        const auto& terms = terms_.at(language_);
        auto found = terms.find(key);
        // An unknown term gives no text at all rather than its key, and the unnamed third argument
        // is not used as a fallback.
        if (found == terms.end()) return std::nullopt;
        std::string text = found->second;
        // Parameter i fills the mark with its number: "Lv. {0}" with "1" becomes "Lv. 1". Each
        // mark is filled once, at its first place, and a parameter without a mark is passed over.
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const std::string mark = "{" + std::to_string(i) + "}";
            if (auto at = text.find(mark); at != std::string::npos) {
                text.replace(at, mark.size(), parameters[i]);
            }
        }
        // Done after the filling, so the parameters are capitalised too. The bytes go through
        // unsigned char because toupper is undefined for negative values, which UTF-8 text would
        // give where char is signed.
        if (modification == ZazeZode::Core::TermModification::ToUpper) {
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        }
        return text;
    }
    void SetLanguage(const std::string& language) override {
        // Stored before the change is announced, so a listener that reads its text again at once
        // gets the new language.
        language_ = language;
        changes_.OnNext(language);
    }

private:
    // Language code first, then term.
    std::map<std::string, std::map<std::string, std::string>> terms_;
    std::string language_ = "en";
    Platform::Subject<std::string> changes_;
};

// Currency amounts and the prices paid from them: "<amount> <source>" a payment.
class Wallet final : public ZazeZode::Core::ICurrencyManager,
                     public ZazeZode::Adapters::Modules::Economy::IPricesManager {
public:
    // Keyed by the currency key's text form. A currency with no entry counts as 0, so a test sets
    // just the ones it needs.
    std::map<std::string, double> amounts;
    // Holds successful payments only, in the order they were made.
    std::vector<std::string> paid;

    Platform::Observable<ZazeZode::Core::CurrencyKey> OnChanged() const override {
        return changed_;
    }
    std::vector<ZazeZode::Core::CurrencyKey> Currencies() const override { return {}; }
    double GetAmount(const ZazeZode::Core::CurrencyKey& key) const override {
        auto found = amounts.find(key.ToString());
        return found != amounts.end() ? found->second : 0.0;
    }
    // A missing entry starts at 0, and the count may be negative, as SpendCurrency passes it. The
    // amount is written before the notice goes out, so listeners read the new one.
    void AddCurrency(const ZazeZode::Core::CurrencyKey& key, double count) override {
        amounts[key.ToString()] += count;
        changed_.OnNext(key);
    }
    bool IsCanSpend(const ZazeZode::Core::CurrencyKey& key, double count) const override {
        // Having exactly the price is enough: 50 can pay 50 and leaves 0.
        return GetAmount(key) >= count;
    }
    bool SpendCurrency(const ZazeZode::Core::CurrencyKey& key, double count) override {
        // Refused before anything changes, so a failed spend leaves the amount alone and sends no
        // notice.
        if (!IsCanSpend(key, count)) return false;
        AddCurrency(key, -count);
        return true;
    }
    void SetCurrency(const ZazeZode::Core::CurrencyKey& key, double amount) override {
        amounts[key.ToString()] = amount;
        changed_.OnNext(key);
    }

    bool CheckCanPayPrice(const std::shared_ptr<Economy>& price) const override {
        auto* currency = dynamic_cast<const ZazeZode::Game::Currency*>(price.get());
        // The null test comes first because the cast gives null for any price that is not a
        // currency, and for a null price. Such a price does not hold a purchase back here.
        return currency == nullptr || IsCanSpend(currency->CurrencyKey, currency->Amount);
    }
    bool CheckCanPayPrices(const std::vector<std::shared_ptr<Economy>>& prices) const override {
        return std::all_of(prices.begin(), prices.end(),
                           [this](const auto& price) { return CheckCanPayPrice(price); });
    }
    Platform::Task<bool> PayPrice(std::shared_ptr<Economy> price, std::string source) override {
        // Nothing is awaited, so the payment needs no frames of its own to end.
        co_return Pay(price, source);
    }
    Platform::Task<bool> PayPrices(std::vector<std::shared_ptr<Economy>> prices,
                                   std::string source) override {
        // One price that cannot be met refuses the whole list before any is paid, so nothing is
        // taken or recorded. An empty list passes and pays nothing.
        if (!CheckCanPayPrices(prices)) co_return false;
        for (const auto& price : prices) Pay(price, source);
        co_return true;
    }
    std::shared_ptr<Economy> CachePrice(std::shared_ptr<Economy> price) override { return price; }

private:
    bool Pay(const std::shared_ptr<Economy>& price, const std::string& source) {
        auto* currency = dynamic_cast<const ZazeZode::Game::Currency*>(price.get());
        // The cast is tested before it is used, and the spend is part of the condition, so the
        // record below is reached only once the money has been taken.
        if (currency == nullptr || !SpendCurrency(currency->CurrencyKey, currency->Amount)) {
            return false;
        }
        // The amount is cut to a whole number for the record alone: 50 paid from "shop" reads "50
        // shop", and 2.5 would read "2" although 2.5 is spent.
        paid.push_back(std::to_string(static_cast<int>(currency->Amount)) + " " + source);
        return true;
    }
    Platform::Subject<ZazeZode::Core::CurrencyKey> changed_;
};

// Rewarded ads that end with the result set here; each one asked for is recorded by source.
class Ads final : public ZazeZode::Core::IAdsManager {
public:
    std::vector<std::string> shown;
    // Read when an ad ends, so a test sets it before pressing the button. Both kinds of ad use it.
    ZazeZode::Core::AdsResult result = ZazeZode::Core::AdsResult::Success;

    const Platform::IReadOnlyReactiveProperty<bool>& IsInterstitialAdsAvailable() const override {
        return available_;
    }
    const Platform::IReadOnlyReactiveProperty<bool>& IsRewardedAdsAvailable() const override {
        return available_;
    }
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<ZazeZode::Core::AdsResult>> ShowRewardedAd(
        std::string source) override {
        // Recorded before the result is given, so an ad that fails is listed as well.
        shown.push_back(source);
        co_return ZazeZode::Common::Utils::AsyncResult<ZazeZode::Core::AdsResult>(result);
    }
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<ZazeZode::Core::AdsResult>>
    ShowInterstitialAd(std::string) override {
        // Ends like a rewarded ad but adds nothing to shown, which therefore counts rewarded ads
        // alone.
        co_return ZazeZode::Common::Utils::AsyncResult<ZazeZode::Core::AdsResult>(result);
    }

private:
    // One flag answers for both kinds of ad; it starts true and nothing in this class changes it.
    Platform::ReactiveProperty<bool> available_{true};
};

class ScreensTest : public BattleTest {
protected:
    // A power of two, 0.03125 s, which floating point holds exactly, so adding up frames does not
    // drift and the cast to float loses nothing.
    static constexpr double frame = 1.0 / 32.0;

    void SetUp() override {
        BattleTest::SetUp();
        // Loaded before Start, so the model begins on this data. A fixture that wants another
        // spread loads again and calls Start again, as ItemScreensTest does.
        LoadScreenConfigs(-1.0f, 1.0f);
        // Prefabs are loaded against registry_, so the component types they use have to be in it
        // before the first Open.
        Platform::RegisterCanvasComponents(registry_);
        Platform::RegisterLayoutComponents(registry_);
        Platform::RegisterSkeletonComponents(registry_);
        ZazeZode::Core::Registry parts;
        ZazeZode::UI::WidgetsRegistration::Register(parts);
        ZazeZode::UI::ScreensRegistration::Register(parts);
        EquipmentScreensRegistration::Register(parts);
        PricesRegistration::Register(parts);
        AdsButtonsRegistration::Register(parts);
        RewardsRegistration::Register(parts);
        // The modules list their parts in a local registry; this call passes the component types
        // on to registry_, after which the local one may go.
        parts.RegisterComponents(registry_);
        scene_ = &scenes_.CreateScene("Screens");
        Start();
        // The helper is reached statically and not through the container, so each test has to hand
        // it its own texts, or it would keep those of an earlier test.
        ZazeZode::Modules::Localization::LocalizationUtils::Init(texts_);
    }
    void TearDown() override {
        // Destroyed while the container and the model are still up, since the views may use both
        // as they go. The base is taken down after them.
        for (const std::shared_ptr<Platform::Node>& view : views_) Platform::Destroy(*view);
        views_.clear();
        BattleTest::TearDown();
    }
    void RegisterMore(Platform::ContainerBuilder& builder) override {
        // The same manager that frames_ steps, so a tween started through the container moves on
        // with GameFrame.
        builder.RegisterInstance(tweens_);
        builder.RegisterInstance(texts_).As<ZazeZode::Core::ILocalizationManager>();
        // One object under both interfaces, so paying a price changes the amounts that the
        // currency side reports.
        builder.RegisterInstance(wallet)
            .As<ZazeZode::Core::ICurrencyManager,
                ZazeZode::Adapters::Modules::Economy::IPricesManager>();
        builder.RegisterInstance(ads).As<ZazeZode::Core::IAdsManager>();
        builder.RegisterInstance(Currencies());
        builder.RegisterInstance(shows).As<ZazeZode::Core::IScreenSystem>();
        // Sounds go into the shared journal, so a test that expects silence or no action can clear
        // it and look for new entries.
        builder.RegisterInstance(std::make_shared<TestSupport::RecordingAudio>(journal))
            .As<ZazeZode::Core::IAudioSystem>();
        builder.RegisterInstance(drops).As<ZazeZode::Modules::DropItems::IDropItemsManager>();
        builder.Register<Board::DropItemsCreator>();
    }

    // The shipped currencies, for the price views' icons and amounts.
    static std::shared_ptr<ZazeZode::Modules::Currency::CurrencyConfig> Currencies() {
        // The config's types are registered before it parses its JSON.
        ZazeZode::Modules::Currency::CurrencyConfig::RegisterTypes();
        auto currencies = std::make_shared<ZazeZode::Modules::Currency::CurrencyConfig>();
        std::ifstream in(TestSupport::SourcePath("content") / "configs" / "CurrencyConfig.json");
        currencies->LoadFromJSON(std::string(std::istreambuf_iterator<char>(in), {}));
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init = currencies->Init();
        // No frame has run here, so Init must have ended by itself. The && keeps Result from being
        // read on an unfinished task.
        EXPECT_TRUE(init.IsCompleted() && init.Result().Success());
        return currencies;
    }

    // The fixture's design data, with card colours; the model starts again on it.
    void LoadScreenConfigs(float minRandom, float maxRandom) {
        LoadConfigs(minRandom, maxRandom);
        // After LoadConfigs, since this loads the view config over again with the colours in it.
        // Start is not called here; callers do that themselves.
        Load(*configs_.Get<Data::Equipments::EquipmentsViewConfig>(), ViewsWithColours());
    }

    // The screen of the prefab made and shown fast, as the screen system does it.
    template <class Screen>
    Screen& Open(const std::string& prefab,
                 std::shared_ptr<const ZazeZode::Core::IScreenParams> params = nullptr) {
        const std::shared_ptr<Platform::Prefab> loaded =
            Platform::Prefab::LoadFile(TestSupport::SourcePath("content") / "prefabs" / "screens" /
                                           "equipments" / (prefab + ".json"),
                                       registry_);
        Platform::InstantiateParams where;
        where.scene = scene_;
        Platform::Node& view = scenes_.Instantiate(loaded->Root(), where);
        // Keeps the view alive and lists it for TearDown, so a test need not close what it opens.
        views_.push_back(view.shared_from_this());
        // The screen component has to sit on the prefab's root node; children are not searched.
        Screen& screen = *view.GetComponent<Screen>();
        // Services first, then the notice that the view was made, then the parameters and the show
        // in Reshow. Prepare runs last of these and can count on all of them.
        screen.InjectView(Container(), nullptr);
        screen.OnAfterInstantiate(std::make_shared<ZazeZode::UI::ScreenElement>());
        Reshow(screen, std::move(params));
        return screen;
    }
    // Shows an open screen again without hiding it, which is how tests check that old rows are
    // replaced and not added to. Without parameters the screen is given null.
    void Reshow(ZazeZode::UI::BaseScreen& screen,
                std::shared_ptr<const ZazeZode::Core::IScreenParams> params = nullptr) {
        screen.InjectParams(std::move(params));
        // Prepare must end before Show begins, so the content is filled in by the time it is
        // shown.
        Run(screen.Prepare());
        Run(screen.Show(true));
        // Eight more frames after Show has ended, for layout and tweens still under way.
        Seconds(0.25);
    }
    void Run(Platform::Task<> task) {
        // At most 400 frames, which is 12.5 s of game time, so a task that never ends fails the
        // test and does not hang it. The ASSERT leaves this function, not the test that called it.
        for (int i = 0; i < 400 && !task.IsCompleted(); ++i) GameFrame();
        ASSERT_TRUE(task.IsCompleted());
    }
    void GameFrame() {
        // Loop, scenes and tweens move first, then the model's clock by the same step, so the two
        // stay level however many frames run.
        frames_.Frame(frame);
        chronometer->Step(static_cast<float>(frame));
    }
    void Seconds(double seconds) {
        // Rounds up to whole frames: 0.25 gives 8, with t from 0 to 0.21875, and 0.1 gives 4. The
        // small margin keeps a rounding error from adding a frame.
        for (double t = 0.0; t < seconds - 1e-9; t += frame) GameFrame();
    }

    // Where the screens live; views a test makes itself join it to be ticked.
    Platform::Scene& ScreensScene() { return *scene_; }

    static Platform::Node& Find(ZazeZode::UI::BaseScreen& screen, const std::string& path) {
        // The path starts below the screen's root, with names parted by slashes. It is printed on
        // failure, as a renamed prefab node is the likely cause.
        Platform::Node* node = screen.GetNode().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    static std::string Text(ZazeZode::UI::BaseScreen& screen, const std::string& path) {
        auto* label = Find(screen, path).GetComponent<Platform::TextLabel>();
        EXPECT_NE(label, nullptr) << path;
        // A node without a label has already failed the check above; the empty string lets the
        // test run on and report the rest.
        return label != nullptr ? label->Text() : std::string();
    }
    static bool Shown(ZazeZode::UI::BaseScreen& screen, const std::string& path) {
        // Counts the parents too: with "Cards/Current" off, everything under it is not shown
        // either, whatever its own flag says.
        return Find(screen, path).ActiveInHierarchy();
    }
    template <class T>
    static T& Get(ZazeZode::UI::BaseScreen& screen, const std::string& path) {
        T* component = Find(screen, path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    static void Press(ZazeZode::UI::BaseScreen& screen, const std::string& path) {
        // Clicks through the button itself, so its own handling is part of the test. No frame is
        // run, so a test whose effect takes time calls Seconds afterwards.
        Get<ZazeZode::UI::UIButton>(screen, path).SimulateClick();
    }

    // A piece of the slot's type worn, made through the model as the debug page does.
    std::shared_ptr<Managers::Battle::EquipmentSaveData> Wear(EquipmentsType type,
                                                              EquipmentsRarityType rarity) {
        Managers::Battle::GenerationParamsList params{
            std::make_shared<const Managers::Battle::GenerationTypeParams>(type),
            std::make_shared<const Managers::Battle::GenerationRarityParams>(rarity)};
        equipments->GenerateEquipment(std::move(params));
        // Fetched before SetEquipment, which puts the piece on and leaves nothing pending to
        // fetch. The pointer returned is the worn object itself, so a test can edit its stats.
        auto piece = equipments->GeneratedEquipment();
        equipments->SetEquipment();
        return piece;
    }

    static std::string ViewsWithColours() {
        std::string text = ViewsText;
        // Swaps the empty list, 17 characters long, for two entries. The fixture's text must hold
        // it spelled just so: if it is not found, replace throws and the set-up fails.
        text.replace(text.find(R"("rarityViews": [])"), 17,
                     R"("rarityViews": [{"Type": 1, "BorderColor": [0.1, 0.2, 0.3, 1],
                        "BackgroundColor": [0.4, 0.5, 0.6, 1]},
                       {"Type": 3, "BorderColor": [0.7, 0.1, 0.1, 1],
                        "BackgroundColor": [0.2, 0.3, 0.9, 1]}])");
        return text;
    }

    // These services are made with the fixture, before SetUp registers them, so the test and the
    // screens share the same objects from the start.
    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::shared_ptr<Ads> ads = std::make_shared<Ads>();
    std::shared_ptr<TestSupport::RecordingScreenSystem> shows =
        std::make_shared<TestSupport::RecordingScreenSystem>();
    // The bursts handed to the flying-items module.
    struct RecordingDrops final : ZazeZode::Modules::DropItems::IDropItemsManager {
        std::vector<std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData>> bursts;
        void DropItems(std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData> data,
                       Platform::Node*,
                       std::vector<ZazeZode::Modules::DropItems::BaseDropItem*>& result) override {
            // Emptied so that the caller sees no flying items: the burst is recorded, but nothing
            // is made that would have to land.
            result.clear();
            bursts.push_back(std::move(data));
        }
        void ClearAll() override {}
    };
    std::shared_ptr<RecordingDrops> drops = std::make_shared<RecordingDrops>();

    // Lets a test change the language while a screen is open.
    ShippedTexts& Texts() { return *texts_; }

private:
    std::shared_ptr<ShippedTexts> texts_ = std::make_shared<ShippedTexts>();
    std::shared_ptr<Platform::TweenManager> tweens_ = std::make_shared<Platform::TweenManager>();
    Platform::ComponentRegistry registry_;
    Platform::SceneManager scenes_;
    // Borrowed from scenes_ and null until SetUp has made the scene.
    Platform::Scene* scene_ = nullptr;
    // Holds on to the loop, the scenes and the tweens, so it is declared after scenes_ and
    // tweens_: members are built in this order and destroyed in reverse.
    TestSupport::SceneFrames frames_{loop_, scenes_, *tweens_};
    std::vector<std::shared_ptr<Platform::Node>> views_;
};

}  // namespace Tarnwell::Game::UI::Equipments::Tests
