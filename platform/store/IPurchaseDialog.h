#pragma once
// The store's own confirmation of a purchase, shown over the app: the player pays, declines,
// cancels, or chooses to pay later.

#include "platform/async/Task.h"
#include "platform/store/DesktopStoreSettings.h"

namespace Platform {

class IPurchaseDialog {
public:
    virtual ~IPurchaseDialog() = default;

    virtual Task<PurchaseOutcome> Ask(const StoreListing& listing) = 0;
};

}  // namespace Platform
