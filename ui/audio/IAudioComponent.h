#pragma once

#include "core/configs/IBaseComponent.h"

namespace ZazeZode::UI {

// A component of an audio entry.
class IAudioComponent : public virtual Core::IBaseComponent {};

}  // namespace ZazeZode::UI
