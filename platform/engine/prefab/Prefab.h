#pragma once
// A prefab: a node tree read from JSON once and kept as a template outside every scene, so
// each instance is a fast deep copy (see Instantiate.h). Its form:
//
//   {
//     "name": "Card", "active": true, "layer": 5,
//     "transform": {"position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1]},
//   or "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//               "anchoredPosition": [0, 0], "sizeDelta": [0, 0], "rotation": 0,
//               "scale": [1, 1, 1], "z": 0},
//     "components": [
//       {"$type": "ZazeZode.UI.UIButton, ZazeZode.UI", "enabled": true, "icon": "Icon"}
//     ],
//     "children": [ ... ]
//   }
//
// Every member is optional and a prefab states only what differs from the defaults: a node
// without "rect" has a plain transform, a field left out keeps its class's value (so does a
// member left out of a nested object), "active" and "enabled" default to true; enumerations
// are written by name. Component fields are read
// through the class's VisitFields; a reference is the path of its target below the prefab's
// root ("Panel/Icon", "." for the root, null for none), resolved once the whole tree is built.
// Bad data is reported and answered with defaults: an unknown type leaves the component out;
// an unknown (misspelt) member, a bad value, a dangling path or a required reference left
// unset leaves the field as it was.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/prefab/PrefabIssue.h"
#include "platform/json/JsonValue.h"

namespace Platform {

class ComponentRegistry;

class Prefab {
    struct CreateKey {};

public:
    Prefab(CreateKey, std::shared_ptr<Node> root, std::string source);

    // Always gives a prefab; faults go to `issues` when given, and each is logged as an
    // error tagged "[Prefab]".
    static std::shared_ptr<Prefab> Load(const JsonValue& json, const ComponentRegistry& registry,
                                        std::string source, PrefabIssues* issues = nullptr);
    // Null (logged) when the file cannot be read or is not JSON.
    static std::shared_ptr<Prefab> LoadFile(const std::filesystem::path& path,
                                            const ComponentRegistry& registry,
                                            PrefabIssues* issues = nullptr);
    // Every fault, without logging.
    static PrefabIssues Validate(const JsonValue& json, const ComponentRegistry& registry);
    // A template copied from a live node.
    static std::shared_ptr<Prefab> FromNode(const Node& original, std::string source);

    const Node& Root() const { return *root_; }
    const std::string& Source() const { return source_; }

    Node& Instantiate(const InstantiateParams& params) const;

    // The template written back in the form above: only what differs from the defaults.
    JsonValue ToJson() const;

private:
    std::shared_ptr<Node> root_;
    std::string source_;
};

// Writes a live subtree in the prefab form, leaving out what equals the defaults (a member of
// a fresh component of the same class, down into nested objects, a fresh node's placement);
// references outside the subtree are written as null.
JsonValue WritePrefabJson(const Node& root);

}  // namespace Platform
