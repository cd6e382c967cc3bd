// The objects that one file has become. They may hold each other, a template's parts above all, so they are
// in use only while one of them has more holders than when the import ended.
#pragma once

#include <span>
#include <vector>

#include "scene/engine_object.h"

namespace vorn {

class AssetSource;

class ImportedFile {
public:
    void Run(AssetSource& source, std::string_view path);

    // The main asset first.
    const std::vector<Ref<EngineObject>>& Objects() const { return m_objects; }
    // As AssetSource::Load.
    Ref<EngineObject> Find(const Type& type, std::string_view name) const;

    // None of its objects has been destroyed.
    bool IsWhole() const;
    bool IsInUse() const;
    void Destroy() const;
    // For a file that is not in use. Assets go by themselves with their last holder, so one is spared should
    // it have traded an inner holder for an outer one.
    void DestroyTemplates() const;

private:
    struct Part {
        Ref<EngineObject> object;
        int innerHolders = 0;
    };

    void AddParts(const Ref<EngineObject>& object);

    std::vector<Ref<EngineObject>> m_objects;
    std::vector<Part> m_parts;
    bool m_importing = true;
    // Something that it refers to refers back to it, and such a holder cannot be told from an inner one.
    mutable bool m_inCycle = false;
};

}  // namespace vorn
