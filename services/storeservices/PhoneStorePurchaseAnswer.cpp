#include "services/storeservices/PhoneStorePurchaseAnswer.h"

#include "services/purchasing/RecordText.h"

namespace ZazeZode::Modules::StoreServices {

bool PhoneStorePurchaseAnswer::Equals(const PurchaseAnswer& other) const {
    if (!PurchaseAnswer::Equals(other)) return false;
    const auto& answer = static_cast<const PhoneStorePurchaseAnswer&>(other);
    return signature_ == answer.signature_ && responseData_ == answer.responseData_ &&
           transactionId_ == answer.transactionId_;
}

std::string PhoneStorePurchaseAnswer::Members() const {
    Purchasing::RecordText text;
    text.Add("Signature", signature_.value_or(""))
        .Add("ResponseData", responseData_.value_or(""))
        .Add("TransactionId", transactionId_);
    return PurchaseAnswer::Members() + ", " + text.Members();
}

}  // namespace ZazeZode::Modules::StoreServices
