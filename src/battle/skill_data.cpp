/*
 * Moves skill records between memory, Lua files and JSON files. On export, TreeOf turns a record
 * into a tree of Value, which WriteJson or LuaWriter turns into text. On import, LuaReader
 * translates Lua into JSON text, so that both formats end in RecordFromJson. The Lua side also
 * needs typesDict, the names and numbers of the enum members, which GetLuaTypeDictionary reads
 * from the source file that declares them. SkillDataManager runs this for the children of its hero
 * objects, where a child's position is its skill's number.
 */
#include "battle/skill_data.h"

#include <cmath>
#include <filesystem>
#include <variant>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "base/types/class.h"
#include "battle/skill_enum_members.h"
#include "content/json_reader.h"
#include "scene/cloning.h"

namespace vorn {
namespace {

// A record as a tree, between the record and its two files. Each kind of value is written as its number,
// or in the Lua file by its member's name.
struct Value {
    // `kind` is the enum's name as typesDict has it. The JSON writer uses just `value`; the Lua
    // writer needs both to find the member's name.
    struct Enum {
        std::string kind;
        int value;
    };
    using Members = std::vector<std::pair<std::string, Value>>;
    using Items = std::vector<Value>;

    // Members is a vector of pairs and not a map, so the files keep the order in which TreeOf
    // names the fields.
    std::variant<int, float, bool, std::string, Enum, Members, Items> content;
};

template <class E>
Value EnumValue(std::string_view field, E value) {
    // The kind comes from the field's name and not from E: "_targetType" gives "TargetType". A
    // field whose name does not lead to a declared enum makes the Lua export throw in MemberOf.
    return {Value::Enum{SkillDataHandler::VarNameToTypeName(field), static_cast<int>(value)}};
}

Value Floats(const std::vector<float>& numbers) {
    Value::Items items;
    for (const float number : numbers) items.push_back({number});
    return {std::move(items)};
}

// Callers wrap TreeOf in a lambda, because the name of an overloaded function alone would not let
// the compiler deduce Make.
template <class T, class Make>
Value ListOf(const std::vector<T>& records, Make make) {
    Value::Items items;
    for (const T& record : records) items.push_back(make(record));
    return {std::move(items)};
}

// The TreeOf overloads go from the innermost record to the outermost, as each later one calls the
// one before it. The names of list fields end in "List", and must: by that ending LuaReader knows
// an empty table for a list.
Value TreeOf(const SkillBuff& buff) {
    return {Value::Members{{"_propType", EnumValue("_propType", buff._propType)},
                           {"_valueType", EnumValue("_valueType", buff._valueType)},
                           {"_valueFactorByLevelList", Floats(buff._valueFactorByLevelList)},
                           {"_buffCastingTimeByLevelList", Floats(buff._buffCastingTimeByLevelList)},
                           {"_buffPeriodTimeList", Floats(buff._buffPeriodTimeList)},
                           {"_isBindToBehavior", {buff._isBindToBehavior}},
                           {"_isBindToTriggerBuff", {buff._isBindToTriggerBuff}},
                           {"_triggerIndex", {buff._triggerIndex}},
                           {"_triggerType", EnumValue("_triggerType", buff._triggerType)}}};
}

Value TreeOf(const SkillCastData& cast) {
    return {
        Value::Members{{"_targetSpecifyTime", EnumValue("_targetSpecifyTime", cast._targetSpecifyTime)},
                       {"_targetType", EnumValue("_targetType", cast._targetType)},
                       {"_targetRadius", {cast._targetRadius}},
                       {"_targetAngle", {cast._targetAngle}},
                       {"_targetCount", {cast._targetCount}},
                       {"_buffList", ListOf(cast._buffList, [](const auto& buff) { return TreeOf(buff); })}}};
}

Value TreeOf(const SkillBehavior& behavior) {
    return {Value::Members{
        {"_startUpTime", {behavior._startUpTime}},
        {"_castingTimeByLevelList", Floats(behavior._castingTimeByLevelList)},
        {"_periodTimeList", Floats(behavior._periodTimeList)},
        {"_totalCastCount", {behavior._totalCastCount}},
        {"_castList", ListOf(behavior._castList, [](const auto& cast) { return TreeOf(cast); })}}};
}

Value TreeOf(const SkillData& data) {
    return {Value::Members{{"_version", {data._version}},
                           {"_skillType", EnumValue("_skillType", data._skillType)},
                           {"_minEnemyDistance", {data._minEnemyDistance}},
                           {"_isHide", {data._isHide}},
                           {"_descSid", {data._descSid}},
                           {"_behaviorList", ListOf(data._behaviorList,
                                                    [](const auto& behavior) { return TreeOf(behavior); })}}};
}

// Neither format's reader takes an infinity or a NaN, so the export stops here. The text is
// complete before a file is touched, so a throw leaves the old file as it was.
std::string FiniteText(float number, std::string text) {
    if (!std::isfinite(number)) throw Error("a skill's number must be finite, not {}", number);
    return text;
}

// The shortest text that reads back as the number, with a decimal point, as the JSON files have it.
std::string JsonNumber(float number) {
    std::string text = fmt::format("{}", number);
    // 30 is formatted as "30" and becomes "30.0"; "0.5" and "1e+20" already show that they are no
    // integers and stay.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return FiniteText(number, std::move(text));
}

// At least one decimal and at most three, as the Lua files have it.
std::string LuaNumber(float number) {
    // 2 gives "2.000" and then "2.0", and 0.25 gives "0.250" and then "0.25". Further decimals are
    // lost: 0.12345 is written as 0.123, so a record read back from Lua can differ slightly from
    // the one exported, unlike one from JSON.
    std::string text = fmt::format("{:.3f}", number);
    while (text.ends_with('0') && text[text.size() - 2] != '.') text.pop_back();
    // A small negative number such as -0.0004 rounds to "-0.000", which the loop shortens to
    // "-0.0"; the sign would mean nothing.
    if (text == "-0.0") text = "0.0";
    return FiniteText(number, std::move(text));
}

// LuaReader uses this too, for the keys and texts of the JSON that it builds.
std::string JsonText(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            // The cast matters where char is signed: the bytes of a UTF-8 character would be
            // negative there, count as control characters and be escaped instead of copied.
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            quoted += fmt::format("\\u{:04x}", c);
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string LuaText(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            // Three digits are always written, because a decimal escape takes up to three. A line
            // break followed by the text "5" becomes \0105, which reads as \010 and then 5; \105
            // would read as the letter i.
            quoted += fmt::format("\\{:03d}", static_cast<unsigned char>(c));
        } else {
            quoted += c;
        }
    }
    return quoted + '\'';
}

// Appends to `out` without spaces or line breaks, calling itself for members and items. Enums go
// out as numbers, so this needs no typesDict.
void WriteJson(const Value& value, std::string& out) {
    std::visit(
        [&](const auto& content) {
            using T = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<T, int>) {
                out += std::to_string(content);
            } else if constexpr (std::is_same_v<T, float>) {
                out += JsonNumber(content);
            } else if constexpr (std::is_same_v<T, bool>) {
                out += content ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                out += JsonText(content);
            } else if constexpr (std::is_same_v<T, Value::Enum>) {
                out += std::to_string(content.value);
            } else if constexpr (std::is_same_v<T, Value::Members>) {
                out += '{';
                for (std::size_t index = 0; index < content.size(); ++index) {
                    if (index > 0) out += ',';
                    out += JsonText(content[index].first) + ':';
                    WriteJson(content[index].second, out);
                }
                out += '}';
            } else {
                out += '[';
                for (std::size_t index = 0; index < content.size(); ++index) {
                    if (index > 0) out += ',';
                    WriteJson(content[index], out);
                }
                out += ']';
            }
        },
        value.content);
}

// The Lua file's layout: a line ends after each "{" and ",", and before each "}", and each line is indented
// by one tab for each table that it is inside. A kind's value is written by its member's name, with a comma
// even in last place, so that it reads back the same wherever it stands.
class LuaWriter {
public:
    explicit LuaWriter(const SkillTypes& types) : m_types(types) {}

    // Works in two passes: Table and Item first collect lines marked with the braces they open or
    // close, then the loop indents them. "return" and the outer "{" get no tab, the record's
    // fields one, and the entries of a table within it two.
    std::string Write(const Value& record) {
        m_lines = {{"return"}};
        Table(record);
        End();
        int depth = 0;
        std::string text;
        for (const Line& line : m_lines) {
            // A closing line steps back before it is indented, and an opening line steps in after,
            // so that both braces of a table stand at the same depth. No line does both, as Table
            // ends the line after "{" and starts a new one for "}".
            if (line.closes) --depth;
            text += std::string(static_cast<std::size_t>(std::max(depth, 0)), '\t') + line.text + '\n';
            if (line.opens) ++depth;
        }
        return text;
    }

private:
    struct Line {
        std::string text;
        bool opens = false, closes = false;
    };

    // The exchange also clears the opens and closes marks, so they do not carry over to the next
    // line.
    void End() { m_lines.push_back(std::exchange(m_line, {})); }

    // Appends to the line in progress, so a named table's "{" follows its "name = ". It returns
    // with "}" still in m_line, not yet ended, so that Item can add a comma behind it; for the
    // outermost table, Write ends that line.
    void Table(const Value& value) {
        m_line.text += '{';
        m_line.opens = true;
        End();
        if (const auto* members = std::get_if<Value::Members>(&value.content)) {
            for (std::size_t index = 0; index < members->size(); ++index) {
                m_line.text += (*members)[index].first + " = ";
                Item((*members)[index].second, index + 1 == members->size());
            }
        } else {
            const auto& items = std::get<Value::Items>(value.content);
            for (std::size_t index = 0; index < items.size(); ++index)
                Item(items[index], index + 1 == items.size());
        }
        // Ends the last entry's line, which Item leaves open. In an empty table there is none, and
        // a line of tabs alone results, which the reader skips.
        End();
        m_line.text = "}";
        m_line.closes = true;
    }

    void Item(const Value& value, bool last) {
        std::visit(
            [&](const auto& content) {
                using T = std::decay_t<decltype(content)>;
                if constexpr (std::is_same_v<T, int>) {
                    m_line.text += std::to_string(content);
                } else if constexpr (std::is_same_v<T, float>) {
                    // The log has the number in full while the file has it rounded.
                    Log::Info("match: {}", JsonNumber(content));
                    m_line.text += LuaNumber(content);
                } else if constexpr (std::is_same_v<T, bool>) {
                    m_line.text += content ? "true" : "false";
                } else if constexpr (std::is_same_v<T, std::string>) {
                    m_line.text += LuaText(content);
                } else if constexpr (std::is_same_v<T, Value::Enum>) {
                    m_line.text += fmt::format("B.{}.{}", content.kind, MemberOf(content));
                    // The comma for a last entry is added here, and for the others at the end of
                    // Item, so an enum never gets two.
                    if (last) m_line.text += ',';
                } else {
                    Table(value);
                }
            },
            value.content);
        // The last entry's line is ended by Table, after its loop.
        if (last) return;
        m_line.text += ',';
        End();
    }

    // typesDict is keyed by text, so the number is looked up as such: with `hero = 1` declared for
    // SkillType, the value 1 finds "1" and gives "hero". A number without a declared member
    // throws, as the file could not name it.
    std::string MemberOf(const Value::Enum& value) const {
        const auto kind = m_types.find(value.kind);
        if (kind == m_types.end()) throw Error("the kind {} is not declared", value.kind);
        const auto member = kind->second.find(std::to_string(value.value));
        if (member == kind->second.end())
            throw Error("{} has no member of the value {}", value.kind, value.value);
        return member->second;
    }

    // A reference and no copy: the dictionary must outlive the writer, and it does in ExportLua,
    // where the writer is a temporary.
    const SkillTypes& m_types;
    std::vector<Line> m_lines;
    Line m_line;
};

}  // namespace

namespace {

// Reads the Lua that LuaWriter writes, and older files alike: a returned table of `name = value` entries or
// of plain values, with numbers, booleans, quoted text, and kinds by member (B.SkillType.hero) or by number.
// A table is a list when it has no names, or, empty, when its key ends with "List". It gives the record's
// JSON, and the Lua with every kind's member turned into its number.
class LuaReader {
public:
    LuaReader(std::string text, const SkillTypes& types)
        : m_source(std::move(text)), m_text(m_source), m_types(types) {}

    // Good for one call, as it reads on from m_at and adds to m_numbered. The outermost table has
    // an empty key, so an empty record comes out as {} and not as [].
    std::string ReadRecord() {
        Skip();
        if (Word() != "return") Fail("the file must return the record");
        std::string json;
        Table("", json);
        Skip();
        if (m_at < m_text.size()) Fail("there is more after the record");
        // Adds what follows the last replaced member; without one, that is the whole text.
        m_numbered.append(m_text.substr(m_copied));
        return json;
    }

    // Complete only after ReadRecord has returned.
    const std::string& Numbered() const { return m_numbered; }

private:
    // The line is the one that m_at has reached, counted from 1. Since Skip runs before most
    // checks, it can be below the line where something is missing.
    [[noreturn]] void Fail(std::string_view what) const {
        const auto line =
            std::count(m_text.begin(), m_text.begin() + static_cast<std::ptrdiff_t>(m_at), '\n') + 1;
        throw Error("line {}: {}", line, what);
    }

    void Skip() {
        while (m_at < m_text.size()) {
            if (std::isspace(static_cast<unsigned char>(m_text[m_at]))) {
                ++m_at;
            } else if (m_text.substr(m_at, 2) == "--") {
                while (m_at < m_text.size() && m_text[m_at] != '\n') ++m_at;
            } else {
                break;
            }
        }
    }

    // Moves m_at past spaces and comments even when the answer is false. Item, Text and Table
    // count on this: after a Peek, m_at is on the first character of the next token.
    bool Peek(char c) {
        Skip();
        return m_at < m_text.size() && m_text[m_at] == c;
    }

    void Expect(char c) {
        if (!Peek(c)) Fail(fmt::format("\"{}\" expected", c));
        ++m_at;
    }

    // Takes names, numbers such as -1.5e+3 and members such as B.SkillType.hero in one go, and
    // leaves it to the caller to tell them apart. It returns an empty view when none of these
    // characters is next, and otherwise a view into m_text, valid as long as the reader.
    std::string_view Word() {
        Skip();
        const std::size_t start = m_at;
        while (m_at < m_text.size() &&
               (std::isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '_' ||
                m_text[m_at] == '.' || m_text[m_at] == '-' || m_text[m_at] == '+')) {
            ++m_at;
        }
        return m_text.substr(start, m_at - start);
    }

    void Table(std::string_view key, std::string& json) {
        const std::size_t begin = m_at;
        Expect('{');
        std::vector<std::pair<std::string, std::string>> entries;
        bool named = false;
        // The closing brace is looked for before each entry, so a comma after the last one is
        // accepted, as LuaWriter writes it after an enum.
        while (!Peek('}') && m_at < m_text.size()) {
            const std::size_t start = m_at;
            std::string name;
            if (m_at < m_text.size() &&
                (std::isalpha(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '_')) {
                // A word may be a name or already the value, as `true` or B.SkillType.hero. The
                // "=" behind it decides; without one, m_at goes back and Item reads the word
                // again.
                const std::string_view word = Word();
                if (Peek('=')) {
                    ++m_at;
                    name = word;
                } else {
                    m_at = start;
                }
            }
            // Lua allows a mix, but the JSON written here is either an object or an array. The
            // first entry settles which.
            if (!entries.empty() && named != !name.empty()) Fail("a table must name all its entries or none");
            named = !name.empty();
            std::string value;
            // A plain entry is read under its table's key, so a member in a list of enums can
            // still find its kind.
            Item(named ? std::string_view(name) : key, value);
            entries.emplace_back(std::move(name), std::move(value));
            if (!Peek(',')) break;
            ++m_at;
        }
        // An unclosed list logs the offset of its opening brace first; the Expect below then
        // throws.
        if (!Peek('}') && key.ends_with("List")) {
            Log::Warning("{} -1", begin);
            Log::Warning("begin == -1 || end == -1");
        }
        Expect('}');
        // `{1, 2}` gives [1,2] and `{a = 1}` gives {"a":1}. `{}` gives [] under "_buffList", but
        // {} under a key without that ending.
        const bool list = !named && (!entries.empty() || key.ends_with("List"));
        json += list ? '[' : '{';
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (index > 0) json += ',';
            if (!list) json += JsonText(entries[index].first) + ':';
            json += entries[index].second;
        }
        json += list ? ']' : '}';
    }

    void Item(std::string_view key, std::string& json) {
        if (Peek('{')) return Table(key, json);
        if (Peek('\'') || Peek('"')) {
            json += JsonText(Text());
            return;
        }
        // The Peek calls above have skipped the space, so this is the word's first character, from
        // which Member replaces it.
        const std::size_t start = m_at;
        const std::string_view word = Word();
        if (word.empty()) Fail("a value expected");
        if (word == "true" || word == "false") {
            json += word;
            return;
        }
        if (word.starts_with("B.")) {
            json += Member(key, word, start);
            return;
        }
        const std::optional<double> number = ParseNumber<double>(word);
        if (!number || !std::isfinite(*number)) Fail(fmt::format("{} is no number", word));
        // The digits are copied as they stand and not formatted again, so no precision is lost
        // here. JSON allows no leading plus, so "+5" becomes "5".
        json.append(word.starts_with('+') ? word.substr(1) : word);
    }

    // A kind's member, by the kind that its key names.
    std::string Member(std::string_view key, std::string_view word, std::size_t start) {
        // The word must have the three parts "B", kind and member. The kind is looked up by the
        // key and the middle part is not compared with it.
        const std::vector<std::string> parts = Split(std::string(word), '.');
        if (parts.size() != 3) Fail(fmt::format("{} names no member of a kind", word));
        const std::string kindName = SkillDataHandler::VarNameToTypeName(key);
        const auto kind = m_types.find(kindName);
        if (kind == m_types.end()) Fail(fmt::format("{} holds no kind that is declared", key));
        const auto value = kind->second.find(std::string(Trim(parts[2])));
        if (value == kind->second.end()) Fail(fmt::format("{} has no member {}", kindName, parts[2]));
        // Copies the text since the last replacement and then the number in place of the word.
        // With `hero = 1` declared, `_skillType = B.SkillType.hero` becomes `_skillType = 1`. Word
        // has left m_at just behind the member, and copying goes on from there.
        m_numbered.append(m_text.substr(m_copied, start - m_copied)).append(value->second);
        m_copied = m_at;
        return value->second;
    }

    // Must be called with m_at on the opening quote. The other kind of quote may stand inside
    // unescaped, since only the same one closes the text.
    std::string Text() {
        const char quote = m_text[m_at++];
        std::string text;
        while (true) {
            if (m_at >= m_text.size() || m_text[m_at] == '\n') Fail("a text is not closed");
            const char c = m_text[m_at++];
            if (c == quote) return text;
            if (c != '\\') {
                text += c;
                continue;
            }
            if (m_at >= m_text.size()) Fail("a text is not closed");
            const char escaped = m_text[m_at++];
            if (std::isdigit(static_cast<unsigned char>(escaped))) {
                int code = escaped - '0';
                // Takes up to two more digits, three in all, so \65 and \065 both give the letter
                // A. What LuaText writes as an escape comes back as the same byte.
                for (int digit = 0; digit < 2 && m_at < m_text.size() &&
                                    std::isdigit(static_cast<unsigned char>(m_text[m_at]));
                     ++digit) {
                    code = code * 10 + (m_text[m_at++] - '0');
                }
                // Three digits reach 999, but a byte holds no more than 255.
                if (code > 255) Fail("a character's code is above 255");
                text += static_cast<char>(code);
                continue;
            }
            switch (escaped) {
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                case '\\':
                case '\'':
                case '"': text += escaped; break;
                default: Fail(fmt::format("\"\\{}\" is no escape", escaped));
            }
        }
    }

    // Must stay declared before m_text: members are initialised in this order, and m_text views
    // this string. A copied reader's m_text would still view the string of the reader it was
    // copied from.
    const std::string m_source;
    const std::string_view m_text;
    const SkillTypes& m_types;
    std::size_t m_at = 0;
    // Holds the translation of the first m_copied characters of m_text; Member moves both on
    // together.
    std::string m_numbered;
    std::size_t m_copied = 0;
};

void WriteFileSafely(const std::string& path, const std::string& text) {
    // Comes first, as a file cannot be put into a folder that does not exist yet.
    CreateFoldersFor(path);
    ReplaceFile(path, text);
}

// Both imports end here, so a record from Lua is filled by the same rules as one from JSON.
SkillData RecordFromJson(std::string_view json) {
    return JsonReader(nullptr).Read<SkillData>(Json::Parse(json));
}

// Uses the compiled enum and not typesDict, which leaves HeroType out. Paths can therefore be
// built before the dictionary is read.
std::string MemberName(skills::HeroType hero) {
    return TypeOf<skills::HeroType>().EnumName(static_cast<int>(hero));
}

}  // namespace

// "_skillType" becomes "SkillType": underscores go, wherever they stand, and a small first letter
// is raised by subtracting 32, as from 's' (115) to 'S' (83). The writer and the reader both use
// this, so they agree on a field's kind.
std::string SkillDataHandler::VarNameToTypeName(std::string_view varName) {
    std::string name;
    for (const char c : varName) {
        if (c != '_') name += c;
    }
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 32);
    return name;
}

// The folder is joined without a separator, so folderPath must end with one: "data/" and skill 3
// give "data/", the hero's member name and "_3.lua".
std::string SkillDataHandler::GetLuaFullPath() const {
    return fmt::format("{}{}_{}.lua", folderPath, MemberName(heroType), skillId);
}

std::string SkillDataHandler::GetJsonFullPath() const {
    return fmt::format("{}{}_{}.json", folderPath, MemberName(heroType), skillId);
}

// Scans the declarations line by line instead of parsing them, so it depends on their layout: the
// enum's name is the third word of its line, as in `public enum SkillType`, and a member counts if
// it has "=" and a number. It always starts from an empty dictionary.
void SkillDataHandler::GetLuaTypeDictionary() {
    typesDict.clear();
    std::string text = ReadFile(skillDataFile);
    std::erase(text, '\t');
    const std::vector<std::string> lines = Split(text, '\n');
    bool inside = false;
    std::map<std::string, std::string>* current = nullptr;
    // Stops before the last piece, which is what follows the final line break.
    for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
        const std::string& line = lines[index];
        // HeroType does not open a kind. The enum before it has closed, so `inside` is false and
        // its members are passed over; they would otherwise join that earlier kind, to which
        // `current` still points.
        const bool opens =
            line.find("enum") != std::string::npos && line.find("HeroType") == std::string::npos;
        if (opens) {
            const std::vector<std::string> pieces = Split(std::string(Trim(line)), ' ');
            if (pieces.size() < 3) throw Error("{}: line {} names no kind", skillDataFile, index + 1);
            if (typesDict.contains(pieces[2]))
                throw Error("{}: the kind {} comes twice", skillDataFile, pieces[2]);
            // The pointer stays valid while further kinds are added, as a std::map does not move
            // its elements.
            current = &typesDict[pieces[2]];
        } else if (!inside) {
            continue;
        }
        if (line.find('=') != std::string::npos) {
            std::string joined = line;
            std::erase(joined, ' ');
            const std::vector<std::string> pieces = Split(joined, '=');
            if (pieces.size() == 2 && current) {
                const std::string key(Trim(pieces[0]));
                // `hero = 1, // note` gives the key "hero" and the value "1". Without a comma,
                // find returns npos and the rest of the line is taken and trimmed.
                const std::string value(Trim(pieces[1].substr(0, pieces[1].find(','))));
                // Stored both ways in one map, "hero" to "1" for the reader and "1" to "hero" for
                // the writer. Two members with the same number would leave the writer without a
                // clear name, so that throws, as a repeated name does.
                if (!current->emplace(key, value).second || !current->emplace(value, key).second) {
                    throw Error("{}: line {} repeats a name or a value", skillDataFile, index + 1);
                }
            }
            inside = true;
        } else {
            // A line without "=" keeps the enum open until one has "}". This covers the
            // declaration itself, a "{" on its own line, and blank lines.
            inside = line.find('}') == std::string::npos;
        }
    }
}

void SkillDataHandler::OnEdited() {
    // Keeps the path in view up to date. Export and import build it again themselves, so a value
    // typed in by hand does not redirect them.
    luaFullPath = GetLuaFullPath();
}

// Reads the declarations once and keeps them. After a change to that file, GetLuaTypeDictionary
// has to be called directly, as SkillDataManager does before each file.
void SkillDataHandler::EnsureTypes() {
    if (typesDict.empty()) GetLuaTypeDictionary();
}

void SkillDataHandler::ExportLua() {
    EnsureTypes();
    const std::string path = GetLuaFullPath();
    luaFullPath = path;
    // The whole text is made before WriteFileSafely is entered, so an undeclared member or a
    // number that is not finite throws without harm to the existing file.
    WriteFileSafely(path, LuaWriter(typesDict).Write(TreeOf(skillData)));
    Log::Info("Exported Lua: {}", path);
}

// Replaces skillData only when the file has been read and converted in full. A missing file is
// logged, and an error on the way throws; either leaves the present record and `fresh` as they
// were.
void SkillDataHandler::ImportLua() {
    EnsureTypes();
    const std::string path = luaFullPath = GetLuaFullPath();
    if (!std::filesystem::exists(path)) return Log::Error("lua file not exists: {}", path);
    LuaReader reader(ReadFile(path), typesDict);
    const std::string json = Naming(path, [&] { return reader.ReadRecord(); });
    Log::Warning("{}", reader.Numbered());
    Log::Info("json:\n{}", json);
    skillData = Naming(path, [&] { return RecordFromJson(json); });
    fresh = false;
    Log::Info("Imported Lua: {}", path);
}

// Unlike ExportLua, needs no EnsureTypes, as enums are written as numbers, and it keeps each
// float's full precision.
void SkillDataHandler::ExportJson() {
    const std::string path = GetJsonFullPath();
    std::string json;
    WriteJson(TreeOf(skillData), json);
    WriteFileSafely(path, json);
    Log::Info("Exported Json: {}", path);
}

void SkillDataHandler::ImportJson() {
    const std::string path = GetJsonFullPath();
    if (!std::filesystem::exists(path)) return Log::Error("json file not exists: {}", path);
    skillData = Naming(path, [&] { return RecordFromJson(ReadFile(path)); });
    fresh = false;
    Log::Info("Imported Json: {}", path);
}

// The first member whose name occurs anywhere in `str` wins. Where one member's name is part of
// another's, their order in the enum decides.
skills::HeroType SkillDataManager::GetHeroTypeByStr(std::string_view str) {
    for (const Type::EnumValue& member : TypeOf<skills::HeroType>().EnumValues()) {
        if (str.find(member.name) != std::string_view::npos)
            return static_cast<skills::HeroType>(member.value);
    }
    return skills::HeroType::None;
}

Ref<SkillDataHandler> SkillDataManager::HandlerOf(SceneObject& skill, skills::HeroType hero,
                                                  int index) const {
    Ref<SkillDataHandler> handler = skill.GetComponent<SkillDataHandler>();
    if (!handler) {
        handler = skill.AddComponent<SkillDataHandler>();
        // Marks a handler that holds nothing but default data. An import clears the mark, and
        // ExportLuaFiles heeds it.
        handler->fresh = true;
    }
    handler->skillDataFile = skillDataFile;
    handler->folderPath = folderPath;
    handler->heroType = hero;
    handler->skillId = index;
    // Must follow the assignments above, since the path is built from the folder, the hero and the
    // index.
    handler->OnEdited();
    return handler;
}

// Brings each hero object up to numOfSkill children, creating those it lacks, and loads each one's
// file. Children beyond that number are left alone.
void SkillDataManager::ImportLuaFiles() {
    Log::Info("ImportLua(): {}", GetSceneObject().Name());
    for (const Ref<Transform>& heroObject : heroSkillDataList) {
        if (!heroObject) continue;
        const skills::HeroType hero = GetHeroTypeByStr(heroObject->GetSceneObject().Name());
        Log::Info("Import: {}", MemberName(hero));
        for (int index = 0; index < numOfSkill; ++index) {
            Ref<SceneObject> skill = index < heroObject->ChildCount()
                                         ? Ref<SceneObject>(&heroObject->GetChild(index).GetSceneObject())
                                         : nullptr;
            if (!skill) {
                skill = skillTemplate ? Instantiate(*skillTemplate) : SceneObject::Create("");
                // Children are created in order, so the new one becomes the child at `index`; the
                // next round's ChildCount and a later export rely on that.
                skill->SetParent(&heroObject->GetSceneObject(), false);
            }
            skill->SetName(fmt::format("SkillData_{}", index));
            const Ref<SkillDataHandler> handler = HandlerOf(*skill, hero, index);
            // Without a known hero there is no file to read, but the child and its handler have
            // been set up all the same.
            if (hero == skills::HeroType::None) continue;
            handler->GetLuaTypeDictionary();
            handler->ImportLua();
        }
    }
}

// Goes by the children that exist and not by numOfSkill. The position gives the skill number, so
// reordering the children changes which file each is written to.
void SkillDataManager::ExportLuaFiles() {
    Log::Info("ExportLua(): {}", GetSceneObject().Name());
    for (const Ref<Transform>& heroObject : heroSkillDataList) {
        if (!heroObject) continue;
        const skills::HeroType hero = GetHeroTypeByStr(heroObject->GetSceneObject().Name());
        for (int index = 0; index < heroObject->ChildCount(); ++index) {
            const Ref<SkillDataHandler> handler =
                HandlerOf(heroObject->GetChild(index).GetSceneObject(), hero, index);
            if (hero == skills::HeroType::None) continue;
            // A handler just added has default data, which must not overwrite a skill's existing
            // file. Where there is no file yet, the defaults are written.
            if (handler->fresh && std::filesystem::exists(handler->GetLuaFullPath())) continue;
            handler->GetLuaTypeDictionary();
            handler->ExportLua();
        }
    }
}

void SkillDataManager::OnEdited() {
    // Acts only when the tick changes, so a list put together by hand survives edits to other
    // fields. Ticking it lists the direct children, and unticking it empties the list.
    if (selectAllHeros == currSelect) return;
    currSelect = selectAllHeros;
    heroSkillDataList.clear();
    if (!selectAllHeros) return;
    const Transform& root = GetTransform();
    for (int index = 0; index < root.ChildCount(); ++index)
        heroSkillDataList.push_back(&root.GetChild(index));
}

// These names repeat the ones in TreeOf, as do those of the three records below it. Rename a field
// in both places, or the files will carry a name that is not described here.
void SkillBuff::Describe(Class<SkillBuff>& type) {
    type.Constructor<>()
        .Field("_propType", &SkillBuff::_propType, Stored)
        .Field("_valueType", &SkillBuff::_valueType, Stored)
        .Field("_valueFactorByLevelList", &SkillBuff::_valueFactorByLevelList, Stored)
        .Field("_buffCastingTimeByLevelList", &SkillBuff::_buffCastingTimeByLevelList, Stored)
        .Field("_buffPeriodTimeList", &SkillBuff::_buffPeriodTimeList, Stored)
        .Field("_isBindToBehavior", &SkillBuff::_isBindToBehavior, Stored)
        .Field("_isBindToTriggerBuff", &SkillBuff::_isBindToTriggerBuff, Stored)
        .Field("_triggerIndex", &SkillBuff::_triggerIndex, Stored)
        .Field("_triggerType", &SkillBuff::_triggerType, Stored);
}

void SkillCastData::Describe(Class<SkillCastData>& type) {
    type.Constructor<>()
        .Field("_targetSpecifyTime", &SkillCastData::_targetSpecifyTime, Stored)
        .Field("_targetType", &SkillCastData::_targetType, Stored)
        .Field("_targetRadius", &SkillCastData::_targetRadius, Stored)
        .Field("_targetAngle", &SkillCastData::_targetAngle, Stored)
        .Field("_targetCount", &SkillCastData::_targetCount, Stored)
        .Field("_buffList", &SkillCastData::_buffList, Stored);
}

void SkillBehavior::Describe(Class<SkillBehavior>& type) {
    type.Constructor<>()
        .Field("_startUpTime", &SkillBehavior::_startUpTime, Stored)
        .Field("_castingTimeByLevelList", &SkillBehavior::_castingTimeByLevelList, Stored)
        .Field("_periodTimeList", &SkillBehavior::_periodTimeList, Stored)
        .Field("_totalCastCount", &SkillBehavior::_totalCastCount, Stored)
        .Field("_castList", &SkillBehavior::_castList, Stored);
}

void SkillData::Describe(Class<SkillData>& type) {
    type.Constructor<>()
        .Field("_version", &SkillData::_version, Stored)
        .Field("_skillType", &SkillData::_skillType, Stored)
        .Field("_minEnemyDistance", &SkillData::_minEnemyDistance, Stored)
        .Field("_isHide", &SkillData::_isHide, Stored)
        .Field("_descSid", &SkillData::_descSid, Stored)
        .Field("_behaviorList", &SkillData::_behaviorList, Stored);
}

// Not part of the tree that TreeOf builds from SkillData, so the exports write none of it.
void SkillCastVFX::Describe(Class<SkillCastVFX>& type) {
    type.Constructor<>()
        .Field("_vfxType", &SkillCastVFX::_vfxType, Stored)
        .Field("_vfxTargetType", &SkillCastVFX::_vfxTargetType, Stored)
        .Field("_vfxName", &SkillCastVFX::_vfxName, Stored)
        .Field("_vfxOptionList", &SkillCastVFX::_vfxOptionList, Stored);
}

// typesDict and `fresh` are not described: the first is read again when it is empty, and the
// second is set by HandlerOf and cleared by an import.
void SkillDataHandler::Describe(Class<SkillDataHandler, Behaviour>& type) {
    type.Field("heroType", &SkillDataHandler::heroType, Stored)
        .Field("skillId", &SkillDataHandler::skillId, Stored)
        .Field("skillDataFile", &SkillDataHandler::skillDataFile, Stored)
        .Field("folderPath", &SkillDataHandler::folderPath, Stored)
        .Field("luaFullPath", &SkillDataHandler::luaFullPath, Stored)
        .Field("skillData", &SkillDataHandler::skillData, Stored);
}

void SkillDataManager::Describe(Class<SkillDataManager, Behaviour>& type) {
    type.Field("skillDataFile", &SkillDataManager::skillDataFile, Stored)
        .Field("folderPath", &SkillDataManager::folderPath, Stored)
        .Field("skillTemplate", &SkillDataManager::skillTemplate, Stored)
        .Field("numOfSkill", &SkillDataManager::numOfSkill, Stored)
        .Field("selectAllHeros", &SkillDataManager::selectAllHeros, Stored)
        .Field("heroSkillDataList", &SkillDataManager::heroSkillDataList, Stored)
        .Field("currSelect", &SkillDataManager::currSelect, Stored)
        .Field("maxLenght", &SkillDataManager::maxLenght, Stored);
}

// Their members come from the header that declares them.
const DescribedEnum<skills::SkillType> kSkillType("Tamsel.Battle.SkillType", {MEMBERS_OF_SkillType});
const DescribedEnum<skills::TargetSpecifyTime> kTargetSpecifyTime("Tamsel.Battle.TargetSpecifyTime",
                                                                  {MEMBERS_OF_TargetSpecifyTime});
const DescribedEnum<skills::TargetType> kTargetType("Tamsel.Battle.TargetType", {MEMBERS_OF_TargetType});
const DescribedEnum<skills::ValueType> kValueType("Tamsel.Battle.ValueType", {MEMBERS_OF_ValueType});
const DescribedEnum<skills::TriggerType> kTriggerType("Tamsel.Battle.TriggerType", {MEMBERS_OF_TriggerType});
const DescribedEnum<skills::PropType> kPropType("Tamsel.Battle.PropType", {MEMBERS_OF_PropType});
// These names also form the file names and are searched for in the hero objects' names. Renaming a
// member means renaming its files and objects as well.
const DescribedEnum<skills::HeroType> kHeroType("Tamsel.Battle.HeroType", {MEMBERS_OF_HeroType});
const Described<SkillBuff> kSkillBuff("Tamsel.Battle.SkillBuff");
const Described<SkillCastData> kSkillCastData("Tamsel.Battle.SkillCastData");
const Described<SkillBehavior> kSkillBehavior("Tamsel.Battle.SkillBehavior");
const Described<SkillData> kSkillData("Tamsel.Battle.SkillData");
const Described<SkillCastVFX> kSkillCastVFX("Tamsel.Battle.SkillCastVFX");
const Described<SkillDataHandler> kSkillDataHandler("Tamsel.Battle.SkillDataHandler");
const Described<SkillDataManager> kSkillDataManager("Tamsel.Battle.SkillDataManager");

}  // namespace vorn
