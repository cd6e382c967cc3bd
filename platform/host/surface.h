// The OpenGL ES 3 context of the process: a window's, or else one that needs no display.
#pragma once

namespace vorn {

class Surface {
public:
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Frames are drawn only once there is one.
    static bool IsOpen() { return s_current != nullptr; }
    // Opens a headless one when there is none, and throws when that fails.
    static Surface& Current();

    // Whether what is drawn into framebuffer 0 is seen after Present.
    virtual bool IsVisible() const = 0;
    virtual void Present() = 0;

protected:
    Surface() { s_current = this; }
    virtual ~Surface() { s_current = nullptr; }

private:
    static inline Surface* s_current = nullptr;
};

}  // namespace vorn
