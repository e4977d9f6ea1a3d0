#pragma once

namespace ZazeZode::Modules::Tutorial::Screens {

// An argument of a screen's tutorial action as the design data stores it, under its own
// class in "$type": an overlay parameter record, a game record, or a plain value holder.
class ITutorialArgument {
public:
    virtual ~ITutorialArgument() = 0;
};

inline ITutorialArgument::~ITutorialArgument() = default;

}  // namespace ZazeZode::Modules::Tutorial::Screens
