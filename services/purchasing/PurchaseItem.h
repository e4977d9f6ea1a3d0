/*
 * Holds one real-money product as two sets of values: the configured ones, which the setters
 * change and VisitFields hands to the JSON layer, and the store's report, which the two Update
 * methods replace at run time. The getters of both item interfaces read straight from these
 * members. The two sets meet in LocalizedPrice, which picks the store's price text or the
 * configured one.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"
#include "services/purchasing/IPurchaseItem.h"
#include "services/purchasing/ISubscriptionItem.h"
#include "services/purchasing/ProductMetadata.h"
#include "services/purchasing/SubscriptionMetadata.h"

namespace ZazeZode::Modules::Purchasing {

// The base of every product sold for real money (the store's real-money rows, the offers, a
// real-money price). The configured members are written under their wire names; the store's
// metadata is filled at run time and never written. Until the store gives a price text, the
// configured DefaultPrice is shown. A new item has a fresh GUID as its id.
class PurchaseItem : public IPurchaseItem, public ISubscriptionItem {
    BUNKER_TYPE("ZazeZode.Modules.Purchasing", PurchaseItem, "ZazeZode.Modules.Purchasing")

public:
    // Gives the id at once, so an item is identifiable before it is configured; SetId or the JSON
    // field replaces it.
    PurchaseItem();

    // The texts are returned by reference into the item. A caller that needs one beyond the next
    // setter or metadata update must copy it.
    const std::string& Id() const override { return id_; }
    const std::string& Name() const override { return name_; }
    ProductType Type() const override { return type_; }
    const std::string& IapName() const override { return iapName_; }
    double DollarEquivalent() const override { return dollarEquivalent_; }
    const std::string& LocalizedCurrency() const override { return localizedCurrency_; }
    // Chosen anew on every call. With a default of "$4.99" and a store text of "4,99 €" the result
    // is "4,99 €"; if a later report has an empty price, it is "$4.99" again.
    const std::string& LocalizedPrice() const override {
        return internalLocalizedPrice_.empty() ? defaultPrice_ : internalLocalizedPrice_;
    }
    const std::string& LocalizedTitle() const override { return localizedTitle_; }

    const std::string& SubscriptionPeriod() const override { return subscriptionPeriod_; }
    const std::string& TrialSubPeriod() const override { return trialSubPeriod_; }
    std::int32_t IntroductoryPriceNumberOfPeriods() const override {
        return introductoryPriceNumberOfPeriods_;
    }
    double IntroductoryPrice() const override { return introductoryPrice_; }
    const std::string& IntroductoryPriceLocale() const override { return introductoryPriceLocale_; }
    std::int32_t NumberOfUnits() const override { return numberOfUnits_; }
    // The enum is written with its namespace because inside the class this method hides the plain
    // name.
    Purchasing::UnitType UnitType() const override { return unitType_; }

    void SetId(std::string id) { id_ = std::move(id); }
    void SetName(std::string name) { name_ = std::move(name); }
    void SetType(ProductType type) { type_ = type; }
    void SetIapName(std::string iapName) { iapName_ = std::move(iapName); }
    void SetDollarEquivalent(double dollars) { dollarEquivalent_ = dollars; }
    void SetDefaultPrice(std::string price) { defaultPrice_ = std::move(price); }

    // What the store reports of the product; absent texts arrive as empty ones.
    void UpdateProductMetadata(const ProductMetadata& metadata) {
        // All three are overwritten, so an absent text clears the value of an earlier report.
        localizedCurrency_ = metadata.IsoCurrencyCode;
        internalLocalizedPrice_ = metadata.LocalizedPriceString;
        localizedTitle_ = metadata.LocalizedTitle;
    }
    // Replaces the whole group, so values of two reports never mix.
    void UpdateSubscriptionMetadata(const SubscriptionMetadata& metadata) {
        subscriptionPeriod_ = metadata.SubscriptionPeriod;
        trialSubPeriod_ = metadata.TrialSubPeriod;
        introductoryPriceNumberOfPeriods_ = metadata.IntroductoryPriceNumberOfPeriods;
        introductoryPrice_ = metadata.IntroductoryPrice;
        introductoryPriceLocale_ = metadata.IntroductoryPriceLocale;
        numberOfUnits_ = metadata.NumberOfUnits;
        unitType_ = metadata.UnitType;
    }

    // The quoted names are the JSON form and must stay when a member is renamed. An override has
    // to call this one to keep the base members.
    virtual void VisitFields(Platform::JsonFields& fields) {
        fields("id", id_);
        fields("name", name_);
        fields("product_type", type_);
        fields("iap", iapName_);
        fields("equivalent", dollarEquivalent_);
        fields("default_price", defaultPrice_);
    }

protected:
    const std::string& DefaultPrice() const { return defaultPrice_; }
    // Empty while the store has given no price text, which LocalizedPrice hides by falling back.
    const std::string& InternalLocalizedPrice() const { return internalLocalizedPrice_; }

private:
    std::string id_;
    std::string name_;
    ProductType type_ = ProductType::Consumable;
    std::string iapName_;
    double dollarEquivalent_ = 0;
    std::string localizedCurrency_;
    std::string localizedTitle_;
    std::string defaultPrice_;
    std::string internalLocalizedPrice_;
    std::string subscriptionPeriod_;
    std::string trialSubPeriod_;
    std::int32_t introductoryPriceNumberOfPeriods_ = 0;
    double introductoryPrice_ = 0;
    std::string introductoryPriceLocale_;
    std::int32_t numberOfUnits_ = 0;
    // Before the first subscription report an item shows unit D with 0 units, not None, so D alone
    // does not prove that the store reported a subscription.
    Purchasing::UnitType unitType_ = Purchasing::UnitType::D;
};

}  // namespace ZazeZode::Modules::Purchasing
