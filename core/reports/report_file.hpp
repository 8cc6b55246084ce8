#pragma once
// ReportFile: one file a report or export writes, through a temporary file beside it (safe_file.hpp)
// that is renamed over the name only by commit(). Writes are buffered; complete() flushes, syncs and
// closes the temporary file, so several files can be completed first and committed together (parts of a
// split export appear all or none). Destroyed uncommitted, it removes the temporary file and the name
// keeps what it had. Nothing throws; a failure is kept as the system's error text.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace vorta {

class TempFile;

class ReportFile {
public:
    ReportFile();
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    /// Makes the temporary file for path (a device, folder, read-only file or missing folder is refused).
    /// False with error() set.
    bool open(const std::filesystem::path& path);
    /// Appends bytes (buffered); false once anything failed.
    bool write(std::string_view bytes);
    /// Appends the bytes of an open file from its current position to its end (copied by the kernel).
    bool appendFrom(int fd);
    /// Flushes, syncs and closes the temporary file. A scratch file that is only read back and discarded
    /// passes sync = false: nothing depends on its bytes reaching the disk.
    bool complete(bool sync = true);
    /// Renames the completed temporary file over the name.
    bool commit();
    /// Removes the temporary file now (a scratch file that is never committed).
    void discard();
    /// The name the file gets.
    const std::filesystem::path& path() const { return m_path; }
    /// The temporary file's name (empty when none).
    std::filesystem::path tempPath() const;
    /// Bytes written so far.
    std::uint64_t size() const { return m_size; }
    bool failed() const { return !m_error.empty(); }
    /// The system's text of the first failure ("" when none).
    const std::string& error() const { return m_error; }

private:
    bool flush();
    void failWith(int err);

    std::filesystem::path m_path;
    std::unique_ptr<TempFile> m_temp;
    int m_fd = -1;
    std::string m_buffer;
    std::uint64_t m_size = 0;
    std::string m_error;
};

} // namespace vorta
