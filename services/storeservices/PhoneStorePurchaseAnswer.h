#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/types/TypeName.h"
#include "services/purchasing/PurchaseAnswer.h"

namespace ZazeZode::Modules::StoreServices {

// The phone store's answer to a purchase: the signed purchase data of its receipt (none
// without a receipt) and the order's transaction id.
class PhoneStorePurchaseAnswer : public Purchasing::PurchaseAnswer {
    BUNKER_TYPE("ZazeZode.Modules.StoreServices", PhoneStorePurchaseAnswer,
                "ZazeZode.Modules.StoreServices")

public:
    PhoneStorePurchaseAnswer(bool isSandbox, std::optional<std::string> signature,
                             std::optional<std::string> responseData, std::string transactionId)
        : PurchaseAnswer(isSandbox),
          signature_(std::move(signature)),
          responseData_(std::move(responseData)),
          transactionId_(std::move(transactionId)) {}

    const std::optional<std::string>& Signature() const { return signature_; }
    const std::optional<std::string>& ResponseData() const { return responseData_; }
    const std::string& TransactionId() const { return transactionId_; }

    bool Equals(const PurchaseAnswer& other) const override;

protected:
    std::string Members() const override;

private:
    std::optional<std::string> signature_;
    std::optional<std::string> responseData_;
    std::string transactionId_;
};

}  // namespace ZazeZode::Modules::StoreServices
