/*
 * Gives widget tests a scene and a container without the game's model or its content. The
 * constructor prepares the currency config, the scene and the terms; a test then builds nodes,
 * sets the doubles and calls Activate, which injects and wakes them. The container is built at the
 * first injection, so a double must be replaced before that, while its values may change at any
 * time. Payments pass through the wallet's currency side, so widgets that listen to amounts hear
 * of them.
 */
#pragma once
// The shared widgets in a live scene of their own, built in code: a hand-driven loop that
// ticks the scene and the tweens, and a container of small doubles: a wallet that is both the
// currency manager and the prices manager (a Currency price is paid from it, every payment
// recorded with its source), an ads module whose readiness and answer the test sets, the
// currency config of two currencies, and the screen's disposables.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/composition/Registry.h"
#include "core/contracts/ads/IAdsManager.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/economy/IPricesManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "core/currency/CurrencyConfig.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/chests/ChestsConfig.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/rewards/Currency.h"
#include "game/ui/prices/PricesRegistration.h"
#include "game/ui/rewards/RewardsRegistration.h"
#include "platform/canvas/TextLabel.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/SceneFrames.h"
#include "ui/localization/LocalizationUtils.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Tests {

using ZazeZode::Core::CurrencyKey;
using ZazeZode::Game::CurrencyKeys;
using PriceRef = std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPrice>;

// Returns the price through its interface; the wallet casts it back to Currency to read the key
// and the amount.
inline PriceRef Price(const CurrencyKey& key, double amount) {
    return std::make_shared<ZazeZode::Game::Currency>(key, amount);
}

// Amounts are stored by the text of the key. AddCurrency and SetCurrency send a notice on
// changed_, while a test that writes to amounts directly changes the balance silently, which suits
// the state before a widget is made.
class Wallet final : public ZazeZode::Core::ICurrencyManager,
                     public ZazeZode::Adapters::Modules::Economy::IPricesManager {
public:
    struct Payment {
        std::string key;
        double amount;
        std::string source;
    };
    std::map<std::string, double> amounts;
    std::vector<Payment> payments;

    Platform::Observable<CurrencyKey> OnChanged() const override { return changed_.AsObservable(); }
    // True while at least one subscription to OnChanged is held, so a test can tell whether a
    // widget has let go of the wallet.
    bool HasListeners() const { return changed_.HasObservers(); }
    std::vector<CurrencyKey> Currencies() const override { return {}; }
    // Looks up without inserting, so asking for an unknown currency gives 0 and leaves the map as
    // it was.
    double GetAmount(const CurrencyKey& key) const override {
        const auto found = amounts.find(key.ToString());
        return found == amounts.end() ? 0.0 : found->second;
    }
    // A missing key starts from 0. The amount is stored before the notice goes out, so a listener
    // that asks for the amount in its handler reads the new one.
    void AddCurrency(const CurrencyKey& key, double count) override {
        amounts[key.ToString()] += count;
        changed_.OnNext(key);
    }
    // The whole balance may be spent: with 10 held, 10 passes and 11 does not.
    bool IsCanSpend(const CurrencyKey& key, double count) const override {
        return GetAmount(key) >= count;
    }
    // Spending is adding a negative count, so it sends the same single notice: 10 less 4 leaves 6.
    // A refusal changes nothing and sends nothing.
    bool SpendCurrency(const CurrencyKey& key, double count) override {
        if (!IsCanSpend(key, count)) return false;
        AddCurrency(key, -count);
        return true;
    }
    void SetCurrency(const CurrencyKey& key, double amount) override {
        amounts[key.ToString()] = amount;
        changed_.OnNext(key);
    }

    bool CheckCanPayPrice(const PriceRef& price) const override {
        // The cast gives null for a price of another kind and for a null price; both count as
        // payable here.
        const auto* currency = dynamic_cast<const ZazeZode::Game::Currency*>(price.get());
        return currency == nullptr || IsCanSpend(currency->CurrencyKey, currency->Amount);
    }
    bool CheckCanPayPrices(const std::vector<PriceRef>& prices) const override {
        for (const PriceRef& price : prices) {
            if (!CheckCanPayPrice(price)) return false;
        }
        return true;
    }
    // Waits for nothing inside. The arguments are taken by value, so the coroutine owns them
    // whatever the caller does with its own.
    Platform::Task<bool> PayPrice(PriceRef price, std::string source) override {
        co_return Pay(price, source);
    }
    Platform::Task<bool> PayPrices(std::vector<PriceRef> prices, std::string source) override {
        if (!CheckCanPayPrices(prices)) co_return false;
        for (const PriceRef& price : prices) Pay(price, source);
        co_return true;
    }
    // Hands back the same object, so a price compared by pointer before and after is equal.
    PriceRef CachePrice(PriceRef price) override { return price; }

private:
    // Records a payment only after the spending has succeeded, so payments holds no refused
    // attempts. Listeners of changed_ run inside SpendCurrency, before the entry is added: a
    // handler that reads payments does not see this one yet.
    bool Pay(const PriceRef& price, const std::string& source) {
        const auto* currency = dynamic_cast<const ZazeZode::Game::Currency*>(price.get());
        if (currency == nullptr || !SpendCurrency(currency->CurrencyKey, currency->Amount)) {
            return false;
        }
        payments.push_back({currency->CurrencyKey.ToString(), currency->Amount, source});
        return true;
    }

    Platform::Subject<CurrencyKey> changed_;
};

// The two availability flags are what widgets observe; showing an ad does not consult them, so a
// call is answered even while its flag is false. Both flags start as false, and a test has to
// raise one to see a widget's available state.
class FakeAds final : public ZazeZode::Core::IAdsManager {
public:
    using ShowResult = ZazeZode::Common::Utils::AsyncResult<ZazeZode::Core::AdsResult>;

    Platform::ReactiveProperty<bool> rewarded{false};
    Platform::ReactiveProperty<bool> interstitial{false};
    ShowResult answer{ZazeZode::Core::AdsResult::Success};
    std::vector<std::string> shown;

    const Platform::IReadOnlyReactiveProperty<bool>& IsInterstitialAdsAvailable() const override {
        return interstitial;
    }
    const Platform::IReadOnlyReactiveProperty<bool>& IsRewardedAdsAvailable() const override {
        return rewarded;
    }
    // Notes the source and then gives whatever answer holds, so a test sets a failing answer
    // before the click. Interstitial ads return the same answer but leave no entry in shown.
    Platform::Task<ShowResult> ShowRewardedAd(std::string source) override {
        shown.push_back(std::move(source));
        co_return answer;
    }
    Platform::Task<ShowResult> ShowInterstitialAd(std::string) override { co_return answer; }
};

// Gold and ad-skip tickets, with their names and icons.
inline std::string CurrencyConfigText() {
    // Builds one row from the key and a plain name. With "gold" the title is "gold", the
    // component's Name is "Currency/gold" and its Icon is "art/currency/gold". Neither key nor
    // name is escaped, so they must not contain quotes or backslashes.
    auto row = [](const CurrencyKey& key, const std::string& name) {
        return R"({"Id": ")" + key.ToString() + R"(", "Title": ")" + name + R"(", "components": [
            {"$type": "ZazeZode.Game.DescriptionComponent, ZazeZode.Game", "Name": "Currency/)" +
               name + R"(", "Icon": "art/currency/)" + name + R"("}]})";
    };
    return R"({"config": {}, "data": [)" + row(CurrencyKeys::Gold, "gold") + ", " +
           row(CurrencyKeys::AdsSkip, "ads_skip") + "]}";
}

// Every term reads as itself, its parameters after it; in any language but English behind the
// language's code ("ru:Currency/gold").
class TermsAsKeys final : public ZazeZode::Core::ILocalizationManager {
public:
    Platform::Observable<std::string> OnChangeLanguage() const override { return changes_; }
    std::vector<std::string> GetActiveLanguageCodeList() const override { return {"en", "ru"}; }
    std::string CurrentLanguageCode() const override { return language_; }
    std::string GetApplicationName(const std::string&) const override { return "Bunker"; }
    bool HasTranslation(const std::string&) const override { return true; }
    using ZazeZode::Core::ILocalizationManager::Get;
    // Never gives nullopt, so no term counts as missing. In "ru" the key "Currency/gold" with the
    // parameter "5" reads "ru:Currency/gold 5"; in "en" it reads "Currency/gold 5". A label's text
    // thus shows which term, parameters and language were used.
    std::optional<std::string> Get(const std::string& key, ZazeZode::Core::TermModification,
                                   const std::optional<std::string>&,
                                   const std::vector<std::string>& parameters) const override {
        std::string text = language_ == "en" ? key : language_ + ":" + key;
        for (const std::string& parameter : parameters) text += " " + parameter;
        return text;
    }
    // The language is stored before the notice, so a listener that reads its term again gets the
    // new one. Setting the current language once more also sends a notice.
    void SetLanguage(const std::string& code) override {
        language_ = code;
        changes_.OnNext(code);
    }

private:
    std::string language_ = "en";
    Platform::Subject<std::string> changes_;
};

class WidgetsTest : public TestSupport::LoopTest {
protected:
    static constexpr double kFrame = 1.0 / 32.0;

    // Done in the constructor, so a derived fixture's own constructor and SetUp already find the
    // scene and the terms. The member initialisers have run by then, which is why the config and
    // the terms exist here. The registry is local, and its types do not reach the container built
    // by Resolver.
    WidgetsTest() {
        ZazeZode::Core::Registry registry;
        ZazeZode::Game::GameDataRegistration::Register(registry);
        PricesRegistration::Register(registry);
        RewardsRegistration::Register(registry);
        ZazeZode::Modules::Currency::CurrencyConfig::RegisterTypes();
        currencyConfig_->LoadFromJSON(CurrencyConfigText());
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init = currencyConfig_->Init();
        RunUntil([&] { return init.IsCompleted(); });
        scene_ = &scenes_.CreateScene("Widgets");
        ZazeZode::Modules::Localization::LocalizationUtils::Init(terms_);
    }
    ~WidgetsTest() override {
        // The static helper drops the terms first, so nothing of this test stays behind for the
        // next one. The nodes go before the container is disposed, because their components may
        // still use injected services. The container exists only if something asked for Resolver.
        ZazeZode::Modules::Localization::LocalizationUtils::Init(nullptr);
        for (const std::shared_ptr<Platform::Node>& root : roots_) Platform::Destroy(*root);
        if (container_) container_->Dispose();
    }

    Platform::IObjectResolver& Resolver() {
        // Built at the first call and kept. Replacing wallet_, ads_ or chronometer_ afterwards has
        // no effect on widgets, whereas changing values inside the registered doubles does.
        if (!container_) {
            Platform::ContainerBuilder builder;
            builder.RegisterInstance(tweens_);
            // One object under both contracts, so a price paid through the prices manager lowers
            // the amount that the currency manager reports.
            builder.RegisterInstance(wallet_)
                .As<ZazeZode::Core::ICurrencyManager,
                    ZazeZode::Adapters::Modules::Economy::IPricesManager>();
            builder.RegisterInstance(ads_).As<ZazeZode::Core::IAdsManager>();
            builder.RegisterInstance(currencyConfig_);
            builder.RegisterInstance(std::make_shared<ZazeZode::Game::ChestsConfig>());
            builder.RegisterInstance(disposables_);
            builder.RegisterInstance(terms_).As<ZazeZode::Core::ILocalizationManager>();
            // Without a chronometer nothing is registered for it, so a widget that needs one
            // requires the test to set it first.
            if (chronometer_) builder.RegisterInstance(chronometer_);
            container_ = builder.Build();
        }
        return *container_;
    }

    // A node of the scene, not yet active, under parent or at the root.
    Platform::Node& Node(const std::string& name, Platform::Node* parent = nullptr) {
        std::shared_ptr<Platform::Node> node =
            Platform::Node::Create(name, Platform::TransformKind::Rect);
        if (parent != nullptr) {
            // A child is owned by its parent and stays inactive in the hierarchy as long as the
            // root is, so components added to it do not wake before Activate.
            node->SetParent(parent);
        } else {
            // Switched off before it enters the scene, so that nothing on it comes to life until
            // the test has added and linked all its components.
            node->SetActive(false);
            node->MoveToScene(*scene_);
            roots_.push_back(node);
        }
        return *node;
    }
    // Injects the root's components and brings it to life (Awake now, Start at the next tick).
    void Activate(Platform::Node& root) {
        // Injects the whole hierarchy before the root is switched on, so Awake already finds the
        // services. The count begins at 1: the component at index 0 gets no injection.
        root.ForEachInHierarchy([&](Platform::Node& node) {
            for (std::size_t i = 1; i < node.ComponentCount(); ++i) {
                node.ComponentAt(i).Inject(Resolver());
            }
        });
        root.SetActive(true);
        Tick();
    }
    static ZazeZode::UI::UIButton& Button(Platform::Node& node) {
        return node.AddComponent<ZazeZode::UI::UIButton>();
    }
    static Platform::TextLabel& Label(Platform::Node& node) {
        return node.AddComponent<Platform::TextLabel>();
    }

    void Tick(double seconds = kFrame) { frames_.Frame(seconds); }
    void Seconds(double seconds) { frames_.Seconds(seconds, kFrame); }
    template <class T>
    void Run(Platform::Task<T>& task) {
        // Bounded, so a task that never ends fails the test instead of hanging it: 200 frames of
        // 1/32 second are 6.25 seconds of scene time. A task that is already complete takes no
        // frame.
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) Tick();
        ASSERT_TRUE(task.IsCompleted());
    }

    std::shared_ptr<Wallet> wallet_ = std::make_shared<Wallet>();
    std::shared_ptr<FakeAds> ads_ = std::make_shared<FakeAds>();
    std::shared_ptr<ZazeZode::Modules::Currency::CurrencyConfig> currencyConfig_ =
        std::make_shared<ZazeZode::Modules::Currency::CurrencyConfig>();
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> disposables_ =
        std::make_shared<ZazeZode::UI::ScreenDisposables>();
    std::shared_ptr<TermsAsKeys> terms_ = std::make_shared<TermsAsKeys>();
    // Registered when a test sets one before the first injection.
    std::shared_ptr<ZazeZode::Core::IChronometerManager> chronometer_;

private:
    Platform::SceneManager scenes_;
    Platform::Scene* scene_ = nullptr;
    std::shared_ptr<Platform::TweenManager> tweens_ = std::make_shared<Platform::TweenManager>();
    // Must stay declared after scenes_ and tweens_, whose objects it is bound to when the members
    // are initialised.
    TestSupport::SceneFrames frames_{loop_, scenes_, *tweens_};
    std::shared_ptr<Platform::Container> container_;
    // Root nodes only; it keeps them alive until the destructor destroys them, and their children
    // with them.
    std::vector<std::shared_ptr<Platform::Node>> roots_;
};

}  // namespace Tarnwell::Game::UI::Tests
