#pragma once

namespace ZazeZode::Views {

// Marks an object that only the scene editor keeps; it has no behaviour at run time.
class DestroyIfEditorOnLoad {};

}  // namespace ZazeZode::Views
