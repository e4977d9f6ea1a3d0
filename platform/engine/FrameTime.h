#pragma once
// The FrameTime the host hands its listener, for components that include only the tree.

#include "platform/engine/IApplicationListener.h"
