/*
 * Builds the text forms of the purchasing records and compares purchase answers. Each ToString
 * collects name and value pairs in a RecordText and wraps them in the record's name. For answers
 * the name and the members are found at run time, so derived kinds share the same path.
 */
#include "core/contracts/RuntimeClassName.h"
#include "services/purchasing/ProductMetadata.h"
#include "services/purchasing/PurchaseAnswer.h"
#include "services/purchasing/RecordText.h"
#include "services/purchasing/SubscriptionMetadata.h"

namespace ZazeZode::Modules::Purchasing {

namespace {

const char* UnitTypeName(UnitType type) {
    switch (type) {
        case UnitType::D:
            return "D";
        case UnitType::W:
            return "W";
        case UnitType::M:
            return "M";
        case UnitType::Y:
            return "Y";
        case UnitType::None:
            return "None";
    }
    // Reached only by a number outside the enumerators. The switch has no default, so a compiler
    // can warn when a new enumerator lacks a case.
    return "None";
}

}  // namespace

std::string ProductMetadata::ToString() const {
    RecordText text;
    text.Add("IsoCurrencyCode", IsoCurrencyCode)
        .Add("LocalizedPriceString", LocalizedPriceString)
        .Add("LocalizedTitle", LocalizedTitle);
    return RecordText::Wrap("ProductMetadata", text.Members());
}

std::string SubscriptionMetadata::ToString() const {
    RecordText text;
    // The order of the Add calls is the order in the text.
    text.Add("SubscriptionPeriod", SubscriptionPeriod)
        .Add("TrialSubPeriod", TrialSubPeriod)
        .Add("IntroductoryPriceNumberOfPeriods", IntroductoryPriceNumberOfPeriods)
        .Add("IntroductoryPrice", IntroductoryPrice)
        .Add("IntroductoryPriceLocale", IntroductoryPriceLocale)
        .Add("NumberOfUnits", NumberOfUnits)
        .Add("UnitType", UnitTypeName(UnitType));
    return RecordText::Wrap("SubscriptionMetadata", text.Members());
}

// Compares the run-time kinds first, so answers of different kinds differ even with equal flags.
// An override that calls this first may then cast other to its own kind.
bool PurchaseAnswer::Equals(const PurchaseAnswer& other) const {
    return typeid(*this) == typeid(other) && isSandbox_ == other.isSandbox_;
}

std::string PurchaseAnswer::Members() const {
    RecordText text;
    text.Add("IsSandbox", isSandbox_);
    return text.Members();
}

std::string PurchaseAnswer::ToString() const {
    // Members is virtual, so a derived kind extends the text by overriding that alone.
    return RecordText::Wrap(Core::RuntimeClassNameOf(*this), Members());
}

}  // namespace ZazeZode::Modules::Purchasing
