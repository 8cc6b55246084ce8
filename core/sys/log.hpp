#pragma once
// The diagnostic log: every subsystem writes fixed texts through logWrite(); the process installs one TLog.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vorta {

class Clock;

/// Where log lines go. TLog is the real one; tests install a capturing sink.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(std::string_view text) = 0;
};

/// A ring of ten files "logs/<name>.lg0" .. ".lg9" in the program folder. Each line is
/// "dd-MM-yyyy hh:mm:ss : text \r\n", appended with one write and the file closed again, so the log
/// survives a crash up to its last line. Lines from several threads never mix.
class TLog final : public LogSink {
public:
    static constexpr std::uintmax_t kMaxFileSize = 99'999;
    static constexpr int kFiles = 10;

    TLog(std::filesystem::path programFolder, std::string logName, const Clock* clock = nullptr);
    void write(std::string_view text) override;

    const std::string& name() const { return m_name; }
    std::filesystem::path folder() const { return m_programFolder / "logs"; }
    std::filesystem::path fileOfIndex(int index) const;
    /// Index of the newest file found by the last write; -1 before the first.
    int newestIndex() const;

private:
    std::filesystem::path chooseFile();

    std::filesystem::path m_programFolder;
    std::string m_name;
    const Clock* m_clock;
    mutable std::mutex m_mutex;
    int m_newest = -1;
};

/// A sink that keeps the lines in memory (tests, tools).
class MemoryLog final : public LogSink {
public:
    void write(std::string_view text) override;
    std::vector<std::string> lines() const;
    /// True when some line starts with the prefix.
    bool contains(std::string_view prefix) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

/// Installs a sink for the life of the object and puts the previous one back.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink* sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink* m_previous;
};

/// Installs the process-wide sink (nullptr drops lines). Returns the previous one.
LogSink* setLogSink(LogSink* sink);
LogSink* logSink();
/// Writes one line through the installed sink; safe from any thread.
void logWrite(std::string_view text);

} // namespace vorta
