// The purchasing records' text form and value equality.

#include <gtest/gtest.h>

#include "services/purchasing/ProductMetadata.h"
#include "services/purchasing/PurchaseAnswer.h"
#include "services/purchasing/SubscriptionMetadata.h"

namespace {

using namespace ZazeZode::Modules::Purchasing;

TEST(PurchaseRecordsTest, RecordsReadAsTheirTypeAndMembers) {
    EXPECT_EQ((ProductMetadata{"USD", "$4.99", "Pro"}).ToString(),
              "ProductMetadata { IsoCurrencyCode = USD, LocalizedPriceString = $4.99, "
              "LocalizedTitle = Pro }");
    EXPECT_EQ((SubscriptionMetadata{"P1W", "", 2, 0.99, "USD", -1, UnitType::None}).ToString(),
              "SubscriptionMetadata { SubscriptionPeriod = P1W, TrialSubPeriod = , "
              "IntroductoryPriceNumberOfPeriods = 2, IntroductoryPrice = 0.99, "
              "IntroductoryPriceLocale = USD, NumberOfUnits = -1, UnitType = None }");
    EXPECT_EQ(PurchaseAnswer(true).ToString(), "PurchaseAnswer { IsSandbox = True }");
    EXPECT_EQ(PurchaseAnswer(true), PurchaseAnswer(true));
    EXPECT_FALSE(PurchaseAnswer(true) == PurchaseAnswer(false));
    EXPECT_NE((ProductMetadata{"USD", "$4.99", "Pro"}), (ProductMetadata{"EUR", "$4.99", "Pro"}));
}

}  // namespace
