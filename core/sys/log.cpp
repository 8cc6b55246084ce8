#include "core/sys/log.hpp"

#include <atomic>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "core/sys/clock.hpp"

namespace vorta {

namespace fs = std::filesystem;

TLog::TLog(fs::path programFolder, std::string logName, const Clock* clock)
    : m_programFolder(std::move(programFolder)), m_name(std::move(logName)),
      m_clock(clock != nullptr ? clock : &systemClock()) {}

fs::path TLog::fileOfIndex(int index) const { return folder() / (m_name + ".lg" + std::to_string(index)); }

int TLog::newestIndex() const {
    std::lock_guard lock(m_mutex);
    return m_newest;
}

fs::path TLog::chooseFile() {
    // The newest existing file wins; equal time stamps go to the later index.
    std::error_code ec;
    int candidate = 0;
    bool found = false;
    fs::file_time_type newest{};
    for (int i = 0; i <= kFiles; ++i) {
        const auto t = fs::last_write_time(fileOfIndex(i), ec);
        if (ec)
            continue;
        if (!found || t >= newest) {
            newest = t;
            candidate = i;
            found = true;
        }
    }
    // File times are coarse (a few milliseconds): right after a wrap the fresh lg0 and the full lg9 can
    // carry the same time, and the later index would win and empty lg0 again. The file this log wrote
    // last is the newer one of a tie.
    if (found && m_newest >= 0 && m_newest != candidate) {
        const auto t = fs::last_write_time(fileOfIndex(m_newest), ec);
        if (!ec && t == newest)
            candidate = m_newest;
    }
    if (found)
        m_newest = candidate;
    const auto path = fileOfIndex(candidate);
    const auto size = found ? fs::file_size(path, ec) : 0;
    if (found && !ec && size >= 1 && size <= kMaxFileSize)
        return path;
    int next = m_newest + 1;
    if (next > kFiles - 1 || next < 0)
        next = 0;
    m_newest = next;
    const auto nextPath = fileOfIndex(next);
    const int fd = ::open(nextPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0)
        ::close(fd);
    return nextPath;
}

void TLog::write(std::string_view text) {
    std::string line = formatDateTime(m_clock->localNow());
    line += " : ";
    line += text;
    line += " \r\n";

    std::lock_guard lock(m_mutex);
    std::error_code ec;
    fs::create_directories(folder(), ec);
    if (!fs::is_directory(folder(), ec))
        return;
    const auto path = chooseFile();
    // O_APPEND plus one write() keeps the line whole even against another process appending.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

namespace {
std::atomic<LogSink*> g_sink{nullptr};
}

LogSink* setLogSink(LogSink* sink) { return g_sink.exchange(sink); }
LogSink* logSink() { return g_sink.load(); }

void MemoryLog::write(std::string_view text) {
    std::lock_guard lock(m_mutex);
    m_lines.emplace_back(text);
}

std::vector<std::string> MemoryLog::lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

bool MemoryLog::contains(std::string_view prefix) const {
    std::lock_guard lock(m_mutex);
    for (const auto& l : m_lines)
        if (std::string_view(l).substr(0, prefix.size()) == prefix)
            return true;
    return false;
}

void MemoryLog::clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

ScopedLogSink::ScopedLogSink(LogSink* sink) : m_previous(setLogSink(sink)) {}
ScopedLogSink::~ScopedLogSink() { setLogSink(m_previous); }

void logWrite(std::string_view text) {
    if (LogSink* sink = g_sink.load())
        sink->write(text);
}

} // namespace vorta
