/*
 * Gives each property name a small number and keeps a shader's values and keywords in short lists
 * that are searched from the front. The table of names is shared by all sets and only grows, so a
 * number keeps its name. Clearing a set puts its arrays aside, and the array setters take them up
 * again.
 */
#include "graphics/shader_properties.h"

#include <deque>

#include "base/immortal.h"
#include "base/text.h"
#include "graphics/describe_properties.h"

namespace vorn {
namespace {

// A name's number is its position in the deque. Adding to the end of a deque moves no element, so
// the reference that Name returns stays good as more names come.
struct PropertyNames {
    TextMap<int> numbers;
    std::deque<std::string> names;
};

int Intern(std::string_view name) {
    auto& [numbers, names] = Global<PropertyNames>();
    if (const auto known = numbers.find(name); known != numbers.end()) return known->second;
    names.emplace_back(name);
    // The name is already added here, so the first one gets 1 - 1 = 0.
    return numbers[names.back()] = static_cast<int>(names.size()) - 1;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) : m_number(Intern(name)) {}

// With three names known, 0 to 2 are accepted.
PropertyId::PropertyId(int number) : m_number(number) {
    if (number < 0 || number >= std::ssize(Global<PropertyNames>().names)) {
        throw Error("no shader property has the number {}", number);
    }
}

const std::string& PropertyId::Name() const {
    return Global<PropertyNames>().names[m_number];
}

// Replaces the old value whatever its type, and leaves the entry in its place.
void ShaderProperties::Set(PropertyId id, Setting value) {
    const auto entry = std::ranges::find(m_entries, id, &Entry::first);
    if (entry == m_entries.end()) {
        m_entries.emplace_back(id, std::move(value));
    } else {
        entry->second = std::move(value);
    }
}

Color ShaderProperties::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

void ShaderProperties::SetKeyword(PropertyId keyword, bool enabled) {
    // Removed first, so that a keyword enabled twice is still listed once.
    std::erase(m_keywords, keyword);
    if (enabled) m_keywords.push_back(keyword);
}

bool ShaderProperties::IsKeywordEnabled(PropertyId keyword) const {
    return std::ranges::find(m_keywords, keyword) != m_keywords.end();
}

// The pointer is into the list, so it holds only until an entry is added or the list is cleared.
const ShaderProperties::Setting* ShaderProperties::Find(PropertyId id) const {
    const auto entry = std::ranges::find(m_entries, id, &Entry::first);
    return entry == m_entries.end() ? nullptr : &entry->second;
}

void ShaderProperties::Clear() {
    // A block that takes its arrays by copying would otherwise gather spares without end.
    constexpr std::size_t kMostSpares = 16;
    // Only arrays own memory worth keeping. Each kind has its own limit, and arrays beyond it are
    // freed with their entries.
    for (auto& [id, setting] : m_entries) {
        if (auto* numbers = std::get_if<std::vector<float>>(&setting);
            numbers && m_spare.floats.size() < kMostSpares)
            m_spare.floats.push_back(std::move(*numbers));
        if (auto* vectors = std::get_if<std::vector<Vector4>>(&setting);
            vectors && m_spare.vectors.size() < kMostSpares)
            m_spare.vectors.push_back(std::move(*vectors));
    }
    m_entries.clear();
    m_keywords.clear();
}

void PropertyBlock::Describe(Class<PropertyBlock, Object>& type) {
    DescribeProperties(type);
    type.Constructor<>().Method("Clear", &PropertyBlock::Clear);
}

const Described<PropertyBlock> kPropertyBlock("Engine.PropertyBlock");

}  // namespace vorn
