#pragma once

#include <memory>
#include <string>

#include "platform/json/JsonFields.h"
#include "tutorial/screens/ITutorialArgument.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// One argument of a screen action step: the parameter's name, for the tools, and its value.
struct TutorialMethodParameter {
    std::string ParameterName;
    std::shared_ptr<ITutorialArgument> MethodParameter;

    void VisitFields(Platform::JsonFields& fields) {
        fields("ParameterName", ParameterName);
        fields("MethodParameter", MethodParameter);
    }
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
