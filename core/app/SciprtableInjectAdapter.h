#pragma once

namespace ZazeZode::Views {

// A scene component whose creation and per-frame steps are empty; kept for scenes that
// still carry it.
class SciprtableInjectAdapter {
public:
    void OnCreate() {}
    void OnFrame() {}
};

}  // namespace ZazeZode::Views
