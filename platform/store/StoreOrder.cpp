/*
 * Reads an order's first product id, treating a null product as none.
 */
#include "platform/store/StoreOrder.h"

namespace Platform {

std::string StoreOrder::FirstProductId() const {
    if (Cart.empty() || !Cart.front().Product) return {};
    return Cart.front().Product->Id();
}

}  // namespace Platform
