#include "host/clipboard.h"

#include <SDL_clipboard.h>

#include "base/immortal.h"
#include "base/types/class.h"
#include "host/window.h"

namespace vorn {
namespace {

struct OwnClipboard {
    std::string text;
};

}  // namespace

std::string Clipboard::Text() {
    if (!Window::IsOpen()) return Global<OwnClipboard>().text;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (Window::IsOpen()) {
        SDL_SetClipboardText(text.c_str());
    } else {
        Global<OwnClipboard>().text = text;
    }
}

void Clipboard::Describe(Class<Clipboard>& type) {
    type.Variable("text", &Text, &SetText);
}

const Described<Clipboard> kClipboard("Engine.Clipboard");

}  // namespace vorn
