/*
 * Writes pushed records to CSV files on a background thread and packs an output folder into a zip.
 * SetUp starts the thread, and PushRecord queues a record together with the folder current at that
 * moment. The thread repeatedly drains the queue, groups the records by target file, appends each
 * group in one write and sleeps. Dispose stops and joins the thread, after which SetUp may start a
 * new one; the folder and the idle time carry over.
 */
#include "qa/profiler_writer.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <set>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "base/ordered_map.h"
#include "content/zip_archive.h"

namespace vorn {
namespace {

// Applies only until a folder is set; after that the thread waits idleMilliseconds between passes.
constexpr int kNoFolderWaitMs = 100;
constexpr std::size_t kQueueCapacity = 1024;
constexpr std::size_t kBuilderCapacity = 2048;

// A record and the folder that was current when it was pushed, so that a later run's folder never
// receives an earlier run's records.
struct Pushed {
    std::shared_ptr<const std::string> folder;
    RecordPointer record;
};

// What one writer thread shares with the main thread. A later SetUp makes a new one.
struct Run {
    AutoQASwitchQueue<Pushed> records{kQueueCapacity};
    std::atomic<bool> stop = false;
    std::mutex wakeLock;
    std::condition_variable wake;
    // A count rather than a flag, so no one has to reset it: a sleeper compares it with the value
    // it saw when it began.
    std::uint64_t wakeCalls = 0;  // under wakeLock

    // Ends the writer's sleep now.
    void Wake() {
        const std::lock_guard lock(wakeLock);
        ++wakeCalls;
        wake.notify_all();
    }
};

class WriterThread {
public:
    explicit WriterThread(std::shared_ptr<Run> run) : m_run(std::move(run)) {
        m_builder.reserve(kBuilderCapacity);
    }

    void Loop();

private:
    void Pass(const std::string& currentFolder);
    void WriteSheet(const std::string& path, const std::vector<RecordPointer>& records);
    void Sleep(int milliseconds) const;

    // Shared ownership keeps the Run alive for the thread as long as its loop needs it.
    std::shared_ptr<Run> m_run;
    OrderedMap<std::string, std::vector<RecordPointer>> m_sheets;
    std::string m_builder;
    // Paths whose failure has been logged. Later passes still try them, but log nothing more.
    std::set<std::string> m_failedSheets;
};

struct Writer {
    ~Writer() { Stop(); }

    void Stop() {
        if (!run) return;
        // Set before the wake, so that the woken loop finds it when it tests its condition.
        run->stop = true;
        run->Wake();
        if (thread.joinable()) thread.join();
        // An empty run is what lets SetUp start again and makes PushRecord drop records.
        run.reset();
    }

    std::shared_ptr<Run> run;
    std::thread thread;
    std::mutex folderLock;
    // Shared with the records pushed while it is current, so that a push copies no text.
    std::shared_ptr<const std::string> folder = std::make_shared<const std::string>();
    std::atomic<int> idleMilliseconds = 2000;
};

Writer& TheWriter() {
    // Not immortal: quitting stops and joins the thread before anything it uses ends.
    static Writer writer;
    return writer;
}

std::shared_ptr<const std::string> CurrentFolder() {
    Writer& writer = TheWriter();
    // The lock covers only the copy of the pointer. The text is const, so it can be read
    // afterwards without the lock.
    const std::lock_guard lock(writer.folderLock);
    return writer.folder;
}

void WriterThread::Loop() {
    while (!m_run->stop) {
        int wait = kNoFolderWaitMs;
        if (const std::shared_ptr<const std::string> folder = CurrentFolder(); !folder->empty()) {
            Pass(*folder);
            wait = TheWriter().idleMilliseconds;
        }
        Sleep(wait);
    }
}

void WriterThread::Pass(const std::string& currentFolder) {
    m_sheets.Clear();
    m_run->records.Switch();
    while (!m_run->records.IsEmpty()) {
        Pushed pushed = m_run->records.Dequeue();
        // A record pushed before any folder was set carries an empty one and goes to the present
        // folder, which Loop has checked is not empty.
        const std::string& folder = pushed.folder->empty() ? currentFolder : *pushed.folder;
        // Records with the same path share one write: three frame rate records become three rows
        // appended to fps.csv at once.
        m_sheets[folder + "/" + pushed.record->targetSheet()].push_back(std::move(pushed.record));
    }
    for (const auto& [path, records] : m_sheets) {
        // Tested between sheets, so stopping waits for one write at most; the remaining sheets of
        // the pass are given up.
        if (m_run->stop) return;
        WriteSheet(path, records);
    }
}

// Each sheet alone: one that cannot be written loses only its own records.
void WriterThread::WriteSheet(const std::string& path, const std::vector<RecordPointer>& records) {
    m_builder.clear();
    for (const RecordPointer& record : records) {
        record->ToCSVString(m_builder);
        // ToCSVString leaves off the last line feed, so this one keeps the next record, or the
        // next append, on a new row.
        m_builder += '\n';
    }
    try {
        CreateFoldersFor(path);
        AppendToFile(path, m_builder);
    } catch (const std::exception& failure) {
        if (m_failedSheets.insert(path).second) Log::Error("@@QA profiler: {}", failure.what());
    }
    m_builder.clear();
}

void WriterThread::Sleep(int milliseconds) const {
    std::unique_lock lock(m_run->wakeLock);
    const std::uint64_t calls = m_run->wakeCalls;
    // The predicate sends a spurious wake-up back to waiting; only a call of Wake or the timeout
    // ends the sleep.
    m_run->wake.wait_for(lock, std::chrono::milliseconds(milliseconds),
                         [&] { return m_run->wakeCalls != calls; });
}

// Entry names are relative to the root and use "/": a file in the root's asset_mesh folder becomes
// "asset_mesh/" and its name.
void AddFolder(ZipWriter& zip, const std::filesystem::path& folder, const std::string& prefix) {
    const FolderListing listing = ListFolder(folder);
    for (const std::string& file : listing.files) {
        zip.Add(prefix + std::filesystem::path(file).filename().string(), ReadFile(file));
    }
    for (const std::string& child : listing.folders) {
        const std::string name = prefix + std::filesystem::path(child).filename().string() + "/";
        // The folder gets an entry of its own, so an empty one also appears in the archive.
        zip.Add(name);
        AddFolder(zip, child, name);
    }
}

}  // namespace

void AutoQARuntimeProfilerWriter::SetUp() {
    Writer& writer = TheWriter();
    if (writer.run) return;
    writer.run = std::make_shared<Run>();
    // The lambda holds its own pointer to the Run and does not reach it through the Writer.
    writer.thread = std::thread([run = writer.run] { WriterThread(run).Loop(); });
}

void AutoQARuntimeProfilerWriter::SetOutPutFolder(const std::string& path) {
    // Comes before the switch: if the folder cannot be made, this throws and the previous one
    // stays current.
    std::filesystem::create_directories(path);
    Writer& writer = TheWriter();
    auto folder = std::make_shared<const std::string>(path);
    const std::lock_guard lock(writer.folderLock);
    writer.folder = std::move(folder);
}

std::string AutoQARuntimeProfilerWriter::OutPutFolder() {
    return *CurrentFolder();
}

void AutoQARuntimeProfilerWriter::SetIdleMillSeconds(int milliseconds) {
    Writer& writer = TheWriter();
    // Going from 2000 to 500 wakes the thread, while going from 500 to 2000 leaves the present
    // sleep as it is.
    if (writer.idleMilliseconds.exchange(milliseconds) <= milliseconds || !writer.run) return;
    // A shorter wait starts now, not at the end of the long one.
    writer.run->Wake();
}

void AutoQARuntimeProfilerWriter::PushRecord(RecordPointer record) {
    Writer& writer = TheWriter();
    // Without a run the record is dropped. The run pointer is read without a lock, so SetUp,
    // PushRecord and Dispose belong on the same thread.
    if (writer.run) writer.run->records.Enqueue({CurrentFolder(), std::move(record)});
}

void AutoQARuntimeProfilerWriter::Dispose() {
    TheWriter().Stop();
}

void AutoQAZipMethod::BuildZip(const std::string& rootFolder) {
    // The archive lands beside the folder, not inside it, so it does not pack itself.
    BuildZip(rootFolder, rootFolder + ".zip");
}

void AutoQAZipMethod::BuildZip(const std::string& rootFolder, const std::string& outPutPath) {
    // A missing folder is not an error: no archive is written and an older one stays.
    if (!IsFolder(rootFolder)) return;
    ZipWriter zip;
    AddFolder(zip, rootFolder, "");
    ReplaceFile(outPutPath, zip.Finish());
}

}  // namespace vorn
