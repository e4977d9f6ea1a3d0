/*
 * Runs the store's event-driven billing behind awaitable calls. Init subscribes to the controller,
 * connects and asks for products; their arrival triggers the purchases fetch, whose answer
 * completes initSource_, which Init awaits. PurchaseItem parks a Source in purchasingSources_
 * under the store product id, and the pending, deferred and failed handlers take it out and
 * complete it. An order handed on for granting sits in delivered_ and inDelivery_ until
 * FinishPurchase records and confirms it. Init must have filled products_ before metadata updates
 * or purchases can succeed.
 */
#include "services/purchasing/StorePurchasingAdapter.h"

#include <stdexcept>
#include <utility>

#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Purchasing {

namespace {

using Platform::Log;

constexpr const char* kAdapter = "Purchasing Adapter: ";

std::string FlagText(bool value) {
    return value ? "True" : "False";
}

// The list must hold no null order, since each one is dereferenced.
void LogOrders(const char* heading, const std::vector<Platform::StoreOrderPtr>& orders) {
    Log::Info(std::string(kAdapter) + heading);
    for (const Platform::StoreOrderPtr& order : orders) {
        Log::Info(std::string(kAdapter) + "Order: " + order->FirstProductId());
    }
}

}  // namespace

// A null granted is replaced by a new GrantedTransactions, so granted_ can be used without a check
// everywhere below.
StorePurchasingAdapter::StorePurchasingAdapter(std::shared_ptr<Platform::IStoreService> store,
                                               std::shared_ptr<GrantedTransactions> granted)
    : store_(std::move(store)),
      granted_(granted ? std::move(granted) : std::make_shared<GrantedTransactions>()) {}

StorePurchasingAdapter::~StorePurchasingAdapter() = default;

// The cast relies on both enums giving the same number to the same kind of product; a value added
// or moved in one needs the same change in the other.
Platform::StoreProductType StorePurchasingAdapter::ConvertType(ProductType type) {
    return static_cast<Platform::StoreProductType>(type);
}

std::string StorePurchasingAdapter::ConvertType(StoreType type) {
    switch (type) {
        case StoreType::SecondaryStore:
            return "SecondaryStore";
        case StoreType::PhoneStore:
            return "PhoneStore";
    }
    // Reached only by a number outside the enum, such as 7 cast to StoreType, which gives an empty
    // text.
    return {};
}

std::shared_ptr<Purchasing::PurchaseItem> StorePurchasingAdapter::FindItem(
    const std::string& productId) const {
    for (const std::shared_ptr<Purchasing::PurchaseItem>& item : purchaseItems_) {
        if (item->IapName() == productId) return item;
    }
    return nullptr;
}

Platform::Task<StorePurchasingAdapter::Result<>> StorePurchasingAdapter::Init(Items items) {
    // Keeps the adapter alive across the waits below. It requires the adapter to be owned by a
    // shared_ptr; otherwise shared_from_this throws.
    std::shared_ptr<StorePurchasingAdapter> self = shared_from_this();
    purchaseItems_.clear();
    for (const std::shared_ptr<IPurchaseItem>& item : items) {
        auto purchaseItem = std::dynamic_pointer_cast<Purchasing::PurchaseItem>(item);
        // A null item also fails the cast and throws, with "none" in place of its name. The list
        // therefore never holds null, and FindItem can dereference its entries freely.
        if (!purchaseItem) {
            throw std::invalid_argument("A purchase item is not a PurchaseItem: " +
                                        (item ? item->Name() : std::string("none")));
        }
        purchaseItems_.push_back(std::move(purchaseItem));
    }
    // Loaded before the controller is subscribed to, because an order that arrives during start-up
    // is already checked against these ids.
    granted_->Load();
    Log::Info(std::string(kAdapter) + "purchaseItems: " + std::to_string(purchaseItems_.size()));
    Log::Info(std::string(kAdapter) + "Starting the store services...");
    co_await store_->StartServices(Environment);
    Log::Info(std::string(kAdapter) + "Store services started");
    // Each Init needs a fresh source, as a completed one cannot take a second result. It is
    // replaced before the controller is set up because a handler may complete it while
    // InitStoreController is still running.
    initSource_ = {};
    co_await InitStoreController(items);
    Log::Info(std::string(kAdapter) + "Waiting for the store...");
    // Ends with whichever comes first: both fetches done, a failed fetch or a disconnect. Later
    // outcomes find the source already completed.
    co_return co_await initSource_.GetTask();
}

// The items are taken by reference across a wait; this works because Init awaits the task and its
// own parameter outlives it.
Platform::Task<> StorePurchasingAdapter::InitStoreController(const Items& items) {
    storeController_ = store_->Controller();
    // Drops the handlers of an earlier Init, so that one store event is not handled twice.
    subscriptions_.Clear();
    std::weak_ptr<StorePurchasingAdapter> weak = weak_from_this();
    // Wraps each handler so that it holds the adapter only weakly: the store's subscriptions do
    // not keep it alive, and an event after its end does nothing. The lock keeps it alive for the
    // length of the call.
    auto on = [weak](auto handler) {
        return [weak, handler](const auto& value) {
            if (std::shared_ptr<StorePurchasingAdapter> self = weak.lock()) handler(*self, value);
        };
    };
    Platform::IStoreController& store = *storeController_;
    subscriptions_.Add(store.ProductsFetched().Subscribe(
        on([](StorePurchasingAdapter& self, const std::vector<ProductPtr>& products) {
            self.OnProductsFetched(products);
        })));
    subscriptions_.Add(store.ProductFetchFailed().Subscribe(
        on([](StorePurchasingAdapter& self, const Platform::StoreFailure& failure) {
            self.OnProductFetchFailed(failure);
        })));
    subscriptions_.Add(store.PurchasesFetched().Subscribe(
        on([](StorePurchasingAdapter& self, const Platform::StoreOrderLists& orders) {
            self.OnPurchasesFetched(orders);
        })));
    subscriptions_.Add(store.PurchasesFetchFailed().Subscribe(
        on([](StorePurchasingAdapter& self, const Platform::StoreFailure& failure) {
            self.OnPurchasesFetchFailed(failure);
        })));
    subscriptions_.Add(store.PurchasePending().Subscribe(
        on([](StorePurchasingAdapter& self, const Platform::StoreOrderPtr& order) {
            // The event cannot wait for a coroutine, so the task is left to run on its own.
            // OnPurchasePending takes the order by value and holds the adapter itself, since this
            // handler's references end first.
            Platform::Forget(self.OnPurchasePending(order));
        })));
    subscriptions_.Add(store.PurchaseDeferred().Subscribe(
        on([](StorePurchasingAdapter& self, const Platform::StoreOrderPtr& order) {
            self.OnPurchaseDeferred(order);
        })));
    subscriptions_.Add(store.PurchaseConfirmed().Subscribe(
        on([](StorePurchasingAdapter& self, const Platform::StoreOrderPtr& order) {
            self.OnPurchaseConfirmed(order);
        })));
    subscriptions_.Add(store.PurchaseFailed().Subscribe(
        on([](StorePurchasingAdapter& self, const Platform::PurchaseFailure& failure) {
            self.OnPurchaseFailed(failure);
        })));
    subscriptions_.Add(store.StoreDisconnected().Subscribe(
        on([](StorePurchasingAdapter& self, const Platform::StoreFailure& failure) {
            self.OnStoreDisconnected(failure);
        })));

    Log::Info(std::string(kAdapter) + "Connecting to store...");
    // Connecting comes after all the subscriptions, so events raised while it runs are not missed.
    co_await storeController_->Connect();
    Log::Info(std::string(kAdapter) + "Connected to store successfully");
    // The IapName becomes the store definition's id, and UpdateProductsMetadata, PurchaseItem and
    // FindItem all match on that same text.
    std::vector<Platform::ProductDefinition> definitions;
    for (const std::shared_ptr<IPurchaseItem>& item : items) {
        definitions.push_back(
            Platform::ProductDefinition{item->IapName(), ConvertType(item->Type())});
        Log::Info(std::string(kAdapter) + "Adding ProductDefinition: name: " + item->Name() +
                  ", iapName: " + item->IapName() +
                  ", type: " + Platform::ToString(ConvertType(item->Type())));
    }
    Log::Info(std::string(kAdapter) + "Fetching products...");
    // Only sends the request; the start-up continues in OnProductsFetched or OnProductFetchFailed.
    storeController_->FetchProducts(std::move(definitions));
}

void StorePurchasingAdapter::OnProductsFetched(const std::vector<ProductPtr>& products) {
    Log::Info(std::string(kAdapter) +
              "Products fetched successfully. Count: " + std::to_string(products.size()));
    // Set before FetchPurchases below, whose answer may come during the call: OnPurchasesFetched
    // completes the start-up only when it sees this flag.
    productsFetched_ = true;
    for (const ProductPtr& product : products) {
        // Definition and metadata are both optional; defaults stand in for the log line, and the
        // product is stored as it came.
        const Platform::ProductDefinition definition =
            product->Definition.value_or(Platform::ProductDefinition{});
        const Platform::StoreProductMetadata metadata =
            product->Metadata.value_or(Platform::StoreProductMetadata{});
        Log::Info(
            "Product : definitionId: " + definition.Id +
            ", type: " + (product->Definition ? Platform::ToString(definition.Type) : "") +
            ", storeSpecificId: " + definition.StoreSpecificId +
            ", price: " + metadata.LocalizedPriceString + ", title: " + metadata.LocalizedTitle +
            ", description: " + metadata.LocalizedDescription +
            ", enable: " + (product->Definition ? FlagText(definition.Enabled) : "") +
            ", payoutData: " + definition.PayoutData + ", payoutType: " + definition.PayoutType);
        products_.push_back(product);
    }
    Log::Info(std::string(kAdapter) + "Fetching purchases...");
    storeController_->FetchPurchases();
}

void StorePurchasingAdapter::OnProductFetchFailed(const Platform::StoreFailure& failure) {
    Log::Error(std::string(kAdapter) + "Product fetch failed: " + failure.Reason);
    // Without its products the start-up would never end.
    initSource_.TrySetResult(
        Result<>::Failure(ErrorCode, "Product fetch failed: " + failure.Message));
}

void StorePurchasingAdapter::OnPurchasesFetched(const Platform::StoreOrderLists& orders) {
    // Each of the three lists may be absent, which counts as 0.
    auto count = [](const auto& list) { return std::to_string(list ? list->size() : 0); };
    Log::Info(std::string(kAdapter) + "Purchases fetched successfully. ConfirmCount: " +
              count(orders.Confirmed) + " PendingCount: " + count(orders.Pending) +
              " DeferredCount: " + count(orders.Deferred));
    purchasesFetched_ = true;
    if (orders.Deferred) LogOrders("Deferred orders:", *orders.Deferred);
    if (orders.Confirmed) {
        LogOrders("Confirmed orders:", *orders.Confirmed);
        initConfirmedOrders_ = *orders.Confirmed;
    }
    if (orders.Pending) {
        LogOrders("Pending orders:", *orders.Pending);
        // Pending orders are appended, whereas the confirmed ones are replaced, so orders still
        // waiting from an earlier fetch are not lost. An order listed twice is caught by
        // inDelivery_ in ProcessPendingPurchases.
        initPendingOrders_.insert(initPendingOrders_.end(), orders.Pending->begin(),
                                  orders.Pending->end());
    }
    if (productsFetched_ && purchasesFetched_) {
        Log::Info(std::string(kAdapter) + "Initialization complete");
        initSource_.TrySetResult(Result<>());
    }
}

void StorePurchasingAdapter::OnPurchasesFetchFailed(const Platform::StoreFailure& failure) {
    Log::Error(std::string(kAdapter) + "Store purchases fetch failed: reason: " + failure.Reason +
               ", message: " + failure.Message);
    initSource_.TrySetResult(
        Result<>::Failure(ErrorCode, "Store fetch failed: " + failure.Message));
}

// Ends a start-up that is still waiting; after start-up initSource_ already has its result and
// only the log line remains.
void StorePurchasingAdapter::OnStoreDisconnected(const Platform::StoreFailure& failure) {
    Log::Error(std::string(kAdapter) + "Store disconnected: " + failure.Message);
    initSource_.TrySetResult(
        Result<>::Failure(ErrorCode, "Store disconnected: message:" + failure.Message));
}

Platform::Task<StorePurchasingAdapter::Result<>> StorePurchasingAdapter::UpdateProductsMetadata() {
    Log::Info(Tag() + " Update products metadata. storeController != null - " +
              FlagText(storeController_ != nullptr));
    if (!storeController_) co_return Result<>::Failure(ErrorCode, "Store controller is null");
    if (products_.empty()) {
        Log::Error(Tag() + " Not found products in store");
        co_return Result<>::Failure(ErrorCode, "Not found products in store");
    }
    // Works item by item: one the store does not offer is logged and skipped, and the call still
    // succeeds. With three items and two products found, two are updated and the result is a
    // success.
    for (const std::shared_ptr<Purchasing::PurchaseItem>& item : purchaseItems_) {
        ProductPtr product;
        for (const ProductPtr& candidate : products_) {
            if (candidate->Definition && candidate->Definition->Id == item->IapName()) {
                product = candidate;
                break;
            }
        }
        if (!product) {
            Log::Error(Tag() + " Not found product in store: " + item->IapName() + ";");
            continue;
        }
        const Platform::StoreProductMetadata metadata =
            product->Metadata.value_or(Platform::StoreProductMetadata{});
        item->UpdateProductMetadata(ProductMetadata{
            metadata.IsoCurrencyCode, metadata.LocalizedPriceString, metadata.LocalizedTitle});
        if (!product->Definition) {
            Log::Warning(Tag() + " Не смогли получить definition продукта из магазина: " +
                         item->Name() + ";");
        } else if (product->Definition->Type == Platform::StoreProductType::Subscription &&
                   product->AvailableToPurchase) {
            UpdateSubscriptionMetadata(*item, *product);
        }
    }
    co_return Result<>();
}

// Checks the product, any purchase already open and the store's own rules, then registers a source
// and waits for an event handler to complete it. The item must not be null. Success means the
// order was accepted, not finished: the caller still owes a FinishPurchase with the same answer.
Platform::Task<StorePurchasingAdapter::Result<std::shared_ptr<const PurchaseAnswer>>>
StorePurchasingAdapter::PurchaseItem(std::shared_ptr<IPurchaseItem> purchaseItem) {
    using AnswerResult = Result<std::shared_ptr<const PurchaseAnswer>>;
    std::shared_ptr<StorePurchasingAdapter> self = shared_from_this();
    const std::string iapName = purchaseItem->IapName();
    ProductPtr product;
    for (const ProductPtr& candidate : products_) {
        if (candidate->Definition && candidate->Definition->Id == iapName) {
            product = candidate;
            break;
        }
    }
    if (!product || !product->AvailableToPurchase) {
        co_return AnswerResult::Failure(ErrorCode, "Product is not available to purchase");
    }
    // Only one purchase per product can be open. A second emplace under the same key would insert
    // nothing, and its caller would wait on a source that no handler knows.
    if (purchasingSources_.contains(iapName)) {
        co_return AnswerResult::Failure(ErrorCode, "Product is already being processed");
    }
    // The adapter's own item is preferred because UpdateProductsMetadata keeps that one up to
    // date; the caller's object is the fallback.
    std::shared_ptr<Purchasing::PurchaseItem> item = FindItem(iapName);
    if (!item) item = std::dynamic_pointer_cast<Purchasing::PurchaseItem>(purchaseItem);
    if (item) {
        Result<> allowed = CheckCanInitiatePurchase(*item, *product);
        if (!allowed.Success()) co_return AnswerResult(allowed);
    }
    Source source;
    // Registered before Purchase is called, as the store may answer within that call. The map
    // holds a copy of the source, and completing that copy must wake the wait below, so copies
    // have to share one state.
    purchasingSources_.emplace(iapName, source);
    Log::Info(Tag() + " Start process Purchasing " + iapName);
    storeController_->Purchase(product);
    AnswerResult result = co_await source.GetTask();
    purchasingSources_.erase(iapName);
    Log::Info(Tag() + " Complete process Purchasing " + iapName);
    co_return result;
}

// Decides what becomes of a paid order: ignored while already handed on, failed when not accepted,
// only confirmed when granted before, otherwise given to the open purchase or published.
// Confirmation of newly granted orders is left to FinishPurchase.
Platform::Task<> StorePurchasingAdapter::OnPurchasePending(Platform::StoreOrderPtr order) {
    std::shared_ptr<StorePurchasingAdapter> self = shared_from_this();
    if (!order) {
        Log::Error(std::string(kAdapter) + "Purchase pending but no pending order found");
        co_return;
    }
    Log::Info(std::string(kAdapter) +
              "Purchase pending, items in the cart: " + std::to_string(order->Cart.size()));
    Log::Info(std::string(kAdapter) + "List Products:");
    for (const Platform::CartItem& cartItem : order->Cart) {
        Log::Info(std::string(kAdapter) +
                  "Product id: " + (cartItem.Product ? cartItem.Product->Id() : std::string()));
    }
    const std::string productId = order->FirstProductId();
    const std::string& transaction = order->Info.TransactionId;
    // The store may announce the same order again while its goods are being granted; until
    // FinishPurchase removes the id, repeats stop here.
    if (inDelivery_.contains(transaction)) co_return;
    Result<bool> accepted = co_await AcceptOrder(order);
    if (!accepted.Success()) {
        Log::Error(Tag() + " The order of " + productId +
                   " was not accepted, code: " + std::to_string(accepted.ErrorCodeOrDefault()) +
                   ", message: " + accepted.ErrorMessage());
        // The order is neither confirmed nor entered in inDelivery_, so if it is announced again
        // it goes through acceptance anew.
        FailOpen({productId}, accepted.ErrorMessage());
        co_return;
    }
    // Covers an order whose goods were given but whose confirmation did not get through:
    // transaction "T1", recorded by FinishPurchase and announced again, is confirmed here and
    // never reaches the grant.
    if (granted_->Contains(transaction)) {
        Log::Info(Tag() + " The order " + transaction + " was granted before");
        Confirm(order);
        co_return;
    }
    std::shared_ptr<const PurchaseAnswer> answer = GetPurchaseAnswer(*order, accepted.Result());
    // Looked up only after the wait for acceptance, during which other handlers may have removed
    // the entry; an iterator taken earlier could be invalid by now.
    auto open = purchasingSources_.find(productId);
    if (open != purchasingSources_.end()) {
        // The key is the address of the answer object, so FinishPurchase must receive this very
        // answer, not an equal copy. Both records are made before the source completes, because
        // the awakened buyer may call FinishPurchase straight away.
        delivered_[answer.get()] = order;
        inDelivery_.insert(transaction);
        // Copied out and erased before completion, so that the resumed code finds no open entry
        // and can buy the same product again.
        Source source = open->second;
        purchasingSources_.erase(open);
        source.TrySetResult(Result<std::shared_ptr<const PurchaseAnswer>>(answer));
        co_return;
    }
    std::shared_ptr<Purchasing::PurchaseItem> item = FindItem(productId);
    if (!item) {
        Log::Error(Tag() + " No purchase item sells " + productId + "; its order stays open");
        co_return;
    }
    // Recorded before publishing for the same reason: a subscriber may finish the purchase inside
    // OnNext.
    delivered_[answer.get()] = order;
    inDelivery_.insert(transaction);
    onOrderDelivered_.OnNext(PurchaseCompletion{item, answer});
}

// The waiting buyer gets a failure now rather than an open-ended wait. If the payment comes later,
// the order arrives in OnPurchasePending with no open entry and is published on onOrderDelivered_
// instead.
void StorePurchasingAdapter::OnPurchaseDeferred(const Platform::StoreOrderPtr& order) {
    std::set<std::string> ids;
    for (const Platform::CartItem& cartItem : order->Cart) {
        if (cartItem.Product) ids.insert(cartItem.Product->Id());
    }
    Log::Info(Tag() + " The purchase of " + order->FirstProductId() + " waits for its payment");
    FailOpen(ids, Tag() + " Purchase is pending");
}

// Nothing depends on this event, as the transaction was recorded before the confirmation was
// requested.
void StorePurchasingAdapter::OnPurchaseConfirmed(const Platform::StoreOrderPtr& order) {
    Log::Info(std::string(kAdapter) + "Purchase confirmed, transaction: " +
              (order ? order->Info.TransactionId : std::string()));
}

// A refusal and a cancellation look alike to the buyer; the store's reason and message go only to
// the log.
void StorePurchasingAdapter::OnPurchaseFailed(const Platform::PurchaseFailure& failure) {
    std::set<std::string> ids;
    if (failure.Order) {
        for (const Platform::CartItem& cartItem : failure.Order->Cart) {
            if (cartItem.Product) ids.insert(cartItem.Product->Id());
        }
    }
    Log::Info(Tag() + " Purchase failed: reason: " + failure.Failure.Reason +
              ", message: " + failure.Failure.Message);
    FailOpen(ids, Tag() + " Purchase failed or cancel");
}

void StorePurchasingAdapter::FailOpen(const std::set<std::string>& productIds,
                                      const std::string& message) {
    // Completing a source may run the buyer's code, which can change purchasingSources_, so the
    // loop walks a copy. With "a" and "b" open and ids {"a", "c"}, only "a" is failed and removed;
    // "b" stays open and "c" has no effect.
    const std::map<std::string, Source> snapshot = purchasingSources_;
    for (const auto& [id, source] : snapshot) {
        if (!productIds.contains(id)) continue;
        purchasingSources_.erase(id);
        Source completing = source;
        completing.TrySetResult(
            Result<std::shared_ptr<const PurchaseAnswer>>::Failure(ErrorCode, message));
    }
}

void StorePurchasingAdapter::Confirm(const Platform::StoreOrderPtr& order) {
    Log::Info(Tag() + " Purchasing Adapter: Confirm purchase storeController");
    // An exception must not escape, since the goods may already be granted. A transaction recorded
    // in granted_ is confirmed again the next time the store delivers its order.
    try {
        storeController_->ConfirmOrder(order);
    } catch (const std::exception& error) {
        Log::Error(Tag() + " Could not confirm purchase: " + error.what());
    }
}

// Turns the orders found at start-up into completions for the caller to grant and then finish.
// Orders with an empty cart, an unknown product or a failed acceptance stay in initPendingOrders_,
// so a later call tries them again.
Platform::Task<StorePurchasingAdapter::Result<std::vector<PurchaseCompletion>>>
StorePurchasingAdapter::ProcessPendingPurchases() {
    std::shared_ptr<StorePurchasingAdapter> self = shared_from_this();
    std::vector<PurchaseCompletion> completions;
    // The member list changes inside the loop and may change during the waits; order refers into
    // this copy and stays valid after the erase below.
    const std::vector<Platform::StoreOrderPtr> snapshot = initPendingOrders_;
    for (const Platform::StoreOrderPtr& order : snapshot) {
        if (order->Cart.empty()) continue;
        const std::string productId = order->FirstProductId();
        std::shared_ptr<Purchasing::PurchaseItem> item = FindItem(productId);
        if (!item) continue;
        Result<bool> accepted = co_await AcceptOrder(order);
        if (!accepted.Success()) {
            Log::Error(Tag() + " The pending order of " + productId +
                       " was not accepted, code: " + std::to_string(accepted.ErrorCodeOrDefault()) +
                       ", message: " + accepted.ErrorMessage());
            continue;
        }
        std::erase(initPendingOrders_, order);
        const std::string& transaction = order->Info.TransactionId;
        if (granted_->Contains(transaction)) {
            Log::Info(Tag() + " The order " + transaction + " was granted before");
            Confirm(order);
            continue;
        }
        // Checked after the wait, as OnPurchasePending may have handed on the same order in the
        // meantime; a second completion would grant it twice.
        if (inDelivery_.contains(transaction)) continue;
        std::shared_ptr<const PurchaseAnswer> answer = GetPurchaseAnswer(*order, accepted.Result());
        delivered_[answer.get()] = order;
        inDelivery_.insert(transaction);
        completions.push_back(PurchaseCompletion{item, answer});
    }
    co_return completions;
}

// To be called once the goods are granted. A second call with the same completion, or one whose
// answer did not come from this adapter, finds no entry and returns a failure without touching the
// store.
Platform::Task<StorePurchasingAdapter::Result<>> StorePurchasingAdapter::FinishPurchase(
    PurchaseCompletion completion) {
    auto found = delivered_.find(completion.Answer.get());
    if (found == delivered_.end()) {
        co_return Result<>::Failure(ErrorCode,
                                    Tag() + " No order waits to be finished for " +
                                        (completion.Item ? completion.Item->Name() : ""));
    }
    // The order is copied out first, because erasing the entry invalidates found.
    const Platform::StoreOrderPtr order = found->second;
    delivered_.erase(found);
    inDelivery_.erase(order->Info.TransactionId);
    // Recorded before confirming: if the run stops between the two steps, the order is still open
    // at the store but its id is known, so its return leads to a confirmation and not to another
    // grant.
    Result<> recorded = granted_->Add(order->Info.TransactionId);
    if (!recorded.Success()) {
        Log::Error(Tag() + " Could not record the granted order " + order->Info.TransactionId +
                   ": " + recorded.ErrorMessage());
    }
    Confirm(order);
    // Success even when recording or confirming failed; both are only logged, because the goods
    // are already with the player.
    co_return Result<>();
}

Platform::Task<StorePurchasingAdapter::Result<bool>> StorePurchasingAdapter::AcceptOrder(
    Platform::StoreOrderPtr /*order*/) {
    // The false is the sandbox flag, not a refusal; an override refuses an order by returning a
    // failure.
    co_return Result<bool>(false);
}

std::vector<StorePurchasingAdapter::ProductPtr> StorePurchasingAdapter::GetActiveSubscriptions()
    const {
    std::vector<ProductPtr> active;
    if (!storeController_) return active;
    // Reads the controller's current orders, not the lists saved at start-up, so purchases made
    // since then count too. Before Init there is no controller and the result is empty.
    for (const Platform::StoreOrderPtr& order : storeController_->Orders()) {
        for (const Platform::CartItem& cartItem : order->Cart) {
            if (cartItem.Product && cartItem.Product->Definition &&
                cartItem.Product->Definition->Type == Platform::StoreProductType::Subscription) {
                active.push_back(cartItem.Product);
            }
        }
    }
    return active;
}

}  // namespace ZazeZode::Modules::Purchasing
