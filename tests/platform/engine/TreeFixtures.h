#pragma once
// Components and helpers shared by the object-tree tests.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace TreeTests {

// What components did, in order: "name:Call".
struct EventLog {
    std::vector<std::string> events;
    void Add(const std::string& event) { events.push_back(event); }
    void Clear() { events.clear(); }
    // A JSON form, so a component may carry a shared log as a serialized value.
    void VisitFields(Platform::JsonFields& fields) { fields("events", events); }
};

// Records its calls; finds its log by injection or by SetLog.
class Recorder : public Platform::Component {
    BUNKER_TYPE("Tests", Recorder, "Tests")

public:
    void SetLog(std::shared_ptr<EventLog> log) { log_ = std::move(log); }
    void Inject(Platform::IObjectResolver& resolver) override {
        log_ = resolver.Resolve<EventLog>();
        Add("Inject");
    }
    void VisitFields(Platform::FieldVisitor& fields) override { fields("label", label); }

    std::string label = "r";
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;

protected:
    void Awake() override {
        Add("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update(const Platform::FrameTime&) override {
        Add("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate(const Platform::FrameTime&) override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const std::string& call) {
        if (log_) log_->Add(label + ":" + call);
    }
    std::shared_ptr<EventLog> log_;
};

class IMarker {
public:
    virtual ~IMarker() = default;
    virtual int Mark() const = 0;
};

class Marker final : public Platform::Component, public IMarker {
    BUNKER_TYPE("Tests", Marker, "Tests")

public:
    int Mark() const override { return value; }
    void VisitFields(Platform::FieldVisitor& fields) override { fields("value", value); }
    int value = 0;
};

inline Platform::Node& AddChild(Platform::Node& parent, const std::string& name,
                                Platform::TransformKind kind = Platform::TransformKind::Plain) {
    std::shared_ptr<Platform::Node> node = Platform::Node::Create(name, kind);
    node->SetParent(&parent, false);
    return *node;
}

inline Platform::Node& AddRoot(Platform::Scene& scene, const std::string& name,
                               Platform::TransformKind kind = Platform::TransformKind::Plain) {
    std::shared_ptr<Platform::Node> node = Platform::Node::Create(name, kind);
    node->MoveToScene(scene);
    return *node;
}

inline Platform::FrameTime Frame(std::uint64_t index = 1) {
    return Platform::FrameTime{1.0 / 60.0, 1.0 / 60.0, index};
}

}  // namespace TreeTests
