/*
 * Writes the script reference in two forms, a Markdown page and Lua annotations, from one set of
 * entries. The constructor collects the reachable classes, the callback types and their aliases,
 * finds a purpose for the first two in the comments of the source tree, and sorts by name; Page
 * and Annotations then only format, in either order. Both reduce an overload to a Shape, so that
 * they agree on what is taken and given. The annotations also gather the types they name on the
 * way and declare the leftovers last. The globals come from their own tables, not from the
 * entries.
 */
#include "binding/script_reference.h"

#include <map>
#include <set>

#include "base/files.h"
#include "base/text.h"
#include "base/types/collections.h"
#include "base/types/type.h"
#include "binding/callback_types.h"
#include "binding/lua_binder.h"
#include "binding/script_globals.h"
#include "script/lua_reference.h"

namespace vorn {
namespace {

// The folders of the layout, one of which holds every source file that describes a class.
constexpr std::array kSourceRoots = {"/platform/", "/src/", "/tools/", "/app/"};

// The file below the project's root, whatever folder the compiler was in.
std::optional<std::filesystem::path> InProject(const std::filesystem::path& project, std::string_view file) {
    // The added slash lets a relative path match too: `src/ui/image.cpp` is found by `/src/`.
    const std::string path = "/" + std::string(file);
    std::size_t start = std::string::npos;
    for (const std::string_view root : kSourceRoots) {
        const std::size_t found = path.rfind(root);
        // The rightmost root wins, so folders above the project may have the same names:
        // `/src/vorn/platform/a.cpp` gives `platform/a.cpp`. This needs the folders below a root
        // to have other names than the roots.
        if (found != std::string::npos && (start == std::string::npos || found > start)) start = found;
    }
    if (start == std::string::npos) return std::nullopt;
    // Skips the slash, since joining a path that starts with one would replace the project's path
    // instead of extending it.
    return project / path.substr(start + 1);
}

// The comment's text, without the slashes: its first paragraph, up to an example or an empty line.
std::string Paragraph(const std::vector<std::string>& lines, std::size_t first, std::size_t end) {
    std::string text;
    for (std::size_t index = first; index < end; ++index) {
        // The range may hold comment lines only, as the callers make sure with IsComment; on a
        // shorter line the cut of two characters would throw.
        const std::string_view line = Trim(lines[index]).substr(2);
        // A formatter's directive is passed over, not taken as the paragraph's end, so the text
        // may go on below it.
        if (Trim(line).starts_with("clang-format")) continue;
        // Ordinary text has one space after the slashes; three or more mark an example. If the
        // first line is already one of these, the text stays empty.
        if (Trim(line).empty() || line.starts_with("   ")) break;
        if (!text.empty()) text += ' ';
        text += Trim(line);
    }
    return text;
}

// Up to the first full stop that ends a sentence. A paragraph that led to an example ends in a colon.
std::string FirstSentence(std::string text) {
    for (std::size_t stop = text.find('.'); stop != std::string::npos; stop = text.find('.', stop + 1)) {
        // A full stop with anything but a space after it belongs to a name: `Engine.UI.Image
        // draws. It scales.` gives `Engine.UI.Image draws.` An abbreviation followed by a space
        // would end the sentence too. Without any such stop the whole paragraph is returned.
        if (stop + 1 == text.size() || text[stop + 1] == ' ') return text.substr(0, stop + 1);
    }
    if (text.ends_with(':')) text.back() = '.';
    return text;
}

// Indented comments count, but code with a comment behind it and block comments do not.
bool IsComment(std::string_view line) {
    return Trim(line).starts_with("//");
}

// Works on one line at a time, so the keyword and the name have to stand together at its start.
// For `List`, `class List {` and `using List = ...` match, while `class ListView {`, `class
// List::Node {` and `class List;` do not.
bool Declares(std::string_view line, std::string_view name) {
    line = Trim(line);
    // A twin of one template is declared as an alias of it.
    if (line.starts_with("using ") && line.substr(6).starts_with(name)) {
        // The equals sign has to follow the name directly, or `using ListView = ...` would pass
        // for `List`.
        return Trim(line.substr(6 + name.size())).starts_with('=');
    }
    // `enum class ` has to be tried before `enum `, which would match the same line and leave
    // `class` where the name is expected.
    for (const std::string_view keyword : {"class ", "struct ", "enum class ", "enum "}) {
        if (!line.starts_with(keyword)) continue;
        const std::string_view rest = line.substr(keyword.size());
        // A closing semicolon marks a forward declaration, whose comment, if any, does not
        // describe the class. A definition written on one line ends the same way and is not found
        // either.
        if (!rest.starts_with(name) || line.ends_with(';')) return false;
        const std::string_view after = rest.substr(name.size());
        return after.empty() || after.starts_with(' ') || after.starts_with('{') ||
               (after.starts_with(':') && !after.starts_with("::"));
    }
    return false;
}

// The comment above the class's declaration in the file, which may be empty; nothing when the file does not
// declare it.
std::optional<std::string> CommentAbove(const std::vector<std::string>& lines, std::string_view name) {
    // The first line that declares the name decides, even when no comment stands above it. The
    // result is then an empty text and not nullopt, and PurposeOf treats the two differently.
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!Declares(lines[index], name)) continue;
        std::size_t end = index;
        // The comment of a template stands above its `template` line, so that one line is stepped
        // over.
        if (end > 0 && Trim(lines[end - 1]).starts_with("template")) --end;
        std::size_t first = end;
        while (first > 0 && IsComment(lines[first - 1])) --first;
        return Paragraph(lines, first, end);
    }
    return std::nullopt;
}

// The comment that opens the file.
std::string OpeningComment(const std::vector<std::string>& lines) {
    std::size_t end = 0;
    while (end < lines.size() && IsComment(lines[end])) ++end;
    return Paragraph(lines, 0, end);
}

// A file that does not exist reads as one without lines, so a class without a header falls through
// to its source with no error.
std::vector<std::string> LinesOf(const std::filesystem::path& path) {
    return IsFile(path) ? Split(ReadFile(path), '\n') : std::vector<std::string>();
}

// "AnimationClip" as "animation_clip", as the files of classes are named.
std::string SnakeCase(std::string_view name) {
    std::string snake;
    for (std::size_t index = 0; index < name.size(); ++index) {
        const char character = name[index];
        const bool upper = character >= 'A' && character <= 'Z';
        // Only a capital after a character that is no capital starts a new word: `MeshUI` gives
        // `mesh_ui`, and `UIImage` gives `uiimage`.
        if (upper && index > 0 && !(name[index - 1] >= 'A' && name[index - 1] <= 'Z')) snake += '_';
        snake += upper ? static_cast<char>(character - 'A' + 'a') : character;
    }
    return snake;
}

// Whether the first class, struct or enum that the file defines at its top level is the named one: the one
// that the file's opening comment speaks of.
bool DefinesFirst(const std::vector<std::string>& lines, std::string_view name) {
    for (const std::string& line : lines) {
        // The line is not trimmed, so indented, nested types do not count; the file's top level
        // has to start in the first column, also inside a namespace.
        const bool topLevel =
            line.starts_with("class ") || line.starts_with("struct ") || line.starts_with("enum ");
        // Forward declarations are passed over, and the first real definition settles the answer,
        // whether or not it has the name.
        if (topLevel && !Trim(line).ends_with(';')) return Declares(line, name);
    }
    return false;
}

// From the comment above the class in its header or its source, else from the one that opens its header when
// the header is the class's own.
std::string PurposeOf(const Type& type, const std::filesystem::path& project) {
    // A source file outside the known folders gives no purpose, which both forms print as nothing.
    const std::optional<std::filesystem::path> source = InProject(project, type.SourceFile());
    if (!source) return {};
    const std::vector<std::string> header = LinesOf(std::filesystem::path(*source).replace_extension(".h"));
    std::optional<std::string> text = CommentAbove(header, type.ShortName());
    // The source is searched only when the header does not declare the class. If the header
    // declares it without a comment, the text is empty and the search goes on to the opening
    // comment.
    if (!text) text = CommentAbove(LinesOf(*source), type.ShortName());
    if (text && !text->empty()) return FirstSentence(*text);
    const std::filesystem::path headerPath = std::filesystem::path(*source).replace_extension(".h");
    // Without this test, every uncommented class of a shared header would get the same opening
    // comment, though that speaks of one of them at most.
    const bool isOwn =
        SnakeCase(type.ShortName()) == headerPath.stem().string() || DefinesFirst(header, type.ShortName());
    return isOwn ? FirstSentence(OpeningComment(header)) : std::string();
}

// Names with two leading underscores, as Lua's metamethods have, and names with a leading dot stay
// out of both forms even when they are scripted.
bool IsShown(const Member& member) {
    return member.scripted && !member.name.starts_with("__") && !member.name.starts_with('.');
}

// A key of templates that scripts do not see.
bool IsTemplateKey(const Member& member) {
    // Excludes what IsShown accepts, since that needs `scripted`. Only the page asks for these;
    // the annotations leave them out, as no script can name them.
    return !member.scripted && member.stored && member.sort == Member::Sort::Variable;
}

// Written as a script would write the value where there is such a form: text in quotes, an enum
// value with its type's name in front, an empty array or list as `{}`. A filled one leaves the
// switch and takes ToString like the remaining kinds.
std::string DefaultText(const Variant& value) {
    switch (value.GetKind()) {
        case Kind::Nil: return "nil";
        case Kind::Array:
        case Kind::List:
            if (value.As<Ref<Sequence>>()->Count() == 0) return "{}";
            break;
        case Kind::Bool: return value.Bool() ? "true" : "false";
        case Kind::Text: return fmt::format("\"{}\"", value.Text());
        case Kind::Enum:
            return fmt::format("{}.{}", value.GetType().Name(), value.GetType().EnumName(value.Integer()));
        default: break;
    }
    return value.ToString();
}

// Nil is one of the values of every object, collection and callback; a result of another type that may be
// nil is marked.
bool MarksNil(const Type& type) {
    // Rests on the order of Kind: from Callback on, the values are those that may be nil anyway,
    // and a mark on each would say nothing. Any is left out because it includes nil already. A
    // string that may be nil thus becomes `string?` on the page and `string|nil` in the
    // annotations. A new Kind has to be placed with this comparison in mind.
    return type.GetKind() != Kind::Any && type.GetKind() < Kind::Callback;
}

// The nil flag has already been through MarksNil when it is stored, so the printers write the mark
// without asking again.
struct Result {
    const Type* type;
    bool mayBeNil;
};

// What one overload takes and gives, in a form of the caller's: the parameters after `self`, and the
// results, out parameters included.
struct Shape {
    // Pointers and views here borrow from the description of the call, so a Shape is meant for use
    // while that description exists.
    struct Taken {
        const Type* type;
        const Variant* fallback;
        bool nullable;
        bool rest;
        std::string_view name;  // empty where the description gives none
        std::string_view note;
    };

    // Results start with the returned value, and out and in-out parameters follow in parameter
    // order. A method with self, an int taken in and a string given out, returning bool, ends up
    // with one int taken and the results bool and string.
    Shape(const Invokable& call, bool isStatic) {
        if (call.result && call.result->GetKind() != Kind::Nil) {
            results.push_back({call.result, call.mayGiveNil && MarksNil(*call.result)});
        }
        // Parameter 0 of a member that is not static is the object itself, which the printers
        // express in their own way, by a colon or a `self`.
        for (std::size_t index = isStatic ? 0 : 1; index < call.parameters.size(); ++index) {
            const Parameter& parameter = call.parameters[index];
            if (parameter.passing != Parameter::Passing::In &&
                parameter.passing != Parameter::Passing::Rest) {
                // An out parameter's nil only holds its place.
                const bool inOut = parameter.passing == Parameter::Passing::InOut;
                results.push_back({parameter.type, inOut && parameter.nullable && MarksNil(*parameter.type)});
            }
            // Scripts do not pass an out parameter, so it ends here; an in-out one is already
            // among the results and is now taken as well.
            if (parameter.passing == Parameter::Passing::Out) continue;
            // DefaultOf counts in the full parameter list, self included, so it gets `index` and
            // not the position within `taken`.
            taken.push_back({parameter.type, call.DefaultOf(index), parameter.nullable,
                             parameter.passing == Parameter::Passing::Rest, parameter.name, parameter.note});
        }
    }

    // "mode: 0 replaces the file, 1 appends to it", for each parameter whose description says; its name in
    // the form that `name` gives.
    std::vector<std::string> Notes(std::string_view name = "{}") const {
        std::vector<std::string> notes;
        for (const Taken& each : taken) {
            // The pattern is applied first, so that "`{}`" quotes only the name. It is known only
            // at run time, hence fmt::runtime, and a malformed one throws instead of failing to
            // compile.
            if (!each.note.empty())
                notes.push_back(fmt::format("{}: {}", fmt::format(fmt::runtime(name), each.name), each.note));
        }
        return notes;
    }

    std::vector<Taken> taken;
    std::vector<Result> results;
};

// The page.

std::string PageSignature(const Member& member, const Invokable& call) {
    // A nullable string named `path` with the default nil comes out as `string? path = nil`: the
    // question mark belongs to the type, and the default stands last.
    const Shape shape(call, member.isStatic);
    std::vector<std::string> taken;
    for (const Shape::Taken& each : shape.taken) {
        if (each.rest) {
            taken.emplace_back("...");
            continue;
        }
        std::string text = each.type->Name() + (each.nullable ? "?" : "");
        if (!each.name.empty()) text += fmt::format(" {}", each.name);
        if (each.fallback) text += " = " + DefaultText(*each.fallback);
        taken.push_back(std::move(text));
    }
    std::vector<std::string> results;
    for (const Result& result : shape.results)
        results.push_back(result.type->Name() + (result.mayBeNil ? "?" : ""));
    std::string line =
        fmt::format("`{}{}({})`{}", member.isStatic ? "." : ":", member.name, fmt::join(taken, ", "),
                    results.empty() ? "" : fmt::format(": {}", fmt::join(results, ", ")));
    // The two spaces nest each note under the list item that Page starts with a dash in front of
    // this line.
    for (const std::string& note : shape.Notes("`{}`")) line += "\n  - " + note;
    return line;
}

// A function gives one line per overload, anything else exactly one. Page turns each line into a
// list item.
std::vector<std::string> PageLines(const Member& member) {
    if (member.sort == Member::Sort::Function) {
        std::vector<std::string> lines;
        for (const Invokable& overload : member.overloads) lines.push_back(PageSignature(member, overload));
        return lines;
    }
    const std::string name = (member.isStatic ? "." : "") + member.name;
    if (member.sort == Member::Sort::Constant) {
        return {fmt::format("`{}` = {}", name, DefaultText(member.constant))};
    }
    std::vector<std::string> notes;
    if (!member.scripted) {
        notes.emplace_back("template only");
    } else if (member.stored) {
        notes.emplace_back("stored");
    }
    // The mark is for scripts only; a template key has `template only` in its place, whether it
    // can be set or not.
    if (member.scripted && !member.setter) notes.emplace_back("read-only");
    if (member.isEvent) notes.emplace_back("event");
    // A variable needs a getter or a setter. Without a getter its type is that of the setter's
    // last parameter, which is the value whether or not an object comes before it.
    const Type& type = member.getter ? member.ValueType() : *member.setter->parameters.back().type;
    const bool mayBeNil = member.getter && member.getter->mayGiveNil && MarksNil(type);
    return {fmt::format("`{}`: {}{}{}", name, type.Name(), mayBeNil ? "?" : "",
                        notes.empty() ? "" : fmt::format(" ({})", fmt::join(notes, ", ")))};
}

// A list or a map, which `New()` makes empty.
bool IsMadeEmpty(const Type& type) {
    return type.GetKind() == Kind::List || type.GetKind() == Kind::Map;
}

// Each text ends in a space, because Page puts the base class and the purpose behind it and trims
// the whole.
std::string KindOf(const Type& type) {
    if (type.GetKind() == Kind::Enum) return "An enum. ";
    if (type.IsLibrary()) return "A static library. ";
    if (type.GetKind() == Kind::Record) return "A record, copied when passed. ";
    return "";
}

// The annotations.

// The types that members take or give, which the annotations name; a type that is not Lua's own is noted
// there.
using Named = std::map<std::string, const Type*, std::less<>>;

// Besides giving the name, records each type that is not Lua's own in `named`, from which
// Annotations later declares what is still missing. Every type written into an annotation has to
// pass through here or be declared otherwise. Several kinds share a Lua name: Integer and Long are
// both `integer`.
std::string LuaName(const Type& type, Named& named) {
    switch (type.GetKind()) {
        case Kind::Nil: return "nil";
        case Kind::Any: return "any";
        case Kind::Bool: return "boolean";
        case Kind::Integer:
        case Kind::Long: return "integer";
        case Kind::Number: return "number";
        case Kind::Text: return "string";
        case Kind::Pointer: return "lightuserdata";
        default: break;
    }
    if (type == TypeOf<LuaTable>()) return "table";
    if (type == TypeOf<LuaFunction>()) return "function";
    named.emplace(type.Name(), &type);
    return type.Name();
}

// A function type: fun(self: Engine.UI.Image, a1?: number): boolean, with the parameters' names where the
// description gives them. Gives the defaults and what codes mean in `notes`.
std::string LuaFunctionType(const std::string& self, const Shape& shape, std::vector<std::string>& notes,
                            Named& named) {
    // `self` is empty for static functions, constructors and callback types, and no object is then
    // written. Notes are appended and not replaced, so the overloads of one field can share a
    // list.
    std::vector<std::string> taken;
    if (!self.empty()) taken.push_back("self: " + self);
    for (std::size_t index = 0; index < shape.taken.size(); ++index) {
        const Shape::Taken& each = shape.taken[index];
        if (each.rest) {
            taken.emplace_back("...: any");
            continue;
        }
        // A parameter needs some name in an annotation, so an unnamed one is called by its
        // position after self: the third is `a3`.
        const std::string name = each.name.empty() ? fmt::format("a{}", index + 1) : std::string(each.name);
        // The two marks are independent: `?` after the name means that the argument may be left
        // out, `|nil` after the type that nil may be passed. A number with both reads `a1?:
        // number|nil`.
        taken.push_back(fmt::format("{}{}: {}{}", name, each.fallback ? "?" : "", LuaName(*each.type, named),
                                    each.nullable ? "|nil" : ""));
        if (each.fallback) notes.push_back(fmt::format("{} = {}", name, DefaultText(*each.fallback)));
    }
    for (std::string& note : shape.Notes()) notes.push_back(std::move(note));
    std::vector<std::string> results;
    for (const Result& result : shape.results)
        results.push_back(LuaName(*result.type, named) + (result.mayBeNil ? "|nil" : ""));
    return fmt::format("fun({}){}", fmt::join(taken, ", "),
                       results.empty() ? "" : fmt::format(": {}", fmt::join(results, ", ")));
}

// Gives one whole line with its line break. Everything that the page spreads over several lines
// has to fit here, so overloads are joined with `|` and notes with semicolons.
std::string LuaField(const Type& owner, const Member& member, Named& named) {
    std::vector<std::string> notes;
    std::string type;
    if (member.sort == Member::Sort::Function) {
        std::vector<std::string> forms;
        for (const Invokable& overload : member.overloads) {
            forms.push_back(LuaFunctionType(member.isStatic ? "" : owner.Name(),
                                            Shape(overload, member.isStatic), notes, named));
        }
        // Without brackets, a second form would read as a type of the first one's result.
        if (forms.size() > 1) {
            for (std::string& form : forms) form = "(" + form + ")";
        }
        type = fmt::format("{}", fmt::join(forms, "|"));
    } else if (member.sort == Member::Sort::Constant) {
        // The annotation carries the constant's type only; its value stands on the page.
        type = LuaName(member.constant.GetType(), named);
    } else {
        type = LuaName(member.ValueType(), named);
        if (member.getter && member.getter->mayGiveNil && MarksNil(member.ValueType())) type += "|nil";
        if (!member.setter) notes.emplace_back("read-only");
        if (member.isEvent) notes.emplace_back("event");
    }
    return fmt::format("---@field {} {}{}\n", member.name, type,
                       notes.empty() ? "" : fmt::format(" {}", fmt::join(notes, "; ")));
}

// A collection names its class as its base, and indexes by its key: Base.Array_string : Base.Array.
std::string UndeclaredClass(const Type& type, Named& named) {
    // Rests on Kind having the collections at its end, from Array on. Other types get a bare class
    // line without fields.
    const bool collection = type.GetKind() >= Kind::Array && type.Base();
    if (!collection) return fmt::format("---@class {}\n", type.Name());
    // Naming the key and the element can add entries to `named` while Annotations walks it. A map
    // from text to int gets the field `[string] integer`.
    const std::string key = type.GetKind() == Kind::Map ? LuaName(type.Key(), named) : "integer";
    return fmt::format("---@class {} : {}\n---@field [{}] {}\n", type.Name(), type.Base()->Name(), key,
                       LuaName(type.Element(), named));
}

// Globals.

struct GlobalParameter {
    // Copies, because the pieces that they are cut from live only as long as the loop in
    // ParametersOf.
    std::string name;
    std::string type;
    bool optional;
};

// From "fn: function, target?: any".
std::vector<GlobalParameter> ParametersOf(const ScriptFunction& function) {
    std::vector<GlobalParameter> parameters;
    // An empty text means no parameters and has to leave before the check for a colon.
    if (function.parameters.empty()) return parameters;
    for (const std::string& each : Split(function.parameters, ',')) {
        // The first colon divides, so a type may have colons of its own. `target?: any` gives the
        // name `target`, the type `any` and optional; `...: any` keeps the dots as its name.
        const std::size_t colon = each.find(':');
        if (colon == std::string::npos) throw Error("{}: \"{}\" is no \"name: type\"", function.name, each);
        const std::string_view name = Trim(std::string_view(each).substr(0, colon));
        const bool optional = name.ends_with('?');
        parameters.push_back({std::string(optional ? name.substr(0, name.size() - 1) : name),
                              std::string(Trim(std::string_view(each).substr(colon + 1))), optional});
    }
    return parameters;
}

// In the page's form: `StartCoroutine(function fn, ...)`: Engine.Routine.
std::string PageForm(const ScriptFunction& function, std::string_view scope) {
    // Turns the annotations' order round, with the type first as in PageSignature: `name: string`
    // becomes `string name`. Results are printed as they were described.
    std::vector<std::string> taken;
    for (const GlobalParameter& parameter : ParametersOf(function)) {
        if (parameter.name == "...") {
            taken.emplace_back("...");
            continue;
        }
        std::string type(parameter.type);
        // Cuts the four characters of `|nil`, so that `string|nil` reads `string?` as on the
        // members' lines.
        if (type.ends_with("|nil")) type = type.substr(0, type.size() - 4) + "?";
        taken.push_back(fmt::format("{} {}{}", type, parameter.name, parameter.optional ? " = nil" : ""));
    }
    return fmt::format("- `{}{}({})`{}\n  {}\n", scope, function.name, fmt::join(taken, ", "),
                       function.results.empty() ? "" : fmt::format(": {}", function.results), function.about);
}

std::string GlobalsPage() {
    std::string page = "\n## Globals\n\nBeside the classes, these take and give Lua's own types.\n\n";
    for (const ScriptFunction& function : ScriptGlobalFunctions()) page += PageForm(function, "");
    for (const ScriptModule& module : ScriptGlobalModules())
        page += fmt::format("- `{}`\n  {}\n", module.name, module.about);
    // Tables come last because each opens a heading of its own, under which any later function or
    // module would seem to belong to it.
    for (const ScriptTable& table : ScriptGlobalTables()) {
        std::vector<std::string> names;
        for (const std::string_view global : table.globals) names.push_back(fmt::format("`{}`", global));
        page += fmt::format("\n### {}\n\n{}\n\n", fmt::join(names, ", "), table.about);
        for (const ScriptFunction& function : table.functions)
            page += PageForm(function, table.methods ? ":" : ".");
    }
    return page;
}

// In the form of a field: fun(self: Beat, fn: function, target?: any).
std::string LuaForm(const ScriptFunction& function, std::string_view self) {
    // The descriptions already use the annotations' notation, so types are copied without passing
    // through LuaName and add nothing to `named`.
    std::vector<std::string> taken;
    if (!self.empty()) taken.push_back(fmt::format("self: {}", self));
    for (const GlobalParameter& parameter : ParametersOf(function))
        taken.push_back(
            fmt::format("{}{}: {}", parameter.name, parameter.optional ? "?" : "", parameter.type));
    return fmt::format("fun({}){}", fmt::join(taken, ", "),
                       function.results.empty() ? "" : fmt::format(": {}", function.results));
}

std::string GlobalsAnnotations() {
    std::string file;
    for (const ScriptFunction& function : ScriptGlobalFunctions()) {
        file += fmt::format("\n---{}\n", function.about);
        std::vector<std::string> names;
        for (const GlobalParameter& parameter : ParametersOf(function)) {
            file += fmt::format("---@param {}{} {}\n", parameter.name, parameter.optional ? "?" : "",
                                parameter.type);
            names.push_back(parameter.name);
        }
        if (!function.results.empty()) {
            // Each result needs its own line: `function|nil, string` of `loadfile` gives two. A
            // lone `...` has no type, so it is written as `any ...`.
            for (const std::string& result : Split(function.results, ','))
                file += fmt::format("---@return {}\n", Trim(result) == "..." ? "any ..." : Trim(result));
        }
        // The empty body keeps the file loadable as Lua, and so the parameter names have to be
        // valid there.
        file += fmt::format("function {}({}) end\n", function.name, fmt::join(names, ", "));
    }
    for (const ScriptModule& module : ScriptGlobalModules())
        file += fmt::format("\n---{}\n{} = {{}}\n", module.about, module.name);
    for (const ScriptTable& table : ScriptGlobalTables()) {
        file += fmt::format("\n---{}\n---@class {}\n", table.about, table.className);
        for (const ScriptFunction& function : table.functions) {
            file += fmt::format("---@field {} {} {}\n", function.name,
                                LuaForm(function, table.methods ? table.className : ""), function.about);
        }
        for (const std::string_view global : table.globals)
            file += fmt::format("---@type {}\n{} = {{}}\n", table.className, global);
    }
    return file;
}

}  // namespace

// Reads the source files from disk, so `project` has to be the root of the source tree; where a
// file is not found, the purpose stays empty. Sorting makes the output independent of the order of
// registration.
ScriptReference::ScriptReference(const std::filesystem::path& project) {
    for (const Type* type : LuaBinder::ReachableClasses())
        m_classes.push_back({type, PurposeOf(*type, project)});
    for (const Type* type : CallbackTypes()) m_callbacks.push_back({type, PurposeOf(*type, project)});
    for (const CallbackAlias& alias : CallbackAliases()) {
        // For an alias the purpose is no comment but a made-up text, which names the type whose
        // constructor scripts use instead.
        m_aliases.push_back({alias.type, fmt::format("made as `{}`", alias.madeAs->Name())});
    }
    const auto byName = [](const Entry& left, const Entry& right) {
        return left.type->Name() < right.type->Name();
    };
    std::ranges::sort(m_classes, byName);
    std::ranges::sort(m_callbacks, byName);
    std::ranges::sort(m_aliases, byName);
}

std::string ScriptReference::Page() const {
    // The text is output as it stands, line breaks included. It explains the notation that
    // PageSignature, PageLines and MarksNil produce, so a change there needs one here.
    std::string page = R"(# Script reference

Every global, class and member that scripts can reach; `vorn-reference` writes it from the classes' descriptions,
and the same as Lua annotations into `reference.lua`, which editors' Lua tooling reads. A test keeps both in step,
and another walks the globals of a running game, as a script can, for anything that this page lacks.

A member is shown as scripts call it: `:Method(...)` on an object, `.Function(...)` and `.variable` on the class.
Parameters are given by type and name (`ushort port`), `T?` also takes nil, `= value` is what a left-out argument
is, and `...` takes all that remain; what the values of a code mean follows the line. A result follows the colon;
several are several results. A result or a variable `T?` may be nil, as may every object, collection and callback
that a member gives. Numbers are Lua numbers, except `long` and `ulong`, which are LuaJIT's boxed integers, and a
callback type also takes a plain Lua function. `Base.Array_T` is a `Base.Array` of T,
`Base.Collections.Typed.List_T` a `Base.Collections.List` of T, and `Base.Collections.Typed.Dictionary_K_V` a
`Base.Collections.Dictionary` from K to V, whose `Pairs` are `Base.Collections.Typed.KeyValuePair_K_V`. A stored
variable is one that templates fill and clones copy; a template-only one is a key of templates that scripts do not
see.
)";
    page += GlobalsPage();
    page += "\n## Classes\n";
    for (const Entry& entry : m_classes) {
        const Type& type = *entry.type;
        const std::string base = type.Base() ? fmt::format("Derives from `{}`. ", type.Base()->Name()) : "";
        const std::string about(Trim(KindOf(type) + base + entry.purpose));
        std::string items;
        for (const Type::EnumValue& value : type.EnumValues()) {
            items += fmt::format("- `.{}` = {}\n", value.name, value.value);
        }
        // The two conversions are written for every enum from here, not from its described
        // members.
        if (type.GetKind() == Kind::Enum) {
            items += fmt::format("- `:ToInt()`: int\n- `.IntToEnum(number value)`: {}\n", type.Name());
        }
        if (IsMadeEmpty(type)) items += fmt::format("- `.New()`: {}\n", type.Name());
        for (const Member& member : type.Members()) {
            if (!IsShown(member) && !IsTemplateKey(member)) continue;
            for (const std::string& line : PageLines(member)) items += "- " + line + "\n";
        }
        page += fmt::format("\n### `{}`\n", type.Name());
        if (!about.empty()) page += "\n" + about + "\n";
        if (!items.empty()) page += "\n" + items;
    }
    page +=
        "\n## Callback types\n\nEach is made from a Lua function by calling its name: "
        "`Base.Action_int(print)`.\n\n";
    for (const Entry& entry : m_callbacks) {
        const Type& type = *entry.type;
        std::vector<std::string> taken;
        for (const Parameter& parameter : type.Parameters()) taken.push_back(parameter.type->Name());
        // A Nil result means that the callback gives nothing, so no colon is written.
        const bool gives = type.Result().GetKind() != Kind::Nil;
        page += fmt::format("- `{}({})`{}{}\n", type.Name(), fmt::join(taken, ", "),
                            gives ? ": " + type.Result().Name() : "",
                            entry.purpose.empty() ? "" : " " + entry.purpose);
    }
    page +=
        "\nThese are taken too, and have no constructor: a Lua function or a callback of the type named "
        "becomes one.\n\n";
    for (const Entry& entry : m_aliases)
        page += fmt::format("- `{}`: {}\n", entry.type->Name(), entry.purpose);
    return page;
}

std::string ScriptReference::Annotations() const {
    std::string file = R"(---@meta
-- Every global and class that scripts can reach, as annotations for editors' Lua tooling. vorn-reference writes
-- this file from the classes' descriptions, beside reference.md, and a test keeps both in step. It loads as plain
-- Lua.
)";
    file += GlobalsAnnotations();
    // Holds the names that need no further declaration, tables and types alike. `Engine` is in
    // from the start because its table is written by hand below.
    std::set<std::string, std::less<>> declared = {"Engine"};
    Named named;
    const auto declareTables = [&](std::string_view name) {
        // Writes the tables around a name, outermost first: `Engine.UI.Image` needs `Engine.UI =
        // {}`, or the assignment to the class would fail when the file is loaded. The last part is
        // left to the caller, and a name without dots writes nothing.
        for (std::size_t dot = name.find('.'); dot != std::string_view::npos; dot = name.find('.', dot + 1)) {
            const std::string table(name.substr(0, dot));
            if (declared.insert(table).second) file += fmt::format("\n{} = {{}}\n", table);
        }
    };
    file += "\nEngine = {}\n";
    for (const Entry& entry : m_classes) {
        const Type& type = *entry.type;
        declareTables(type.Name());
        // As the classes are sorted, `A.B` comes before `A.B.C` and is known by then, so the
        // nested class does not replace its table with a new empty one.
        declared.insert(type.Name());
        file += "\n";
        if (!entry.purpose.empty()) file += "---" + entry.purpose + "\n";
        file += fmt::format("---@class {}{}\n", type.Name(), type.Base() ? " : " + type.Base()->Name() : "");
        std::string fields;
        for (const Type::EnumValue& value : type.EnumValues())
            fields += fmt::format("---@field {} {}\n", value.name, type.Name());
        if (type.GetKind() == Kind::Enum) {
            fields += fmt::format(
                "---@field ToInt fun(self: {}): integer\n---@field IntToEnum fun(value: number): {}\n",
                type.Name(), type.Name());
        }
        if (IsMadeEmpty(type)) fields += fmt::format("---@field New fun(): {}\n", type.Name());
        for (const Member& member : type.Members()) {
            if (IsShown(member)) fields += LuaField(type, member, named);
        }
        // Calling the class constructs, as "New" does.
        if (const Member* constructor = type.FindMember("New"); constructor && constructor->owner == &type) {
            // The owner is compared so that a `New` found on a base does not become a constructor
            // of this class. The notes are gathered only because LuaFunctionType asks for a list,
            // and are dropped.
            std::vector<std::string> notes;
            for (const Invokable& overload : constructor->overloads) {
                // Passes true for static, so the first parameter is kept and not taken for the
                // object.
                fields += fmt::format("---@overload {}\n",
                                      LuaFunctionType("", Shape(overload, true), notes, named));
            }
        }
        // The assignment comes after the fields, since annotations apply to the statement that
        // follows them.
        file += fields + fmt::format("{} = {{}}\n", type.Name());
    }
    std::vector<Entry> callbacks = m_callbacks;
    std::ranges::copy(m_aliases, std::back_inserter(callbacks));
    for (const Entry& entry : callbacks) {
        const Type& type = *entry.type;
        declared.insert(type.Name());
        // An empty call gives an empty Shape, which is then filled by hand, because a callback
        // type lists its parameters and result itself. This also puts their types into `named`, so
        // it has to come before the loop over it.
        Shape shape(Invokable{}, true);
        for (const Parameter& parameter : type.Parameters())
            shape.taken.push_back({parameter.type, nullptr, false, false});
        if (type.Result().GetKind() != Kind::Nil) shape.results.push_back({&type.Result(), false});
        std::vector<std::string> notes;
        const std::string alias = LuaFunctionType("", shape, notes, named);
        file += fmt::format("\n---@alias {} {}\n", type.Name(), alias);
    }
    // A collection's element may be one more type to declare.
    std::string undeclared;
    // Starts again after each declaration, since the element just named may sort before the
    // current place: a list in `Base` can bring a type in `App`. It ends because a name enters
    // `declared` only once. Classes and callbacks are in there already and are passed over.
    for (auto next = named.begin(); next != named.end();) {
        if (declared.insert(next->first).second) {
            // Only the class line is written and no table, so that editors know the type without
            // offering it as a global.
            undeclared += UndeclaredClass(*next->second, named);
            next = named.begin();
        } else {
            ++next;
        }
    }
    if (!undeclared.empty())
        file += "\n-- Types that members take or give, which scripts do not find by name.\n" + undeclared;
    return file;
}

}  // namespace vorn
