#pragma once
// Reads a component's fields from its prefab object through VisitFields, in two passes:
// values (and list lengths) while the tree is being built, references once it is complete.
// A member left out keeps the class's default. Reports unknown (misspelt) members, values of
// the wrong form, dangling paths and required references left out or null.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/prefab/PrefabIssue.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"

namespace Platform {

class PrefabFieldReader final : public FieldVisitor {
public:
    enum class Pass { Values, References };

    PrefabFieldReader(Pass pass, Node& root, PrefabIssues& issues);

    // location names the component: "Panel/Icon: Game.Widget".
    void Read(Component& component, const JsonValue& object, std::string location);

    void VisitValue(std::string_view name, IFieldValue& value) override;
    void VisitReference(std::string_view name, IReferenceField& reference) override;
    void VisitRecord(std::string_view name, IRecordField& record) override;
    void VisitList(std::string_view name, IListField& list) override;

private:
    struct Frame {
        const JsonValue* value;
        bool element;  // the value is itself the field, not an object of members
        std::vector<std::string_view> seen;
        std::string path;  // ".slots[2]" below the component
    };

    const JsonValue* Lookup(std::string_view name);
    void ReportUnknownMembers(const Frame& frame, bool component);
    void Report(PrefabIssueKind kind, std::string_view name, std::string message);
    std::string FieldPath(std::string_view name) const;

    Pass pass_;
    Node& root_;
    PrefabIssues& issues_;
    JsonReader reader_;
    std::string location_;
    std::vector<Frame> frames_;
};

}  // namespace Platform
