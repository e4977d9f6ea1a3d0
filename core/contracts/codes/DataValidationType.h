#pragma once

namespace ZazeZode::Core {

// What a typed, pasted or linked text is to the bonus-code module.
enum class DataValidationType { None = 0, Link = 1, Code = 2 };

}  // namespace ZazeZode::Core
