// An overlay canvas that takes pointers, to put controls on, and a record of what they do.
#pragma once

#include "support/test_input.h"
#include "uikit/controls/selectable.h"
#include "uikit/drawing/image.h"

namespace vorn {

class TouchPanel : public TestInput {
public:
    TouchPanel();

    // An image over that part of its parent, counted from the parent's bottom left corner.
    Ref<SceneObject> AddBox(std::string name, Rect area, const Ref<SceneObject>& parent = nullptr) const;
    template <class T>
    Ref<T> Add(std::string name, Rect area, const Ref<SceneObject>& parent = nullptr) const {
        return AddBox(std::move(name), area, parent)->AddComponent<T>();
    }

    // Notes each call of the event as the name, followed by any argument that is a number, a flag or a text.
    template <class... Args>
    void Watch(const std::string& name, Event<Args...>& event) {
        event.AddListener(
            [=, this](Args... arguments) { m_notes.push_back((name + ... + Shown(arguments))); });
    }
    void Note(std::string what) { m_notes.push_back(std::move(what)); }
    // Since the last call, with spaces between them.
    std::string TakeNotes();

    const Ref<SceneObject> canvas;

private:
    template <class T>
    static std::string Shown([[maybe_unused]] const T& argument) {
        if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
            return fmt::format("({})", argument);
        }
        return {};
    }

    std::vector<std::string> m_notes;
};

}  // namespace vorn
