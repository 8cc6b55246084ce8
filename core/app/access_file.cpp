/*
 * Converts the program-access table to and from one fixed-size byte image, and reads or writes
 * that image as a single block under the fixed key. Each program user takes one 538-byte record at
 * offset i × 538, and the current-user word, the data key and a reserved tail follow at fixed
 * offsets. readAccessFile checks and decodes the block before it fills the table. writeAccessFile
 * encodes the block in memory, then writes the file with owner-only permissions and syncs it.
 */
#include "core/app/access_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "core/config/block.hpp"
#include "core/sys/codepage.hpp"
#include "core/sys/log.hpp"

namespace vorta {

namespace {

// Offsets inside one 538-byte record. Each string gets its own slot, and each slot ends where the
// next begins: login 0–65, password 65–130, name 130–259, file 259–515. The file character count
// takes 4 bytes at 515, the rights take one byte each from 519, and two reserved bytes sit at 536.
constexpr std::size_t kLogin = 0, kPassword = 65, kName = 130, kFile = 259, kFileChars = 515, kRights = 519,
                      kRecReserved = 536;
// Table-level offsets: 8608 is 16 records of 538 bytes, the current-user word fills 8608–8610, the
// 129-byte key ends at 8739, and 8739 + 257 reserved bytes reaches kSize, 8996.
constexpr std::size_t kCurrentUser = 8608, kKey = 8610, kReserved = 8739;

// Hands the string helpers a view of exactly the n bytes of their slot.
std::span<std::uint8_t> field(std::array<std::uint8_t, AccessTable::kSize>& b, std::size_t off,
                              std::size_t n) {
    return std::span<std::uint8_t>(b).subspan(off, n);
}
std::span<const std::uint8_t> field(const std::array<std::uint8_t, AccessTable::kSize>& b, std::size_t off,
                                    std::size_t n) {
    return std::span<const std::uint8_t>(b).subspan(off, n);
}

} // namespace

// Only the first record is filled. The other records stay default-constructed and all reserved
// bytes stay zero.
AccessTable AccessTable::makeDefault() {
    AccessTable t;
    t.users[0].login = "vrbex";
    t.users[0].password = "47290";
    t.users[0].rights.fill(true);
    t.currentUser = kFreshCurrentUser;
    t.dataKey = std::string(kFixedKey);
    return t;
}

std::array<std::uint8_t, AccessTable::kSize> AccessTable::toBytes() const {
    // Zero-initialised, so the unused bytes of a slot, and any rights bytes past kProgramRights,
    // are written as 0.
    std::array<std::uint8_t, kSize> b{};
    for (std::size_t i = 0; i < static_cast<std::size_t>(kProgramUsers); ++i) {
        const std::size_t r = i * kRecordSize;
        const ProgramUserEntry& u = users[i];
        writePString(field(b, r + kLogin, 65), u.login);
        writePString(field(b, r + kPassword, 65), u.password);
        writePString(field(b, r + kName, 129), u.name);
        writePString(field(b, r + kFile, 256), u.file);
        const auto chars = static_cast<std::uint32_t>(u.typedFileChars);
        // Written little-endian. For example, 300 is stored as 2C 01 00 00. A negative count
        // passes through uint32 and fromBytes restores it.
        for (int k = 0; k < 4; ++k)
            b[r + kFileChars + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(chars >> (8 * k));
        for (std::size_t k = 0; k < static_cast<std::size_t>(kProgramRights); ++k)
            b[r + kRights + k] = u.rights[k] ? 0xFF : 0;
        // The per-record reserved bytes and the 257-byte tail come back exactly as fromBytes read
        // them, so reading and then writing keeps them.
        b[r + kRecReserved] = recordReserved[i][0];
        b[r + kRecReserved + 1] = recordReserved[i][1];
    }
    // Little-endian. For example, kFreshCurrentUser 0x1108 is stored as 08 11.
    b[kCurrentUser] = static_cast<std::uint8_t>(currentUser & 0xFF);
    b[kCurrentUser + 1] = static_cast<std::uint8_t>(currentUser >> 8);
    writePString(field(b, kKey, 129), dataKey);
    std::copy(reserved.begin(), reserved.end(), b.begin() + static_cast<std::ptrdiff_t>(kReserved));
    return b;
}

AccessTable AccessTable::fromBytes(const std::array<std::uint8_t, kSize>& b) {
    AccessTable t;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kProgramUsers); ++i) {
        const std::size_t r = i * kRecordSize;
        ProgramUserEntry& u = t.users[i];
        u.login = readPString(field(b, r + kLogin, 65));
        u.password = readPString(field(b, r + kPassword, 65));
        u.name = readPString(field(b, r + kName, 129));
        u.file = readPString(field(b, r + kFile, 256));
        std::uint32_t chars = 0;
        for (int k = 0; k < 4; ++k)
            chars |= static_cast<std::uint32_t>(b[r + kFileChars + static_cast<std::size_t>(k)]) << (8 * k);
        u.typedFileChars = static_cast<std::int32_t>(chars);
        for (std::size_t k = 0; k < static_cast<std::size_t>(kProgramRights); ++k)
            u.rights[k] = b[r + kRights + k] != 0;
        t.recordReserved[i] = {b[r + kRecReserved], b[r + kRecReserved + 1]};
    }
    t.currentUser = static_cast<std::uint16_t>(b[kCurrentUser] | (b[kCurrentUser + 1] << 8));
    t.dataKey = readPString(field(b, kKey, 129));
    std::copy(b.begin() + static_cast<std::ptrdiff_t>(kReserved), b.end(), t.reserved.begin());
    return t;
}

// The table is assigned only on Ok. A file that cannot be opened gives NoFile. A failed block
// check, or decoded data that is not exactly kSize bytes, gives BadCheck.
AccessRead readAccessFile(const std::filesystem::path& file, AccessTable& table) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return AccessRead::NoFile;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    ByteSource src(bytes);
    std::vector<std::uint8_t> data;
    const BlockRead r = readBlock(src, kFixedKey, AccessTable::kSize, data);
    if (!r.checkOk || data.size() != AccessTable::kSize)
        return AccessRead::BadCheck;
    std::array<std::uint8_t, AccessTable::kSize> arr{};
    std::copy(data.begin(), data.end(), arr.begin());
    table = AccessTable::fromBytes(arr);
    return AccessRead::Ok;
}

bool writeAccessFile(const std::filesystem::path& file, const AccessTable& table) {
    VectorSink sink;
    const auto bytes = table.toBytes();
    // The block is fully encoded before the file is opened, so a failed encoding leaves the
    // existing file untouched.
    if (!writeBlock(sink, kFixedKey, bytes))
        return false;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        logWrite(" wrPassProg FileCreate " + file.string() + " pid:" + std::to_string(fd));
        return false;
    }
    ::fchmod(fd, 0600);
    const auto& out = sink.bytes();
    std::size_t done = 0;
    // Loops over partial writes and stops at the first error or zero-byte write.
    while (done < out.size()) {
        const ssize_t n = ::write(fd, out.data() + done, out.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    // Success needs every byte written, fsync to succeed, and close to succeed. close runs even
    // after a failed write.
    const bool ok = done == out.size() && ::fsync(fd) == 0;
    return (::close(fd) == 0) && ok;
}

} // namespace vorta
