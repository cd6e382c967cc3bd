// Writes the QA profiler's records to their sheets on a thread of its own, so that the frame never touches a
// file. The main thread only appends to a queue under one short lock; the writer takes the whole queue in
// one exchange, groups it by sheet and appends one block of text to each sheet.
#pragma once

#include <deque>
#include <mutex>

#include "qa/profiler_records.h"

namespace vorn {

// Two queues and one lock: the producer fills one while the consumer empties the other, and only the
// exchange of the two is shared.
template <class T>
class AutoQASwitchQueue {
public:
    explicit AutoQASwitchQueue(std::size_t) {}

    void Enqueue(T value) {
        const std::lock_guard lock(m_switchLock);
        m_produceQueue.push_back(std::move(value));
    }
    void Switch() {
        const std::lock_guard lock(m_switchLock);
        std::swap(m_produceQueue, m_consumeQueue);
    }
    // For the consumer alone.
    T Dequeue() {
        T value = std::move(m_consumeQueue.front());
        m_consumeQueue.pop_front();
        return value;
    }
    bool IsEmpty() const { return m_consumeQueue.empty(); }
    // Only while the consumer is not in a pass.
    void Clear() {
        const std::lock_guard lock(m_switchLock);
        m_produceQueue.clear();
        m_consumeQueue.clear();
    }

private:
    std::mutex m_switchLock;
    std::deque<T> m_produceQueue;
    std::deque<T> m_consumeQueue;
};

class AutoQARuntimeProfilerWriter {
public:
    AutoQARuntimeProfilerWriter() = delete;

    // Starts the thread, once until Dispose.
    static void SetUp();
    // Creates the folder when it is missing. Records pushed from now on go there.
    static void SetOutPutFolder(const std::string& path);
    static std::string OutPutFolder();
    // The wait between passes.
    static void SetIdleMillSeconds(int milliseconds);
    // Dropped when the writer is not set up.
    static void PushRecord(RecordPointer record);
    // Stops the thread without waiting for its pass to end, and drops what is still queued.
    static void Dispose();
};

// Packs a folder of sheets into one archive.
class IAutoQAZipMaker {
public:
    virtual ~IAutoQAZipMaker() = default;

    // Beside the folder, as its name and ".zip".
    virtual void BuildZip(const std::string& rootFolder) = 0;
    virtual void BuildZip(const std::string& rootFolder, const std::string& outPutPath) = 0;
};

class AutoQAZipMethod final : public IAutoQAZipMaker {
public:
    // Does nothing when the folder is missing; a failure to write throws.
    void BuildZip(const std::string& rootFolder) override;
    void BuildZip(const std::string& rootFolder, const std::string& outPutPath) override;
};

}  // namespace vorn
