#pragma once

namespace ZazeZode::Core {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

}  // namespace ZazeZode::Core
