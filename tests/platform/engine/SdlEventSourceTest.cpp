#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/SdlEventSource.h"

namespace Platform {
namespace {

SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    return event;
}

TEST(SdlEventSource, TranslatesWindowNotices) {
    struct Case {
        Uint8 kind;
        std::optional<HostEvent> expected;
    };
    const Case cases[] = {
        {SDL_WINDOWEVENT_CLOSE, HostEvent{HostEventKind::Quit}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, HostEvent{HostEventKind::Focus, true}},
        {SDL_WINDOWEVENT_FOCUS_LOST, HostEvent{HostEventKind::Focus, false}},
        {SDL_WINDOWEVENT_MINIMIZED, HostEvent{HostEventKind::Pause, true}},
        {SDL_WINDOWEVENT_HIDDEN, std::nullopt},
        {SDL_WINDOWEVENT_RESTORED, HostEvent{HostEventKind::Pause, false}},
        {SDL_WINDOWEVENT_MAXIMIZED, HostEvent{HostEventKind::Pause, false}},
        {SDL_WINDOWEVENT_SHOWN, std::nullopt},
        {SDL_WINDOWEVENT_MOVED, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SdlEventSource::Translate(WindowEvent(c.kind)), c.expected)
            << "window event " << int(c.kind);
    }
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(SdlEventSource::Translate(key).has_value());
}

TEST(SdlEventSource, PollDrainsTheQueueInOrder) {
    SdlEventSource source;
    SDL_Event focus = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&focus), 1) << SDL_GetError();
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    std::vector<HostEvent> events;
    source.Poll(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (HostEvent{HostEventKind::Focus, false}));
    EXPECT_EQ(events[1], (HostEvent{HostEventKind::Quit}));
    events.clear();
    source.Poll(events);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Platform
