// Every config with rows by id finds them one way, over its index built in Init: Find is
// quiet about an id without row, Get logs it under the config's own class.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/data/boosts/BoostsConfig.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/chests/ChestsConfig.h"
#include "game/data/conditions/OpenConditionsConfig.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/fields/FieldsConfig.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/offers/OffersViewConfig.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/data/stations/StationsConfig.h"
#include "game/data/subscriptions/SubscriptionsConfig.h"
#include "tests/game/data/DataTestSupport.h"

namespace ZazeZode::Game::Tests {
namespace {

// LoadAndInit is made public here because the lambdas built in Make call it on the fixture from
// outside the class.
class RowLookupTest : public DataTest {
public:
    using DataTest::LoadAndInit;
};

// One row of the table below. The std::function members hide the config's type, so configs that
// share no base class here can sit in one array and go through the same loop.
struct Case {
    const char* name;
    // Loads and initialises a config holding the row "a"; then whether a lookup found a row.
    std::function<bool(RowLookupTest&)> load;
    // Answers whether Find gave a non-null row, so the row's type does not leak into the table.
    std::function<bool(const std::string&)> find;
    // The same answer through Get, which differs from Find in what it logs on a miss.
    std::function<bool(const std::string&)> get;
    const char* miss;  // what Get logs for the id "b"
};

// Builds a case for one config class. The class needs a default constructor, an Init that
// LoadAndInit can run, and Find and Get that take a string id and return something comparable with
// null.
template <class Config>
Case Make(const char* name, const char* text, const char* miss) {
    // Shared by the three lambdas, so load fills the same object that find and get query later.
    // The config lives as long as the case that holds them.
    auto config = std::make_shared<Config>();
    // The name, text and miss are kept as bare pointers, so callers must pass strings that outlive
    // the case. The table passes literals.
    return Case{
        name,
        [config, text](RowLookupTest& test) { return test.LoadAndInit(*config, text).Success(); },
        [config](const std::string& id) { return config->Find(id) != nullptr; },
        [config](const std::string& id) { return config->Get(id) != nullptr; }, miss};
}

// A new config with rows by id is covered by adding one Make line, with a row whose id is "a" and
// the exact text Get logs for "b".
TEST_F(RowLookupTest, FindIsQuietGetLogsAMissUnderTheConfigsClass) {
    // The id sits in a different place per config: plain "Id" in chests, "KeyName.value" in
    // progress items, "Key.value" in offer views. The progress item also has an ItemId "x", which
    // is not what the lookup goes by.
    const Case cases[] = {
        Make<ChestsConfig>("chests", R"({"Chests": [{"Name": "A", "Id": "a"}]})",
                           "[ChestsConfig] Chest with id b not found"),
        Make<OpenConditionsConfig>("conditions",
                                   R"({"OpenConditions": [{"Name": "A", "Id": "a"}]})",
                                   "[OpenConditionsConfig] Open condition b not found"),
        Make<ItemChainsConfig>("chains", R"({"ItemChains": [{"Name": "A", "Id": "a"}]})",
                               "[ItemChainsConfig] Chain with id b not found"),
        Make<FieldsConfig>("fields", R"({"FieldsDatas": [{"Id": "a", "Title": "A"}]})",
                           "[FieldsConfig] Field with id b not found"),
        Make<StationsConfig>("stations", R"({"Stations": [{"Name": "A", "Id": "a"}]})",
                             "[StationsConfig] Station with id b not found"),
        Make<BoostsConfig>("boosts", R"({"Boosts": [{"Id": "a", "Name": "A"}]})",
                           "[BoostsConfig] Boost with id b not found"),
        Make<SubscriptionsConfig>("subscriptions",
                                  R"({"Subscriptions": [{"Id": "a", "Name": "A"}]})",
                                  "[SubscriptionsConfig] Subscription with id b not found"),
        Make<ProgressItemsConfig>("progress items",
                                  R"({"Items": [{"ItemId": "x", "KeyName": {"value": "a"}}]})",
                                  "[ProgressItemsConfig] Progress item b not found"),
        Make<OffersViewConfig>("offer views", R"({"OfferViews": [{"Key": {"value": "a"}}]})",
                               "[OffersViewConfig] No view for the offer b"),
        Make<MergeConfig>("merge items", R"({"config": {}, "data": [{"Id": "a"}]})",
                          "[MergeConfig] Data with id b not found"),
        Make<EnergyConfig>("energies", R"({"config": {}, "data": [{"Id": "a"}]})",
                           "[EnergyConfig] Data with id b not found"),
    };
    // The steps run in a fixed order: load, clear the log, try Find, check for silence, then try
    // Get. Calling Get earlier would put its error line in the log and break the silence check.
    for (const Case& test : cases) {
        // Adds the case's name to a failure message, since the cases share the same assertion
        // lines.
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(test.load(*this));
        // Drops whatever loading logged, so the emptiness check below speaks of Find alone.
        log_.Clear();
        EXPECT_TRUE(test.find("a"));
        EXPECT_FALSE(test.find("b"));
        EXPECT_TRUE(log_.Lines().empty()) << "Find logged";
        EXPECT_TRUE(test.get("a"));
        EXPECT_FALSE(test.get("b"));
        // The expected line starts with the config's own class name in brackets, so a shared
        // lookup that logged under a common name would fail here.
        EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, test.miss));
    }
}

// The list holds the dog station s1 before the cat station s2, while the chain names cat before
// dog. The answer s1 shows that the stations are walked in list order and the first one whose key
// is in the chain is taken. Walking the chain's keys instead would give s2.
TEST_F(RowLookupTest, AStationOfAChainIsTheFirstInListOrderWhateverTheChainsOrder) {
    StationsConfig stations;
    ASSERT_TRUE(LoadAndInit(stations, R"({"Stations": [
        {"Name": "Dogs", "Id": "s1", "ItemKey": {"value": "dog"}},
        {"Name": "Cats", "Id": "s2", "ItemKey": {"value": "cat"}}]})")
                    .Success());
    ItemChainData chain;
    chain.Keys = {MergeItemKey("cat"), MergeItemKey("dog")};
    ASSERT_NE(stations.GetStationOfChain(chain), nullptr);
    EXPECT_EQ(stations.GetStationOfChain(chain)->Id, "s1");
    // A chain whose keys match no station gives null, so callers have to check the result.
    chain.Keys = {MergeItemKey("mouse")};
    EXPECT_EQ(stations.GetStationOfChain(chain), nullptr);
}

}  // namespace
}  // namespace ZazeZode::Game::Tests
