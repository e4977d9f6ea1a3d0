#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/input/SdlInputSource.h"

namespace {

using Platform::InputEventKind;
using Platform::Vector2;

class SdlInputSourceTest : public ::testing::Test {
protected:
    std::shared_ptr<Platform::Input> input_ = std::make_shared<Platform::Input>();
    Platform::SdlInputSource source_{input_, {100, 200}};

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.which = which;
        } else {
            event.button.x = x;
            event.button.y = y;
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
        }
        return event;
    }

    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    std::vector<Platform::InputEvent> Drain() {
        std::vector<Platform::InputEvent> events;
        while (!input_->Queue().Empty()) {
            events.push_back(input_->Queue().Front());
            input_->Queue().Pop();
        }
        return events;
    }
};

TEST_F(SdlInputSourceTest, TheLeftButtonIsPointerZeroInScreenPoints) {
    EXPECT_TRUE(source_.TranslateInput(Mouse(SDL_MOUSEMOTION, 1, 1)));
    source_.TranslateInput(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    source_.TranslateInput(Mouse(SDL_MOUSEMOTION, 30, 0));
    source_.TranslateInput(Mouse(SDL_MOUSEBUTTONUP, 30, 199));
    std::vector<Platform::InputEvent> events = Drain();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, InputEventKind::Hover) << "a move with no button down";
    EXPECT_EQ(events[0].position, (Vector2{1.5f, 198.5f}));
    events.erase(events.begin());
    EXPECT_EQ(events[0].kind, InputEventKind::PointerDown);
    EXPECT_EQ(events[0].pointerId, 0);
    // Pixel centres, y turned up.
    EXPECT_EQ(events[0].position, (Vector2{10.5f, 179.5f}));
    EXPECT_EQ(events[1].kind, InputEventKind::PointerMove);
    EXPECT_EQ(events[1].position, (Vector2{30.5f, 199.5f}));
    EXPECT_EQ(events[2].kind, InputEventKind::PointerUp);
    EXPECT_EQ(events[2].position, (Vector2{30.5f, 0.5f}));
}

TEST_F(SdlInputSourceTest, TheWheelTurnsWhereTheMouseIsAndAFlippedWheelIsTurnedBack) {
    source_.TranslateInput(Mouse(SDL_MOUSEMOTION, 40, 50));
    Drain();
    const struct {
        Uint32 direction;
        float x, y;
        Vector2 steps;
    } cases[] = {
        {SDL_MOUSEWHEEL_NORMAL, 0.0f, 1.0f, {0.0f, 1.0f}},
        {SDL_MOUSEWHEEL_NORMAL, -0.5f, -2.5f, {-0.5f, -2.5f}},
        {SDL_MOUSEWHEEL_FLIPPED, 0.0f, 1.0f, {0.0f, -1.0f}},
    };
    for (const auto& c : cases) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.direction = c.direction;
        wheel.wheel.preciseX = c.x;
        wheel.wheel.preciseY = c.y;
        EXPECT_TRUE(source_.TranslateInput(wheel));
        const std::vector<Platform::InputEvent> events = Drain();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, InputEventKind::Wheel);
        EXPECT_EQ(events[0].position, (Vector2{40.5f, 149.5f}));
        EXPECT_EQ(events[0].wheel, c.steps);
    }
    // SDL's copies of touches, and a turn of nothing, are no wheel.
    SDL_Event copy{};
    copy.type = SDL_MOUSEWHEEL;
    copy.wheel.which = SDL_TOUCH_MOUSEID;
    copy.wheel.preciseY = 1.0f;
    source_.TranslateInput(copy);
    copy.wheel.which = 0;
    copy.wheel.preciseY = 0.0f;
    source_.TranslateInput(copy);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(SdlInputSourceTest, FingersCountOnceAndMouseCopiesOfTouchesAreDropped) {
    source_.TranslateInput(Finger(SDL_FINGERDOWN, 777, 0.5f, 0.25f));
    source_.TranslateInput(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID));
    source_.TranslateInput(Finger(SDL_FINGERMOTION, 777, 0.5f, 0.5f));
    source_.TranslateInput(Finger(SDL_FINGERUP, 777, 0.5f, 0.5f));
    const std::vector<Platform::InputEvent> events = Drain();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, InputEventKind::PointerDown);
    EXPECT_EQ(events[0].position, (Vector2{50, 150}));
    EXPECT_EQ(events[0].pointerId, events[2].pointerId);
    EXPECT_NE(events[0].pointerId, 0);
    EXPECT_EQ(events[2].kind, InputEventKind::PointerUp);
}

TEST_F(SdlInputSourceTest, TextAndKeysPassOnlyWhileTextEntryWantsThem) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "a");
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    source_.TranslateInput(text);
    source_.TranslateInput(key);
    EXPECT_TRUE(Drain().empty());
    input_->SetTextInputActive(true);
    source_.TranslateInput(text);
    source_.TranslateInput(key);
    const std::vector<Platform::InputEvent> events = Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].text, "a");
    EXPECT_EQ(events[1].key, Platform::InputKey::Backspace);
    // Shortcut keys pass whether or not text is being entered.
    input_->SetTextInputActive(false);
    for (const auto& [sym, key] :
         {std::pair{SDLK_F1, Platform::InputKey::F1}, std::pair{SDLK_F2, Platform::InputKey::F2}}) {
        SDL_Event shortcut{};
        shortcut.type = SDL_KEYDOWN;
        shortcut.key.keysym.sym = sym;
        source_.TranslateInput(shortcut);
        const std::vector<Platform::InputEvent> shortcuts = Drain();
        ASSERT_EQ(shortcuts.size(), 1u);
        EXPECT_EQ(shortcuts[0].key, key);
    }
    // Window notices are not input.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(source_.TranslateInput(quit));
}

}  // namespace
