// What content files become, templates aside. An asset lives for as long as a Ref holds it, or the package
// that it came from; destroying it unloads it at once.
#pragma once

#include <vector>

#include "scene/engine_object.h"

namespace vorn {

class Asset : public EngineObject {
public:
    ~Asset() override;

    // In bytes, roughly, what the graphics device holds included.
    virtual std::int64_t MemorySize() const { return 0; }

    // Every asset of the type that is alive, loaded or made by code, oldest first.
    static std::vector<Ref<Asset>> FindAll(const Type& type);

    static void Describe(Class<Asset, EngineObject>& type);

protected:
    explicit Asset(std::string name = {});
};

// The bytes of a file that no importer claims.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string bytes = {}) : m_bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return m_bytes; }
    // Without a byte-order mark.
    std::string_view Text() const;
    std::int64_t MemorySize() const override { return std::ssize(m_bytes); }

    static void Describe(Class<TextAsset, Asset>& type);

private:
    std::string m_bytes;
};

// The base of assets that are nothing but stored members. An ".asset" file names its class under "$type".
class DataAsset : public Asset {
public:
    static void Describe(Class<DataAsset, Asset>& type);

protected:
    DataAsset() = default;
};

}  // namespace vorn
