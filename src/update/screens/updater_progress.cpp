#include "update/screens/updater_progress.h"

#include "base/types/class.h"
#include "uikit/controls/track_control.h"
#include "uikit/text/text.h"

namespace vorn {

void UpdaterProgress::SetText(std::string text) {
    m_text->SetText(std::move(text));
}

void UpdaterProgress::SetProgress(float value) {
    m_slider->SetValue(value);
}

void UpdaterProgress::Describe(Class<UpdaterProgress, Behaviour>& type) {
    type.Message("SetText", &UpdaterProgress::SetText)
        .Message("SetProgress", &UpdaterProgress::SetProgress)
        .Stored("m_slider", &UpdaterProgress::m_slider)
        .Stored("m_text", &UpdaterProgress::m_text);
}

const Described<UpdaterProgress> kUpdaterProgress("UpdaterProgress");

}  // namespace vorn
