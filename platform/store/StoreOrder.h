#pragma once
// An order as the store reports it: its cart of products and its info (transaction id and
// receipt). Pending orders are paid and wait for the app to confirm them; confirmed ones are
// done (a confirmed consumable is used up and no longer listed); deferred ones wait for the
// payment itself; failed ones never went through.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/StoreProduct.h"

namespace Platform {

enum class OrderState { Pending, Confirmed, Deferred, Failed };

struct OrderInfo {
    std::string TransactionId;
    // The store's receipt, a JSON text; may be empty.
    std::string Receipt;
};

struct CartItem {
    std::shared_ptr<const StoreProduct> Product;
};

struct StoreOrder {
    OrderState State = OrderState::Pending;
    std::vector<CartItem> Cart;
    OrderInfo Info;

    // The product id of the first cart item; empty for an empty cart.
    std::string FirstProductId() const;
};

using StoreOrderPtr = std::shared_ptr<const StoreOrder>;

// The orders that exist when the app asks for them, by kind; a kind the store did not send
// is none.
struct StoreOrderLists {
    std::optional<std::vector<StoreOrderPtr>> Confirmed;
    std::optional<std::vector<StoreOrderPtr>> Pending;
    std::optional<std::vector<StoreOrderPtr>> Deferred;
};

// Why a store request failed, in the store's words.
struct StoreFailure {
    std::string Reason;
    std::string Message;
};

struct PurchaseFailure {
    StoreOrderPtr Order;
    StoreFailure Failure;
};

}  // namespace Platform
