#include "platform/engine/prefab/PrefabFieldReader.h"

#include "platform/engine/Node.h"
#include "platform/json/JsonError.h"

namespace Platform {

namespace {

bool IsReserved(std::string_view name) {
    return name == "$type" || name == "enabled";
}

}  // namespace

PrefabFieldReader::PrefabFieldReader(Pass pass, Node& root, PrefabIssues& issues)
    : pass_(pass), root_(root), issues_(issues) {}

void PrefabFieldReader::Read(Component& component, const JsonValue& object, std::string location) {
    location_ = std::move(location);
    frames_.clear();
    frames_.push_back({&object, false, {}, std::string()});
    component.VisitFields(*this);
    if (pass_ == Pass::Values) ReportUnknownMembers(frames_.back(), true);
    frames_.clear();
}

std::string PrefabFieldReader::FieldPath(std::string_view name) const {
    std::string path = frames_.empty() ? std::string() : frames_.back().path;
    if (!name.empty()) {
        path += '.';
        path += name;
    }
    return path;
}

void PrefabFieldReader::Report(PrefabIssueKind kind, std::string_view name, std::string message) {
    issues_.push_back({kind, location_ + FieldPath(name), std::move(message)});
}

const JsonValue* PrefabFieldReader::Lookup(std::string_view name) {
    Frame& frame = frames_.back();
    if (name.empty() && frame.element) return frame.value;
    if (!frame.value->is_object()) return nullptr;
    frame.seen.push_back(name);
    auto found = frame.value->find(name);
    return found == frame.value->end() ? nullptr : &*found;
}

void PrefabFieldReader::ReportUnknownMembers(const Frame& frame, bool component) {
    if (!frame.value->is_object()) return;
    for (auto member = frame.value->begin(); member != frame.value->end(); ++member) {
        const std::string& name = member.key();
        if (component && IsReserved(name)) continue;
        bool known = false;
        for (std::string_view seen : frame.seen) known = known || seen == name;
        if (!known) Report(PrefabIssueKind::UnknownField, name, "the class has no such field");
    }
}

void PrefabFieldReader::VisitValue(std::string_view name, IFieldValue& value) {
    const JsonValue* json = Lookup(name);
    if (json == nullptr || pass_ != Pass::Values) return;
    try {
        value.Read(*json, reader_);
    } catch (const JsonError& error) {
        Report(PrefabIssueKind::BadValue, name,
               "not a " + value.TypeDescription() + ": " + error.what());
    }
}

void PrefabFieldReader::VisitReference(std::string_view name, IReferenceField& reference) {
    const JsonValue* json = Lookup(name);
    if (pass_ != Pass::References) return;
    if (json == nullptr || json->is_null()) {
        if (reference.IsRequired()) {
            Report(PrefabIssueKind::MissingReference, name, "a required reference is not set");
        }
        if (json != nullptr) reference.AssignNode(nullptr);
        return;
    }
    if (!json->is_string()) {
        Report(PrefabIssueKind::BadValue, name, "a reference is a path text or null");
        return;
    }
    const std::string& path = json->get_ref<const std::string&>();
    Node* target = root_.Find(path);
    if (target == nullptr) {
        Report(PrefabIssueKind::DanglingReference, name, "no node at \"" + path + "\"");
        return;
    }
    if (!reference.AssignNode(target)) {
        Report(PrefabIssueKind::DanglingReference, name,
               "no " + reference.ExpectedType() + " on \"" + path + "\"");
    }
}

void PrefabFieldReader::VisitRecord(std::string_view name, IRecordField& record) {
    const JsonValue* json = Lookup(name);
    if (json == nullptr) return;
    if (!json->is_object()) {
        if (pass_ == Pass::Values) Report(PrefabIssueKind::BadValue, name, "expected an object");
        return;
    }
    frames_.push_back({json, false, {}, FieldPath(name)});
    record.VisitFields(*this);
    if (pass_ == Pass::Values) ReportUnknownMembers(frames_.back(), false);
    frames_.pop_back();
}

void PrefabFieldReader::VisitList(std::string_view name, IListField& list) {
    const JsonValue* json = Lookup(name);
    if (json == nullptr) return;
    if (!json->is_array()) {
        if (pass_ == Pass::Values) Report(PrefabIssueKind::BadValue, name, "expected an array");
        return;
    }
    if (pass_ == Pass::Values) list.Resize(json->size());
    const std::string path = FieldPath(name);
    const std::size_t count = std::min(list.Size(), json->size());
    for (std::size_t i = 0; i < count; ++i) {
        frames_.push_back({&(*json)[i], true, {}, path + "[" + std::to_string(i) + "]"});
        list.VisitElement(i, *this);
        frames_.pop_back();
    }
}

}  // namespace Platform
