/*
 * ReportFile::open refuses targets that are not regular files and reports, through error(), what
 * stands there: a FIFO, a device and a socket each get their own message, and a directory gets the
 * system's EISDIR text. A refused open leaves tempPath() empty. The FIFO, the directory and a
 * bound Unix socket are made in a fresh temporary folder, and /dev/null serves as the device.
 */
#include "core/reports/report_file.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "tests/core/sys/temp_dir.hpp"

namespace vorta {
namespace {

TEST(ReportFile, ANonRegularTargetIsRefusedWithWhatStandsThere) {
    test::TempDir dir;
    const auto fifo = dir.path() / "pipe.pdf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto folder = dir.path() / "folder.pdf";
    std::filesystem::create_directory(folder);
    const auto socketPath = dir.path() / "s.pdf";
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // strncpy is bounded to one less than sun_path, so the zeroed last byte of addr always ends
    // the path; bind then creates the socket file at socketPath.
    std::strncpy(addr.sun_path, socketPath.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);

    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    for (const Case& c :
         {Case{fifo, "to potok nazwany (FIFO), a nie zwykły plik"},
          Case{"/dev/null", "to urządzenie, a nie zwykły plik"},
          Case{socketPath, "to gniazdo, a nie zwykły plik"}, Case{folder, std::strerror(EISDIR)}}) {
        ReportFile f;
        EXPECT_FALSE(f.open(c.path)) << c.path;
        EXPECT_EQ(f.error(), c.reason) << c.path;
        EXPECT_TRUE(f.tempPath().empty()) << c.path;
    }
    ::close(s);
    // The refused open must leave the FIFO in place rather than replacing it with a file.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

} // namespace
} // namespace vorta
