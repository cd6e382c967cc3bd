#include "console/debug_console.h"

#include "host/input.h"
#include "uikit/canvas/canvas.h"
#include "uikit/drawing/image.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

constexpr std::size_t kLines = 60;
constexpr std::size_t kLongestLine = 400;
constexpr float kMargin = 8;

Ref<DebugConsole> s_instance;

bool ThirdFingerWentDown() {
    return Input::Touches().size() == 3 &&
           std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

}  // namespace

DebugConsole& DebugConsole::Instance() {
    if (!s_instance) s_instance = SceneObject::Create("DebugConsole")->AddComponent<DebugConsole>();
    return *s_instance;
}

void DebugConsole::Awake() {
    GetSceneObject().KeepAcrossScenes();
    BuildPanel();
    SetVisible(false);
    m_subscription =
        Log::Subscribe([this](std::string_view message, std::string_view, LogType) { Record(message); });
}

void DebugConsole::Update() {
    if (touchDetector && ThirdFingerWentDown()) SetVisible(!IsVisible());
    if (!IsVisible()) return;

    std::unique_lock lock(m_mutex);
    if (!std::exchange(m_changed, false)) return;
    std::string text = fmt::format("{}", fmt::join(m_lines, "\n"));
    lock.unlock();
    m_text->SetText(std::move(text));
}

void DebugConsole::BuildPanel() {
    m_panel = RectTransform::Create("Panel", GetSceneObject())->GetSceneObject();
    m_panel->AddComponent<Canvas>()->SetSortingOrder(std::numeric_limits<int>::max());
    m_panel->AddComponent<Image>()->SetColor(kBlack.WithAlpha(0.85f));

    const Ref<RectTransform> area = RectTransform::Create("Lines", m_panel);
    area->Stretch();
    area->SetSizeDelta(Uniform<Vector2>(-2 * kMargin));
    m_text = area->GetSceneObject().AddComponent<Text>();
    m_text->SetColor(kWhite);
    m_text->SetRichText(false);
    m_text->SetAlignment(TextAnchor::LowerLeft);
    m_text->SetVerticalOverflow(VerticalOverflow::Overflow);
}

void DebugConsole::Record(std::string_view message) {
    const std::lock_guard lock(m_mutex);
    if (m_lines.size() == kLines) m_lines.pop_front();
    m_lines.emplace_back(message.substr(0, kLongestLine));
    m_changed = true;
}

}  // namespace vorn
