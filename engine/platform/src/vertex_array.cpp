/*
 * Keeps a vertex array and its two buffers together through set-up, filling, drawing and release.
 * The constructor records the attribute layout once, so later calls only bind the array and refill
 * buffers. Each call that binds the array to work on it unbinds it afterwards, so buffer bindings
 * made elsewhere cannot alter it.
 */
#include "vertex_array.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace qb::platform {

VertexArray::VertexArray(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : vertexSize_(vertexSize) {
    glGenVertexArrays(1, &array_);
    glBindVertexArray(array_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array remembers this binding, so it must be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        // Captures the buffer now bound to GL_ARRAY_BUFFER as the attribute's source.
        glVertexAttribPointer(a.location, a.floats, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(a.offset));
    }
    glBindVertexArray(0);
}

VertexArray::~VertexArray() {
    release();
}

// The source's names become zero, so its destructor frees nothing.
VertexArray::VertexArray(VertexArray&& other) noexcept
    : vertexSize_(other.vertexSize_),
      array_(std::exchange(other.array_, 0)),
      vertexBuffer_(std::exchange(other.vertexBuffer_, 0)),
      indexBuffer_(std::exchange(other.indexBuffer_, 0)),
      quadCapacity_(other.quadCapacity_) {}

VertexArray& VertexArray::operator=(VertexArray&& other) noexcept {
    if (this != &other) {
        // Frees the old GL objects before their names are overwritten.
        release();
        vertexSize_ = other.vertexSize_;
        array_ = std::exchange(other.array_, 0);
        vertexBuffer_ = std::exchange(other.vertexBuffer_, 0);
        indexBuffer_ = std::exchange(other.indexBuffer_, 0);
        quadCapacity_ = other.quadCapacity_;
    }
    return *this;
}

void VertexArray::release() {
    if (!array_) return;
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &array_);
    array_ = vertexBuffer_ = indexBuffer_ = 0;
}

void VertexArray::upload(const void* vertices, std::size_t vertexBytes, const void* indices,
                         std::size_t indexBytes) {
    bind();
    // The GL_ARRAY_BUFFER binding is not part of the vertex array, so it is set again before
    // filling.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices, GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indices,
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void VertexArray::drawQuads(const void* vertices, std::size_t count) {
    // Vertices left over after the last full four are not drawn.
    const std::size_t quads = count / 4;
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * vertexSize_), vertices,
                 GL_STREAM_DRAW);
    if (quads > quadCapacity_) {
        // At least doubling keeps rebuilds rare: from 10 quads, a batch of 11 makes room for 20,
        // or 120 indices.
        quadCapacity_ = std::max(quads, quadCapacity_ * 2);
        std::vector<std::uint32_t> indices;
        indices.reserve(quadCapacity_ * 6);
        // Both triangles share the corner 0 to 2 diagonal; quad 1 gets 4, 5, 6, 4, 6, 7.
        for (std::uint32_t q = 0; q < quadCapacity_; ++q)
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    // The null pointer means offset zero in the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace qb::platform
