/*
 * Turns the profiler's records into CSV text. Each record names its sheet and appends its rows to
 * a builder that may already hold other records' rows, leaving out the last line feed for the
 * writer to add. Frame rate and memory records give one row each for a shared sheet, while mesh,
 * texture and marker records give many rows for a sheet of their own frame. The helpers for sizes,
 * cells and fixed decimals keep the format the same in all of them.
 */
#include "qa/profiler_records.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>

#include "qa/runtime_profiler.h"

namespace vorn {
namespace {

// Numbers are written without the locale, so the decimal point is always ".".
std::string Fixed(float value, int decimals) {
    // A frame measured as 0 ms has an infinite rate, which fmt would write as "inf".
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{:.{}f}", value, decimals);
}

// Every row ends with a line feed; the writer adds the last one itself.
void DropLastLineFeed(std::string& builder, std::size_t start) {
    // Comparing with start protects earlier text: a record without rows has added nothing, and the
    // line feed at the end would belong to the record before it.
    if (builder.size() > start && builder.back() == '\n') builder.pop_back();
}

// For example "asset_mesh", 120 and "1.50MB" give "asset_mesh/frame120_1.50MB.csv".
std::string PerFrameSheet(std::string_view folder, int frameId, std::string_view detail) {
    return fmt::format("{}/frame{}_{}.csv", folder, frameId, detail);
}

// Width and height are joined by ";" inside brackets, as in (1024;512), so that they stay in one
// CSV cell.
void AppendTextures(std::string& builder, const std::vector<AutoQATextureInfo>& textures,
                    std::string_view kind) {
    for (const AutoQATextureInfo& texture : textures) {
        fmt::format_to(std::back_inserter(builder), "{}-{},{},{},({};{}),{},{}\n", kind, texture.format,
                       AutoQARuntimeProfilerRecord::Cell(texture.assetName),
                       AutoQARuntimeProfilerRecord::FormatSize(texture.memorySize), texture.width,
                       texture.height, texture.mipmapCount, texture.GetJuggement());
    }
}

}  // namespace

std::string AutoQARuntimeProfilerRecord::FormatSize(std::int64_t bytes) {
    if (bytes < 1024) return fmt::format("{:.2f}", static_cast<float>(bytes));
    // The shift drops the part below a KiB: 1536 bytes become 1 and print as "1.00KB". 1572864
    // bytes become 1536, then 1.5 in the next step, and print as "1.50MB".
    float value = static_cast<float>(bytes >> 10);
    const char* unit = "KB";
    if (bytes >= 1024 * 1024) {
        value *= 1.0f / 1024;
        unit = "MB";
    }
    // Reached only from MB, since a KB value is at most 1023 here. There is no larger unit, so 1
    // TiB prints as "1024.00GB".
    if (value >= 1024) {
        value *= 1.0f / 1024;
        unit = "GB";
    }
    return fmt::format("{:.2f}{}", value, unit);
}

std::string AutoQARuntimeProfilerRecord::Cell(const std::string& name) {
    if (name.find_first_of(",\"\r\n") == std::string::npos) return name;
    std::string quoted = "\"";
    for (const char c : name) {
        // A quote inside a quoted cell is doubled: a,"b becomes "a,""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Lower bounds are inclusive, so 30 is "Good". The grade uses the unrounded rate: 29.96 prints as
// 30.0 but is still "Normal".
const char* AutoQAFPSRecord::Grade(float fps) {
    if (fps < 0) return "UnRecoded";
    if (fps < 10) return "VeryLow";
    if (fps < 20) return "Low";
    if (fps < 30) return "Normal";
    if (fps < 40) return "Good";
    if (fps < 50) return "High";
    return "VeryHigh";
}

// A run's first record keeps its defaults and reads, for frame 120,
// "120,-1.0,0.0000,0.0000,UnRecoded".
void AutoQAFPSRecord::ToCSVString(std::string& builder) const {
    fmt::format_to(std::back_inserter(builder), "{},{},{},{},{}", frameId, Fixed(fps, 1),
                   Fixed(frameCostSeconds, 4), Fixed(engineDeltaTimeSeconds, 4), Grade(fps));
}

void AutoQAMemoryRecord::FillPss() {
    pssInBytes = AutoQAAndroidNativeAPI::GetTotalPss();
}

void AutoQAMemoryRecord::ToCSVString(std::string& builder) const {
    // Both the -1 of a value not read and a reading of 0 print as "未统计".
    fmt::format_to(std::back_inserter(builder), "{},{},{}",
                   pssInBytes > 0 ? FormatSize(pssInBytes) : std::string("未统计"),
                   FormatSize(scriptsMemoryCostInBytes), FormatSize(assetsMemoryCostInBytes));
}

std::string AutoQAMeshRecord::targetSheet() const {
    return PerFrameSheet("asset_mesh", frameId, FormatSize(totalMemorySize));
}

void AutoQAMeshRecord::ToCSVString(std::string& builder) const {
    const std::size_t start = builder.size();
    for (const AutoQAMeshInfo& mesh : meshInfos) {
        fmt::format_to(std::back_inserter(builder), "{},{},{}\n", Cell(mesh.assetName),
                       FormatSize(mesh.memorySize), mesh.vertexCount);
    }
    DropLastLineFeed(builder, start);
}

// The checks are independent and the limits exclusive, so exactly 2 MiB or 1024 pixels passes. A
// 2048 by 1000 texture of 4 MiB with one level gets "内存超标|尺寸超标|非2的幂次方|非正方形".
std::string AutoQATextureInfo::GetJuggement() const {
    std::vector<const char*> faults;
    if (memorySize > 2 * 1024 * 1024) faults.push_back("内存超标");
    if (width > 1024 || height > 1024) faults.push_back("尺寸超标");
    // Clamping to 0 makes a zero or negative side fail this test, as 0 has no bit set.
    if (!std::has_single_bit(static_cast<unsigned>(std::max(width, 0))) ||
        !std::has_single_bit(static_cast<unsigned>(std::max(height, 0)))) {
        faults.push_back("非2的幂次方");
    }
    if (width != height) faults.push_back("非正方形");
    // The count includes the base level, so only more than one level means mipmaps are on.
    if (mipmapCount > 1) faults.push_back("mipmap未关闭");
    return faults.empty() ? "正常" : fmt::format("{}", fmt::join(faults, "|"));
}

std::string AutoQATextureRecord::targetSheet() const {
    return PerFrameSheet("asset_texture", frameId, FormatSize(totalMemorySize));
}

void AutoQATextureRecord::ToCSVString(std::string& builder) const {
    // One start covers both lists, so the line feed is dropped once, after whichever list wrote
    // the last row.
    const std::size_t start = builder.size();
    AppendTextures(builder, texture2dsInfo, "T2D");
    AppendTextures(builder, renderTexturesInfo, "RT");
    DropLastLineFeed(builder, start);
}

std::string AutoQAFunctionCodeRecord::targetSheet() const {
    return PerFrameSheet("functioncode", frameId, Fixed(totalCostMs, 3));
}

void AutoQAFunctionCodeRecord::ToCSVString(std::string& builder) const {
    const std::size_t start = builder.size();
    for (const AutoQAFunctionCodeInfo& info : infos) {
        fmt::format_to(std::back_inserter(builder), "{},{},{},{},{}ms\n", Cell(info.groupName),
                       Cell(info.displayName), Cell(info.function), info.callCount, Fixed(info.costMs, 3));
    }
    DropLastLineFeed(builder, start);
}

}  // namespace vorn
