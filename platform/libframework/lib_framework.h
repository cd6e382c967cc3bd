// The entries of "libFramework", which writes the log and profile files and reads the data tables. Any thread
// may call them. None fails: what cannot be written is dropped, and what cannot be read is null.
#pragma once

namespace vorn {

// The other entries work between these two. Neither folder has to exist.
void LibFrameworkInit(const char* rootPath, const char* tablePath);
void LibFrameworkDestroy();

// One time-stamped line in "Logs/" below the root. The level is 0 to 3.
void LogWrite(int level, const char* module, int moduleLength, const char* text, int textLength);

// The names are relative to the root, and ProfilerWrite picks one by its index.
void ProfilerInit(const char* const* fileNames, int count);
void ProfilerWrite(int fileIndex, const char* text, int length);

// A table is the file "<number>.bytes" of the table folder: an int32 row count, an int32 row width, the rows,
// each of which starts with its int32 id, and then the data that rows refer to by offset. What these give is
// good until LibFrameworkDestroy.
const void* LoadTable(int table, int id);
const void* LoadAllTable(int table, int* length, int* width);
const void* GetOffsetPoint(int table, int offset);
// The file "lang.bytes" of the table folder.
const char* GetLangSegments();

}  // namespace vorn
