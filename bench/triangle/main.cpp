// The least that a program can do to draw: it opens the client's off-screen context and draws one triangle.
// The client's start-up is measured against it.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <string_view>

namespace {

// Used for both the storage and the viewport, so the two agree.
constexpr int kWidth = 540, kHeight = 960;

bool OpenContext() {
    // The list of attributes must end with EGL_NONE.
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLDisplay display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // The API is bound before the context is created, because eglCreateContext makes a context for
    // whichever API is bound. A failed initialization ends here.
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    // No surface is made current, so there is no default framebuffer to draw to and BindTarget has
    // to provide one.
    return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

// Needs a current context. The names are not kept, and the objects last as long as the context.
void BindTarget() {
    GLuint colors = 0, target = 0;
    glGenRenderbuffers(1, &colors);
    glBindRenderbuffer(GL_RENDERBUFFER, colors);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);
    // With no surface the viewport would start out empty.
    glViewport(0, 0, kWidth, kHeight);
}

// Compile errors are not read here. A shader that fails makes the link fail, glUseProgram then
// records an error, and main returns 1.
void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

}  // namespace

// It takes no options but --help, and parses them by hand, so as to add nothing to what it measures.
int main(int argc, char** argv) {
    // Only the first argument is looked at. Help exits with 0, anything else with 2, and failures
    // to draw with 1.
    if (argc > 1) {
        const std::string_view option = argv[1];
        const bool help = option == "-h" || option == "--help";
        std::fputs(
            help
                ? "Draws one triangle off screen, the least that a program can do to draw, for vorn-bench to "
                  "measure the client's start-up against.\nUsage: vorn-bench-triangle [-h|--help]\n"
                : "vorn-bench-triangle: it takes no arguments; --help says what it does\n",
            help ? stdout : stderr);
        return help ? 0 : 2;
    }
    if (!OpenContext()) return 1;
    BindTarget();
    const GLuint program = glCreateProgram();
    // The corners come from the vertex number, with no buffer: 0, 1 and 2 give (0, 0), (1, 0) and
    // (0, 1).
    Attach(program, GL_VERTEX_SHADER,
           "#version 300 es\nvoid main() { gl_Position = vec4(gl_VertexID & 1, gl_VertexID >> 1, 0, 1); }");
    Attach(program, GL_FRAGMENT_SHADER,
           "#version 300 es\nout lowp vec4 color; void main() { color = vec4(1); }");
    glLinkProgram(program);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Waits until the triangle is really drawn, since the calls before it may only queue work.
    glFinish();
    return glGetError() == GL_NO_ERROR ? 0 : 1;
}
