/*
 * Gathers small meshes into two CPU arrays in world space and sends them to GL as one indexed
 * draw. Add may be called many times between draws; Draw empties the arrays but keeps their
 * capacity for the next round.
 */
#include "engine/render/mesh_batch.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/gl.h"

MeshBatch::MeshBatch() {
    const MeshBuffers buffers = MeshBuffers::Create();
    _vertexArray = buffers.vertexArray;
    _vertexBuffer = buffers.vertexBuffer;
    _indexBuffer = buffers.indexBuffer;
    _vertices.reserve(VertexLimit);
    Gl::Check("creating a mesh batch");
}

MeshBatch::~MeshBatch() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

// Checks neither Takes nor HasRoomFor, so the caller asks both first.
void MeshBatch::Add(const Mesh& mesh, const glm::mat4& world) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling: a
    // world matrix that doubles x halves a normal's x.
    const glm::mat3 normalToWorld = glm::inverseTranspose(glm::mat3(world));
    for (MeshVertex vertex : mesh.BatchVertices()) {
        vertex.position = glm::vec3(world * glm::vec4(vertex.position, 1.f));
        vertex.normal = normalToWorld * vertex.normal;  // the shaders normalise it
        _vertices.push_back(vertex);
    }
    // Indices count from the mesh's own first vertex, so they move up by what the batch already
    // held: after a box of 24 vertices, the next mesh's index 0 becomes 24.
    for (const std::uint32_t index : mesh.BatchIndices()) _indices.push_back(first + index);
    ++_meshes;
}

void MeshBatch::Draw() {
    if (_indices.empty()) {
        _vertices.clear();
        _meshes = 0;
        return;
    }
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(MeshVertex)), _vertices.data(), GL_STREAM_DRAW);
    // Fills the batch's own index buffer without binding it, because the vertex array bound above
    // brings that binding along.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_indices.size() * sizeof(std::uint32_t)), _indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(_indices.size()), GL_UNSIGNED_INT, nullptr);
    _vertices.clear();
    _indices.clear();
    _meshes = 0;
}
