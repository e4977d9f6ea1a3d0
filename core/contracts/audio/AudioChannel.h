/*
 * Names the channel a sound belongs to; None has no mixer group.
 */
#pragma once

namespace ZazeZode::Core {

enum class AudioChannel { None = 0, Music = 1, SFX = 2, UI = 3 };

}  // namespace ZazeZode::Core
