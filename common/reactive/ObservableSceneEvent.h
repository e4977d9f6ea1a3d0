#pragma once
// Scene loads as a stream: each subscription adds a handler to the scene manager's
// scene-loaded notification and disposing it removes the handler again (safe after the
// manager is gone). Subscribe only while the manager lives.

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/reactive/Observable.h"

namespace ZazeZode::Common::Utils {

struct ObservableSceneEvent {
    // The loaded scene and how it was loaded.
    struct SceneLoaded {
        Platform::Scene* Scene = nullptr;
        Platform::LoadSceneMode Mode = Platform::LoadSceneMode::Single;
    };

    static Platform::Observable<SceneLoaded> SceneLoadedAsObservable(
        Platform::SceneManager& scenes) {
        return Platform::Observable<SceneLoaded>::Create(
            [&scenes](Platform::Observer<SceneLoaded> observer) {
                return Platform::Disposable(scenes.AddSceneLoadedHandler(
                    [observer](Platform::Scene& scene, Platform::LoadSceneMode mode) {
                        observer.OnNext(SceneLoaded{&scene, mode});
                    }));
            });
    }
};

}  // namespace ZazeZode::Common::Utils
