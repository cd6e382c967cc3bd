/*
 * Compares setting tagged strings on 100 rich text widgets with setting plain strings of the same
 * length on 100 ordinary ones, then counts the layouts caused by setting a text that has not
 * changed. Both sets of widgets live in one world, so the frames stepped for one side include the
 * other side's idle widgets.
 */
#include "bench.h"
#include "support/test_screen.h"
#include "support/test_world.h"
#include "support/widgets.h"
#include "ui/richtext/emoji_text.h"
#include "uikit/canvas/canvas.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

constexpr int kTexts = 100;

template <class T>
std::vector<Ref<T>> FillCanvas() {
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    std::vector<Ref<T>> texts;
    for (int index = 0; index < kTexts; ++index) {
        // The places form a grid of ten by ten, 20 apart: index 37 lands at x 140, y 60. The
        // widgets are larger than the step, so they overlap.
        texts.push_back(AddWidget<T>(
            *canvas, {static_cast<float>(index % 10) * 20, static_cast<float>(index / 10) * 20, 400, 60}));
    }
    return texts;
}

// Each run shows the other of two texts, so that every run lays them all out, and steps the frames in which
// the rich ones place their objects.
template <class T>
Side Showing(const TestWorld& world, const std::vector<Ref<T>>& texts, std::array<std::string, 2> shown) {
    // The turn lives in the closure and carries over from run to run, so the first run shows the
    // second string. The widgets are held by reference and must outlive the side.
    return [&world, texts, shown, turn = 0]() mutable {
        turn = 1 - turn;
        for (const Ref<T>& text : texts) text->SetText(shown[turn]);
        world.Step(3);
    };
}

std::string Tagged(char letter) {
    std::string text;
    // For the letter a, tag 3 gives "aa word <t=icon,id=3> ", 22 characters, so five make 110
    // whichever letter is used.
    for (int tag = 0; tag < 5; ++tag) text += fmt::format("{0}{0} word <t=icon,id={1}> ", letter, tag);
    return text;
}

const Suite kRichText("ui/rich_text", [] {
    const TestWorld world;
    const TestScreen screen(400, 300);
    const std::vector<Ref<EmojiText>> rich = FillCanvas<EmojiText>();
    const std::vector<Ref<Text>> plain = FillCanvas<Text>();
    const std::array<std::string, 2> tagged{Tagged('a'), Tagged('b')};
    const std::array<std::string, 2> untagged{std::string(tagged[0].size(), 'a'),
                                              std::string(tagged[1].size(), 'b')};
    world.Step(2);

    Report("setting 100 texts with 5 tags each and placing their objects, to 100 plain ones as long",
           RatioOfPairs(Showing(world, rich, tagged), Showing(world, plain, untagged)), 3);

    // The comparison may have left either string showing, so this settles the widgets on the first
    // one before the count is read.
    for (const Ref<EmojiText>& text : rich) text->SetText(tagged[0]);
    world.Step(3);
    const int before = TextGenerator::LayoutCount();
    for (const Ref<EmojiText>& text : rich) text->SetText(tagged[0]);
    world.Step(3);
    Report("layouts for setting 100 texts again as they were", TextGenerator::LayoutCount() - before, 0);
});

}  // namespace
}  // namespace vorn
