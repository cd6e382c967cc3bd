/*
 * Implements the untyped collections behind the typed handles and publishes them to scripts.
 * Values written by Set, Insert and Add go through the Convert of the element or key type, while
 * constructors take their contents as given. A sequence holds either variants or, when made by
 * OfPackedIntegers, raw bytes; m_packed tells which, and Elements switches from bytes to variants.
 * The Describe tables give the methods their script names, and the constants at the end tie each
 * table to its type.
 */
#include "base/types/collections.h"

#include <list>
#include <optional>

#include "base/delegate.h"
#include "base/types/class.h"

namespace vorn {
namespace {

constexpr std::size_t kPackedSize = sizeof(std::int32_t);

// Joins four bytes, lowest first: 01 02 00 00 gives 1 + 2 * 256 = 513, and FE FF FF FF gives -2.
// The index must already be checked against the number of integers.
int ReadPacked(std::string_view bytes, std::size_t index) {
    std::uint32_t integer = 0;
    for (std::size_t byte = 0; byte < kPackedSize; ++byte) {
        // Goes through unsigned char because a plain char may be signed: FF would then count as -1
        // and fill the higher bits too.
        integer |= std::uint32_t{static_cast<unsigned char>(bytes[index * kPackedSize + byte])} << (8 * byte);
    }
    return static_cast<int>(integer);
}

}  // namespace

Variant detail::MakeArray(const Type& type, std::vector<Variant> elements) {
    return Sequence::Create(type, std::move(elements));
}

Arguments detail::ElementsOf(const Variant& sequence) {
    return Value<Sequence>::Unbox(sequence).Elements();
}

Sequence::Sequence(const Type& type, std::vector<Variant> elements)
    : Object(type), m_elements(std::move(elements)) {}

Ref<Sequence> Sequence::Create(const Type& type, std::vector<Variant> elements) {
    // The kind of the type picks the class: a list can grow, and anything else becomes a sequence
    // of fixed length.
    if (type.GetKind() == Kind::List) return New<GrowingSequence>(type, std::move(elements));
    return New<FixedSequence>(type, std::move(elements));
}

std::size_t Sequence::Checked(int index, int count) {
    // A negative index is refused before the cast, which would make it a huge unsigned number. The
    // count is a parameter so that Insert can allow one place more than At does.
    if (index < 0 || index >= count) throw Error("index {} is out of range", index);
    return static_cast<std::size_t>(index);
}

int Sequence::Count() const {
    return static_cast<int>(m_packed ? m_packed->size() / kPackedSize : m_elements.size());
}

Arguments Sequence::Elements() const {
    if (m_packed) {
        std::vector<Variant> elements;
        elements.reserve(static_cast<std::size_t>(Count()));
        for (std::size_t index = 0; index < elements.capacity(); ++index) {
            elements.emplace_back(ReadPacked(*m_packed, index));
        }
        m_elements = std::move(elements);
        // Count, At, Set and IndexOf test m_packed, so from here on they use the variants. Both
        // members are mutable because this happens in a const call.
        m_packed.reset();
    }
    return m_elements;
}

Variant Sequence::At(int index) const {
    const std::size_t checked = Checked(index, Count());
    return m_packed ? Variant(ReadPacked(*m_packed, checked)) : m_elements[checked];
}

void Sequence::Set(int index, const Variant& value) {
    const std::size_t checked = Checked(index, Count());
    // The range check and the conversion both come before the write, so an index or a value that
    // is refused leaves the contents as they were.
    Variant converted = GetType().Element().Convert(value);
    if (!m_packed) {
        m_elements[checked] = std::move(converted);
        return;
    }
    const auto integer = static_cast<std::uint32_t>(converted.As<int>());
    // The reverse of ReadPacked: the cast keeps the low eight bits of each shift, so 513 is stored
    // as 01 02 00 00.
    for (std::size_t byte = 0; byte < kPackedSize; ++byte) {
        (*m_packed)[checked * kPackedSize + byte] = static_cast<char>(integer >> (8 * byte));
    }
}

int Sequence::IndexOf(const Variant& value) const {
    if (m_packed) {
        for (int index = 0; index < Count(); ++index) {
            // Compares one integer at a time without unpacking, so a search does not cost a large
            // array its compact form.
            if (Variant(ReadPacked(*m_packed, static_cast<std::size_t>(index))) == value) return index;
        }
        return -1;
    }
    const auto found = std::ranges::find(m_elements, value);
    return found == m_elements.end() ? -1 : static_cast<int>(found - m_elements.begin());
}

Ref<FixedSequence> FixedSequence::OfPackedIntegers(std::string bytes) {
    const Ref<FixedSequence> array = New<FixedSequence>(TypeOf<Array<int>>(), std::vector<Variant>());
    // Cutting to whole integers lets Count divide evenly: 10 bytes become 8, which make 2
    // integers.
    bytes.resize(bytes.size() / kPackedSize * kPackedSize);
    array->m_packed = std::move(bytes);
    return array;
}

void GrowingSequence::Insert(int index, const Variant& value) {
    // Count() + 1 makes the end a valid place: a list of 3 takes 0 to 3. Add depends on this,
    // since it inserts at Count().
    const auto place = static_cast<std::ptrdiff_t>(Checked(index, Count() + 1));
    m_elements.insert(m_elements.begin() + place, GetType().Element().Convert(value));
}

// Takes out the first equal element only. The value is compared as given, without the conversion
// that Insert applies.
bool GrowingSequence::Remove(const Variant& value) {
    const int index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
}

void GrowingSequence::RemoveAt(int index) {
    m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(Checked(index, Count())));
}

int GrowingSequence::FindIndex(const Callback& matches) const {
    // Count is read again in each round and elements are fetched by index, because the callback
    // may change the list while the loop runs.
    for (int index = 0; index < Count(); ++index) {
        if (matches.Call(std::array{At(index)}).As<bool>()) return index;
    }
    return -1;
}

Variant GrowingSequence::Find(const Callback& matches) const {
    const int index = FindIndex(matches);
    // Nil means no match, but also a match that is itself nil; FindIndex tells the two apart.
    return index < 0 ? Variant() : At(index);
}

void GrowingSequence::ForEach(const Callback& visit) const {
    for (int index = 0; index < Count(); ++index) visit.Call(std::array{At(index)});
}

void GrowingSequence::Sort(const Callback& compare) {
    // A copy, by merging: a script's comparison may change the list, fail or be no order at all.
    std::list<Variant> sorted(m_elements.begin(), m_elements.end());
    // A negative result puts `left` first. On 0 the two keep their order, since std::list sorts
    // stably.
    sorted.sort([&](const Variant& left, const Variant& right) {
        return compare.Call(std::array{left, right}).As<double>() < 0;
    });
    // Reached only when no comparison has thrown. Whatever the callback did to the list meanwhile
    // is replaced by the sorted copy.
    m_elements.assign(sorted.begin(), sorted.end());
}

// Keys are converted both when stored and when looked up, so the two are compared in the map's own
// key type.
Variant Dictionary::AsKey(const Variant& key) const {
    if (key.IsNil()) throw Error("a key cannot be null");
    return GetType().Key().Convert(key);
}

const Variant& Dictionary::At(const Variant& key) const {
    const Variant* value = Find(key);
    if (!value) throw Error("the key \"{}\" is missing", key.ToString());
    return *value;
}

void Dictionary::Set(const Variant& key, const Variant& value) {
    // Converted before the map is touched, so a value that is refused changes nothing. A known key
    // is then overwritten in place and keeps its position.
    Variant converted = GetType().Element().Convert(value);
    if (Variant* known = m_entries.Find(AsKey(key))) {
        *known = std::move(converted);
    } else {
        m_entries.TryAdd(AsKey(key), std::move(converted));
    }
}

void Dictionary::Add(const Variant& key, const Variant& value) {
    if (Find(key)) throw Error("the key \"{}\" is there already", key.ToString());
    Set(key, value);
}

Variant Dictionary::Keys() const {
    std::vector<Variant> keys;
    for (const auto& entry : m_entries) keys.push_back(entry.first);
    // AsKey converted these keys when they were stored, so they meet Create's demand for the right
    // element type. The array is a copy, which later changes to the map do not reach.
    return Sequence::Create(Type::ArrayOf(GetType().Key()), std::move(keys));
}

Variant Dictionary::Values() const {
    std::vector<Variant> values;
    for (const auto& entry : m_entries) values.push_back(entry.second);
    return Sequence::Create(Type::ArrayOf(GetType().Element()), std::move(values));
}

Variant Dictionary::Pairs() const {
    const Type& pair = Type::PairOf(GetType().Key(), GetType().Element());
    std::vector<Variant> pairs;
    for (const auto& [key, value] : m_entries) pairs.push_back(New<KeyValuePair>(pair, key, value));
    return Sequence::Create(Type::ArrayOf(pair), std::move(pairs));
}

void KeyValuePair::Describe(Class<KeyValuePair>& type) {
    type.Property("Key", &KeyValuePair::Key).Property("Value", &KeyValuePair::Value);
}

void Sequence::Describe(Class<Sequence>& type) {
    // Indexer registers the getter and the setter twice each, as ".geti" and ".seti" and as
    // "get_Item" and "set_Item". "__len" is the metamethod behind Lua's # operator.
    type.Indexer(&Sequence::At, &Sequence::Set, "index")
        .Method("IndexOf", &Sequence::IndexOf, Names("value"))
        .Method("Contains", &Sequence::Contains, Names("value"))
        .Method("__len", &Sequence::Count);
}

void FixedSequence::Describe(Class<FixedSequence, Sequence>& type) {
    // The same Sequence::Count is "Length" on an array and "Count" on a list, so each table adds
    // its own name for it.
    type.Property("Length", &Sequence::Count);
}

void GrowingSequence::Describe(Class<GrowingSequence, Sequence>& type) {
    type.Property("Count", &Sequence::Count)
        .Method("Add", &GrowingSequence::Add, Names("value"))
        .Method("Insert", &GrowingSequence::Insert, Names("index", "value"))
        .Method("Remove", &GrowingSequence::Remove, Names("value"))
        .Method("RemoveAt", &GrowingSequence::RemoveAt, Names("index"))
        .Method("Clear", &GrowingSequence::Clear)
        .Method("Find", &GrowingSequence::Find, Names("matches"))
        .Method("FindIndex", &GrowingSequence::FindIndex, Names("matches"))
        .Method("ForEach", &GrowingSequence::ForEach, Names("visit"))
        .Method("Sort", &GrowingSequence::Sort, Names("compare"));
}

void Dictionary::Describe(Class<Dictionary>& type) {
    type.Indexer(&Dictionary::At, &Dictionary::Set, "key")
        .Property("Count", &Dictionary::Count)
        .Property("Keys", &Dictionary::Keys)
        .Property("Values", &Dictionary::Values)
        .Property("Pairs", &Dictionary::Pairs)
        .Method("Add", &Dictionary::Add, Names("key", "value"))
        .Method("Remove", &Dictionary::Remove, Names("key"))
        .Method("Clear", &Dictionary::Clear)
        .Method(
            "ContainsKey", [](Dictionary& self, const Variant& key) { return self.Find(key) != nullptr; },
            Names("key"))
        .Method(
            "TryGetValue",
            [](Dictionary& self, const Variant& key, Variant* value) {
                const Variant* found = self.Find(key);
                // For a missing key `value` is not written, and the returned false is what tells
                // the caller.
                if (found) *value = *found;
                return found != nullptr;
            },
            Names("key", "value"));
}

// These objects matter for their constructors, which register the name, source file and table of
// each type. None of the five classes has a default constructor, so they are registered without a
// factory.
const Described<Sequence> kSequence("Base.Collections.Sequence");
const Described<FixedSequence> kFixedSequence("Base.Array");
const Described<GrowingSequence> kGrowingSequence("Base.Collections.List");
const Described<Dictionary> kDictionary("Base.Collections.Dictionary");
const Described<KeyValuePair> kKeyValuePair("Base.Collections.KeyValuePair");

}  // namespace vorn
