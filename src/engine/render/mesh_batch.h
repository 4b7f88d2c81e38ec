#pragma once

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

/// Draws many small meshes as one: each added mesh's vertices are moved into world space on the CPU and appended,
/// and `Draw` uploads them and issues a single call, to be made with an identity object transform. What shares a
/// batch must share everything else a draw sets (shader, material, per-draw values); the renderer sees to that.
/// Needs the window's context and must go before it; a steady frame reuses its buffers and allocates nothing.
class MeshBatch {
public:
    /// A batch grows no larger than this, so one upload stays small.
    static constexpr std::size_t VertexLimit = 16384;

    MeshBatch();
    ~MeshBatch();
    MeshBatch(const MeshBatch&) = delete;
    MeshBatch& operator=(const MeshBatch&) = delete;

    /// Whether a mesh can be drawn in a batch at all: it kept its triangles on the CPU.
    static bool Takes(const Mesh& mesh) { return !mesh.BatchVertices().empty(); }
    /// Whether the mesh fits beside what the batch holds.
    bool HasRoomFor(const Mesh& mesh) const { return _vertices.size() + mesh.BatchVertices().size() <= VertexLimit; }

    void Add(const Mesh& mesh, const glm::mat4& world);
    std::size_t MeshCount() const { return _meshes; }

    /// Uploads and draws what was added, then empties the batch.
    void Draw();

private:
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::size_t _meshes = 0;
};
