// What content files become, templates aside. An asset lives for as long as a Ref holds it, or the package
// that it came from; destroying it unloads it at once.
#pragma once

#include <functional>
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

    // Lets go of its contents, which are read again from its file when it is next used; for every holder it
    // stays the same, valid object. One that was made by code, or whose kind keeps its contents, keeps them.
    void Unload();
    // Its contents are out of memory until it is next used.
    bool IsUnloaded() const { return m_unloaded; }

    // For the import that made it: gives a fresh copy of it from its file, or nothing once the file is gone.
    using Origin = std::function<Ref<Asset>()>;
    void SetOrigin(Origin origin) { m_origin = std::move(origin); }
    // Reads its contents again, if it has been unloaded; a file that cannot be read is logged, and leaves it
    // blank. Every member that uses them calls it first.
    void EnsureLoaded() const;

    static void Describe(Class<Asset, EngineObject>& type);

protected:
    explicit Asset(std::string name = {});

    // A kind whose contents can be read again lets go of them here, and answers true.
    virtual bool ReleaseContents() { return false; }
    // Takes those of a fresh copy of the same class, which is destroyed afterwards.
    virtual void TakeContents(Asset&) {}
    // For a file that can no longer be read: empty contents that its members can still use.
    virtual void BlankContents() {}

private:
    Origin m_origin;
    bool m_unloaded = false;
};

// The bytes of a file that no importer claims.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string bytes = {}) : m_bytes(std::move(bytes)) {}

    const std::string& Bytes() const;
    void SetBytes(std::string bytes);
    // Without a byte-order mark.
    std::string_view Text() const;
    std::int64_t MemorySize() const override { return std::ssize(m_bytes); }

    static void Describe(Class<TextAsset, Asset>& type);

private:
    bool ReleaseContents() override;
    void TakeContents(Asset& fresh) override;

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
