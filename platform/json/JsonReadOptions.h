#pragma once

namespace Platform {

struct JsonReadOptions {
    // Members holding objects (nested records, optionals, pointers) receive newly built
    // values instead of being filled in place; the object handed to the reader itself is
    // still filled in place. Lists and maps are always replaced.
    bool ReplaceObjects = false;
};

}  // namespace Platform
