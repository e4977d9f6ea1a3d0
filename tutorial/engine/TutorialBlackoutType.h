#pragma once

namespace ZazeZode::Modules::Tutorial {

// How strongly the overlay darkens what lies outside its highlight.
enum class TutorialBlackoutType { None = 0, Low = 1, Medium = 2, High = 3, Full = 4 };

}  // namespace ZazeZode::Modules::Tutorial
