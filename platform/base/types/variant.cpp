/*
 * Stores, copies, compares and prints the values of a Variant. The kind says what the value is,
 * and the storage says who owns it: plain bytes inside the Variant, a borrowed record, a text, an
 * object reference or a heap block. CopyFrom, MoveCompound and CopyRecord fill a Variant without
 * releasing what it held, so Destroy has to come first when it owns something. Equality and Hash
 * must change together, since equal numbers have to hash alike.
 */
#include "base/types/variant.h"

#include "base/text.h"
#include "base/types/value.h"

namespace vorn {
namespace {

// The kinds that compare by value with each other. Long stays out because doubles cannot hold
// every 64-bit integer: 9007199254740993 would turn into 9007199254740992.
bool IsPlainNumber(Kind kind) {
    return kind == Kind::Integer || kind == Kind::Number;
}

// Uses the ToString that the record's type describes, if it has one, and otherwise gives just the
// type's name.
std::string RecordToString(const Variant& record) {
    const Member* member = record.GetType().FindMember("ToString");
    return member ? member->Call(record, {}).ToString() : record.GetType().Name();
}

}  // namespace

Variant::Variant(std::int64_t value)
    : m_kind(Kind::Long), m_type(&TypeOf<std::int64_t>()), m_integer(value) {}

// Keeps the bits and leaves the sign to m_type: the largest value is stored as -1, and ToString()
// casts it back to print 18446744073709551615.
Variant::Variant(std::uint64_t value)
    : m_kind(Kind::Long), m_type(&TypeOf<std::uint64_t>()), m_integer(static_cast<std::int64_t>(value)) {}

Variant Variant::OfPointer(void* pointer) {
    Variant variant;
    variant.m_kind = Kind::Pointer;
    variant.m_pointer = pointer;
    return variant;
}

Variant Variant::OfEnum(const Type& type, std::int64_t value) {
    Variant variant;
    variant.m_kind = Kind::Enum;
    variant.m_type = &type;
    variant.m_integer = value;
    return variant;
}

Variant Variant::OfRecord(const Type& type, const void* record) {
    Variant variant;
    variant.CopyRecord(type, record);
    return variant;
}

// Points at the caller's record without copying it, so the record must outlive this Variant. A
// copy or move from here gets a record of its own. The fields are overwritten without Destroy, so
// the Variant must not own anything yet.
void Variant::Borrow(const Type& type, void* record) {
    m_kind = type.GetKind();
    m_storage = Storage::Borrowed;
    m_type = &type;
    m_pointer = record;
}

// The simple kinds imply their type, so m_type need not be set for them, as in OfPointer. An
// object is asked for its own type, which may be more derived than the one it was boxed as.
const Type& Variant::GetType() const {
    switch (GetKind()) {
        case Kind::Nil: return TypeOf<void>();
        case Kind::Bool: return TypeOf<bool>();
        case Kind::Integer: return TypeOf<int>();
        case Kind::Number: return TypeOf<double>();
        case Kind::Text: return TypeOf<std::string>();
        case Kind::Pointer: return TypeOf<void*>();
        case Kind::Object: return m_object->GetType();
        default: return *m_type;
    }
}

std::string Variant::ToString() const {
    switch (GetKind()) {
        case Kind::Nil: return "null";
        case Kind::Bool: return BoolText(Bool());
        case Kind::Integer: return fmt::to_string(m_integer);
        case Kind::Long:
            return m_type->IsUnsigned() ? fmt::to_string(static_cast<std::uint64_t>(m_integer))
                                        : fmt::to_string(m_integer);
        case Kind::Number: return fmt::to_string(m_number);
        case Kind::Text: return std::string(Text());
        case Kind::Pointer: return fmt::to_string(m_pointer);
        case Kind::Enum: return m_type->EnumName(m_integer);
        case Kind::Object: return m_object->ToString();
        default: return RecordToString(*this);
    }
}

bool Variant::operator==(const Variant& other) const {
    const Kind kind = GetKind();
    // Integer 1 equals Number 1.0 here, whereas Integer 1 and Long 1 differ by kind on the next
    // line.
    if (IsPlainNumber(kind) && IsPlainNumber(other.m_kind)) return As<double>() == other.As<double>();
    if (kind != other.GetKind()) return false;
    switch (kind) {
        case Kind::Nil: return true;
        case Kind::Text: return Text() == other.Text();
        case Kind::Object: return m_object == other.m_object;
        case Kind::Pointer: return m_pointer == other.m_pointer;
        case Kind::Enum: return m_type == other.m_type && m_integer == other.m_integer;
        case Kind::Record:
            // The equal function casts both records to one C++ type, so two record types must be
            // told apart before it runs.
            if (m_type != other.m_type) return false;
            [[fallthrough]];
        case Kind::Callback:
            return m_type->Traits().equal && m_type->Traits().equal(Record(), other.Record());
        default: return m_integer == other.m_integer;
    }
}

std::size_t Variant::Hash() const {
    switch (m_kind) {
        // Hashed as a double so that 1 and 1.0, which compare equal, also get the same hash.
        case Kind::Integer: return std::hash<double>()(static_cast<double>(m_integer));
        case Kind::Number: return std::hash<double>()(m_number);
        case Kind::Text: return std::hash<std::string_view>()(Text());
        case Kind::Object: return std::hash<Ref<Object>>()(m_object);
        case Kind::Bool:
        case Kind::Long:
        case Kind::Enum: return std::hash<std::int64_t>()(m_integer);
        // RecordTraits has no hash, so all records share one value, as do all callbacks and all
        // pointers. Lookups stay correct through operator== but slow down with many such keys.
        default: return static_cast<std::size_t>(m_kind);
    }
}

// Must be called only for text, object or heap storage: the last branch takes whatever is left for
// a heap block and frees it.
void Variant::Destroy() {
    // The Variant becomes an empty nil before the value goes, so a destructor that leads back here
    // finds nothing to release twice.
    const Storage storage = std::exchange(m_storage, Storage::Plain);
    m_kind = Kind::Nil;
    if (storage == Storage::Text) {
        std::destroy_at(&m_text);
    } else if (storage == Storage::Object) {
        std::destroy_at(&m_object);
    } else {
        m_type->Traits().destroy(m_pointer);
        operator delete(m_pointer);
    }
}

void Variant::MoveCompound(Variant& other) {
    // Plain bytes have nothing to hand over, and a borrowed record must be copied so that the new
    // Variant does not depend on its lifetime.
    if (other.m_storage <= Storage::Borrowed) return CopyFrom(other);
    m_kind = other.m_kind;
    m_storage = other.m_storage;
    m_type = other.m_type;
    if (m_storage == Storage::Text) {
        // The source keeps a moved-from string and its text storage, so its own Destroy still has
        // to run; the same goes for an object.
        std::construct_at(&m_text, std::move(other.m_text));
    } else if (m_storage == Storage::Object) {
        std::construct_at(&m_object, std::move(other.m_object));
    } else {
        m_pointer = other.m_pointer;
        // The heap block now has a new owner. Without this reset both Variants would free it.
        other.m_kind = Kind::Nil;
        other.m_storage = Storage::Plain;
    }
}

void Variant::CopyFrom(const Variant& other) {
    if (other.m_kind == Kind::Record || other.m_kind == Kind::Callback) {
        return CopyRecord(*other.m_type, other.Record());
    }
    m_kind = other.m_kind;
    m_type = other.m_type;
    if (m_kind == Kind::Text) {
        std::construct_at(&m_text, other.Text());
        m_storage = Storage::Text;
    } else if (m_kind == Kind::Object) {
        std::construct_at(&m_object, other.m_object);
        m_storage = Storage::Object;
    } else {
        // Copies the whole 8-byte slot, whichever of integer, number or pointer it holds.
        std::memcpy(m_bytes, other.m_bytes, sizeof m_integer);
        m_storage = Storage::Plain;
    }
}

void Variant::CopyRecord(const Type& type, const void* record) {
    const RecordTraits& traits = type.Traits();
    // Only records that need no destructor may lie inline, because plain storage is never
    // destroyed. A small record with a non-trivial copy goes to the heap as well.
    if (traits.trivial && traits.size <= kInlineSize) {
        std::memcpy(m_bytes, record, traits.size);
        m_storage = Storage::Plain;
    } else {
        m_pointer = operator new(traits.size);
        traits.copy(m_pointer, record);
        m_storage = Storage::Heap;
    }
    m_kind = type.GetKind();
    m_type = &type;
}

}  // namespace vorn
