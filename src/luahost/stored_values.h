// The configured values of a script-bound component, as its template holds them: four flat arrays.
//
// Each entry is its name in `storedStrings`, a type code in `storedIndex`, and its value in the array of its
// kind. An array's code is followed by its elements' code and its length. An enumeration, and an array of
// engine objects, put their type's name after the entry's.
#pragma once

#include "base/types/collections.h"
#include "scene/engine_object.h"

namespace vorn {

struct StoredValues {
    // The codes below these are places in SupportTypes.
    static constexpr int SupportEngineObjectIndex = 998;
    static constexpr int SupportEnumIndex = 999;
    static constexpr int SupportArrayIndex = 1111;

    static std::vector<const Type*> SupportTypes();

    // Replaces the arrays. An entry without a value is left out.
    void StoreValues(const Map<std::string, Variant>& values);
    // Throws when the arrays do not fit each other. A value of a type that is unsupported, or no longer
    // known, is nil.
    Map<std::string, Variant> LoadValues() const;

    std::vector<Ref<EngineObject>> storedObjects;
    std::vector<float> storedSingle;
    std::vector<std::optional<std::string>> storedStrings;
    std::vector<int> storedIndex;
};

}  // namespace vorn
