#pragma once
// Window notices that a host acts on, already stripped of the windowing system's form.

namespace Platform {

enum class HostEventKind {
    Quit,   // the window was closed or the system asked the program to end
    Focus,  // value: the window has input focus
    Pause,  // value: the window is minimised
};

struct HostEvent {
    HostEventKind kind;
    bool value = false;

    constexpr bool operator==(const HostEvent&) const = default;
};

}  // namespace Platform
