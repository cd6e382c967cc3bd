/*
 * Turns JSON nodes into scene objects, for templates and scenes alike. Make walks the nodes,
 * creates objects and components and notes a Filling for each; Fill then sets the members, when
 * every object that a reference may name exists. A nested template is laid on the node's own
 * object before the node's other keys are applied, so these change what it brought. ImportTemplate
 * adds the finished root to the import, while BuildScene takes the children off a temporary root
 * and returns them.
 */
#include "content/hierarchy_builder.h"

#include "base/text.h"
#include "content/paths.h"
#include "scene/cloning.h"

namespace vorn {
namespace {

// Templates that each nest the next one twice would otherwise fill the memory from a few small files.
constexpr std::size_t kMostParts = 500'000;
constexpr std::size_t kMostNestedBytes = 256 << 20;
// The list of open files begins with the one being imported, so at most 31 templates can be open
// inside it, one within another.
constexpr std::size_t kDeepestNesting = 32;

// Make deals with these keys, so Fill passes over them; every other key of a node is a member of
// the object.
bool IsStructureKey(std::string_view key) {
    return key == "name" || key == "template" || key == "components" || key == "children";
}

void ImportTemplate(Import& import);
void CheckScene(Import& import);

// Templates and scenes are written as nodes. Any other file that makes a template, such as a model, is
// imported, and what it makes is copied.
bool IsWrittenAsNodes(std::string_view path) {
    // Compares the importer functions, not the extensions, so an extension added to either
    // importer below is covered too.
    const Importer::Function importer = Importer::For(path);
    return importer == &ImportTemplate || importer == &CheckScene;
}

// An object with two components and one child that has one component gives 3 + 2 = 5.
std::size_t PartsOf(const SceneObject& object) {
    std::size_t parts = 1 + object.Components().size();
    for (const Ref<SceneObject>& child : object.Children().Items()) parts += PartsOf(*child);
    return parts;
}

// Works in two passes, so that a reference may point at any part: first the objects and their components are
// made, and then their members are filled.
class HierarchyBuilder {
public:
    explicit HierarchyBuilder(Import& import) : m_import(import), m_nesting{ToLower(import.Path())} {}
    HierarchyBuilder(const HierarchyBuilder&) = delete;

    // The parts of a failed build may hold each other.
    ~HierarchyBuilder() {
        // The flag is set at the very end of Fill, so an exception in either pass leads here.
        // After a complete build the caller decides what becomes of the root.
        if (!m_filled && m_root) m_root->DestroyNow();
    }

    const Ref<SceneObject>& Root() const { return m_root; }

    void MakeStructure(const Json& node) { Make(node, m_root, {.root = m_root}); }

    void Fill() {
        // The order matters: a nested template's fillings were noted before those of the node that
        // nests it, so the node's values are set later and win.
        for (const Filling& filling : m_fillings) {
            if (filling.context.file.empty()) {
                Fill(filling);
            } else {
                Naming(filling.context.file, [&] { Fill(filling); });
            }
        }
        m_filled = true;
    }

private:
    // Where a node is written.
    struct Context {
        // Under "components", the place "children[0]" becomes "children[0].components"; at the
        // file's root it is just "components".
        Context Under(std::string_view key) const {
            return {root, file, place.empty() ? std::string(key) : fmt::format("{}.{}", place, key)};
        }

        // Where "/" starts. For a nested template this is the object it is laid on, so its
        // references mean the same wherever it is nested.
        Ref<SceneObject> root;
        std::string file;  // of a nested template
        std::string place;
    };

    struct Filling {
        Ref<SceneObject> object;
        Ref<Component> component;  // none for the object's own members
        bool ofTransform;          // which a later component may replace
        // Points into the caller's JSON or into m_nested; neither may move or go away before Fill
        // is done.
        const Json* json;
        Context context;
    };

    struct Nested {
        Json node;
        std::size_t size;
    };

    template <class Work>
    static decltype(auto) At(const Context& context, Work&& work) {
        return context.place.empty() ? work() : Naming(context.place, work);
    }

    void Make(const Json& node, const Ref<SceneObject>& object, const Context& context) {
        // Comes first, so that the name, components and children below find the template's parts
        // and change them.
        if (const Json* nested = At(context, [&] { return node.Find("template"); })) {
            At(context.Under("template"), [&] { Nest(nested->AsText(), object); });
        }
        if (const Json* name = node.Find("name")) {
            At(context.Under("name"), [&] { object->SetName(name->AsText()); });
        }
        Defer({.object = object, .json = &node, .context = context});
        if (const Json* components = node.Find("components")) {
            MakeComponents(*components, object, context.Under("components"));
        }
        if (const Json* children = node.Find("children")) MakeChildren(*children, object, context);
    }

    void Defer(Filling filling) {
        // Counts an entry even when it only changes a part that a template has brought, so the
        // limit also bounds the list of fillings.
        CountParts(1);
        m_fillings.push_back(std::move(filling));
    }

    void CountParts(std::size_t added) {
        m_parts += added;
        if (m_parts > kMostParts) throw Error("there are more than {} objects and components", kMostParts);
    }

    void Nest(const std::string& path, const Ref<SceneObject>& object) {
        // Holds only the files that are open at the moment. Two children may both nest one
        // template, but a template that nests itself, directly or through others, is refused,
        // whatever the case of the path.
        if (std::ranges::count(m_nesting, ToLower(path)) > 0) throw Error("{} contains itself", path);
        if (m_nesting.size() == kDeepestNesting) throw Error("the templates are nested too deeply");
        // "Assets/UI/Frame.prefab" gives the name "Frame", which a name in the template or in the
        // node then replaces. The root is left out because ImportTemplate names it after its own
        // file.
        if (object->Name().empty() && object != m_root) {
            object->SetName(std::string(WithoutExtension(FileNameOf(path))));
        }
        if (!IsWrittenAsNodes(path)) return Copy(path, *object);
        const Nested& nested = Read(path);
        // Added for each use, even when the JSON is already cached, because its nodes are made
        // anew each time.
        m_nestedBytes += nested.size;
        if (m_nestedBytes > kMostNestedBytes) throw Error("the nested templates are too large together");
        m_nesting.push_back(ToLower(path));
        Naming(path, [&] { Make(nested.node, object, {.root = object, .file = path}); });
        m_nesting.pop_back();
    }

    // The copy's references to its own parts are to the copies, and the node's own keys then change it.
    void Copy(const std::string& path, SceneObject& object) {
        const Ref<SceneObject> original = m_import.Load(path, TypeOf<SceneObject>()).As<SceneObject>();
        if (!original) throw Error("\"{}\" is in no loaded package", path);
        // Counted before the copying, so that too large an original is refused before any memory
        // goes into it.
        CountParts(PartsOf(*original));
        Naming(path, [&] { CopyOnto(*original, object); });
    }

    const Nested& Read(const std::string& path) {
        if (const auto known = m_nested.find(path); known != m_nested.end()) return known->second;
        const std::string bytes = m_import.ReadOther(path);
        return m_nested[path] = {Naming(path, [&] { return Json::Parse(bytes); }), bytes.size()};
    }

    // Several components of one class are an array.
    void MakeComponents(const Json& components, const Ref<SceneObject>& object, const Context& context) {
        // The lambda returns a pointer so that the loop runs over the original JSON and not a
        // copy, since the fillings keep addresses inside it.
        for (const auto& [name, json] : *At(context, [&] { return &components.AsMembers(); })) {
            const auto* several = json.If<Json::Items>();
            // A single value is treated as an array of one. Only a real array puts the index into
            // the place, as in "components.Button[1]".
            const std::span<const Json> each = several ? std::span(*several) : std::span(&json, 1);
            for (std::size_t index = 0; index < each.size(); ++index) {
                const Context here = context.Under(several ? fmt::format("{}[{}]", name, index) : name);
                const Ref<Component> component = At(here, [&, &name = name] {
                    return ComponentAt(*object, JsonReader::TypeNamed(name, TypeOf<Component>()), index);
                });
                Defer({object, component, static_cast<bool>(component.As<Transform>()), &each[index], here});
            }
        }
    }

    // It may be there already, from a nested template or because another requires it.
    static Ref<Component> ComponentAt(SceneObject& object, const Type& type, std::size_t index) {
        for (const Ref<Component>& component : object.Components()) {
            // The index goes down only at components of exactly this class. For index 1 and two
            // Buttons, the first lowers it to 0 and the second is returned; with just one Button
            // the loop ends and another is added.
            if (component->GetType() == type && index-- == 0) return component;
        }
        return object.AddComponent(type);
    }

    // A child with the name of one that a nested template has brought changes that one.
    void MakeChildren(const Json& children, const Ref<SceneObject>& parent, const Context& context) {
        // Taken before any node is made, so a child made for one node is not taken for the next
        // one of the same name.
        std::vector<Ref<SceneObject>> inherited = parent->Children().Snapshot();
        const Json::Items& nodes = *At(context.Under("children"), [&] { return &children.AsItems(); });
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            const Context here = context.Under(fmt::format("children[{}]", index));
            Make(nodes[index], At(here, [&] { return ChildFor(nodes[index], *parent, inherited); }), here);
        }
    }

    static Ref<SceneObject> ChildFor(const Json& node, SceneObject& parent,
                                     std::vector<Ref<SceneObject>>& inherited) {
        const Json* name = node.Find("name");
        for (Ref<SceneObject>& child : inherited) {
            // Emptying the entry lets each inherited child be matched once. If the template has
            // one "Icon" and the node lists two, the first changes it and the second becomes a new
            // child.
            if (name && child && child->Name() == name->AsText()) return std::exchange(child, nullptr);
        }
        const Ref<SceneObject> child = SceneObject::CreateTemplate({});
        child->Enter(parent);
        return child;
    }

    void Fill(const Filling& filling) {
        JsonReader reader([&](std::string_view reference, const Type& type) {
            const bool inside = reference.starts_with('/') || reference.starts_with('.');
            return inside ? FindInside(reference, type, filling) : m_import.Load(reference, type);
        });
        const std::string& place = filling.context.place;
        // The component noted in the first pass may no longer be the object's transform, so the
        // current one is asked for.
        if (filling.ofTransform) {
            return reader.Fill(Box(filling.object->GetTransform()), *filling.json, place);
        }
        if (filling.component) return reader.Fill(filling.component, *filling.json, place);
        for (const auto& [key, value] : filling.json->AsMembers()) {
            if (!IsStructureKey(key)) reader.FillMember(filling.object, key, value, place);
        }
    }

    static Ref<EngineObject> FindInside(std::string_view reference, const Type& type, const Filling& from) {
        // Without a "#", find gives npos and the path is the whole reference, which the comparison
        // further down uses. "/#Menu" splits into the path "/" and the class "Menu".
        const std::string_view path = reference.substr(0, reference.find('#'));
        Ref<SceneObject> object = path.starts_with('/') ? from.context.root : from.object;
        for (const std::string& step : Split(path, '/')) {
            // ".." at an object without a parent gives null, which ends in the error below just as
            // an unknown child does.
            if (step != ".") object = step == ".." ? object->Parent() : object->FindChild(step);
            if (!object) throw Error("there is no object at \"{}\"", path);
        }

        Ref<EngineObject> found = object;
        if (path != reference) {
            found = object->GetComponent(reference.substr(path.size() + 1));
        } else if (!object->GetType().IsA(type)) {
            found = object->GetComponent(type);
        }
        // Also catches a component picked by "#Class" that exists but does not fit the member's
        // type.
        if (!found || !found->GetType().IsA(type)) {
            throw Error("there is no {} at \"{}\"", type.ShortName(), reference);
        }
        return found;
    }

    Import& m_import;
    Ref<SceneObject> m_root = SceneObject::CreateTemplate({});
    std::vector<std::string> m_nesting;
    TextMap<Nested> m_nested;
    std::size_t m_nestedBytes = 0;
    std::vector<Filling> m_fillings;
    std::size_t m_parts = 0;  // made and copied
    bool m_filled = false;
};

void ImportTemplate(Import& import) {
    const Json json = Json::Parse(import.Bytes());
    HierarchyBuilder builder(import);
    builder.MakeStructure(json);
    if (!json.Find("name")) builder.Root()->SetName(import.Name());
    import.Add(builder.Root());
    // Runs after the root has been added, so that a file loaded during the filling can refer back
    // to this template, whose members may not all be set yet.
    builder.Fill();
}

// A scene is no asset, and is built anew each time it is opened. Importing one only checks it.
void CheckScene(Import& import) {
    for (const Ref<SceneObject>& root : BuildScene(import)) root->DestroyNow();
}

const Importer kTemplateImporter({".prefab"}, &ImportTemplate);
const Importer kSceneImporter({".scene"}, &CheckScene);

}  // namespace

std::vector<Ref<SceneObject>> BuildScene(Import& import) {
    const Json json = Json::Parse(import.Bytes());
    for (const auto& [key, value] : json.AsMembers()) {
        if (key != "children") throw Error("{}: a scene has only \"children\"", key);
    }
    HierarchyBuilder builder(import);
    builder.MakeStructure(json);
    builder.Fill();
    // A copy of the list, because detaching the roots changes the original during the loop. They
    // must be out before their parent is destroyed.
    const std::vector<Ref<SceneObject>> roots = builder.Root()->Children().Snapshot();
    for (const Ref<SceneObject>& root : roots) root->SetParent(nullptr, false);
    builder.Root()->DestroyNow();
    return roots;
}

}  // namespace vorn
