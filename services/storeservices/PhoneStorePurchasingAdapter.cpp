#include "services/storeservices/PhoneStorePurchasingAdapter.h"

#include <optional>
#include <utility>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "services/storeservices/PhoneStorePurchaseAnswer.h"
#include "services/storeservices/PhoneStoreReceipt.h"

namespace ZazeZode::Modules::StoreServices {

namespace {

using Platform::Log;

// The receipt's payload; none for an empty receipt or one that does not read.
std::optional<ProductPayload> ReadPayload(const std::string& receipt, std::string* error) {
    if (receipt.empty()) return std::nullopt;
    ProductReceipt read;
    if (!Platform::Json::TryPopulate(read, receipt, error)) return std::nullopt;
    ProductPayload payload;
    if (!Platform::Json::TryPopulate(payload, read.Payload, error)) return std::nullopt;
    return payload;
}

}  // namespace

PhoneStorePurchasingAdapter::PhoneStorePurchasingAdapter(
    std::shared_ptr<Platform::IStoreService> store,
    std::shared_ptr<PhoneStorePurchasingAnalyticsAdapter> analyticsAdapter,
    std::shared_ptr<Purchasing::GrantedTransactions> granted)
    : StorePurchasingAdapter(std::move(store), std::move(granted)),
      analyticsAdapter_(std::move(analyticsAdapter)) {}

const std::string& PhoneStorePurchasingAdapter::Tag() const {
    static const std::string tag = TagText;
    return tag;
}

Platform::Task<PhoneStorePurchasingAdapter::Result<>>
PhoneStorePurchasingAdapter::RestorePurchases() {
    Log::Info(Tag() + " The phone store has no purchasing restore function.");
    co_return Result<>();
}

Platform::Task<PhoneStorePurchasingAdapter::Result<std::vector<std::string>>>
PhoneStorePurchasingAdapter::CheckForActiveSubscriptions() {
    std::vector<std::string> ids;
    for (const ProductPtr& product : GetActiveSubscriptions()) ids.push_back(product->Id());
    co_return ids;
}

PhoneStorePurchasingAdapter::Items PhoneStorePurchasingAdapter::GetNonConsumedItems() {
    Items items;
    for (const Platform::StoreOrderPtr& order : InitConfirmedOrders()) {
        if (order->Cart.empty() || !order->Cart.front().Product) continue;
        const Platform::StoreProduct& product = *order->Cart.front().Product;
        if (product.Definition &&
            product.Definition->Type == Platform::StoreProductType::Subscription) {
            continue;
        }
        if (std::shared_ptr<Purchasing::PurchaseItem> item = FindItem(product.Id())) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

void PhoneStorePurchasingAdapter::UpdateSubscriptionMetadata(
    Purchasing::PurchaseItem& item, const Platform::StoreProduct& product) {
    PhoneStorePriceMetadata details;
    std::string error;
    if (!product.DetailsJson ||
        !Platform::Json::TryPopulate(details, *product.DetailsJson, &error)) {
        Log::Warning(Tag() + " Failed to update subscription information " + item.Name() + " " +
                     item.IapName());
        return;
    }
    item.UpdateSubscriptionMetadata(Purchasing::SubscriptionMetadata{
        details.SubscriptionPeriod, details.FreeTrialPeriod, details.IntroductoryPriceCycles,
        details.IntroductoryPriceAmountMicros / 1'000'000.0, details.PriceCurrencyCode, -1,
        Purchasing::UnitType::None});
}

PhoneStorePurchasingAdapter::Result<> PhoneStorePurchasingAdapter::CheckCanInitiatePurchase(
    const Purchasing::PurchaseItem& /*item*/, const Platform::StoreProduct& product) {
    if (!product.Definition ||
        product.Definition->Type != Platform::StoreProductType::Subscription) {
        return {};
    }
    for (const ProductPtr& active : GetActiveSubscriptions()) {
        if (active->Id() == product.Definition->Id) {
            return Result<>::Failure(ErrorCode, Tag() + " Subscription already exists");
        }
    }
    return {};
}

std::shared_ptr<const Purchasing::PurchaseAnswer> PhoneStorePurchasingAdapter::GetPurchaseAnswer(
    const Platform::StoreOrder& order, bool isSandbox) {
    std::optional<ProductPayload> payload = ReadPayload(order.Info.Receipt, nullptr);
    return std::make_shared<PhoneStorePurchaseAnswer>(
        isSandbox, payload ? std::optional(payload->Signature) : std::nullopt,
        payload ? std::optional(payload->ResponseData) : std::nullopt, order.Info.TransactionId);
}

Platform::Task<PhoneStorePurchasingAdapter::Result<bool>> PhoneStorePurchasingAdapter::AcceptOrder(
    Platform::StoreOrderPtr order) {
    if (order->Info.Receipt.empty()) co_return false;
    std::string error;
    std::optional<ProductPayload> payload = ReadPayload(order->Info.Receipt, &error);
    if (!payload) {
        co_return Result<bool>::Failure(ErrorCode, Tag() + " The receipt cannot be read: " + error);
    }
    bool testPurchase = false;
    try {
        const Platform::JsonValue purchase = Platform::Json::Parse(payload->ResponseData);
        if (const auto found = purchase.find("testPurchase");
            found != purchase.end() && found->is_boolean()) {
            testPurchase = found->get<bool>();
        }
    } catch (const Platform::JsonError& failure) {
        co_return Result<bool>::Failure(
            ErrorCode, Tag() + " The purchase data cannot be read: " + failure.what());
    }
    co_return testPurchase;
}

}  // namespace ZazeZode::Modules::StoreServices
