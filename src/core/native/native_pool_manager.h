// The pools of native memory, which take turns at freeing what they do not use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/singleton.h"

namespace vorn {

class IPoolInterface {
public:
    virtual ~IPoolInterface() = default;

    virtual void UnloadUnused() = 0;
    virtual void Dispose() = 0;
};

class NativePoolManager : public Singleton<NativePoolManager> {
public:
    // Frames between two passes, and pools in a pass.
    static constexpr int DELAY = 1000;
    static constexpr int STEP = 2;

    // The first pool of a name stays.
    void Register(const std::string& name, std::shared_ptr<IPoolInterface> pool);
    void Remove(const std::string& name);
    void FrameTurn();
    void Dispose();

private:
    TextMap<std::shared_ptr<IPoolInterface>> m_mapping;
    std::vector<std::string> m_queue;
    int m_lastFrame = 0;
    std::size_t m_index = 0;
};

}  // namespace vorn
