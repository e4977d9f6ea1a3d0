#include "platform/store/DesktopStore.h"

#include <stdexcept>
#include <utility>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/async/MainLoop.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("DesktopStore");

OrderState StateOf(const std::string& state) {
    if (state == DesktopOrderRecord::Deferred) return OrderState::Deferred;
    if (state == DesktopOrderRecord::Pending) return OrderState::Pending;
    return OrderState::Confirmed;
}

}  // namespace

DesktopStore::DesktopStore(DesktopStoreSettings settings, std::shared_ptr<IPurchaseDialog> dialog)
    : settings_(std::move(settings)), dialog_(std::move(dialog)), book_(settings_.OrdersPath) {}

std::shared_ptr<DesktopStore> DesktopStore::Open(const std::filesystem::path& contentDir,
                                                 const std::filesystem::path& dataDir,
                                                 std::shared_ptr<IPurchaseDialog> dialog) {
    DesktopStoreSettings settings;
    std::string error;
    if (!DesktopStoreSettings::Load(contentDir / "settings", settings, error)) {
        Log::Error(kTag + "Settings ignored: " + error);
        settings = {};
    }
    settings.OrdersPath = DesktopStoreSettings::OrdersPathIn(dataDir);
    return std::make_shared<DesktopStore>(std::move(settings), std::move(dialog));
}

void DesktopStore::Later(std::function<void(DesktopStore&)> action) {
    MainLoop::Current().ScheduleNextFrame([weak = weak_from_this(), action = std::move(action)] {
        if (std::shared_ptr<DesktopStore> self = weak.lock()) action(*self);
    });
}

Task<> DesktopStore::StartServices(std::string environment) {
    if (!settings_.ServicesError.empty()) throw std::runtime_error(settings_.ServicesError);
    environment_ = std::move(environment);
    Log::Info(kTag + "Services started in the environment \"" + environment_ + "\"");
    co_return;
}

Task<> DesktopStore::Connect() {
    if (!settings_.ConnectError.empty()) throw std::runtime_error(settings_.ConnectError);
    std::shared_ptr<DesktopStore> self = shared_from_this();
    co_await NextFrame();
    connected_ = true;
    // Queued before any answer to the requests that follow the connection.
    if (!settings_.DisconnectMessage.empty()) Disconnect(settings_.DisconnectMessage);
}

void DesktopStore::Disconnect(std::string message) {
    Later([message = std::move(message)](DesktopStore& self) {
        self.connected_ = false;
        Log::Warning(kTag + "Disconnected: " + message);
        self.storeDisconnected_.OnNext(StoreFailure{"Disconnected", message});
    });
}

std::shared_ptr<const StoreProduct> DesktopStore::MakeProduct(
    const StoreListing& listing, const ProductDefinition& definition) const {
    auto product = std::make_shared<StoreProduct>();
    product->Definition = definition;
    product->Definition->StoreSpecificId = listing.Id;
    product->Metadata = StoreProductMetadata{listing.PriceText, listing.Title, listing.Description,
                                             listing.CurrencyCode, listing.Price};
    product->AvailableToPurchase = listing.Available && definition.Enabled;
    product->DetailsJson = listing.DetailsJson();
    return product;
}

void DesktopStore::FetchProducts(std::vector<ProductDefinition> definitions) {
    Later([definitions = std::move(definitions)](DesktopStore& self) {
        if (!self.settings_.ProductsError.empty()) {
            self.productFetchFailed_.OnNext(
                StoreFailure{"ProductsUnavailable", self.settings_.ProductsError});
            return;
        }
        std::vector<std::shared_ptr<const StoreProduct>> products;
        for (const ProductDefinition& definition : definitions) {
            const StoreListing* listing = self.settings_.FindListing(definition.Id);
            if (!listing) {
                Log::Warning(kTag + "No product " + definition.Id + " in the listing");
                continue;
            }
            products.push_back(self.MakeProduct(*listing, definition));
        }
        self.fetched_ = products;
        self.productsFetched_.OnNext(products);
    });
}

std::shared_ptr<const StoreProduct> DesktopStore::ProductOf(const std::string& productId) const {
    for (const std::shared_ptr<const StoreProduct>& product : fetched_) {
        if (product->Id() == productId) return product;
    }
    if (const StoreListing* listing = settings_.FindListing(productId)) {
        return MakeProduct(*listing, ProductDefinition{listing->Id, listing->Type});
    }
    auto unknown = std::make_shared<StoreProduct>();
    unknown->Definition = ProductDefinition{productId};
    return unknown;
}

StoreOrderPtr DesktopStore::MakeOrder(const DesktopOrderRecord& record) const {
    auto order = std::make_shared<StoreOrder>();
    order->State = StateOf(record.State);
    order->Cart.push_back(CartItem{ProductOf(record.ProductId)});
    order->Info = OrderInfo{record.TransactionId, record.Receipt};
    return order;
}

void DesktopStore::FetchPurchases() {
    Later([](DesktopStore& self) {
        if (!self.settings_.PurchasesError.empty()) {
            self.purchasesFetchFailed_.OnNext(
                StoreFailure{"StoreUnavailable", self.settings_.PurchasesError});
            return;
        }
        // Payments clear while the app is away: the first fetch of a run sees them paid.
        if (self.settings_.ClearDeferredPayments && !self.paymentsCleared_) {
            self.paymentsCleared_ = true;
            for (const DesktopOrderRecord& record : self.book_.Records()) {
                std::string error;
                if (record.State == DesktopOrderRecord::Deferred &&
                    !self.book_.SetState(record.TransactionId, DesktopOrderRecord::Pending,
                                         error)) {
                    Log::Error(kTag + "Could not clear the payment of " + record.TransactionId +
                               ": " + error);
                }
            }
        }
        StoreOrderLists lists{std::vector<StoreOrderPtr>{}, std::vector<StoreOrderPtr>{},
                              std::vector<StoreOrderPtr>{}};
        for (const DesktopOrderRecord& record : self.book_.Records()) {
            if (record.State == DesktopOrderRecord::Consumed) continue;
            StoreOrderPtr order = self.MakeOrder(record);
            switch (order->State) {
                case OrderState::Confirmed:
                    lists.Confirmed->push_back(order);
                    break;
                case OrderState::Pending:
                    lists.Pending->push_back(order);
                    break;
                default:
                    lists.Deferred->push_back(order);
                    break;
            }
        }
        self.purchasesFetched_.OnNext(lists);
    });
}

bool DesktopStore::Owns(const std::string& productId) const {
    for (const DesktopOrderRecord& record : book_.Records()) {
        if (record.ProductId == productId && (record.State == DesktopOrderRecord::Pending ||
                                              record.State == DesktopOrderRecord::Confirmed)) {
            return true;
        }
    }
    return false;
}

void DesktopStore::Fail(const std::shared_ptr<const StoreProduct>& product, std::string reason,
                        std::string message) {
    auto order = std::make_shared<StoreOrder>();
    order->State = OrderState::Failed;
    order->Cart.push_back(CartItem{product});
    Later([failure = PurchaseFailure{order, StoreFailure{std::move(reason), std::move(message)}}](
              DesktopStore& self) { self.purchaseFailed_.OnNext(failure); });
}

void DesktopStore::Purchase(std::shared_ptr<const StoreProduct> product) {
    const StoreListing* listing = product ? settings_.FindListing(product->Id()) : nullptr;
    if (!listing) {
        Fail(product, "ProductUnavailable", "The product is not sold");
    } else if (!connected_) {
        Fail(product, "PurchasingUnavailable", "The store is not connected");
    } else if (purchaseOpen_) {
        Fail(product, "ExistingPurchasePending", "Another purchase is in progress");
    } else if (listing->Type != StoreProductType::Consumable && Owns(listing->Id)) {
        Fail(product, "DuplicateTransaction", "The product is already owned");
    } else {
        Forget(RunPurchase(std::move(product), listing));
    }
}

Task<> DesktopStore::RunPurchase(std::shared_ptr<const StoreProduct> product,
                                 const StoreListing* listing) {
    std::shared_ptr<DesktopStore> self = shared_from_this();
    purchaseOpen_ = true;
    const std::string productId = listing->Id;
    PurchaseOutcome outcome = settings_.Outcome;
    if (dialog_) {
        outcome = co_await dialog_->Ask(*listing);
    } else {
        co_await NextFrame();
    }
    purchaseOpen_ = false;
    Log::Info(kTag + "Purchase of " + productId + ": " + ToString(outcome));
    if (outcome == PurchaseOutcome::Cancel) {
        Fail(product, "UserCancelled", "The player cancelled the purchase");
        co_return;
    }
    if (outcome == PurchaseOutcome::Fail) {
        Fail(product, "PaymentDeclined", "The payment was declined");
        co_return;
    }
    const bool paid = outcome == PurchaseOutcome::Succeed;
    DesktopOrderRecord record;
    std::string error;
    if (!book_.Add(productId, paid ? DesktopOrderRecord::Pending : DesktopOrderRecord::Deferred,
                   settings_.TestEnvironment, record, error)) {
        Log::Error(kTag + "The order of " + productId + " could not be kept: " + error);
        Fail(product, "StoreUnavailable", "The order could not be recorded");
        co_return;
    }
    StoreOrderPtr order = MakeOrder(record);
    Later([order, paid](DesktopStore& store) {
        (paid ? store.purchasePending_ : store.purchaseDeferred_).OnNext(order);
    });
}

void DesktopStore::ConfirmOrder(const StoreOrderPtr& order) {
    const DesktopOrderRecord* record = order ? book_.Find(order->Info.TransactionId) : nullptr;
    if (!record || record->State != DesktopOrderRecord::Pending) {
        throw std::logic_error("No pending order " + (order ? order->Info.TransactionId : ""));
    }
    const StoreListing* listing = settings_.FindListing(record->ProductId);
    const bool usedUp = !listing || listing->Type == StoreProductType::Consumable;
    std::string error;
    if (!book_.SetState(record->TransactionId,
                        usedUp ? DesktopOrderRecord::Consumed : DesktopOrderRecord::Confirmed,
                        error)) {
        throw std::runtime_error("The order could not be confirmed: " + error);
    }
    auto confirmed = std::make_shared<StoreOrder>(*order);
    confirmed->State = OrderState::Confirmed;
    Later([confirmed](DesktopStore& self) { self.purchaseConfirmed_.OnNext(confirmed); });
}

std::vector<StoreOrderPtr> DesktopStore::Orders() const {
    std::vector<StoreOrderPtr> orders;
    for (const DesktopOrderRecord& record : book_.Records()) {
        if (record.State == DesktopOrderRecord::Pending ||
            record.State == DesktopOrderRecord::Confirmed) {
            orders.push_back(MakeOrder(record));
        }
    }
    return orders;
}

void DesktopStore::ClearDeferredPayments() {
    std::vector<std::string> cleared;
    for (const DesktopOrderRecord& record : book_.Records()) {
        if (record.State == DesktopOrderRecord::Deferred) cleared.push_back(record.TransactionId);
    }
    for (const std::string& id : cleared) {
        std::string error;
        if (!book_.SetState(id, DesktopOrderRecord::Pending, error)) {
            Log::Error(kTag + "Could not clear the payment of " + id + ": " + error);
            continue;
        }
        StoreOrderPtr order = MakeOrder(*book_.Find(id));
        Later([order](DesktopStore& self) { self.purchasePending_.OnNext(order); });
    }
}

bool DesktopStore::GrantOrder(const std::string& productId) {
    if (!settings_.FindListing(productId)) {
        Log::Error(kTag + "Cannot grant " + productId + ": not in the listing");
        return false;
    }
    DesktopOrderRecord record;
    std::string error;
    if (!book_.Add(productId, DesktopOrderRecord::Confirmed, settings_.TestEnvironment, record,
                   error)) {
        Log::Error(kTag + "Cannot grant " + productId + ": " + error);
        return false;
    }
    return true;
}

}  // namespace Platform
