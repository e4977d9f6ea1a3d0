#pragma once
// What the desktop test store sells and how it answers. The listing and the answer without a
// window come from a settings text (<content>/settings/desktop_store.json); the orders file
// and the test faults are set by the program or a test. Everything but the listing may also
// change while the store runs (the debug menu drives it).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonFields.h"
#include "platform/store/StoreProduct.h"

namespace Platform {

// How the store answers a purchase: paid, declined, cancelled by the player, or waiting for
// a payment that clears later.
enum class PurchaseOutcome { Succeed, Fail, Cancel, Pending };

const char* ToString(PurchaseOutcome outcome);
std::optional<PurchaseOutcome> PurchaseOutcomeFromText(std::string_view text);

// One product as the store lists it. A subscription may carry its period, a free trial and
// an introductory price (ISO 8601 periods, "P1W").
struct StoreListing {
    std::string Id;
    StoreProductType Type = StoreProductType::Consumable;
    std::string Title;
    std::string Description;
    std::string PriceText;
    double Price = 0;
    std::string CurrencyCode = "USD";
    bool Available = true;
    std::string SubscriptionPeriod;
    std::string FreeTrialPeriod;
    std::int32_t IntroductoryPriceCycles = 0;
    std::int64_t IntroductoryPriceMicros = 0;

    void VisitFields(JsonFields& fields);
    // The store's product details as it sends them to the app.
    std::string DetailsJson() const;
};

struct DesktopStoreSettings {
    static constexpr const char* FileName = "desktop_store.json";

    std::vector<StoreListing> Listings;
    // The answer to every purchase when there is no dialog (headless runs and tests).
    PurchaseOutcome Outcome = PurchaseOutcome::Succeed;
    // Receipts say the purchase was made in the store's test environment.
    bool TestEnvironment = true;
    // Payments that waited clear when the store starts: their orders come back pending.
    bool ClearDeferredPayments = true;
    // Where the orders are kept; empty keeps them in memory only.
    std::filesystem::path OrdersPath;

    // Faults for tests: a non-empty text makes that step fail with it.
    std::string ServicesError;
    std::string ConnectError;
    std::string ProductsError;
    std::string PurchasesError;
    // The store drops the connection right after connecting.
    std::string DisconnectMessage;

    const StoreListing* FindListing(std::string_view id) const;

    void VisitFields(JsonFields& fields);

    // The listing and answers of <settingsDir>/desktop_store.json; a missing file gives an
    // empty listing. False with the reason when the text is unreadable or does not fit.
    static bool Load(const std::filesystem::path& settingsDir, DesktopStoreSettings& settings,
                     std::string& error);
    // <dataDir>/store/orders.json
    static std::filesystem::path OrdersPathIn(const std::filesystem::path& dataDir);
};

}  // namespace Platform
