#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/bounds.h"

/// A run of a mesh's indices drawn with one material: a card's face, its back, its rim.
struct SubMesh {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// Triangles on the CPU, as builders make them. Normals, uvs and colours are per vertex and may be left empty
/// (then up, zero and white). With no sub-meshes listed, all indices form one.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;

    std::uint32_t AddVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv);
    /// Adds a triangle wound to face along `normal` (front faces are counter-clockwise on screen in our
    /// left-handed space), whatever order the corners come in.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 normal);
    /// Closes the indices added since the previous call into a sub-mesh.
    void EndSubMesh();
};

enum class MeshUsage { Static, Dynamic };

/// The GPU objects of a mesh's geometry: a vertex array whose vertex buffer holds `MeshVertex` entries, with its
/// index buffer. Both the meshes and the batches that merge them are drawn through one.
struct MeshBuffers {
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;

    /// Creates the three objects and lays the vertex attributes out; leaves no vertex array bound.
    static MeshBuffers Create();
};

/// A vertex as the GPU takes it.
/// A plane a flat part of a mesh lies in: a point on it and the way its triangles face.
struct FlatSide {
    glm::vec3 point;
    glm::vec3 normal;
};

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::u8vec4 color;
};

/// Vertex and index buffers on the GPU with the mesh's bounds. A dynamic mesh is meant to be updated often (a page
/// as it bends). A small mesh (a box, a quad) keeps its triangles on the CPU as well, so that the renderer can draw
/// many of them in one call. Needs the window's context and must go before it. Bad data (indices past the vertices,
/// mismatched array sizes) throws std::invalid_argument.
class Mesh {
public:
    explicit Mesh(const MeshData& data, MeshUsage usage = MeshUsage::Static);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Replaces the contents; the buffers grow when needed.
    void Update(const MeshData& data);

    const Bounds& GetBounds() const { return _bounds; }
    /// Tells one set of contents from every other: new for each mesh made and each Update, never reused.
    std::uint64_t Revision() const { return _revision; }
    int SubMeshCount() const { return int(_subMeshes.size()); }
    std::uint32_t VertexCount() const { return _vertexCount; }
    std::uint32_t IndexCount() const { return _indexCount; }
    /// Where a sub-mesh (or, for -1, the whole mesh) lies flat, its triangles in one plane and facing one way, as a
    /// card's face does; none where it bends or folds. The renderer leaves such a part out while it is turned away.
    const std::optional<FlatSide>& Flat(int subMesh) const {
        return _flat.at(subMesh < 0 ? _subMeshes.size() : std::size_t(subMesh));
    }

    static constexpr std::uint32_t BatchedVertexLimit = 256;
    /// The triangles kept on the CPU; empty for a mesh of more than `BatchedVertexLimit` vertices.
    std::span<const MeshVertex> BatchVertices() const { return _batchVertices; }
    std::span<const std::uint32_t> BatchIndices() const { return _batchIndices; }

    /// Issues the draw of one sub-mesh, or of all with -1, `instances` times over (the shader tells the copies apart
    /// by `gl_InstanceID`); for the renderer's own use.
    void Draw(int subMesh, int instances = 1) const;

private:
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    MeshUsage _usage;
    std::uint32_t _vertexCount = 0;
    std::uint32_t _indexCount = 0;
    std::uint64_t _revision = 0;
    std::vector<SubMesh> _subMeshes;
    std::vector<std::optional<FlatSide>> _flat;  // for each sub-mesh, then for the whole mesh
    Bounds _bounds;
    std::vector<MeshVertex> _batchVertices;
    std::vector<std::uint32_t> _batchIndices;
};
