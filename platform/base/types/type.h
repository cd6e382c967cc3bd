// A type at run time: its name, its base and its described members. There is one per C++ type, for the life
// of the process, so types are compared by address.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/types/member.h"

namespace vorn {

class Type final : public Object {
public:
    struct EnumValue {
        std::string name;
        std::int64_t value;
    };

    Type(Kind kind, std::string name, const Type* base);

    // By full name ("Engine.UI.Image"); null when there is none.
    static const Type* Find(std::string_view name);
    static const Type* Find(const std::type_info& id);
    // By full name, else by short name ("Image"). Throws when the short name is that of several types.
    static const Type* FindByAnyName(std::string_view name);
    // Every type that has a full name of its own, by name.
    static std::vector<const Type*> AllNamed();

    static const Type& ArrayOf(const Type& element);
    static const Type& ListOf(const Type& element);
    static const Type& MapOf(const Type& key, const Type& element);
    // The entry of a map from key to element.
    static const Type& PairOf(const Type& key, const Type& element);

    Kind GetKind() const { return m_kind; }
    // An instance of a generic type has its arguments appended: "Base.Action_int_Engine_SceneObject".
    const std::string& Name() const;
    std::string_view ShortName() const;
    std::string_view Namespace() const;
    const Type* Base() const { return m_base; }
    bool IsA(const Type& other) const {
        const Type* type = this;
        while (type && type != &other) type = type->m_base;
        return type != nullptr;
    }
    bool IsObject() const { return m_kind >= Kind::Object; }
    // A class that only has static members.
    bool IsLibrary() const;
    bool operator==(const Type& other) const { return this == &other; }

    // Its own members, in the order of the description.
    const std::deque<Member>& Members() const;
    // Its own or an inherited one; null when there is none.
    const Member* FindMember(std::string_view name) const;
    // The stored members, its bases' first.
    std::span<const Member* const> StoredMembers() const;
    // The components that must stand beside a component of this type, its bases' first.
    std::vector<const Type*> Requirements() const;

    // Whether Create works: it takes a described class with a public default constructor, or a collection.
    bool CanCreate() const;
    Variant Create() const;

    // The value as one of this type. Numbers convert where they fit, and so do the elements of a collection;
    // nil passes for objects and callbacks. A mismatch gives nothing from the one and an error from the
    // other.
    std::optional<Variant> TryConvert(const Variant& value) const;
    Variant Convert(const Variant& value) const;

    // Of a number.
    bool Holds(double number) const { return number >= m_lowest && number <= m_highest; }
    double Lowest() const { return m_lowest; }
    double Highest() const { return m_highest; }
    bool IsUnsigned() const { return m_lowest == 0; }

    // Of an enum. A value without a name reads as its number.
    std::span<const EnumValue> EnumValues() const { return m_enumValues; }
    std::string EnumName(std::int64_t value) const;
    std::optional<std::int64_t> FindEnumValue(std::string_view name) const;

    // Of a record or a callback.
    const RecordTraits& Traits() const { return *m_traits; }

    // Of a collection or a map's entry.
    const Type& Element() const { return *m_arguments.back(); }
    const Type& Key() const { return *m_arguments.front(); }

    // Of a callback. The callback type that stands for any other has no signature.
    const std::type_info* Signature() const { return m_signature; }
    std::span<const Parameter> Parameters() const { return m_parameters; }
    const Type& Result() const { return *m_result; }

    // The source file that describes it, as the compiler was given it; empty for a type that no table
    // describes.
    std::string_view SourceFile() const { return m_sourceFile; }

    std::string ToString() const override { return Name(); }

    static void Describe(Class<Type>& type);

private:
    friend class TypeBuilder;

    static const Type& Collection(Kind kind, std::vector<const Type*> arguments);
    void RunDescription() const;

    Kind m_kind;
    std::string m_stem;
    std::vector<const Type*> m_arguments;
    mutable std::string m_genericName;
    const Type* m_base;
    std::string_view m_sourceFile;

    mutable void (*m_describe)(Type&) = nullptr;  // until it has run
    Variant (*m_create)() = nullptr;
    std::deque<Member> m_members;
    std::vector<const Type*> m_requirements;
    mutable std::optional<std::vector<const Member*>> m_stored;

    double m_lowest = 0;
    double m_highest = 0;
    std::vector<EnumValue> m_enumValues;
    const RecordTraits* m_traits = nullptr;

    const std::type_info* m_signature = nullptr;
    std::vector<Parameter> m_parameters;
    const Type* m_result = nullptr;
};

// Fills types in. It is what the templates of value.h, delegate.h and class.h come down to.
class TypeBuilder {
public:
    explicit TypeBuilder(const Type& type) : m_type(const_cast<Type&>(type)) {}

    static const Type& Intern(const std::type_info& id, Kind kind, const Type* base,
                              const RecordTraits* traits);
    static const Type& Primitive(const std::type_info& id, Kind kind, const char* name, double lowest = 0,
                                 double highest = 0);

    void SetName(std::string_view name, std::vector<const Type*> arguments = {});
    void SetDescription(void (*describe)(Type&), Variant (*create)());
    void SetSourceFile(std::string_view file);
    void SetEnumValues(std::vector<Type::EnumValue> values);
    void SetSignature(const std::type_info* signature, std::vector<Parameter> parameters, const Type& result);
    void AddRequirement(const Type& type);
    // The member of that name; a function's further overloads join it.
    Member& AddMember(std::string_view name, Member::Sort sort, bool isStatic);

    const Type& GetType() const { return m_type; }

private:
    Type& m_type;
};

}  // namespace vorn
