// An inventory of the loaded textures, meshes, animation clips and sounds, and the difference of two, for
// finding what a QA scene leaves loaded.
#pragma once

#include "base/ordered_map.h"
#include "scene/behaviour.h"

namespace vorn {

class RuntimeAssetRecord {
public:
    struct Item {
        virtual ~Item() = default;

        // Its line, ended by a line feed.
        virtual void ToCSV(std::string& builder) const;

        int id = 0;
        std::string name;
        std::int64_t memorySize = 0;
    };
    struct Texture2dItem final : Item {
        void ToCSV(std::string& builder) const override;
        int sizeX = 0, sizeY = 0;
    };
    struct MeshItem final : Item {
        void ToCSV(std::string& builder) const override;
        int vertextCount = 0;
    };
    // Also the sounds, which are no objects of their own: each is numbered below 0 by its file's name.
    struct ClipItem : Item {
        void ToCSV(std::string& builder) const override;
        float length = 0;  // seconds
    };
    struct AnimationClipItem final : ClipItem {};
    struct AudioClipItem final : ClipItem {};

    using Items = OrderedMap<int, std::shared_ptr<const Item>>;

    // The header line of each kind, fields parted by tabs.
    static const OrderedMap<std::string, std::string>& headLines();

    // What this has that the other lacks, kind by kind; a kind left empty is left out.
    RuntimeAssetRecord operator-(const RuntimeAssetRecord& other) const;

    void Add(const std::string& kind, std::shared_ptr<const Item> item);
    std::string ToString() const;

    int recordAtFrame = 0;
    OrderedMap<std::string, Items> typeofItems;
};

class RuntimeAssetObserver final : public Behaviour {
public:
    static RuntimeAssetRecord Dump();
    // Writes what was added and what was removed since the last inventory into two files of a folder that it
    // makes anew, and gives their paths. The first inventory only counts.
    static void DoDump(std::string* addOutSavePath, std::string* removeOutSavePath);
    static const std::optional<RuntimeAssetRecord>& previous();

    // For a test control.
    void Test();

    static void Describe(Class<RuntimeAssetObserver, Behaviour>& type);

private:
    void Awake() override;
};

// The models that a QA scene shows, by name.
class AutoQAModlePlayer final : public Behaviour {
public:
    static void Describe(Class<AutoQAModlePlayer, Behaviour>& type);

    std::vector<std::string> modles;
};

}  // namespace vorn
