// A text whose parts that a pattern matches are links: each is drawn in the link colour, and a click on any
// of its characters, on whichever line they stand, calls the pattern's callback with the link's text.
//
// Patterns are matched against the text as it is set, markup included.
#pragma once

#include "base/delegate.h"
#include "base/pattern.h"
#include "base/types/collections.h"
#include "uikit/events/handlers.h"
#include "uikit/text/text.h"

namespace vorn::hypertext {

// Where a link stands in the text, in 16-bit units.
struct HypertextLink {
    bool operator==(const HypertextLink&) const = default;

    static void Describe(Class<HypertextLink>& type);

    std::string text;
    int start = 0;
    int length = 0;
};

class HypertextLabel final : public Text, public PointerClickHandler {
public:
    // Makes what the pattern matches a link to the callback. Throws, naming the pattern, when it is not a
    // valid expression.
    void AddLink(const std::string& pattern, const Action<std::string>& onClick);
    void RemoveLink(const std::string& pattern);
    void ClearLinks();
    // In the order they stand in the text. Where two patterns match the same part, the first one added wins.
    Array<HypertextLink> GetLinks() const;

    void SetText(std::string text) override;
    void OnPointerClick(PointerEvent& event) override;

    static void Describe(Class<HypertextLabel, Text>& type);

    Color linkColor{0.2f, 0.45f, 1, 1};

protected:
    void PopulateMesh(VertexList& mesh) override;

private:
    struct Rule {
        std::string expression;
        Pattern pattern;
        Action<std::string> onClick;
    };
    struct Found {
        HypertextLink link;
        const Rule* rule;
    };

    // A pattern that cannot be matched against the text (one that takes too many steps) finds nothing and is
    // logged; when it is `adding`, the error is thrown instead.
    void FindLinks(const Rule* adding = nullptr);
    // In the order of the text; they do not overlap. Throws when the pattern cannot be matched.
    void FindMatches(const Rule& rule, std::span<const int> units, std::vector<Found>& matches) const;
    // The link under a point of the rectangle, in the generator's pixels from the pivot.
    const Found* LinkAt(Vector2 pixels) const;

    std::vector<std::unique_ptr<Rule>> m_rules;
    std::vector<Found> m_found;
};

}  // namespace vorn::hypertext
