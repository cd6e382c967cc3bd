// The bridge to "libFramework": the folders that it is given, its start, and the component that ends it at
// quit.
#pragma once

#include <string>
#include <vector>

#include "scene/behaviour.h"

namespace vorn {

struct FrameworkConst {
    static constexpr const char* DLLNAME = "libFramework";
    static constexpr const char* TABLE_ROOT = "android/tables/";

    static const std::string& WRITEPATHROOT();
    static std::string WRITEPATH() { return WRITEPATHROOT() + "/Vorn3/"; }
    static std::string TABLE_PATH() { return WRITEPATHROOT() + "/" + TABLE_ROOT; }

    // Scratch space for the main thread. Whoever fills it empties it again.
    static std::vector<int>& IntList();
};

struct NativeLog {
    static std::string LOGPATH() { return FrameworkConst::WRITEPATH() + "Logs/"; }
};

class NativeFramework {
public:
    NativeFramework() = delete;

    static void InitFramework();
    // Starts the library, once in the process, and leaves its end to the caller.
    static void InitNoLifeCycle();
    static void Destroy();
};

// Gives the native pools their turn in each frame, and shuts the library down when it is destroyed. A second
// one does neither.
class LifeCycleHandle final : public Behaviour {
public:
    static Ref<LifeCycleHandle> Instance();

    void LateUpdate() override;

private:
    void Awake() override;
    void OnDestroy() override;

    static inline Ref<LifeCycleHandle> s_instance;
    bool m_isDestoryProxy = true;
};

}  // namespace vorn
