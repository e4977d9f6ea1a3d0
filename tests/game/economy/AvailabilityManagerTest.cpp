// A feature opens once, announces itself and wakes the tutorial; a fast-shown feature counts
// as shown at once, a presented one when its view shows it. Closed features cannot be shown,
// and a key without row still opens (as shown) with the fault logged.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "tests/game/economy/EconomyFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

class AvailabilityManagerTest : public EconomyTest {};

// Every case runs a list of open and show steps and then compares the state, the announcements,
// the tutorial calls, the number of saved entries and the log.
TEST_F(AvailabilityManagerTest, FeaturesOpenOnceAndAreShownAsTheirRowsSay) {
    using namespace Data;
    struct Case {
        const char* name;
        std::vector<std::pair<char, std::string>> steps;  // 'o' opens, 's' shows
        std::string key;
        bool open, showed;
        // How often the key is expected in each announcement list, and how many tutorial calls the
        // steps may add.
        int opened, shown, tutorialCalls;
        std::size_t entries;
        // Null means that the steps must leave the log completely empty, not merely free of
        // errors.
        const char* logged;
    };
    // The repeats matter most. Showing OpenTwo twice announces it once, and showing OpenThree
    // after it opened announces nothing, because its opening already counted as showing.
    const Case cases[] = {
        {"fast-shown", {{'o', OpenThree}}, OpenThree, true, true, 1, 0, 1, 1, nullptr},
        {"presented", {{'o', OpenTwo}}, OpenTwo, true, false, 1, 0, 1, 1, nullptr},
        {"presented, then shown",
         {{'o', OpenTwo}, {'s', OpenTwo}, {'s', OpenTwo}},
         OpenTwo,
         true,
         true,
         1,
         1,
         1,
         1,
         nullptr},
        {"opened twice",
         {{'o', Station}, {'o', Station}},
         Station,
         true,
         false,
         1,
         0,
         1,
         1,
         nullptr},
        {"fast-shown, then shown",
         {{'o', OpenThree}, {'s', OpenThree}},
         OpenThree,
         true,
         true,
         1,
         0,
         1,
         1,
         nullptr},
        {"shown while closed", {{'s', OpenTwo}}, OpenTwo, false, false, 0, 0, 0, 0, nullptr},
        {"a key without row",
         {{'o', "ghost"}},
         "ghost",
         true,
         true,
         1,
         0,
         1,
         1,
         "[AvailabilityManager] Feature ghost has no open condition; it opens as shown"},
        {"an empty key",
         {{'o', ""}},
         "",
         false,
         false,
         0,
         0,
         0,
         0,
         "[AvailabilityManager] A feature without key is not opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // Whatever Start logged is dropped, so that the check at the end judges the steps alone.
        log_.Clear();
        // Starting up may already have called the tutorial or opened features, so both numbers are
        // taken as a baseline and only the difference is compared.
        const int callsBefore = tutorial->calls;
        const std::size_t entriesBefore = availabilityState->OpenedFeatures().size();
        std::vector<std::string> opened, shown;
        // Declared after the two lists that the callbacks write to, so it is destroyed first and
        // no callback can outlive its list.
        Platform::CompositeDisposable subscriptions;
        subscriptions.Add(availability->OnOpenFeature().Subscribe(
            [&](const OpenConditionKey& key) { opened.push_back(key.ToString()); }));
        subscriptions.Add(availability->OnShowFeature().Subscribe(
            [&](const OpenConditionKey& key) { shown.push_back(key.ToString()); }));

        for (const auto& [step, key] : c.steps) {
            if (step == 'o') availability->OpenFeature(OpenConditionKey(key));
            if (step == 's') availability->ShowFeature(OpenConditionKey(key));
        }
        EXPECT_EQ(availability->IsFeatureOpen(OpenConditionKey(c.key)), c.open);
        EXPECT_EQ(availability->IsFeatureShowed(OpenConditionKey(c.key)), c.showed);
        // Builds the expected list by repeating the key: a count of 1 gives one entry, 0 gives an
        // empty list. This checks the announced key and the number of announcements together.
        EXPECT_EQ(opened, std::vector<std::string>(c.opened, c.key));
        EXPECT_EQ(shown, std::vector<std::string>(c.shown, c.key));
        EXPECT_EQ(tutorial->calls - callsBefore, c.tutorialCalls);
        EXPECT_EQ(availabilityState->OpenedFeatures().size() - entriesBefore, c.entries);
        if (c.logged) {
            EXPECT_TRUE(log_.Contains(c.logged))
                << ::testing::PrintToString(log_.Texts(Platform::LogLevel::Error));
        } else {
            // The message is evaluated only when the assertion fails, which means there is a line;
            // front() is not reached on an empty log.
            EXPECT_TRUE(log_.Lines().empty()) << log_.Lines().front().text;
        }
    }
}

// The order inside OpenFeature is the subject: the state has to change before the announcement.
// Announced first, the callback would still read the feature as closed.
TEST_F(AvailabilityManagerTest, OpeningSubscribersSeeTheFeatureAlreadyOpen) {
    Start();
    bool openWhenAnnounced = false;
    Platform::Disposable subscription = availability->OnOpenFeature().Subscribe(
        [&](const OpenConditionKey& key) { openWhenAnnounced = availability->IsFeatureOpen(key); });
    availability->OpenFeature(OpenConditionKey(Data::OpenTwo));
    EXPECT_TRUE(openWhenAnnounced);
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
