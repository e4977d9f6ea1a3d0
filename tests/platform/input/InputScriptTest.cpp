#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/LogCapture.h"

namespace {

using Platform::InputEventKind;
using Platform::InputQueue;
using Platform::InputScript;
using Platform::ScriptedInput;
using Platform::ScriptStepKind;
using Platform::Vector2;

InputScript Parse(const std::string& text) {
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    return script.value_or(InputScript{});
}

class FixedLocator final : public Platform::IScriptPointLocator {
public:
    std::optional<Vector2> Locate(std::string_view path) override {
        const auto found = points.find(std::string(path));
        if (found == points.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::string, Vector2> points;
};

// What each frame pushed, as "D(x,y)", "M(x,y)", "U(x,y)"; "." for a frame with nothing.
std::vector<std::string> Play(ScriptedInput& driver, InputQueue& queue, int frames,
                              double seconds = 0.1) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
        driver.Update(seconds);
        std::string word;
        while (!queue.Empty()) {
            const Platform::InputEvent& event = queue.Front();
            const char letter = event.kind == InputEventKind::PointerDown ? 'D'
                                : event.kind == InputEventKind::PointerUp ? 'U'
                                : event.kind == InputEventKind::Hover     ? 'H'
                                : event.kind == InputEventKind::Wheel     ? 'W'
                                                                          : 'M';
            word += letter + std::string("(") + std::to_string(static_cast<int>(event.position.x)) +
                    "," + std::to_string(static_cast<int>(event.position.y));
            if (event.kind == InputEventKind::Wheel) {
                word += "," + std::to_string(static_cast<int>(event.wheel.y));
            }
            word += ")";
            queue.Pop();
        }
        out.push_back(word.empty() ? "." : word);
    }
    return out;
}

TEST(InputScript, ReadsEveryStepKind) {
    const InputScript script = Parse(R"({"steps": [
        {"wait": 0.5}, {"waitFrames": 2}, {"tap": [10, 20]}, {"tap": "Canvas/Button"},
        {"hold": [1, 2], "duration": 0.8}, {"drag": "A", "to": [5, 6]},
        {"hover": [3, 4]}, {"wheel": "List", "steps": -2.5},
        {"waitFor": "Canvas/Alert"}, {"waitFor": "Canvas/Alert", "timeout": 2.5},
        {"waitForLog": "[Host] Ready", "timeout": 300}, {"quit": true}]})");
    ASSERT_EQ(script.steps.size(), 12u);
    EXPECT_EQ(script.steps[10].kind, ScriptStepKind::WaitForLog);
    EXPECT_EQ(script.steps[10].text, "[Host] Ready");
    EXPECT_DOUBLE_EQ(script.steps[10].seconds, 300.0);
    EXPECT_EQ(script.steps[11].kind, ScriptStepKind::Quit);
    EXPECT_EQ(script.steps[8].kind, ScriptStepKind::WaitFor);
    EXPECT_EQ(std::get<std::string>(script.steps[8].at), "Canvas/Alert");
    EXPECT_DOUBLE_EQ(script.steps[8].seconds, 30.0);
    EXPECT_DOUBLE_EQ(script.steps[9].seconds, 2.5);
    EXPECT_EQ(script.steps[6].kind, ScriptStepKind::Hover);
    EXPECT_EQ(std::get<Vector2>(script.steps[6].at), (Vector2{3, 4}));
    EXPECT_EQ(script.steps[7].kind, ScriptStepKind::Wheel);
    EXPECT_EQ(std::get<std::string>(script.steps[7].at), "List");
    EXPECT_FLOAT_EQ(script.steps[7].steps, -2.5f);
    EXPECT_EQ(script.steps[0].kind, ScriptStepKind::Wait);
    EXPECT_DOUBLE_EQ(script.steps[0].seconds, 0.5);
    EXPECT_EQ(script.steps[1].frames, 2);
    EXPECT_EQ(std::get<Vector2>(script.steps[2].at), (Vector2{10, 20}));
    EXPECT_EQ(std::get<std::string>(script.steps[3].at), "Canvas/Button");
    EXPECT_DOUBLE_EQ(script.steps[4].seconds, 0.8);
    EXPECT_EQ(script.steps[5].kind, ScriptStepKind::Drag);
    EXPECT_DOUBLE_EQ(script.steps[5].seconds, 0.25);
    EXPECT_EQ(std::get<Vector2>(script.steps[5].to), (Vector2{5, 6}));
}

TEST(InputScript, RefusesMalformedScriptsWithAReason) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{", "not JSON"},
        {R"({"step": []})", "steps"},
        {R"({"steps": [3]})", "step 1"},
        {R"({"steps": [{"tap": [1, 2], "wait": 1}]})", "one of"},
        {R"({"steps": [{"nothing": 1}]})", "one of"},
        {R"({"steps": [{"tap": [1]}]})", "[x, y]"},
        {R"({"steps": [{"tap": ""}]})", "empty node path"},
        {R"({"steps": [{"wait": -1}]})", "seconds"},
        {R"({"steps": [{"waitFrames": 1.5}]})", "whole number"},
        {R"({"steps": [{"tap": [0, 0]}, {"drag": [1, 2]}]})", "step 2: a drag needs"},
        {R"({"steps": [{"hold": [1, 2], "duration": "long"}]})", "seconds"},
        {R"({"steps": [{"wheel": [1, 2]}]})", "a wheel needs \"steps\""},
        {R"({"steps": [{"wheel": [1, 2], "steps": 1e9}]})", "from -1000 to 1000"},
        {R"({"steps": [{"hover": "x", "tap": [1, 2]}]})", "one of"},
        {R"({"steps": [{"waitFor": [1, 2]}]})", "\"waitFor\" needs a node path"},
        {R"({"steps": [{"waitFor": ""}]})", "empty node path"},
        {R"({"steps": [{"waitFor": "A", "timeout": -1}]})", "\"timeout\" must be"},
        {R"({"steps": [{"waitForLog": ""}]})", "\"waitForLog\" needs the text"},
        {R"({"steps": [{"waitForLog": 3}]})", "\"waitForLog\" needs the text"},
        {R"({"steps": [{"quit": false}]})", "\"quit\" takes true"},
        {R"({"steps": [{"quit": true, "wait": 1}]})", "one of"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << " gave: " << error;
    }
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/script.json", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(ScriptedInput, PlaysTapsHoldsDragsAndWaitsFrameByFrame) {
    auto queue = std::make_shared<InputQueue>();
    auto locator = std::make_shared<FixedLocator>();
    locator->points["Menu/Play"] = {50, 60};
    ScriptedInput driver(Parse(R"({"steps": [
        {"tap": "Menu/Play"}, {"wait": 0.15}, {"waitFrames": 2},
        {"hold": [7, 8], "duration": 0.2},
        {"drag": [0, 0], "to": [100, 0], "duration": 0.2},
        {"hover": "Menu/Play"}, {"wheel": [9, 9], "steps": -3}]})"),
                         queue, locator);
    const std::vector<std::string> expected = {
        "D(50,60)",
        "U(50,60)",  // tap
        ".",
        ".",  // 0.15 s at 0.1 s a frame
        ".",
        ".",  // two frames
        "D(7,8)",
        ".",
        "U(7,8)",  // held 0.2 s
        "D(0,0)",
        "M(50,0)",
        "M(100,0)",
        "U(100,0)",
        "H(50,60)",         // hover: one frame
        "H(9,9)W(9,9,-3)",  // the mouse there, then the wheel
        ".",
    };
    EXPECT_EQ(Play(driver, *queue, static_cast<int>(expected.size())), expected);
    EXPECT_TRUE(driver.Finished());
}

TEST(ScriptedInput, SkipsAStepWhosePathFindsNothing) {
    Platform::LogCapture log;
    auto queue = std::make_shared<InputQueue>();
    ScriptedInput driver(Parse(R"({"steps": [{"tap": "Gone/Button"}, {"tap": [1, 1]}]})"), queue,
                         std::make_shared<FixedLocator>());
    EXPECT_EQ(Play(driver, *queue, 3), (std::vector<std::string>{".", "D(1,1)", "U(1,1)"}));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "[ScriptedInput] Step 1: no active node at 'Gone/Button'"));
}

TEST(ScriptedInput, AWaitForHoldsTheScriptUntilItsNodeIsThere) {
    auto queue = std::make_shared<InputQueue>();
    auto locator = std::make_shared<FixedLocator>();
    ScriptedInput driver(
        Parse(R"({"steps": [{"waitFor": "Alert/Close"}, {"tap": "Alert/Close"}]})"), queue,
        locator);
    EXPECT_EQ(Play(driver, *queue, 50), std::vector<std::string>(50, "."));
    locator->points["Alert/Close"] = {4, 5};
    EXPECT_EQ(Play(driver, *queue, 3), (std::vector<std::string>{".", "D(4,5)", "U(4,5)"}));
    EXPECT_TRUE(driver.Finished());
    EXPECT_FALSE(driver.Failed());
}

TEST(ScriptedInput, AWaitForThatTimesOutStopsTheScriptNamingThePath) {
    Platform::LogCapture log;
    auto queue = std::make_shared<InputQueue>();
    auto locator = std::make_shared<FixedLocator>();
    ScriptedInput driver(
        Parse(R"({"steps": [{"waitFor": "Alert/Close", "timeout": 1}, {"tap": [1, 1]}]})"), queue,
        locator);
    // A quarter of a second a frame: the fourth frame reaches the second.
    EXPECT_EQ(Play(driver, *queue, 3, 0.25), std::vector<std::string>(3, "."));
    EXPECT_FALSE(driver.Failed());
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "Alert/Close"));
    Play(driver, *queue, 1, 0.25);
    EXPECT_TRUE(driver.Failed());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "[ScriptedInput] Step 1: 'Alert/Close' did not come within 1 s"));
    // Stopped: what followed is not played, even once the node comes.
    locator->points["Alert/Close"] = {4, 5};
    EXPECT_EQ(Play(driver, *queue, 5), std::vector<std::string>(5, "."));
    EXPECT_FALSE(driver.Finished());
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Info, "Script finished"));
}

TEST(ScriptedInput, AWaitForLogHoldsTheScriptUntilTheLineThenQuits) {
    Platform::LogCapture log;
    auto queue = std::make_shared<InputQueue>();
    ScriptedInput driver(Parse(R"({"steps": [{"waitForLog": "[Host] Ready"}, {"tap": [1, 1]},
                                             {"quit": true}]})"),
                         queue, nullptr);
    int quits = 0;
    driver.SetQuit([&quits] { ++quits; });
    Platform::Log::Info("[Host] Starting");
    EXPECT_EQ(Play(driver, *queue, 20), std::vector<std::string>(20, "."));
    // Logged off the main thread, as start-up's workers do.
    std::thread([] { Platform::Log::Info("[Host] Ready (frame 21)"); }).join();
    EXPECT_EQ(Play(driver, *queue, 3), (std::vector<std::string>{".", "D(1,1)", "U(1,1)"}));
    EXPECT_EQ(quits, 0);
    Play(driver, *queue, 1);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(driver.Finished());
    // Said in the quitting frame: the run may end before another.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Script finished after 24 frames"));
}

TEST(ScriptedInput, ALineLoggedBeforeItsStepStillCounts) {
    Platform::LogCapture log;
    auto queue = std::make_shared<InputQueue>();
    ScriptedInput driver(Parse(R"({"steps": [{"wait": 1}, {"waitForLog": "Ready"}]})"), queue,
                         nullptr);
    Platform::Log::Info("[Host] Ready");
    Play(driver, *queue, 15);
    EXPECT_TRUE(driver.Finished());
}

TEST(ScriptedInput, ATimeoutStillRunsTheQuitTheScriptHolds) {
    Platform::LogCapture log;
    auto queue = std::make_shared<InputQueue>();
    int quits = 0;
    for (const char* text :
         {R"({"steps": [{"waitForLog": "Ready", "timeout": 1}, {"quit": true}]})",
          R"({"steps": [{"waitFor": "Alert", "timeout": 1}, {"quit": true}]})",
          R"({"steps": [{"waitForLog": "Ready", "timeout": 1}]})"}) {
        ScriptedInput driver(Parse(text), queue, std::make_shared<FixedLocator>());
        driver.SetQuit([&quits] { ++quits; });
        double wall = 0.0;
        driver.SetWallClock([&wall] { return wall; });
        Play(driver, *queue, 3, 0.25);
        EXPECT_FALSE(driver.Failed()) << text;
        wall = 1.0;  // a waitForLog's timeout counts real time, a waitFor's the frames' time
        Play(driver, *queue, 1, 0.25);
        EXPECT_TRUE(driver.Failed()) << text;
    }
    // The first two quit; the last holds no quit step and just stops.
    EXPECT_EQ(quits, 2);
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Error,
                     "[ScriptedInput] Step 1: no line 'Ready' within 1 s; the script stops"));
}

TEST(ScriptedInput, FastFramesDoNotRunOutAWaitForLog) {
    // A loading program spins thousands of fixed frames a second; only real time times out.
    Platform::LogCapture log;
    auto queue = std::make_shared<InputQueue>();
    ScriptedInput driver(Parse(R"({"steps": [{"waitForLog": "Ready", "timeout": 1}]})"), queue,
                         nullptr);
    double wall = 0.0;
    driver.SetWallClock([&wall] { return wall; });
    Play(driver, *queue, 600, 1.0 / 60.0);
    EXPECT_FALSE(driver.Failed());
    wall = 0.99;
    Play(driver, *queue, 1);
    EXPECT_FALSE(driver.Failed());
    wall = 1.0;
    Play(driver, *queue, 1);
    EXPECT_TRUE(driver.Failed());
}

TEST(ScriptedInput, AQuitWithNothingToQuitIsSkipped) {
    Platform::LogCapture log;
    auto queue = std::make_shared<InputQueue>();
    ScriptedInput driver(Parse(R"({"steps": [{"quit": true}, {"tap": [1, 1]}]})"), queue, nullptr);
    EXPECT_EQ(Play(driver, *queue, 3), (std::vector<std::string>{".", "D(1,1)", "U(1,1)"}));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "[ScriptedInput] Step 1: nothing to quit, step skipped"));
}

TEST(ScriptedInput, ATapReachesTheTouchesAsBeganThenEnded) {
    Platform::Input input;
    ScriptedInput driver(Parse(R"({"steps": [{"tap": [3, 4]}]})"), input.SharedQueue(), nullptr);
    std::vector<Platform::TouchPhase> phases;
    for (int i = 0; i < 3; ++i) {
        driver.Update(1.0 / 60);
        input.Update();
        if (input.TouchCount() > 0) phases.push_back(input.GetTouch(0).phase);
    }
    EXPECT_EQ(phases, (std::vector<Platform::TouchPhase>{Platform::TouchPhase::Began,
                                                         Platform::TouchPhase::Ended}));
}

}  // namespace
