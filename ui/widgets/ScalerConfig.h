#pragma once

#include "platform/engine/Vector2.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::UI {

// How the canvas match value is picked from the screen's aspect ratio (ScalePreferences).
struct ScalerConfig {
    float SwitchRatio = 0.56F;
    bool SimpleCompare = false;
    Platform::Vector2 Pref{0.0F, 0.0F};
    float LessMatchValue = 0.0F;
    float GreaterMatchValue = 1.0F;

    void VisitFields(Platform::JsonFields& fields) {
        fields("SwitchRatio", SwitchRatio);
        fields("SimpleCompare", SimpleCompare);
        fields("Pref", Pref);
        fields("LessMatchValue", LessMatchValue);
        fields("GreaterMatchValue", GreaterMatchValue);
    }
};

}  // namespace ZazeZode::UI
