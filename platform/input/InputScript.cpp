#include "platform/input/InputScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/json/JsonValue.h"

namespace Platform {

namespace {

constexpr double kDefaultDragSeconds = 0.25;
constexpr double kDefaultWaitForSeconds = 30.0;

struct ScriptError {
    std::string message;
};

ScriptTarget TargetOf(const JsonValue& value, const std::string& where) {
    if (value.is_string()) {
        std::string path = value.get<std::string>();
        if (path.empty()) throw ScriptError{where + ": empty node path"};
        return path;
    }
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        const float x = value[0].get<float>();
        const float y = value[1].get<float>();
        if (!std::isfinite(x) || !std::isfinite(y))
            throw ScriptError{where + ": point is not finite"};
        return Vector2{x, y};
    }
    throw ScriptError{where + ": expected [x, y] or a node path"};
}

double SecondsOf(const JsonValue& step, const char* key, double fallback,
                 const std::string& where) {
    if (!step.contains(key)) return fallback;
    const JsonValue& value = step[key];
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0) {
        throw ScriptError{where + ": \"" + key + "\" must be a number of seconds, 0 or more"};
    }
    return value.get<double>();
}

ScriptStep StepOf(const JsonValue& step, const std::string& where) {
    if (!step.is_object()) throw ScriptError{where + ": a step is an object"};
    ScriptStep result;
    int actions = 0;
    for (const char* key : {"wait", "waitFrames", "waitFor", "waitForLog", "tap", "hold", "drag",
                            "hover", "wheel", "quit"})
        actions += step.contains(key);
    if (actions != 1) {
        throw ScriptError{where +
                          ": one of wait, waitFrames, waitFor, waitForLog, tap, hold, drag, "
                          "hover, wheel or quit is needed"};
    }
    if (step.contains("wait")) {
        result.kind = ScriptStepKind::Wait;
        result.seconds = SecondsOf(step, "wait", 0.0, where);
    } else if (step.contains("waitFrames")) {
        const JsonValue& frames = step["waitFrames"];
        if (!frames.is_number_integer() || frames.get<long long>() < 0 ||
            frames.get<long long>() > 1'000'000'000) {
            throw ScriptError{where + ": \"waitFrames\" must be a whole number, 0 or more"};
        }
        result.kind = ScriptStepKind::WaitFrames;
        result.frames = static_cast<int>(frames.get<long long>());
    } else if (step.contains("waitFor")) {
        const JsonValue& path = step["waitFor"];
        if (!path.is_string()) throw ScriptError{where + ": \"waitFor\" needs a node path"};
        result.kind = ScriptStepKind::WaitFor;
        result.at = TargetOf(path, where);
        result.seconds = SecondsOf(step, "timeout", kDefaultWaitForSeconds, where);
    } else if (step.contains("waitForLog")) {
        const JsonValue& text = step["waitForLog"];
        if (!text.is_string() || text.get<std::string>().empty()) {
            throw ScriptError{where + ": \"waitForLog\" needs the text of a log line"};
        }
        result.kind = ScriptStepKind::WaitForLog;
        result.text = text.get<std::string>();
        result.seconds = SecondsOf(step, "timeout", kDefaultWaitForSeconds, where);
    } else if (step.contains("quit")) {
        if (!step["quit"].is_boolean() || !step["quit"].get<bool>())
            throw ScriptError{where + ": \"quit\" takes true"};
        result.kind = ScriptStepKind::Quit;
    } else if (step.contains("tap")) {
        result.kind = ScriptStepKind::Tap;
        result.at = TargetOf(step["tap"], where);
    } else if (step.contains("hover")) {
        result.kind = ScriptStepKind::Hover;
        result.at = TargetOf(step["hover"], where);
    } else if (step.contains("wheel")) {
        result.kind = ScriptStepKind::Wheel;
        result.at = TargetOf(step["wheel"], where);
        const JsonValue* steps = step.contains("steps") ? &step["steps"] : nullptr;
        if (steps == nullptr || !steps->is_number() || !std::isfinite(steps->get<double>()) ||
            std::abs(steps->get<double>()) > 1000.0) {
            throw ScriptError{where + ": a wheel needs \"steps\", a number from -1000 to 1000"};
        }
        result.steps = steps->get<float>();
    } else if (step.contains("hold")) {
        result.kind = ScriptStepKind::Hold;
        result.at = TargetOf(step["hold"], where);
        result.seconds = SecondsOf(step, "duration", 0.0, where);
    } else {
        result.kind = ScriptStepKind::Drag;
        result.at = TargetOf(step["drag"], where);
        if (!step.contains("to")) throw ScriptError{where + ": a drag needs \"to\""};
        result.to = TargetOf(step["to"], where);
        result.seconds = SecondsOf(step, "duration", kDefaultDragSeconds, where);
    }
    return result;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    const JsonValue document = JsonValue::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array()) {
        error = "expected {\"steps\": [...]}";
        return std::nullopt;
    }
    InputScript script;
    try {
        const JsonValue& steps = document["steps"];
        for (std::size_t i = 0; i < steps.size(); ++i) {
            script.steps.push_back(StepOf(steps[i], "step " + std::to_string(i + 1)));
        }
    } catch (const ScriptError& failure) {
        error = failure.message;
        return std::nullopt;
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file,
                                             std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read '" + file.string() + "'";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<InputScript> script = Parse(text.str(), error);
    if (!script) error = file.string() + ": " + error;
    return script;
}

}  // namespace Platform
