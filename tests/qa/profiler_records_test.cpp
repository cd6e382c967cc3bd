/*
 * Fills in profiler records by hand and compares their CSV text, sheet paths, grades and verdicts
 * with literal strings; no world, thread or file takes part. The memory, texture and mesh tests
 * also contain formatted sizes, so a change to the size format shows up there as well as in its
 * own test.
 */
#include "qa/profiler_records.h"

#include <gmock/gmock.h>

#include <limits>

namespace vorn {
namespace {

// The string starts empty, so the result is this record's text alone. Its last row carries no line
// feed.
std::string TextOf(const AutoQARuntimeProfilerRecord& record) {
    std::string text;
    record.ToCSVString(text);
    return text;
}

TEST(ProfilerRecords, SizesHaveNoUnitBelowAKibibyteAndWholeKibibytesBelowAMebibyte) {
    // Kibibytes are cut to whole ones, so 2047 bytes give 1.00KB, while mebibytes keep their
    // fraction: one byte short of a gibibyte is 1023.999 and rounds to 1024.00MB.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.00"},
        {1023, "1023.00"},
        {1024, "1.00KB"},
        {2047, "1.00KB"},
        {1024 * 1024, "1.00MB"},
        {1536 * 1024, "1.50MB"},
        {(1 << 30) - 1, "1024.00MB"},
        {std::int64_t{1} << 30, "1.00GB"},
        {std::int64_t{5} << 30, "5.00GB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(AutoQARuntimeProfilerRecord::FormatSize(bytes), text) << bytes;
}

TEST(ProfilerRecords, FrameRateRowsGradeTheRate) {
    // A grade includes its lower bound: 9.9 is still VeryLow and 10 is Low. A negative rate has a
    // grade of its own.
    const std::pair<float, const char*> grades[] = {{-1, "UnRecoded"}, {0, "VeryLow"},  {9.9f, "VeryLow"},
                                                    {10, "Low"},       {25, "Normal"},  {30, "Good"},
                                                    {45, "High"},      {50, "VeryHigh"}};
    for (const auto& [fps, grade] : grades) EXPECT_STREQ(AutoQAFPSRecord::Grade(fps), grade) << fps;

    AutoQAFPSRecord record;
    record.frameId = 12;
    record.fps = 1000.0f / 33;
    record.frameCostSeconds = 0.033f;
    record.engineDeltaTimeSeconds = 1.0f / 30;
    EXPECT_EQ(TextOf(record), "12,30.3,0.0330,0.0333,Good");
    record.fps = std::numeric_limits<float>::infinity();
    EXPECT_EQ(TextOf(record), "12,Infinity,0.0330,0.0333,VeryHigh") << "a frame of 0 whole milliseconds";
}

TEST(ProfilerRecords, MemoryRowsSayWhenThePssWasNotRead) {
    AutoQAMemoryRecord record;
    record.scriptsMemoryCostInBytes = 3 * 1024;
    record.assetsMemoryCostInBytes = 512;
    EXPECT_EQ(TextOf(record), "未统计,3.00KB,512.00");
    // This is 3221225472, where a signed 32-bit integer ends at 2147483647.
    record.pssInBytes = std::int64_t{3} << 30;
    EXPECT_EQ(TextOf(record), "3.00GB,3.00KB,512.00") << "beyond what 32 bits hold";
}

TEST(ProfilerRecords, TextureVerdictsListEachFaultInOrder) {
    // The limits are tried from both sides: 2 MiB exactly passes and 3 MiB does not, 0 or 1 mipmap
    // levels pass and 12 do not.
    const struct {
        AutoQATextureInfo texture;
        const char* verdict;
    } cases[] = {
        {{"big", 3 * 1024 * 1024, "RGBA32", 2048, 1024, 12}, "内存超标|尺寸超标|非正方形|mipmap未关闭"},
        {{"target", 256 * 1024, "RGBA32", 256, 256, 0}, "正常"},
        {{"plain", 2 * 1024 * 1024, "RGBA32", 256, 256, 1}, "正常"},
        {{"odd", 100, "Alpha8", 100, 60, 1}, "非2的幂次方|非正方形"},
    };
    for (const auto& [texture, verdict] : cases)
        EXPECT_EQ(texture.GetJuggement(), verdict) << texture.assetName;

    AutoQATextureRecord record;
    record.frameId = 300;
    record.texture2dsInfo = {cases[3].texture, {"a \"quoted\" name", 1024, "RGBA32", 16, 16, 1}};
    record.renderTexturesInfo = {cases[1].texture};
    record.totalMemorySize = 12'800 * 1024 + 1;
    EXPECT_EQ(record.targetSheet(), "asset_texture/frame300_12.50MB.csv");
    // 2D textures come before render textures. The dimensions are parted by a semicolon, which
    // keeps them in one cell, and a quote inside a cell is doubled.
    EXPECT_EQ(TextOf(record),
              "T2D-Alpha8,odd,100.00,(100;60),1,非2的幂次方|非正方形\n"
              "T2D-RGBA32,\"a \"\"quoted\"\" name\",1.00KB,(16;16),1,正常\n"
              "RT-RGBA32,target,256.00KB,(256;256),0,正常");
}

TEST(ProfilerRecords, MeshAndMarkerSheetsAreFilesOfTheirFrame) {
    AutoQAMeshRecord meshes;
    meshes.frameId = 30;
    EXPECT_EQ(meshes.targetSheet(), "asset_mesh/frame30_0.00.csv");
    EXPECT_EQ(TextOf(meshes), "");
    meshes.meshInfos = {{"quad", 2048, 4}, {"line\nbreak", 10, 2}};
    EXPECT_EQ(TextOf(meshes), "quad,2.00KB,4\n\"line\nbreak\",10.00,2");

    AutoQAFunctionCodeRecord markers;
    markers.frameId = 60;
    markers.totalCostMs = 1.23456f;
    // The row changes the order of these fields: the description goes before the marker's name,
    // and the count before the time.
    markers.infos = {{"渲染", "Camera.Render", "摄像机总耗时", 1.2f, 2}};
    EXPECT_EQ(markers.targetSheet(), "functioncode/frame60_1.235.csv");
    EXPECT_EQ(TextOf(markers), "渲染,摄像机总耗时,Camera.Render,2,1.200ms");
}

}  // namespace
}  // namespace vorn
