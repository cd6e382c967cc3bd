/*
 * Creates an OpenGL object of the requested sort and deletes it with the matching call, so the
 * sort has to travel with the name when ownership moves.
 */
#include "graphics/gl_object.h"

#include <GLES3/gl3.h>

#include "host/surface.h"

namespace vorn {

GlObject::GlObject(Sort sort) : m_sort(sort) {
    // Called for its effect: the calls below need a current context, which comes with the surface.
    Surface::Current();
    switch (sort) {
        case Sort::Texture: glGenTextures(1, &m_name); break;
        case Sort::Buffer: glGenBuffers(1, &m_name); break;
        case Sort::VertexArray: glGenVertexArrays(1, &m_name); break;
        case Sort::Framebuffer: glGenFramebuffers(1, &m_name); break;
        case Sort::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
        case Sort::VertexShader: m_name = glCreateShader(GL_VERTEX_SHADER); break;
        case Sort::FragmentShader: m_name = glCreateShader(GL_FRAGMENT_SHADER); break;
        case Sort::Program: m_name = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // A default or moved-from object has the name 0 and owns nothing. Once the surface is closed
    // there is no context to delete in.
    if (m_name == 0 || !Surface::IsOpen()) return;
    switch (m_sort) {
        case Sort::Texture: glDeleteTextures(1, &m_name); break;
        case Sort::Buffer: glDeleteBuffers(1, &m_name); break;
        case Sort::VertexArray: glDeleteVertexArrays(1, &m_name); break;
        case Sort::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
        case Sort::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
        case Sort::VertexShader:
        case Sort::FragmentShader: glDeleteShader(m_name); break;
        case Sort::Program: glDeleteProgram(m_name); break;
    }
}

}  // namespace vorn
