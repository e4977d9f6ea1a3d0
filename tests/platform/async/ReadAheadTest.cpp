#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/ReadAhead.h"
#include "platform/log/LogCapture.h"

using namespace Platform;

namespace {

std::vector<std::string> Texts(const LogCapture& log) {
    std::vector<std::string> texts;
    for (const LogLine& line : log.Lines()) texts.push_back(line.text);
    return texts;
}

// The work's lines come out where the result is taken, after what the taker logged meanwhile,
// and the work ran on a thread other than the taker's.
TEST(ReadAhead, TheWorksLinesAreWrittenWhereItIsTaken) {
    LogCapture log;
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    ReadAhead<std::thread::id> ahead([&] {
        Log::Warning("[Ahead] read");
        Log::Info("[Ahead] parsed");
        done.set_value();
        return std::this_thread::get_id();
    });
    finished.wait();
    Log::Info("[Main] meanwhile");
    EXPECT_EQ(Texts(log), std::vector<std::string>{"[Main] meanwhile"});
    EXPECT_NE(ahead.Take(), std::this_thread::get_id());
    EXPECT_EQ(Texts(log),
              (std::vector<std::string>{"[Main] meanwhile", "[Ahead] read", "[Ahead] parsed"}));
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Warning);
}

TEST(ReadAhead, AFaultComesOutOfTakeAfterTheLinesBeforeIt) {
    LogCapture log;
    ReadAhead<int> ahead([]() -> int {
        Log::Error("[Ahead] cannot read");
        throw std::runtime_error("broken file");
    });
    EXPECT_THROW(
        {
            try {
                ahead.Take();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "broken file");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Ahead] cannot read"));
}

// Taken at once the work is often not begun yet and Take does it itself: either way it runs
// exactly once.
TEST(ReadAhead, TheWorkRunsOnceWhoeverDoesIt) {
    for (int i = 0; i < 200; ++i) {
        std::atomic<int> runs{0};
        ReadAhead<int> ahead([&runs, i] {
            ++runs;
            return i;
        });
        ASSERT_EQ(ahead.Take(), i);
        ahead = ReadAhead<int>([] { return 0; });  // joins the first one's thread
        ASSERT_EQ(runs.load(), 1) << "read-ahead " << i;
    }
}

// Let go untaken, as when the program exits before it needs the result: the work is waited
// for and what it logged is dropped.
TEST(ReadAhead, UntakenItsLinesAreDropped) {
    LogCapture log;
    {
        ReadAhead<int> ahead([] {
            Log::Error("[Ahead] never needed");
            return 1;
        });
    }
    Log::Info("[Main] after");
    EXPECT_EQ(Texts(log), std::vector<std::string>{"[Main] after"});
}

}  // namespace
