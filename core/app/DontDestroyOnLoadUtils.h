#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"

namespace ZazeZode::Views {

struct DontDestroyOnLoadUtils {
    // Moves the node's root into its scene manager's persistent scene, so scene loads keep
    // it. A node in no scene has no manager to keep it: logged, left as it is.
    static void MakeDDOL(Platform::Node& node) {
        Platform::Scene* scene = node.Root().GetScene();
        if (scene == nullptr) {
            Platform::Log::Warning("[DontDestroyOnLoadUtils] " + node.Name() +
                                   " is in no scene; not kept across scene loads");
            return;
        }
        scene->Manager().DontDestroyOnLoad(node);
    }
};

}  // namespace ZazeZode::Views
