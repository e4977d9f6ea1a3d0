#pragma once
// Releasing asset-loading handles without double releases. Works on any handle that tells
// whether it still holds a load (IsValid) and can give it back (Release).

namespace ZazeZode::Common {

template <class H>
concept ReleasableHandle = requires(H& handle) {
    { handle.IsValid() } -> std::convertible_to<bool>;
    handle.Release();
};

class AsyncOperationExtensions {
public:
    // Releases the handle only while it is valid: releasing twice, or an empty handle,
    // does nothing.
    template <ReleasableHandle H>
    static void SafeRelease(H& handle) {
        if (handle.IsValid()) handle.Release();
    }
};

}  // namespace ZazeZode::Common
