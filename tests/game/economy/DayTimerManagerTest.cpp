// The daily reset counts unscaled frame time and, once at start unless the game is new, the
// signed offline time: at a day (or minus a day) it resets every day-updatable manager in
// registration order and keeps the remainder. A manager whose reset fails does not cost the
// later ones theirs.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/game/economy/EconomyFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

class Daily final : public IDayUpdatable {
public:
    Daily(std::vector<std::string>& journal, std::string name, bool fails = false)
        : journal_(journal), name_(std::move(name)), fails_(fails) {}

    void DayUpdate() override {
        journal_.push_back(name_);
        if (fails_) throw std::runtime_error("the counters are gone");
    }

private:
    std::vector<std::string>& journal_;
    std::string name_;
    bool fails_;
};

class DayTimerManagerTest : public EconomyTest {
protected:
    // Starts with the saved timer and the given day-updatable managers, in order.
    void StartWith(float timer, const std::vector<std::shared_ptr<IDayUpdatable>>& managers) {
        SavedStates saved;
        saved["DayTimerState"] = R"({"timer": )" + std::to_string(timer) + "}";
        Start(saved, true, [&](Platform::ContainerBuilder& builder) {
            for (const std::shared_ptr<IDayUpdatable>& manager : managers) {
                builder.RegisterInstance(manager).As<IDayUpdatable>();
            }
        });
    }

    std::vector<std::string> journal;
};

TEST_F(DayTimerManagerTest, PlayAndOfflineTimeResetOnceADayAndKeepTheRemainder) {
    const struct {
        const char* name;
        float saved;
        std::int64_t offline;
        bool firstLaunch;
        std::vector<float> frames;
        std::size_t resets;
        float timer;
    } cases[] = {
        {"a long frame over the day", 86000, 0, false, {500}, 1, 100},
        {"three and a half days away", 0, 302400, false, {}, 1, 43200},
        {"exactly a day away", 0, 86400, false, {}, 1, 0},
        {"a day reached in frames", 86399.5f, 0, false, {0.25f, 0.25f}, 1, 0},
        {"a day and a frame", 86399.5f, 0, false, {0.25f, 0.25f, 0.25f}, 1, 0.25f},
        {"short of a day", 100, 50, false, {0.5f}, 0, 150.5f},
        {"the clock set back", 100, -300, false, {}, 0, -200},
        {"set back by a day", -86300, -100, false, {}, 1, 0},
        {"set back past a day", -86300, -250, false, {}, 1, 150},
        // On a first launch the offline time is the whole server time.
        {"a new player", 0, 1700000000, true, {0.5f}, 0, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        offlineTime = c.offline;
        firstLaunch = c.firstLaunch;
        StartWith(c.saved, {std::make_shared<Daily>(journal, "daily")});
        for (float frame : c.frames) chronometer->Frame(frame);
        EXPECT_EQ(journal.size(), c.resets);
        EXPECT_EQ(dayTimer->Timer(), c.timer);
        EXPECT_EQ(dayTimer->RemainingTime(), DayTimerManager::SecondsInDay - c.timer);
        EXPECT_EQ(dayTimerState->UpdateTimer(), c.timer);
        EXPECT_TRUE(dayTimerState->IsChanged());
    }
}

TEST_F(DayTimerManagerTest, EveryManagerIsResetInOrderEvenAfterOneFails) {
    StartWith(86399, {std::make_shared<Daily>(journal, "subscription"),
                      std::make_shared<Daily>(journal, "store", true),
                      std::make_shared<Daily>(journal, "refills")});
    chronometer->Frame(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"subscription", "store", "refills"}));
    EXPECT_EQ(dayTimer->Timer(), 1);
    const std::vector<std::string> errors = log_.Texts(Platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1U) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0].rfind("[DayTimerManager] DayUpdate of ", 0), 0U) << errors[0];
    EXPECT_NE(errors[0].find("Daily failed: the counters are gone"), std::string::npos)
        << errors[0];

    chronometer->Frame(86400);
    EXPECT_EQ(journal.size(), 6U) << "the next day resets them all again";
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
