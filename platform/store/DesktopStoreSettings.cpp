/*
 * Reads the desktop store's settings file and writes each listing out as the product details JSON
 * sent to the app. Load takes in the whole file and has Json::TryPopulate fill the settings, while
 * the VisitFields methods tie JSON keys to members. Outcomes travel as names, and both directions
 * rely on ToString for the spelling.
 */
#include "platform/store/DesktopStoreSettings.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/json/Json.h"

namespace Platform {

namespace {

// PurchaseOutcomeFromText searches this list, so a new outcome has to be added here as well as in
// ToString, or its name is not read back.
constexpr PurchaseOutcome kOutcomes[] = {PurchaseOutcome::Succeed, PurchaseOutcome::Fail,
                                         PurchaseOutcome::Cancel, PurchaseOutcome::Pending};

void ReadOutcome(const JsonValue& value, PurchaseOutcome& outcome) {
    // A value that is not a string takes the same path as an unknown name: both throw, and outcome
    // keeps its old value.
    const std::optional<PurchaseOutcome> read =
        value.is_string() ? PurchaseOutcomeFromText(value.get<std::string>()) : std::nullopt;
    if (!read) throw JsonError("expected one of Succeed, Fail, Cancel, Pending");
    outcome = *read;
}

void WriteOutcome(const PurchaseOutcome& outcome, JsonValue& out) {
    out = ToString(outcome);
}

}  // namespace

const char* ToString(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::Succeed:
            return "Succeed";
        case PurchaseOutcome::Fail:
            return "Fail";
        case PurchaseOutcome::Cancel:
            return "Cancel";
        case PurchaseOutcome::Pending:
            return "Pending";
    }
    return "Unknown";
}

std::optional<PurchaseOutcome> PurchaseOutcomeFromText(std::string_view text) {
    for (PurchaseOutcome outcome : kOutcomes) {
        // The match is exact and case-sensitive: "Cancel" is found, "cancel" gives nullopt.
        if (text == ToString(outcome)) return outcome;
    }
    return std::nullopt;
}

void StoreListing::VisitFields(JsonFields& fields) {
    fields("id", Id)("type", Type)("title", Title)("description", Description);
    fields("price_text", PriceText)("price", Price)("currency_code", CurrencyCode);
    fields("available", Available)("subscription_period", SubscriptionPeriod);
    fields("free_trial_period", FreeTrialPeriod);
    fields("introductory_price_cycles", IntroductoryPriceCycles);
    fields("introductory_price_micros", IntroductoryPriceMicros);
}

std::string StoreListing::DetailsJson() const {
    JsonValue details = JsonValue::object();
    details["productId"] = Id;
    details["type"] = Type == StoreProductType::Subscription ? "subs" : "inapp";
    details["title"] = Title;
    details["description"] = Description;
    details["price"] = PriceText;
    // The cast cuts off the fraction, so the added half rounds to the nearest micro: 4.99 becomes
    // 4990000.5, then 4990000.
    details["price_amount_micros"] = static_cast<std::int64_t>(Price * 1'000'000.0 + 0.5);
    details["price_currency_code"] = CurrencyCode;
    if (Type == StoreProductType::Subscription) {
        details["subscriptionPeriod"] = SubscriptionPeriod;
        // An absent trial or introductory price leaves its keys out instead of sending empty
        // values.
        if (!FreeTrialPeriod.empty()) details["freeTrialPeriod"] = FreeTrialPeriod;
        if (IntroductoryPriceCycles > 0) {
            details["introductoryPriceCycles"] = IntroductoryPriceCycles;
            details["introductoryPriceAmountMicros"] = IntroductoryPriceMicros;
        }
    }
    return JsonText::Dump(details, -1);
}

// The pointer leads into Listings, so it holds only until that vector changes. With duplicate ids
// the first listing wins.
const StoreListing* DesktopStoreSettings::FindListing(std::string_view id) const {
    for (const StoreListing& listing : Listings) {
        if (listing.Id == id) return &listing;
    }
    return nullptr;
}

void DesktopStoreSettings::VisitFields(JsonFields& fields) {
    fields("products", Listings);
    fields.Custom("purchase_outcome", Outcome, ReadOutcome, WriteOutcome);
    fields("test_environment", TestEnvironment);
    fields("clear_deferred_payments", ClearDeferredPayments);
}

bool DesktopStoreSettings::Load(const std::filesystem::path& settingsDir,
                                DesktopStoreSettings& settings, std::string& error) {
    const std::filesystem::path path = settingsDir / FileName;
    std::error_code fsError;
    if (!std::filesystem::exists(path, fsError)) return true;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // A failed open also leaves the stream in a failed state, so this one test after the copy
    // covers opening as well.
    if (!file) {
        error = "cannot read " + path.string();
        return false;
    }
    std::string failure;
    if (!Json::TryPopulate(settings, text.str(), &failure)) {
        error = path.string() + ": " + failure;
        return false;
    }
    return true;
}

std::filesystem::path DesktopStoreSettings::OrdersPathIn(const std::filesystem::path& dataDir) {
    return dataDir / "store" / "orders.json";
}

}  // namespace Platform
