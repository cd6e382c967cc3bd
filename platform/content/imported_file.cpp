/*
 * Keeps what one import produced and tells whether anything beyond the import still holds a piece
 * of it. Run lets the importer fill m_objects, lists those objects with their components and
 * children in m_parts, and then notes how many holders each part has. IsInUse compares the live
 * counts with those notes, and answers yes until Run has finished.
 */
#include "content/imported_file.h"

#include "base/text.h"
#include "content/importer.h"
#include "scene/scene_object.h"

namespace vorn {

void ImportedFile::Run(AssetSource& source, std::string_view path) {
    Import import(source, path, m_objects);
    Importer::For(path)(import);
    for (const Ref<EngineObject>& object : m_objects) AddParts(object);
    // Counted after the whole list is built, since m_parts holds references of its own. A part
    // noted with 3 holders puts the file in use at 4.
    for (Part& part : m_parts) part.innerHolders = part.object.GetLife()->Holders();
    m_importing = false;
}

Ref<EngineObject> ImportedFile::Find(const Type& type, std::string_view name) const {
    // Being asked during the import means that a cycle is being followed. The mark stays, and
    // IsInUse then says yes while any part is left.
    m_inCycle |= m_importing;
    for (const Ref<EngineObject>& object : m_objects) {
        if (object->GetType().IsA(type) && (name.empty() || EqualsIgnoringCase(object->Name(), name))) {
            return object;
        }
        if (const Ref<SceneObject> root = object.As<SceneObject>()) {
            const Ref<Component> component =
                name.empty() ? root->GetComponent(type) : root->GetComponent(name);
            // A component found by name may be of another type.
            if (component && component->GetType().IsA(type)) return component;
        }
    }
    return nullptr;
}

bool ImportedFile::IsWhole() const {
    return std::ranges::count(m_objects, true, &Ref<EngineObject>::operator bool) == std::ssize(m_objects);
}

bool ImportedFile::IsInUse() const {
    return m_importing || std::ranges::any_of(m_parts, [&](const Part& part) {
               return part.object && (m_inCycle || part.object.GetLife()->Holders() > part.innerHolders);
           });
}

void ImportedFile::Destroy() const {
    for (const Ref<EngineObject>& object : m_objects) {
        if (object) object->DestroyNow();
    }
}

void ImportedFile::DestroyTemplates() const {
    for (const Ref<EngineObject>& object : m_objects) {
        if (object.As<SceneObject>()) object->DestroyNow();
    }
}

void ImportedFile::AddParts(const Ref<EngineObject>& object) {
    m_parts.push_back({object});
    const Ref<SceneObject> node = object.As<SceneObject>();
    if (!node) return;
    for (const Ref<Component>& component : node->Components()) m_parts.push_back({component});
    for (const Ref<SceneObject>& child : node->Children().Items()) AddParts(child);
}

}  // namespace vorn
