#include "platform/engine/prefab/Prefab.h"

#include <fstream>
#include <sstream>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/prefab/PrefabFieldReader.h"
#include "platform/engine/prefab/PrefabFieldWriter.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string tag = LogTag("Prefab");

struct PendingComponent {
    Component* component;
    const JsonValue* json;
    std::string location;
};

class TreeReader {
public:
    TreeReader(const ComponentRegistry& registry, PrefabIssues& issues)
        : registry_(registry), issues_(issues) {}

    std::shared_ptr<Node> Read(const JsonValue& json) {
        std::shared_ptr<Node> root = ReadNode(json, nullptr, std::string());
        PrefabFieldReader references(PrefabFieldReader::Pass::References, *root, issues_);
        for (const PendingComponent& pending : pending_) {
            references.Read(*pending.component, *pending.json, pending.location);
        }
        return root;
    }

private:
    void Bad(PrefabIssueKind kind, const std::string& location, std::string message) {
        issues_.push_back({kind, location, std::move(message)});
    }

    template <class F>
    void Guard(const std::string& location, std::string_view member, F&& read) {
        try {
            read();
        } catch (const JsonError& error) {
            Bad(PrefabIssueKind::BadValue, location + ": " + std::string(member), error.what());
        }
    }

    static std::string Where(const std::string& path) { return path.empty() ? "." : path; }

    std::shared_ptr<Node> ReadNode(const JsonValue& json, Node* parent,
                                   const std::string& parentPath) {
        const bool rect = json.is_object() && json.contains("rect");
        std::shared_ptr<Node> node =
            Node::Create("Node", rect ? TransformKind::Rect : TransformKind::Plain);
        if (parent != nullptr) node->SetParent(parent, false);
        if (!json.is_object()) {
            Bad(PrefabIssueKind::BadNode, Where(parentPath), "a node is an object");
            return node;
        }
        if (auto name = json.find("name"); name != json.end()) {
            if (name->is_string() && !name->get_ref<const std::string&>().empty()) {
                node->SetName(name->get<std::string>());
            } else {
                Bad(PrefabIssueKind::BadNode, Where(parentPath),
                    "a node's name is a non-empty text");
            }
        }
        const std::string path = parent == nullptr
                                     ? std::string()
                                     : (parentPath.empty() ? "" : parentPath + "/") + node->Name();
        const std::string where = Where(path);
        for (auto member = json.begin(); member != json.end(); ++member) {
            static constexpr std::string_view known[] = {
                "name", "active", "layer", "rect", "transform", "components", "children"};
            if (std::find(std::begin(known), std::end(known), member.key()) == std::end(known)) {
                Bad(PrefabIssueKind::BadNode, where,
                    "unknown node member \"" + member.key() + "\"");
            }
        }
        if (auto active = json.find("active"); active != json.end()) {
            if (active->is_boolean()) {
                node->SetActive(active->get<bool>());
            } else {
                Bad(PrefabIssueKind::BadNode, where, "\"active\" is true or false");
            }
        }
        if (auto layer = json.find("layer"); layer != json.end()) {
            if (layer->is_number_integer() && layer->get<int>() >= 0 && layer->get<int>() <= 31) {
                node->SetLayer(layer->get<int>());
            } else {
                Bad(PrefabIssueKind::BadNode, where, "\"layer\" is a whole number of 0..31");
            }
        }
        ReadPlacement(*node, json, where);
        if (auto components = json.find("components"); components != json.end()) {
            if (!components->is_array()) {
                Bad(PrefabIssueKind::BadNode, where, "\"components\" is an array");
            } else {
                for (const JsonValue& component : *components)
                    ReadComponent(*node, component, where);
            }
        }
        if (auto children = json.find("children"); children != json.end()) {
            if (!children->is_array()) {
                Bad(PrefabIssueKind::BadNode, where, "\"children\" is an array");
            } else {
                for (const JsonValue& child : *children) ReadNode(child, node.get(), path);
            }
        }
        return node;
    }

    void ReadPlacement(Node& node, const JsonValue& json, const std::string& where) {
        const bool rect = json.contains("rect");
        if (rect && json.contains("transform")) {
            Bad(PrefabIssueKind::BadNode, where, "a node has \"rect\" or \"transform\", not both");
        }
        auto placement = json.find(rect ? "rect" : "transform");
        if (placement == json.end()) return;
        if (!placement->is_object()) {
            Bad(PrefabIssueKind::BadNode, where, "a placement is an object");
            return;
        }
        Transform& transform = node.GetTransform();
        auto vector2 = [&](const char* name, auto set) {
            if (auto found = placement->find(name); found != placement->end()) {
                Guard(where, name, [&] {
                    Vector2 value;
                    value.ReadJson(*found);
                    set(value);
                });
            }
        };
        auto number = [&](const char* name, auto set) {
            if (auto found = placement->find(name); found != placement->end()) {
                if (found->is_number()) {
                    set(found->get<float>());
                } else {
                    Bad(PrefabIssueKind::BadValue, where + ": " + name, "expected a number");
                }
            }
        };
        if (auto scale = placement->find("scale"); scale != placement->end()) {
            Guard(where, "scale", [&] {
                Vector3 value = Vector3::One();
                value.ReadJson(*scale);
                if (scale->is_array() && scale->size() == 2) value.z = 1.0f;
                transform.SetLocalScale(value);
            });
        }
        number("rotation", [&](float degrees) { transform.SetLocalRotation(degrees); });
        if (RectTransform* rectTransform = node.GetRectTransform()) {
            RectTransform& r = *rectTransform;
            vector2("anchorMin", [&](Vector2 v) { r.SetAnchorMin(v); });
            vector2("anchorMax", [&](Vector2 v) { r.SetAnchorMax(v); });
            vector2("pivot", [&](Vector2 v) { r.SetPivot(v); });
            vector2("sizeDelta", [&](Vector2 v) { r.SetSizeDelta(v); });
            vector2("anchoredPosition", [&](Vector2 v) { r.SetAnchoredPosition(v); });
            number("z", [&](float z) { r.SetLocalPosition(Vector3(r.AnchoredPosition(), z)); });
        } else if (auto position = placement->find("position"); position != placement->end()) {
            Guard(where, "position", [&] {
                Vector3 value;
                value.ReadJson(*position);
                transform.SetLocalPosition(value);
            });
        }
    }

    void ReadComponent(Node& node, const JsonValue& json, const std::string& where) {
        if (!json.is_object()) {
            Bad(PrefabIssueKind::BadNode, where, "a component is an object");
            return;
        }
        auto typeName = json.find("$type");
        if (typeName == json.end() || !typeName->is_string()) {
            Bad(PrefabIssueKind::UnknownType, where, "a component without a \"$type\" text");
            return;
        }
        const std::string& name = typeName->get_ref<const std::string&>();
        const ComponentType* type = registry_.Find(name);
        if (type == nullptr || type->create == nullptr) {
            Bad(PrefabIssueKind::UnknownType, where, "unknown component type \"" + name + "\"");
            return;
        }
        Component& component = node.AddComponent(type->create(), *type);
        if (auto enabled = json.find("enabled"); enabled != json.end()) {
            if (enabled->is_boolean()) {
                component.SetEnabled(enabled->get<bool>());
            } else {
                Bad(PrefabIssueKind::BadValue, where + ": " + type->fullName + ".enabled",
                    "expected true or false");
            }
        }
        std::string location = where + ": " + type->fullName;
        PrefabFieldReader values(PrefabFieldReader::Pass::Values, node.Root(), issues_);
        values.Read(component, json, location);
        pending_.push_back({&component, &json, std::move(location)});
    }

    const ComponentRegistry& registry_;
    PrefabIssues& issues_;
    std::vector<PendingComponent> pending_;
};

// Sets out[name] to value unless it equals what a fresh object has.
void WriteIfChanged(JsonValue& out, const char* name, JsonValue value, const JsonValue& fresh) {
    if (value != fresh) out[name] = std::move(value);
}

template <class T>
JsonValue ToJsonValue(const T& value) {
    JsonValue out;
    value.WriteJson(out);
    return out;
}

void WritePlacement(const Node& node, JsonValue& out) {
    if (const RectTransform* rect = node.GetRectTransform()) {
        const std::shared_ptr<Node> freshNode = Node::Create("Fresh", TransformKind::Rect);
        const RectTransform& fresh = *freshNode->GetRectTransform();
        JsonValue& placement = out["rect"] = JsonValue::object();
        WriteIfChanged(placement, "anchorMin", ToJsonValue(rect->AnchorMin()),
                       ToJsonValue(fresh.AnchorMin()));
        WriteIfChanged(placement, "anchorMax", ToJsonValue(rect->AnchorMax()),
                       ToJsonValue(fresh.AnchorMax()));
        WriteIfChanged(placement, "pivot", ToJsonValue(rect->Pivot()), ToJsonValue(fresh.Pivot()));
        WriteIfChanged(placement, "anchoredPosition", ToJsonValue(rect->AnchoredPosition()),
                       ToJsonValue(fresh.AnchoredPosition()));
        WriteIfChanged(placement, "sizeDelta", ToJsonValue(rect->SizeDelta()),
                       ToJsonValue(fresh.SizeDelta()));
        WriteIfChanged(placement, "rotation", rect->LocalRotation(), fresh.LocalRotation());
        WriteIfChanged(placement, "scale", ToJsonValue(rect->LocalScale()),
                       ToJsonValue(fresh.LocalScale()));
        WriteIfChanged(placement, "z", rect->LocalPosition().z, fresh.LocalPosition().z);
        return;
    }
    const std::shared_ptr<Node> freshNode = Node::Create("Fresh");
    const Transform& fresh = freshNode->GetTransform();
    const Transform& transform = node.GetTransform();
    JsonValue placement = JsonValue::object();
    WriteIfChanged(placement, "position", ToJsonValue(transform.LocalPosition()),
                   ToJsonValue(fresh.LocalPosition()));
    WriteIfChanged(placement, "rotation", transform.LocalRotation(), fresh.LocalRotation());
    WriteIfChanged(placement, "scale", ToJsonValue(transform.LocalScale()),
                   ToJsonValue(fresh.LocalScale()));
    if (!placement.empty()) out["transform"] = std::move(placement);
}

// Copies into out each member of value that differs from fresh's; a nested object that
// differs is written the same way, with only its own changed members (a member left out of
// a nested object keeps the value a fresh object has).
void WriteChangedMembers(JsonValue& out, const JsonValue& value, const JsonValue& fresh) {
    for (auto member = value.begin(); member != value.end(); ++member) {
        auto found = fresh.find(member.key());
        if (found == fresh.end()) {
            out[member.key()] = member.value();
        } else if (*found != member.value()) {
            if (member.value().is_object() && found->is_object()) {
                JsonValue changed = JsonValue::object();
                WriteChangedMembers(changed, member.value(), *found);
                out[member.key()] = std::move(changed);
            } else {
                out[member.key()] = member.value();
            }
        }
    }
}

JsonValue WriteNode(const Node& node, const Node& root) {
    JsonValue out = JsonValue::object();
    out["name"] = node.Name();
    if (!node.ActiveSelf()) out["active"] = false;
    if (node.Layer() != 0) out["layer"] = node.Layer();
    WritePlacement(node, out);
    JsonValue components = JsonValue::array();
    PrefabFieldWriter writer(root);
    for (std::size_t i = 1; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (component.IsDestroyed()) continue;
        JsonValue item = JsonValue::object();
        item["$type"] =
            component.Type().tag.empty() ? component.Type().fullName : component.Type().tag;
        if (!component.Enabled()) item["enabled"] = false;
        JsonValue fields = JsonValue::object();
        writer.Write(component, fields);
        JsonValue defaults = JsonValue::object();
        if (component.Type().create != nullptr) {
            const std::shared_ptr<Component> fresh = component.Type().create();
            writer.Write(*fresh, defaults);
        }
        WriteChangedMembers(item, fields, defaults);
        components.push_back(std::move(item));
    }
    if (!components.empty()) out["components"] = std::move(components);
    JsonValue children = JsonValue::array();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (!node.Child(i).IsDestroyed()) children.push_back(WriteNode(node.Child(i), root));
    }
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

}  // namespace

Prefab::Prefab(CreateKey, std::shared_ptr<Node> root, std::string source)
    : root_(std::move(root)), source_(std::move(source)) {}

std::shared_ptr<Prefab> Prefab::Load(const JsonValue& json, const ComponentRegistry& registry,
                                     std::string source, PrefabIssues* issues) {
    PrefabIssues found;
    TreeReader reader(registry, found);
    std::shared_ptr<Node> root = reader.Read(json);
    for (const PrefabIssue& issue : found) Log::Error(tag + issue.ToString(source));
    if (issues != nullptr) issues->insert(issues->end(), found.begin(), found.end());
    return std::make_shared<Prefab>(CreateKey{}, std::move(root), std::move(source));
}

std::shared_ptr<Prefab> Prefab::LoadFile(const std::filesystem::path& path,
                                         const ComponentRegistry& registry, PrefabIssues* issues) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error(tag + "Cannot read " + path.string());
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    JsonValue json;
    try {
        json = JsonText::Parse(text.str());
    } catch (const JsonError&) {
        Log::Error(tag + path.string() + " is not JSON");
        return nullptr;
    }
    return Load(json, registry, path.generic_string(), issues);
}

PrefabIssues Prefab::Validate(const JsonValue& json, const ComponentRegistry& registry) {
    PrefabIssues issues;
    TreeReader reader(registry, issues);
    reader.Read(json);
    return issues;
}

std::shared_ptr<Prefab> Prefab::FromNode(const Node& original, std::string source) {
    return std::make_shared<Prefab>(CreateKey{}, CloneDetached(original), std::move(source));
}

Node& Prefab::Instantiate(const InstantiateParams& params) const {
    return Platform::Instantiate(*root_, params);
}

JsonValue Prefab::ToJson() const {
    return WritePrefabJson(*root_);
}

JsonValue WritePrefabJson(const Node& root) {
    return WriteNode(root, root);
}

}  // namespace Platform
