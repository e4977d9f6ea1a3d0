#pragma once
// One raw input notice in our own form, as the window code or the script driver queues it:
// pointer presses, moves and releases in screen points (y up), the mouse's moves without a
// press (hover) and its wheel, typed text, the few editing keys text entry needs, and the desktop's
// shortcut keys (F1: the debug menu's sheet, while the menu is on; F2: the settings screen, while
// the game has no settings button of its own).

#include <string>

#include "platform/engine/Vector2.h"

namespace Platform {

enum class InputEventKind {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    Text,   // text: UTF-8 typed by the user
    Key,    // key: an editing or shortcut key went down
    Hover,  // position: the mouse (pointer 0) moved with no button down
    Wheel,  // position: where the mouse is; wheel: how far it turned
};

enum class InputKey { None, Backspace, Delete, Return, Escape, Left, Right, Home, End, F2, F1 };

// Editing keys reach the game only while text entry is on; shortcut keys always.
constexpr bool IsShortcutKey(InputKey key) {
    return key == InputKey::F1 || key == InputKey::F2;
}

struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    // The mouse is pointer 0 like the first finger; further fingers count up from 1.
    int pointerId = 0;
    Vector2 position;
    std::string text;
    InputKey key = InputKey::None;
    // Wheel steps: y > 0 turned away from the user (scrolls towards the top), x > 0 to the
    // right.
    Vector2 wheel;

    static InputEvent Pointer(InputEventKind kind, int pointerId, Vector2 position) {
        InputEvent event;
        event.kind = kind;
        event.pointerId = pointerId;
        event.position = position;
        return event;
    }
    static InputEvent Wheel(Vector2 position, Vector2 steps) {
        InputEvent event = Pointer(InputEventKind::Wheel, 0, position);
        event.wheel = steps;
        return event;
    }
};

}  // namespace Platform
