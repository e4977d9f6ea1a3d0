#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace {

using Platform::Input;
using Platform::InputEvent;
using Platform::InputEventKind;
using Platform::TouchPhase;
using Platform::Vector2;

InputEvent Down(int id, float x, float y) {
    return InputEvent::Pointer(InputEventKind::PointerDown, id, {x, y});
}
InputEvent Move(int id, float x, float y) {
    return InputEvent::Pointer(InputEventKind::PointerMove, id, {x, y});
}
InputEvent Up(int id, float x, float y) {
    return InputEvent::Pointer(InputEventKind::PointerUp, id, {x, y});
}
InputEvent Cancel(int id, float x, float y) {
    return InputEvent::Pointer(InputEventKind::PointerCancel, id, {x, y});
}

char PhaseLetter(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return 'B';
        case TouchPhase::Moved:
            return 'M';
        case TouchPhase::Stationary:
            return 'S';
        case TouchPhase::Ended:
            return 'E';
        case TouchPhase::Cancelled:
            return 'C';
    }
    return '?';
}

// Queues everything at once, then reads frames until the queue and the touches are empty:
// one word per frame, a letter per touch ("-" for none).
std::vector<std::string> PlayQueued(Input& input, const std::vector<InputEvent>& events,
                                    int frames) {
    for (const InputEvent& event : events) input.Queue().Push(event);
    std::vector<std::string> words;
    for (int i = 0; i < frames; ++i) {
        input.Update();
        std::string word;
        for (const Platform::Touch& touch : input.Touches()) word += PhaseLetter(touch.phase);
        words.push_back(word.empty() ? "-" : word);
    }
    return words;
}

struct QueuedCase {
    const char* name;
    std::vector<InputEvent> events;
    std::vector<std::string> frames;
};

TEST(Input, EveryPressAndReleaseGetsAFrameOfItsOwn) {
    const std::vector<QueuedCase> cases = {
        {"click within one frame", {Down(0, 5, 5), Up(0, 5, 5)}, {"B", "E", "-"}},
        {"move right after the press waits", {Down(0, 5, 5), Move(0, 9, 5)}, {"B", "M", "S"}},
        {"moves then release",
         {Down(0, 5, 5), Move(0, 6, 5), Move(0, 7, 5), Up(0, 7, 5)},
         {"B", "E", "-"}},
        {"two clicks",
         {Down(0, 1, 1), Up(0, 1, 1), Down(0, 2, 2), Up(0, 2, 2)},
         {"B", "E", "B", "E", "-"}},
        {"cancel", {Down(0, 1, 1), Cancel(0, 1, 1)}, {"B", "C", "-"}},
        {"move without a press is hover", {Move(0, 3, 3)}, {"-", "-"}},
        {"a second finger is ignored",
         {Down(0, 1, 1), Down(1, 9, 9), Up(1, 9, 9), Up(0, 1, 1)},
         {"B", "E", "-"}},
    };
    for (const QueuedCase& test : cases) {
        Input input;
        EXPECT_EQ(PlayQueued(input, test.events, static_cast<int>(test.frames.size())), test.frames)
            << test.name;
    }
}

TEST(Input, PhasesPositionsAndDeltasAcrossFrames) {
    Input input;
    input.Queue().Push(Down(0, 10, 20));
    input.Update();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{10, 20}));

    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

    // Moves of one frame add up.
    input.Queue().Push(Move(0, 13, 20));
    input.Queue().Push(Move(0, 15, 24));
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{15, 24}));
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{5, 4}));

    input.Update();
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2::Zero());

    input.Queue().Push(Up(0, 16, 24));
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{16, 24}));
    input.Update();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, MultiTouchTracksEveryFingerInTheOrderTheyBegan) {
    Input input;
    input.SetMultiTouchEnabled(true);
    input.Queue().Push(Down(3, 1, 1));
    input.Update();
    input.Queue().Push(Down(1, 2, 2));
    input.Queue().Push(Move(3, 5, 5));
    input.Update();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);

    // Off again: fingers already down stay tracked to their end.
    input.SetMultiTouchEnabled(false);
    input.Queue().Push(Up(3, 5, 5));
    input.Update();
    input.Update();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
}

TEST(Input, TypedTextAndKeysLastOneFrame) {
    Input input;
    InputEvent text;
    text.kind = InputEventKind::Text;
    text.text = "hé";
    InputEvent key;
    key.kind = InputEventKind::Key;
    key.key = Platform::InputKey::Backspace;
    input.Queue().Push(text);
    input.Queue().Push(key);
    input.Queue().Push(text);
    input.Update();
    EXPECT_EQ(input.InputString(), "héhé");
    EXPECT_EQ(input.KeysDown(), std::vector<Platform::InputKey>{Platform::InputKey::Backspace});
    input.Update();
    EXPECT_TRUE(input.InputString().empty());
    EXPECT_TRUE(input.KeysDown().empty());
}

}  // namespace
