#pragma once

namespace ZazeZode::Modules::Tutorial::Screens {

// Where the overlay lays out a dialog's box.
enum class DialogPositionType { Bottom = 0, Center = 1, Top = 2 };

}  // namespace ZazeZode::Modules::Tutorial::Screens
