/*
 * Supplies a context without a window when Current finds no surface. The base constructor records
 * the new object in s_current, so later calls find it there.
 */
#include "host/surface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "base/error.h"
#include "base/immortal.h"

namespace vorn {
namespace {

// It stays until the process ends: assets may be freed at any time before.
class HeadlessSurface final : public Surface {
public:
    // If a check throws, the base destructor sets s_current back to null, and IsOpen stays false.
    HeadlessSurface() {
        constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        const EGLDisplay display =
            eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        Check(eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API));
        const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
        // With no surface bound there is no default framebuffer, so drawing has to go to
        // framebuffer objects.
        Check(context && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context));
    }

    bool IsVisible() const override { return false; }
    // There are no buffers to swap; this only hands the queued commands to the driver.
    void Present() override { glFlush(); }

private:
    static void Check(bool succeeded) {
        if (!succeeded) {
            throw Error("cannot draw off screen with OpenGL ES 3 (EGL error {:#x})", eglGetError());
        }
    }
};

}  // namespace

Surface& Surface::Current() {
    return s_current ? *s_current : Global<HeadlessSurface>();
}

}  // namespace vorn
