#include "platform/render/DrawList.h"

#include <cassert>

namespace Platform {

void DrawList::AddMesh(const Mesh& mesh) {
    if (mesh.indices.empty() || mesh.vertices.empty()) return;
    MeshCommand command;
    command.texture = mesh.texture;
    command.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    command.vertexCount = static_cast<std::uint32_t>(mesh.vertices.size());
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    command.indexCount = static_cast<std::uint32_t>(mesh.indices.size());
    vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
    // Indices stay relative to the mesh's first vertex.
    indices_.insert(indices_.end(), mesh.indices.begin(), mesh.indices.end());
    commands_.emplace_back(command);
}

void DrawList::Append(const DrawList& other, std::size_t first, std::size_t count) {
    assert(first + count <= other.Size() && "DrawList::Append: range out of the list");
    for (std::size_t i = first; i < first + count; ++i) {
        const DrawCommand& command = other.commands_[i];
        if (const auto* mesh = std::get_if<MeshCommand>(&command)) {
            MeshCommand copy = *mesh;
            copy.firstVertex = static_cast<std::uint32_t>(vertices_.size());
            copy.firstIndex = static_cast<std::uint32_t>(indices_.size());
            vertices_.insert(vertices_.end(), other.vertices_.begin() + mesh->firstVertex,
                             other.vertices_.begin() + mesh->firstVertex + mesh->vertexCount);
            indices_.insert(indices_.end(), other.indices_.begin() + mesh->firstIndex,
                            other.indices_.begin() + mesh->firstIndex + mesh->indexCount);
            commands_.emplace_back(copy);
        } else {
            commands_.push_back(command);
        }
    }
}

}  // namespace Platform
