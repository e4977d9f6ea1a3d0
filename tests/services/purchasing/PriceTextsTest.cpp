// Store price texts rewritten around their number: the digits are found in any script, read
// with the last short group as decimals, and written the way the culture or currency writes
// prices.

#include <gtest/gtest.h>

#include <string>

#include "services/purchasing/PriceText.h"
#include "services/purchasing/PurchaseItem.h"
#include "services/purchasing/PurchaseItemExtensions.h"

namespace {

using namespace ZazeZode::Modules::Purchasing;

PurchaseItem Priced(const std::string& price) {
    PurchaseItem item;
    item.UpdateProductMetadata({"USD", price, "Pack"});
    return item;
}

TEST(PriceTextsTest, TheNumberIsReadWithItsLastShortGroupAsDecimals) {
    struct Case {
        const char* number;
        double value;
    };
    const Case cases[] = {
        {"4.99", 4.99},
        {"1,299.00", 1299},
        {"5,90", 5.9},
        {"1.299", 1299},
        {"1 299,00", 1299},
        {"1'299.5", 1299.5},
        {"1.234.567", 1234567},
        {"\u0664\u066b\u0669\u0669", 4.99},  // Arabic-Indic digits and decimal mark read too
        {"12,5", 12.5},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_DOUBLE_EQ(PriceText::Read(c.number), c.value);
    }
}

TEST(PriceTextsTest, TheNumberSpansFromTheFirstDigitToTheLast) {
    struct Case {
        const char* text;
        const char* before;
        const char* number;
        const char* after;
    };
    const Case cases[] = {{"US$ 4.99", "US$ ", "4.99", ""},
                          {"1 299,00 ₽", "", "1 299,00", " ₽"},
                          {"₹\u0967\u0968\u0969", "₹", "\u0967\u0968\u0969", ""},
                          {"Free", nullptr, nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parts = PriceText::Split(c.text);
        if (!c.number) {
            EXPECT_FALSE(parts);
            continue;
        }
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->Before, c.before);
        EXPECT_EQ(parts->Number, c.number);
        EXPECT_EQ(parts->After, c.after);
    }
}

TEST(PriceTextsTest, APriceOrAPricePerPeriodReplacesTheStoresNumber) {
    const PurchaseItem item = Priced("US$ 4.99");
    EXPECT_EQ(PurchaseItemExtensions::ReplaceLocalizedPrice(&item, 2.5), "US$ 2.5");
    EXPECT_EQ(PurchaseItemExtensions::ReplaceLocalizedPrice(&item, 5), "US$ 5");
    // 9.99 / 4 = 2.4975, to the even cent.
    EXPECT_EQ(PurchaseItemExtensions::ReplaceWithPeriodicPrice(&item, 9.99, 4), "US$ 2.5");
    EXPECT_EQ(PurchaseItemExtensions::ReplaceWithPeriodicPrice(&item, 0.125, 1), "US$ 0.12");
    EXPECT_EQ(PurchaseItemExtensions::ReplaceWithPeriodicPrice(&item, 3, 0), "US$ 3");
    EXPECT_EQ(PurchaseItemExtensions::ReplaceLocalizedPrice(nullptr, 1), "");
    const PurchaseItem free = Priced("Free");
    EXPECT_EQ(PurchaseItemExtensions::ReplaceLocalizedPrice(&free, 1), "Free");
}

TEST(PriceTextsTest, AMultipliedPriceIsWrittenTheWayItsCultureOrCurrencyWritesPrices) {
    struct Case {
        const char* price;
        float factor;
        const char* culture;
        const char* expected;
    };
    const Case cases[] = {
        {"$1.99", 2, "en-US", "$4.00"},            // dollars: whole units, then ".00"
        {"$1,299.00", 1, "en-GB", "$1299.00"},     // the group mark is not a decimal point
        {"R$ 5,90", 2, "pt-BR", "R$ 11,80"},       // not dollars: the culture's fixed form
        {"379,00 ₽", 2, "ru-RU", "758,00 ₽"},  // Russian prices end in ",00"
        {"$1.99", 2, "ru-RU", "$4,00"},            // the culture's rule comes first
        {"4,99 €", 3, "de-DE", "15,00 €"},         // euros too
        {"¥120", 3, "ja-JP", "¥360"},              // yen: groups, no ".00"
        {"¥1,200", 2, "ja-JP", "¥2,400"},
        {"IDR 15.000", 2, "id-ID", "IDR 30000,000"},  // rupiah: three decimals, culture's mark
        {"CHF 2.50", 2, "en-US", "CHF 5.00"},
        {"CHF 2.50", 2, "", "CHF 5.00"},  // no culture: the invariant one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " x" + std::to_string(c.factor) + " " + c.culture);
        const PurchaseItem item = Priced(c.price);
        EXPECT_EQ(
            PurchaseItemExtensions::ReplaceLocalizedPriceWithMultiplier(&item, c.factor, c.culture),
            c.expected);
    }
    EXPECT_EQ(PurchaseItemExtensions::ReplaceLocalizedPriceWithMultiplier(nullptr, 2, "en-US"), "");
}

TEST(PriceTextsTest, AProductShowsItsConfiguredPriceUntilTheStoreGivesOne) {
    PurchaseItem item;
    item.SetDefaultPrice("$4.99");
    EXPECT_EQ(item.LocalizedPrice(), "$4.99");
    item.UpdateProductMetadata({"RUB", "", "Pack"});
    EXPECT_EQ(item.LocalizedPrice(), "$4.99");
    item.UpdateProductMetadata({"RUB", "379,00 ₽", "Pack"});
    EXPECT_EQ(item.LocalizedPrice(), "379,00 ₽");
    EXPECT_EQ(item.LocalizedCurrency(), "RUB");
    EXPECT_EQ(item.Id().size(), 36u);
    EXPECT_EQ(item.Id()[8], '-');
    EXPECT_NE(PurchaseItem().Id(), item.Id());
}

}  // namespace
