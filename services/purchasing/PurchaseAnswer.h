#pragma once

#include <string>

#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Purchasing {

// The store's answer to a purchase; each store adapter answers with its own kind carrying the
// store's receipt data. Compared by value, kind included.
class PurchaseAnswer {
    BUNKER_TYPE("ZazeZode.Modules.Purchasing", PurchaseAnswer, "ZazeZode.Modules.Purchasing")

public:
    PurchaseAnswer() = default;
    explicit PurchaseAnswer(bool isSandbox) : isSandbox_(isSandbox) {}
    virtual ~PurchaseAnswer() = default;

    // The purchase was made in the store's test environment.
    bool IsSandbox() const { return isSandbox_; }

    virtual bool Equals(const PurchaseAnswer& other) const;
    // "PurchaseAnswer { IsSandbox = True }"
    virtual std::string ToString() const;

    bool operator==(const PurchaseAnswer& other) const { return Equals(other); }

protected:
    // The members of the text form, without the braces.
    virtual std::string Members() const;

private:
    bool isSandbox_ = false;
};

}  // namespace ZazeZode::Modules::Purchasing
