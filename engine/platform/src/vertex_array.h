#pragma once
// VertexArray: a GL vertex array with its vertex and index buffers, made and freed together.
// Meshes fill it once; quad batches stream into it every frame.

#include <cstddef>
#include <initializer_list>

#include "gl_api.h"

namespace qb::platform {

class VertexArray {
  public:
    struct Attribute {
        GLuint location;
        GLint floats;  // components, all GL_FLOAT
        std::size_t offset;
    };
    VertexArray(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~VertexArray();
    VertexArray(VertexArray&& other) noexcept;
    VertexArray& operator=(VertexArray&& other) noexcept;
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    void bind() const { glBindVertexArray(array_); }
    // Fills both buffers for good (a mesh).
    void upload(const void* vertices, std::size_t vertexBytes, const void* indices,
                std::size_t indexBytes);
    // Streams `count` vertices, four to a quad, and draws them as two triangles each; the
    // index buffer grows to fit the largest batch yet.
    void drawQuads(const void* vertices, std::size_t count);

  private:
    void release();
    std::size_t vertexSize_;
    GLuint array_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::size_t quadCapacity_ = 0;
};

}  // namespace qb::platform
