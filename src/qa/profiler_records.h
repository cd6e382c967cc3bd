// What the QA profiler measures in one frame: frame rate, memory, the loaded meshes and textures, and the
// timings of the named markers. Each record knows its sheet and how to write itself as CSV rows. A record
// never changes once it is pushed, so the writer thread may read it without a lock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vorn {

class AutoQARuntimeProfilerRecord {
public:
    virtual ~AutoQARuntimeProfilerRecord() = default;

    // Relative to the output folder, with "/" between folder levels.
    virtual std::string targetSheet() const = 0;
    // Its rows, each ended by a line feed but the last.
    virtual void ToCSVString(std::string& builder) const = 0;

    // 512.00, 3.00KB, 1.50MB, 2.00GB: no unit below 1024, and whole KiB below a MiB.
    static std::string FormatSize(std::int64_t bytes);
    // A name as a CSV cell: quoted only when it holds a comma, a quote or a line break.
    static std::string Cell(const std::string& name);

    int frameId = 0;
};

using RecordPointer = std::shared_ptr<const AutoQARuntimeProfilerRecord>;

class AutoQAFPSRecord final : public AutoQARuntimeProfilerRecord {
public:
    // "UnRecoded" below 0, then "VeryLow" to "VeryHigh" in steps of 10.
    static const char* Grade(float fps);

    std::string targetSheet() const override { return "fps.csv"; }
    void ToCSVString(std::string& builder) const override;

    float fps = -1;
    float frameCostSeconds = 0;
    float engineDeltaTimeSeconds = 0;
};

class AutoQAMemoryRecord final : public AutoQARuntimeProfilerRecord {
public:
    void FillPss();

    std::string targetSheet() const override { return "memory.csv"; }
    void ToCSVString(std::string& builder) const override;

    std::int64_t pssInBytes = -1;  // not read
    std::int64_t scriptsMemoryCostInBytes = 0;
    std::int64_t assetsMemoryCostInBytes = 0;
};

struct AutoQAMeshInfo {
    std::string assetName;
    std::int64_t memorySize = 0;
    int vertexCount = 0;
};

class AutoQAMeshRecord final : public AutoQARuntimeProfilerRecord {
public:
    std::string targetSheet() const override;
    void ToCSVString(std::string& builder) const override;

    std::int64_t totalMemorySize = 0;
    std::vector<AutoQAMeshInfo> meshInfos;
};

struct AutoQATextureInfo {
    // Joined by "|", or "正常" when nothing is wrong.
    std::string GetJuggement() const;

    std::string assetName;
    std::int64_t memorySize = 0;
    std::string format;
    int width = 0, height = 0;
    // A 2D texture's levels, the base included; 0 for a render texture.
    int mipmapCount = 0;
};

class AutoQATextureRecord final : public AutoQARuntimeProfilerRecord {
public:
    std::string targetSheet() const override;
    void ToCSVString(std::string& builder) const override;

    std::int64_t totalMemorySize = 0;
    std::vector<AutoQATextureInfo> texture2dsInfo;
    std::vector<AutoQATextureInfo> renderTexturesInfo;
};

struct AutoQAFunctionCodeInfo {
    std::string groupName;
    std::string function;
    std::string displayName;
    float costMs = 0;
    int callCount = 0;
};

class AutoQAFunctionCodeRecord final : public AutoQARuntimeProfilerRecord {
public:
    std::string targetSheet() const override;
    void ToCSVString(std::string& builder) const override;

    float totalCostMs = -1;
    std::vector<AutoQAFunctionCodeInfo> infos;
};

}  // namespace vorn
