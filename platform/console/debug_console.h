// The in-game debug console: the latest lines of the log, over everything else. It listens from its first
// use.
#pragma once

#include <deque>
#include <mutex>

#include "scene/behaviour.h"

namespace vorn {

class Text;

class DebugConsole final : public Behaviour {
public:
    static DebugConsole& Instance();

    bool IsVisible() const { return m_panel->ActiveFlag(); }
    void SetVisible(bool visible) { m_panel->SetActive(visible); }

    // With it, putting a third finger on the screen shows or hides the console.
    bool touchDetector = false;

private:
    void Awake() override;
    void Update() override;

    void BuildPanel();
    void Record(std::string_view message);

    Ref<SceneObject> m_panel;
    Ref<Text> m_text;

    std::mutex m_mutex;
    std::deque<std::string> m_lines;
    bool m_changed = false;
    Log::Subscription m_subscription;
};

}  // namespace vorn
