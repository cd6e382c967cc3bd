// Describes the platform that the application runs on.
#pragma once

#include <string>

namespace vorn {

class Platform {
public:
    // Null on a platform that has no descriptor.
    static const Platform* Instance();

    std::string_view RunningPlatform() const { return m_running; }
    std::string_view BuildPlatform() const { return m_build; }
    // Only the editors have one; elsewhere this throws.
    std::string BundleRoot() const;
    bool IsEditor() const;

    static const Platform PlatformEditor, PlatformWin, PlatformiOS, PlatformAndroid;

private:
    constexpr Platform(std::string_view running, std::string_view build)
        : m_running(running), m_build(build) {}

    std::string_view m_running;
    std::string_view m_build;
};

}  // namespace vorn
