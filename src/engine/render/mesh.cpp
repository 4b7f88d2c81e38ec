/*
 * Turns triangles built on the CPU into GL buffers that are drawn whole or one sub-mesh at a time.
 * MeshData gathers the triangles, CheckData refuses arrays that don't agree, and Interleave packs
 * them into one vertex layout. Update uploads the result and derives the sub-meshes, flat sides,
 * bounds and CPU copy from the same data, so they stay in step; Draw only reads them. The
 * attribute layout recorded in MeshBuffers::Create serves later uploads too, since Update refills
 * the same buffer objects.
 */
#include "engine/render/mesh.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "engine/render/gl.h"

namespace {

using Vertex = MeshVertex;

// Raised before it is handed out, so the first contents get 1 and the 0 a mesh starts with never
// stands for uploaded data.
std::uint64_t lastRevision = 0;  // meshes are made and updated on the main thread alone

/// The plane that the triangles of `indices` lie in when they all face one way in it.
std::optional<FlatSide> FlatSideOf(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    if (indices.empty()) return std::nullopt;
    const Vertex& first = vertices[indices[0]];
    const FlatSide side{first.position, first.normal};
    constexpr float Tolerance = 1e-4f;
    for (const std::uint32_t index : indices) {
        const Vertex& vertex = vertices[index];
        // Both tests are needed: equal normals alone would pass two parallel steps at different
        // heights, and the plane test alone would pass a level sheet whose normals differ. The
        // second measures a distance only if the normals have unit length.
        if (glm::distance(vertex.normal, side.normal) > Tolerance ||
            std::abs(glm::dot(vertex.position - side.point, side.normal)) > Tolerance)
            return std::nullopt;
    }
    return side;
}

void CheckData(const MeshData& data) {
    const auto count = data.positions.size();
    const auto fits = [&](std::size_t size) { return size == 0 || size == count; };
    if (!fits(data.normals.size()) || !fits(data.uvs.size()) || !fits(data.colors.size()))
        throw std::invalid_argument(fmt::format("A mesh of {} positions has {} normals, {} uvs and {} colours", count,
                                                data.normals.size(), data.uvs.size(), data.colors.size()));
    // FlatSideOf later looks vertices up by index without a check of its own, so an index past the
    // end has to be stopped here.
    for (const auto index : data.indices)
        if (index >= count)
            throw std::invalid_argument(fmt::format("A mesh index {} is past its {} vertices", index, count));
    if (data.indices.size() % 3 != 0) throw std::invalid_argument("A mesh's index count is not a multiple of three");
    // The sum is taken as std::size_t because two large 32-bit values could wrap round to a small
    // one and pass.
    for (const SubMesh& part : data.subMeshes)
        if (std::size_t(part.first) + part.count > data.indices.size())
            throw std::invalid_argument(fmt::format("A sub-mesh of indices {} to {} is past the mesh's {}", part.first,
                                                    part.first + part.count, data.indices.size()));
}

std::vector<Vertex> Interleave(const MeshData& data) {
    std::vector<Vertex> vertices(data.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Clamping comes first because a value outside 0 to 255 doesn't fit the byte it is
        // converted to. A channel of 0.5 becomes 127.5 and is stored as 128.
        const glm::vec4 color = data.colors.empty() ? glm::vec4(1.f) : glm::clamp(data.colors[i], 0.f, 1.f);
        vertices[i] = {data.positions[i], data.normals.empty() ? glm::vec3(0, 1, 0) : data.normals[i],
                       data.uvs.empty() ? glm::vec2(0.f) : data.uvs[i], glm::u8vec4(glm::round(color * 255.f))};
    }
    return vertices;
}

}  // namespace

std::uint32_t MeshData::AddVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return std::uint32_t(positions.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 normal) {
    // Seen from the side the normal points to, x right and y up, a left-handed cross product of a front face's
    // edges points away from the viewer: against the normal.
    const auto facing = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    // Only the sign counts, so the normal needs no unit length. Corners (0,0), (1,0), (1,1) at z =
    // 0 give a cross product of (0,0,1); for a normal of (0,0,-1) the dot product is -1 and the
    // order stays, while for (0,0,1) two corners are swapped. A triangle without area gives 0 and
    // stays as it is.
    if (glm::dot(facing, normal) > 0.f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// The start is worked out from the last sub-mesh's end, so sub-meshes follow each other without
// gaps. After {0, 84}, with 168 indices in the list, the next is {84, 84}. A call with no new
// indices adds an empty sub-mesh, which still takes up a number.
void MeshData::EndSubMesh() {
    const std::uint32_t first = subMeshes.empty() ? 0 : subMeshes.back().first + subMeshes.back().count;
    subMeshes.push_back({first, std::uint32_t(indices.size()) - first});
}

// The order matters: the vertex array must be bound before the index buffer, whose binding it
// records, and the vertex buffer must be bound before the attribute calls, which record it as
// their source.
MeshBuffers MeshBuffers::Create() {
    MeshBuffers buffers;
    glGenVertexArrays(1, &buffers.vertexArray);
    glGenBuffers(1, &buffers.vertexBuffer);
    glGenBuffers(1, &buffers.indexBuffer);
    glBindVertexArray(buffers.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
    const auto attribute = [](GLuint location, GLint size, GLenum type, bool normalised, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, normalised, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
    attribute(1, 3, GL_FLOAT, false, offsetof(Vertex, normal));
    attribute(2, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    // Normalised, so the shader reads bytes 0 to 255 as 0 to 1.
    attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    glBindVertexArray(0);
    return buffers;
}

Mesh::Mesh(const MeshData& data, MeshUsage usage) : _usage(usage) {
    CheckData(data);  // before any GL object exists, so a refusal leaks nothing
    const MeshBuffers buffers = MeshBuffers::Create();
    _vertexArray = buffers.vertexArray;
    _vertexBuffer = buffers.vertexBuffer;
    _indexBuffer = buffers.indexBuffer;
    Update(data);
}

Mesh::~Mesh() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

// The check runs before anything changes, so refused data leaves the old contents in place. The
// constructor comes through here as well, once it has made the buffers.
void Mesh::Update(const MeshData& data) {
    CheckData(data);
    const auto vertices = Interleave(data);
    const GLenum hint = _usage == MeshUsage::Dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // Draw leaves its vertex array bound, and binding an index buffer would change whichever array
    // that is, perhaps another mesh's.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), hint);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 hint);
    _vertexCount = std::uint32_t(vertices.size());
    _revision = ++lastRevision;
    _indexCount = std::uint32_t(data.indices.size());
    _subMeshes = data.subMeshes.empty() ? std::vector<SubMesh>{{0, _indexCount}} : data.subMeshes;
    _flat.clear();
    for (const SubMesh& part : _subMeshes)
        _flat.push_back(FlatSideOf(vertices, std::span(data.indices).subspan(part.first, part.count)));
    // The whole mesh's entry goes last, at index _subMeshes.size(), which is where Flat(-1) looks
    // for it.
    _flat.push_back(FlatSideOf(vertices, data.indices));
    _bounds = Bounds::Around(data.positions);
    // The default card has 2 * 29 + 56 = 114 vertices and keeps its copy; the default pack has 2 *
    // 41 * 41 = 3362 and does not.
    const bool small = _vertexCount <= BatchedVertexLimit;
    _batchVertices = small ? vertices : std::vector<Vertex>{};
    _batchIndices = small ? data.indices : std::vector<std::uint32_t>{};
    Gl::Check("uploading a mesh");
}

void Mesh::Draw(int subMesh, int instances) const {
    glBindVertexArray(_vertexArray);
    const auto draw = [instances](const SubMesh& part) {
        if (part.count == 0) return;
        // With an index buffer bound, GL takes this pointer as a byte offset into it: a sub-mesh
        // that starts at index 84 starts at byte 336.
        const auto* first = reinterpret_cast<const void*>(std::size_t(part.first) * sizeof(std::uint32_t));
        if (instances == 1)
            glDrawElements(GL_TRIANGLES, GLsizei(part.count), GL_UNSIGNED_INT, first);
        else
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(part.count), GL_UNSIGNED_INT, first, instances);
    };
    if (subMesh < 0)
        draw({0, _indexCount});
    else
        draw(_subMeshes.at(std::size_t(subMesh)));
}
