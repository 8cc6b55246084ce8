/*
 * Maps the program-access table onto a fixed byte layout and moves it to and from its file.
 * TRecProgUser is a view over one 538-byte slice of the table's own array, so its setters change
 * the table itself; the table hands out such views by record number. TProgramAccess reads the file
 * into its table, writes the table back, builds a default table when no file opens, and matches
 * logins against the records it last read.
 */
#include "core/app/program_access.hpp"

#include <fstream>
#include <vector>

#include "core/config/block.hpp"
#include "core/config/file_io.hpp"
#include "core/sys/codepage.hpp"
#include "core/sys/log.hpp"
#include "core/sys/safe_file.hpp"

namespace vorta {

namespace {
// Byte offsets inside one user record: the four texts follow each other (65, 65, 129 and 256
// bytes, so the file text ends at 515), then the 4-byte path length fills 515..518 and the rights
// start at 519.
constexpr std::size_t kLogin = 0, kPassword = 65, kName = 130, kFile = 259, kPathLength = 515;
// The data key follows the current-user word at 8608..8609, which itself follows the 16 records
// (16 × 538 = 8608).
constexpr std::size_t kDataKey = 8610;
} // namespace

std::string TRecProgUser::login() const { return readPString(b.subspan(kLogin, 65)); }
void TRecProgUser::setLogin(std::string_view v) { writePString(b.subspan(kLogin, 65), v); }
std::string TRecProgUser::password() const { return readPString(b.subspan(kPassword, 65)); }
void TRecProgUser::setPassword(std::string_view v) { writePString(b.subspan(kPassword, 65), v); }
std::string TRecProgUser::name() const { return readPString(b.subspan(kName, 129)); }
void TRecProgUser::setName(std::string_view v) { writePString(b.subspan(kName, 129), v); }
std::string TRecProgUser::assignedFile() const { return readPString(b.subspan(kFile, 256)); }
void TRecProgUser::setAssignedFile(std::string_view v) { writePString(b.subspan(kFile, 256), v); }
// Little-endian, with byte 515 the lowest: bytes 10 27 00 00 give 0x2710 = 10000. It is built
// unsigned so shifting into the top byte is defined, then converted to signed.
std::int32_t TRecProgUser::pathLength() const {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | b[kPathLength + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(v);
}
void TRecProgUser::setPathLength(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i)
        b[kPathLength + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// Any number outside 1..16 gives record 1, so the view never lies past the array; n = 3 starts at
// byte 2 × 538 = 1076.
TRecProgUser TProgramAccessTable::user(int n) {
    if (n < 1 || n > kUsers)
        n = 1;
    return TRecProgUser{std::span<std::uint8_t, TRecProgUser::kSize>(
        &b[static_cast<std::size_t>(n - 1) * TRecProgUser::kSize], TRecProgUser::kSize)};
}

std::string TProgramAccessTable::dataKey() const {
    return readPString(std::span<const std::uint8_t>(b).subspan(kDataKey, 129));
}
void TProgramAccessTable::setDataKey(std::string_view v) {
    writePString(std::span(b).subspan(kDataKey, 129), v);
}

// Starts from an all-zero array, so records 2..16 stay free (empty login) and every byte not set
// below is zero.
TProgramAccessTable TProgramAccessTable::makeDefault() {
    TProgramAccessTable t;
    auto u = t.user(1);
    u.setLogin("vrbex");
    u.setPassword("47290");
    for (int i = 0; i < TRecProgUser::kRights; ++i)
        u.setRight(i, true);
    t.setCurrentUser(kFreshCurrentUser);
    t.setDataKey(kFixedKey);
    return t;
}

TProgramAccess::TProgramAccess(std::filesystem::path mainPath) : m_mainPath(std::move(mainPath)) {}

TProgramAccess::ReadResult TProgramAccess::rdPassProg() {
    std::ifstream in(filePath(), std::ios::binary);
    if (!in)
        return ReadResult::NotOpened;
    // Room for the table plus 4 bytes; the vector is then cut to the count actually read, so a
    // short or empty file reaches readBlock with fewer bytes and its check decides.
    std::vector<std::uint8_t> bytes(TProgramAccessTable::kSize + 4);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    ByteSource src(bytes);
    std::vector<std::uint8_t> data;
    // On a failed check m_table keeps whatever it held before; nothing is copied.
    if (!readBlock(src, kFixedKey, TProgramAccessTable::kSize, data).checkOk)
        return ReadResult::CheckFailed;
    std::copy(data.begin(), data.end(), m_table.b.begin());
    return ReadResult::Read;
}

bool TProgramAccess::wrPassProg() {
    const auto path = filePath();
    VectorSink block;
    // Through the safe replacement with a temporary file of its own (never a fixed ".new" name a link or a
    // FIFO could hold), owner only.
    if (!writeBlock(block, kFixedKey, m_table.b) ||
        replaceFileContents(
            path, std::string_view(reinterpret_cast<const char*>(block.bytes().data()), block.bytes().size()),
            {}, 0600u) != ReplaceProblem::None) {
        // Both a block that cannot be built and a replacement that reports a problem end here with
        // the same log line.
        logWrite(" wrPassProg FileCreate " + path.string() + " pid:-1");
        return false;
    }
    return true;
}

void TProgramAccess::prepare() {
    // Only a file that cannot be opened is replaced. One that opens but fails its check stays on
    // disk, and m_table keeps its previous contents (all zero at first).
    if (rdPassProg() == ReadResult::NotOpened) {
        m_table = TProgramAccessTable::makeDefault();
        wrPassProg();
    }
}

int TProgramAccess::login(std::string_view loginText, std::string_view password) {
    // The file is read again at each attempt; after a failed check the loop below still runs over
    // the table already in memory.
    if (rdPassProg() == ReadResult::NotOpened)
        return 0;
    // The minimum length also keeps free records (empty login) from ever matching.
    if (loginText.size() < 5 || password.size() < 5)
        return 0;
    int found = 0;
    for (int n = 1; n <= TProgramAccessTable::kUsers; ++n) {
        const auto u = m_table.user(n);
        // There is no break, so a later record with the same texts overrides an earlier one.
        if (u.password() == password && u.login() == loginText)
            found = n;
    }
    if (found > 0)
        m_current = found;
    return found;
}

bool TProgramAccess::checkNewPassword(std::string_view first, std::string_view repeated) {
    return first.size() >= 5 && repeated.size() >= 5 && first == repeated;
}

} // namespace vorta
