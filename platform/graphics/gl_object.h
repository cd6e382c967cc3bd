// Owns the name of an OpenGL object.
#pragma once

#include <utility>

namespace vorn {

class GlObject {
public:
    enum class Sort {
        Texture,
        Buffer,
        VertexArray,
        Framebuffer,
        Renderbuffer,
        VertexShader,
        FragmentShader,
        Program
    };

    GlObject() = default;
    // Opens the drawing surface when none is open.
    explicit GlObject(Sort sort);
    GlObject(GlObject&& other) noexcept : m_sort(other.m_sort), m_name(std::exchange(other.m_name, 0)) {}
    GlObject& operator=(GlObject other) noexcept {
        std::swap(m_sort, other.m_sort);
        std::swap(m_name, other.m_name);
        return *this;
    }
    ~GlObject();

    // 0 for none.
    operator unsigned() const { return m_name; }

private:
    Sort m_sort = Sort::Texture;
    unsigned m_name = 0;
};

}  // namespace vorn
