/*
 * Reads and writes a configuration file made of keyed blocks: a header, then info names, users,
 * groups, group and user assignments, three blocks per module, and four exception lists. A read
 * tries the current header size and then the older one, takes a rank from the accepted version
 * list, checks every count against the bytes present, and applies per-rank adjustments before
 * filling the model. A save runs build, writeBytes and writeLocked in that order. build lays the
 * blocks out through forEachBlock, seals them, and reads the image back through a second TFileIO,
 * refusing unless it reproduces the model; writeBytes takes a lock, and writeLocked writes a
 * temporary file, checks it, backs up the old file and commits. m_detail, m_writeProblem,
 * m_lockHolder and m_backup carry each operation's outcome and are reset when it starts.
 */
#include "core/config/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <unordered_map>

#include "core/sys/clock.hpp"
#include "core/sys/codepage.hpp"
#include "core/sys/format.hpp"
#include "core/sys/local_time.hpp"
#include "core/sys/log.hpp"
#include "core/sys/safe_file.hpp"

namespace vorta {

namespace {

// Accepted versions in rank order: a file's rank is its index here, and readBody compares that
// rank with the kRank constants below.
constexpr std::array<std::string_view, 7> kVersions = {"1.0b", "1.0c", "1.0d", "1.0e",
                                                       "1.0f", "1.0g", "1.0h"};
// Indexes into kVersions, so kRankD is index 2 and a test such as "rank <= kRankE" covers the
// first four entries.
constexpr int kRankD = 2, kRankE = 3, kRankF = 4, kRankG = 5;
/// Larger files are refused without reading them whole (the largest configuration is about 30 MB).
constexpr std::uintmax_t kMaxFileSize = 256u * 1024u * 1024u;
// In the older header, 2 bytes follow this offset that the current layout does not keep; readBytes
// moves the bytes after them to kSelectedModule.
constexpr std::size_t kOldHeaderSplit = 366; // fields up to here keep their offsets in the older header

// OutputFile over a POSIX descriptor it owns. Small writes gather in a 1 MiB buffer and larger
// ones go straight to the descriptor; close() flushes, fsyncs and closes, reporting any failure
// seen along the way.
class PosixOutputFile final : public OutputFile {
public:
    explicit PosixOutputFile(int fd) : m_fd(fd) { m_buf.reserve(kBuffer); }
    // The destructor closes without flushing or syncing, so only close() gets buffered bytes to
    // the file.
    ~PosixOutputFile() override {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool write(std::span<const std::uint8_t> bytes) override {
        // After any failure every later write fails too, so a single check of close() covers the
        // whole sequence.
        if (!m_ok)
            return false;
        // Buffered bytes go out first so the output keeps its order; e.g. 900 KiB buffered plus
        // 200 KiB new exceeds 1 MiB, so the 900 KiB are written before the new bytes are taken.
        if (m_buf.size() + bytes.size() > kBuffer && !flush())
            return false;
        // A chunk of at least a whole buffer skips the buffer; by this point the buffer is empty,
        // either because it already was or because the flush above emptied it.
        if (bytes.size() >= kBuffer)
            return put(bytes);
        m_buf.insert(m_buf.end(), bytes.begin(), bytes.end());
        return true;
    }
    bool close() override {
        // A second close returns the earlier result without touching the descriptor again.
        if (m_fd < 0)
            return m_ok;
        // Each step runs even after an earlier one failed, so the descriptor is still synced and
        // closed; m_ok only ever changes from true to false.
        m_ok = flush() && m_ok;
        m_ok = ::fsync(m_fd) == 0 && m_ok;
        m_ok = ::close(m_fd) == 0 && m_ok;
        m_fd = -1;
        return m_ok;
    }

private:
    static constexpr std::size_t kBuffer = 1 << 20;
    // The buffer is emptied even when writing it failed; the failure stays recorded in m_ok.
    bool flush() {
        const bool ok = put(m_buf);
        m_buf.clear();
        return ok;
    }
    // Loops because write() may take fewer bytes than asked: EINTR retries, while any other error
    // or a zero return ends the loop with m_ok false for good.
    bool put(std::span<const std::uint8_t> bytes) {
        std::size_t done = 0;
        while (m_ok && done < bytes.size()) {
            const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                m_ok = false;
            else
                done += static_cast<std::size_t>(n);
        }
        return m_ok;
    }

    int m_fd;
    // Set false by the first failed write, fsync or close and never set true again.
    bool m_ok = true;
    std::vector<std::uint8_t> m_buf;
};

// Upper-case hex of the first 8 identity bytes, two characters per byte (16 in all), for the load
// log line.
std::string identityHex(const TRecKloc& r) {
    static const char* kHex = "0123456789ABCDEF";
    std::string s;
    for (std::size_t i = 0; i < 8; ++i) {
        s.push_back(kHex[r.identity()[i] >> 4]);
        s.push_back(kHex[r.identity()[i] & 15]);
    }
    return s;
}

/// Record indexes in the order they are written: every user's (group's) records together, users in
/// list order, then records that belong to no listed user, in list order.
template <class Recs, class Owners, class KeyOf>
std::vector<std::size_t> groupedOrder(const Recs& recs, const Owners& owners, KeyOf key, bool byGroup) {
    // Record indexes per owner number, each list in record order; the owner is the group number
    // for group records and the user id otherwise.
    std::unordered_map<int, std::vector<std::size_t>> byOwner;
    for (std::size_t i = 0; i < recs.size(); ++i)
        byOwner[byGroup ? recs[i].group() : recs[i].userId()].push_back(i);
    std::vector<std::size_t> out;
    out.reserve(recs.size());
    std::vector<bool> done(recs.size(), false);
    // Erasing the matched entry means an owner listed twice contributes its records only once.
    for (const auto& o : owners) {
        auto it = byOwner.find(key(o));
        if (it == byOwner.end())
            continue;
        for (auto i : it->second) {
            out.push_back(i);
            done[i] = true;
        }
        byOwner.erase(it);
    }
    // Records whose owner is not listed follow in their own order; e.g. owners 7,3,7,9 on the
    // records and owner list [3,7] give indexes 1,0,2,3.
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (!done[i])
            out.push_back(i);
    return out;
}

/// Records as the reader takes them: the reader applies these rules after its version's adjustments, and a
/// save writes records so (see writeTo()).
TRecUsr writtenUser(TRecUsr u) {
    // The same rule is used when writing and in verifyImage, so a saved record and its re-read
    // copy compare equal byte for byte.
    std::fill_n(&u.b[480], 4, 0); // the reader clears these bytes
    return u;
}
// Only the state can change here; a record with limit flag bit 0 set, one not present, or one in
// state 0 passes through as it is.
TRecUsrMod writtenGroupMod(TRecUsrMod r) {
    // Present and marked without limit flag bit 0: in edit.
    if ((r.limitFlags() & 1) == 0 && r.present() && r.state() != 0)
        r.setState(TRecUsrMod::kEdit);
    return r;
}
// States up to 10 and the synced state are kept as they are; e.g. state 12 becomes kSynced, while
// state 10 stays.
TRecUsrMod writtenUserMod(TRecUsrMod r) {
    // No slot: not present; an unknown state: in step.
    if (r.slot() == -1)
        r.setPresent(false);
    if (r.state() > 10 && r.state() != TRecUsrMod::kSynced)
        r.setState(TRecUsrMod::kSynced);
    return r;
}

// True when both lists have the same length and each pair of records at the same index has equal
// raw bytes.
template <class List> bool sameRecords(const List& read, const List& model) {
    return read.size() == model.size() && std::equal(read.begin(), read.end(), model.begin(),
                                                     [](const auto& a, const auto& b) { return a.b == b.b; });
}

} // namespace

// Order in which user assignment records are written and compared after read-back: grouped by user
// id, users in store order.
std::vector<std::size_t> writeOrderOfUserMods(const TUserStore& s) {
    return groupedOrder(
        s.userMods(), s.users(), [](const TRecUsr& u) { return int(u.id()); }, false);
}

// Order for group assignment records: grouped by group number, groups in store order.
std::vector<std::size_t> writeOrderOfGroupMods(const TUserStore& s) {
    return groupedOrder(
        s.groupMods(), s.groups(), [](const TRecGrupa& g) { return int(g.number()); }, true);
}

// Creates or truncates the file for writing. open() applies the mode only when it creates the
// file, and then reduced by the umask, so exactMode applies it again with fchmod. On failure the
// descriptor is closed and null is returned.
std::unique_ptr<OutputFile> openOutputFile(const std::filesystem::path& path, unsigned mode, bool exactMode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0)
        return nullptr;
    if (exactMode && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<PosixOutputFile>(fd);
}

// Without a clock argument the system clock is used; the clock dates backups and is handed on to
// the read-back reader in verifyImage.
TFileIO::TFileIO(Configuration& model) : m_model(model), m_clock(&systemClock()) {}
TFileIO::TFileIO(Configuration& model, const Clock& clock) : m_model(model), m_clock(&clock) {}

// An exact match against kVersions, with no trimming or case folding.
bool TFileIO::isAcceptedVersion(std::string_view version) {
    return std::find(kVersions.begin(), kVersions.end(), version) != kVersions.end();
}

// Event folder name: the file name up to its first dot, converted from UTF-8 and reduced to
// letters, digits and underscores; e.g. "Plan 1.cfg" gives "Plan_1".
std::string TFileIO::baseName(const std::filesystem::path& configPath) {
    // Each character counts as its Windows-1250 byte: one of 0x83 or more is shifted down by 0x83 (so
    // "ą" 0xB9 gives "6"), then anything that is not a letter or digit becomes "_".
    const std::string utf8 = configPath.filename().string();
    // With no dot, find gives npos and substr keeps the whole name.
    std::string name = fromUtf8(utf8.substr(0, utf8.find('.')));
    for (auto& c : name) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x83)
            u = static_cast<unsigned char>(u - 0x83);
        c = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ? static_cast<char>(u)
                                                                                       : '_';
    }
    return name;
}

// The folder sits beside the configuration file; e.g. /data/Plan 1.cfg gives /data/Plan_1.
std::filesystem::path TFileIO::eventFolder(const std::filesystem::path& configPath) {
    return configPath.parent_path() / baseName(configPath);
}

// A result exists only after writeLocked tried a backup, made or with a reason; writeBytes clears
// it when each write starts.
std::optional<BackupResult> TFileIO::lastBackup() const {
    if (m_backup.made || !m_backup.reason.empty())
        return m_backup;
    return std::nullopt;
}

// The model is cleared first, and each failing path leaves it cleared; a missing, non-regular or
// unopenable file gives kReadNoFile.
int TFileIO::read(const std::filesystem::path& path, std::string_view key) {
    m_model.clear();
    m_version.clear();
    m_detail = {};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return kReadNoFile;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return kReadNoFile;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return kReadNoFile;
    // The size is checked before any allocation, so an oversized file costs no memory.
    if (size > kMaxFileSize) {
        // Beyond any configuration's size: refused without reading it whole.
        m_detail.fileSize = size;
        m_detail.problem = ReadDetail::Problem::Damaged;
        if (!m_quiet)
            logWrite(formatText("KKd too large %s bytes", {std::to_string(size)}));
        return kReadInvalid;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // Trimmed to what was actually read, so a file that shrank after file_size yields fewer bytes,
    // which readBytes then judges by their length.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return readBytes(bytes, key);
}

// Falls back to kFixedKey only when the given key was judged wrong and differs from it; every
// other result is returned unchanged.
int TFileIO::readWithFallback(const std::filesystem::path& path, std::string_view dataKey) {
    const int r = read(path, dataKey);
    return r == kReadWrongKey && dataKey != kFixedKey ? read(path, kFixedKey) : r;
}

// Parses a whole image held in memory, for read() and for verifyImage. The result is a wrong key
// for a key under 2 characters or a header that fails at both sizes, invalid for a short image or
// a bad size field, kReadVersion for an unlisted version, and otherwise readBody's result.
int TFileIO::readBytes(std::span<const std::uint8_t> bytes, std::string_view key) {
    m_model.clear();
    m_version.clear();
    m_detail = {};
    m_detail.fileSize = bytes.size();
    if (key.size() < 2)
        return kReadWrongKey;
    using Problem = ReadDetail::Problem;
    if (bytes.size() < kMinFileSize) {
        m_detail.problem = Problem::TooShort;
        if (!m_quiet)
            logWrite(formatText("KKd too short %s bytes", {std::to_string(bytes.size())}));
        return kReadInvalid;
    }
    ByteSource src(bytes);
    std::vector<std::uint8_t> raw;
    bool old = false;
    // Offset of the current ByteSource within the whole image: zero while the header is read, then
    // the header's length, so readNext can find decoded blocks by absolute offset.
    m_decodedBase = 0;
    // A header whose check fails at the current size is read again from offset 0 at the older
    // size.
    if (!readNext(src, key, TConfigHeader::kSize, raw).checkOk) {
        src.seek(0);
        if (!readNext(src, key, TConfigHeader::kOldSize, raw).checkOk) {
            m_detail.problem = Problem::Header;
            return kReadWrongKey;
        }
        old = true;
    }
    // Damaged stays for every later failure unless readBody records Truncated; success and an
    // unlisted version both set None.
    m_detail.problem = Problem::Damaged; // until the whole file is read
    auto& h = m_model.header;
    if (old) {
        // The header's own size field must name the layout it was read as; an old-size header that
        // gives the current size is invalid.
        if (rec::getU16(&raw[TConfigHeader::kHeaderSize]) != TConfigHeader::kOldSize)
            return kReadInvalid;
        std::copy_n(raw.begin(), kOldHeaderSplit, h.b.begin());
        std::copy(raw.begin() + kOldHeaderSplit + 2, raw.end(), h.b.begin() + TConfigHeader::kSelectedModule);
        // The user assignment count is recomputed as modules times users; e.g. 4 modules and 30
        // users give 120 assignment blocks.
        h.setU32(TConfigHeader::kUserAssignments,
                 static_cast<std::uint32_t>(h.u16(TConfigHeader::kModules)) * h.u16(TConfigHeader::kUsers));
    } else {
        if (rec::getU16(&raw[TConfigHeader::kHeaderSize]) != TConfigHeader::kSize)
            return kReadInvalid;
        std::copy(raw.begin(), raw.end(), h.b.begin());
    }
    m_version = h.version();
    const auto it = std::find(kVersions.begin(), kVersions.end(), m_version);
    if (it == kVersions.end()) {
        m_model.clear();
        m_detail.problem = Problem::None;
        return kReadVersion;
    }
    const int rank = static_cast<int>(it - kVersions.begin());
    // Position just past the header block, its 4-byte prefix included; the body starts here.
    const std::size_t headerBytes = src.position();
    m_decodedBase = headerBytes;
    const int r = readBody(bytes.subspan(headerBytes), key, rank, raw);
    if (r != kReadOk) {
        m_model.clear();
        if (m_detail.problem == Problem::Truncated) {
            // readBody measured from the start of the body; adding the header turns the logged
            // figure into a whole-file size.
            m_detail.announcedSize += headerBytes;
            if (!m_quiet)
                logWrite(
                    formatText("KKd cut short %s of %s bytes",
                               {std::to_string(m_detail.fileSize), std::to_string(m_detail.announcedSize)}));
        }
        return r;
    }
    m_detail.problem = Problem::None;
    // Bytes after the last block do not fail the read; they are only logged here, while
    // verifyImage rejects them.
    if (m_detail.extraBytes > 0 && !m_quiet)
        logWrite(formatText("KKd %s bytes after the last block", {std::to_string(m_detail.extraBytes)}));
    return kReadOk;
}

// Reads the body blocks in a fixed order: info names, users, groups, group and then user
// assignments, modules (record, page image and, from kRankD on, a reserved block), then the four
// exception lists. Each block is taken through readNext, and per-rank adjustments are applied as
// records are stored.
int TFileIO::readBody(std::span<const std::uint8_t> rest, std::string_view key, int rank,
                      const std::vector<std::uint8_t>& /*header*/) {
    auto& h = m_model.header;
    auto& store = m_model.store;
    const std::uint64_t modules = h.u16(TConfigHeader::kModules);
    const std::uint64_t users = h.u16(TConfigHeader::kUsers);
    // One header byte, so at most 255 groups, matching the limit that checkWritable enforces.
    const std::uint64_t groups = h.b[TConfigHeader::kGroups];
    std::uint64_t groupAssign = h.u32(TConfigHeader::kGroupAssignments);
    // A count of 0 means one record per group and module; e.g. 3 groups and 8 modules give 24
    // group assignment blocks.
    if (groupAssign == 0)
        groupAssign = groups * modules;
    const std::uint64_t userAssign = h.u32(TConfigHeader::kUserAssignments);
    const std::uint64_t exc = h.u16(TConfigHeader::kExceptions);
    const std::uint64_t excSch = h.u16(TConfigHeader::kExcSchedules);
    const std::uint64_t excFr = h.u16(TConfigHeader::kExcFrames);
    const std::uint64_t excVal = h.u16(TConfigHeader::kExceptionValues);
    // Rank D stores 16-byte assignment blocks, while other ranks use the full record size.
    const std::size_t asz = rank == kRankD ? 16 : TRecUsrMod::kSize;
    const bool hasReserved = rank >= kRankD;
    const std::uint64_t moduleBytes =
        TRecKloc::kSize + 4 + kPageImageSize + 4 + (hasReserved ? kReservedBlockSize + 4 : 0);
    // Smallest body the header counts allow, each block counted as its data plus 4 bytes; in 64
    // bits even the largest counts cannot overflow.
    const std::uint64_t need = TInfoNames::kSize + 4 + users * (TRecUsr::kSize + 4) +
                               groups * (TRecGrupa::kSize + 4) + (groupAssign + userAssign) * (asz + 4) +
                               modules * moduleBytes + exc * (TRecWyjatek::kSize + 4) +
                               excSch * (TRecSchematWyj::kSize + 4) + (excFr + excVal) * 8;
    // Every count must be backed by the bytes present: a damaged header never makes the reader allocate
    // or loop beyond the file.
    if (users > kMaxUsers)
        return kReadInvalid;
    if (need > rest.size()) {
        m_detail.problem = ReadDetail::Problem::Truncated;
        m_detail.announcedSize = need;
        return kReadInvalid;
    }

    ByteSource src(rest);
    std::vector<std::uint8_t> data;
    auto block = [&](std::size_t size) { return readNext(src, key, size, data).checkOk; };

    if (!block(TInfoNames::kSize))
        return kReadInvalid;
    std::copy(data.begin(), data.end(), m_model.infoNames.b.begin());

    // Only a user repeating the id of the record directly before it is skipped; checkWritable
    // refuses such neighbours, so a saved file has none.
    int prevId = -1;
    for (std::uint64_t i = 0; i < users; ++i) {
        if (!block(TRecUsr::kSize))
            return kReadInvalid;
        TRecUsr u;
        std::copy(data.begin(), data.end(), u.b.begin());
        u = writtenUser(u);
        if (u.id() == prevId) {
            if (!m_quiet)
                logWrite(formatText("Skipped usr id=%d", {int(u.id())}));
            continue;
        }
        prevId = u.id();
        // Fields are cleared by rank: the module-given id up to F, card flags up to G, and up to E
        // a code collision state becomes the code-from-module state.
        if (rank <= kRankF)
            u.setModuleGivenId(0);
        if (rank <= kRankE && u.codeState() == TRecUsr::kCodeCollision)
            u.setCodeState(TRecUsr::kCodeFromModule);
        if (rank <= kRankG)
            u.setCardFlags(0);
        store.appendUser(u);
    }

    for (std::uint64_t i = 0; i < groups; ++i) {
        if (!block(TRecGrupa::kSize))
            return kReadInvalid;
        TRecGrupa g;
        std::copy(data.begin(), data.end(), g.b.begin());
        store.groups().push_back(g);
    }

    auto assignment = [&]() {
        TRecUsrMod r;
        // Prefilled with 0xFF, so the bytes past a short 16-byte rank D block read as 0xFF.
        r.b.fill(0xFF);
        std::copy(data.begin(), data.end(), r.b.begin());
        return r;
    };
    for (std::uint64_t i = 0; i < groupAssign; ++i) {
        if (!block(asz))
            return kReadInvalid;
        TRecUsrMod r = assignment();
        if (rank == kRankD)
            r.setEntriesLimit(255);
        store.appendGroupMod(writtenGroupMod(r));
    }
    for (std::uint64_t i = 0; i < userAssign; ++i) {
        if (!block(asz))
            return kReadInvalid;
        TRecUsrMod r = assignment();
        // Up to rank E, user assignments get entries limit 255 and a not-present record in edit
        // becomes synced, before writtenUserMod's rules run.
        if (rank <= kRankE) {
            r.setEntriesLimit(255);
            if (!r.present() && r.state() == TRecUsrMod::kEdit)
                r.setState(TRecUsrMod::kSynced);
        }
        store.addUserModRecord(writtenUserMod(r));
    }

    std::vector<int> addresses;
    std::vector<std::uint8_t> record, options;
    for (std::uint64_t i = 0; i < modules; ++i) {
        if (!block(TRecKloc::kSize))
            return kReadInvalid;
        // Copied out because each block() call reuses data; clearing data gives an empty reserved
        // span when the rank has no reserved block.
        record = data;
        if (!block(kPageImageSize))
            return kReadInvalid;
        options = data;
        data.clear();
        if (hasReserved && !block(kReservedBlockSize))
            return kReadInvalid;
        TRecKloc r;
        std::copy(record.begin(), record.end(), r.b.begin());
        const int a = r.address();
        // Skipped modules still had all their blocks consumed above, so the later blocks stay in
        // step.
        if (a < kMinAddress || a > kMaxAddress)
            continue;
        if (m_model.modules.moduleByAddress(a) != nullptr) {
            if (!m_quiet)
                logWrite(formatText("KKd duplicate adr=%d", {a}));
            continue;
        }
        if (!m_quiet)
            logWrite(formatText("KKd adr=%d  sn=%s", {a, identityHex(r)}));
        auto image = std::make_unique<TKloc>(m_model.modules.clock());
        // A module whose stored bytes fail to load is dropped and gets no address.
        if (!image->loadStored(record, options,
                               hasReserved ? std::span<const std::uint8_t>(data)
                                           : std::span<const std::uint8_t>()))
            continue;
        // Up to rank E, the loaded image also gets one option byte set.
        if (rank <= kRankE)
            image->setOptionByte(9, 48, 1);
        // An address is kept only when the model accepted the module, so addresses lists exactly
        // the modules held, in load order.
        if (m_model.modules.add(std::move(image)) != nullptr)
            addresses.push_back(a);
    }
    store.setModuleAddresses(addresses);
    m_model.relinkModuleRecords();

    auto readList = [&](auto& list, std::uint64_t count) {
        using Rec = typename std::decay_t<decltype(list)>::value_type;
        for (std::uint64_t i = 0; i < count; ++i) {
            if (!block(Rec::kSize))
                return false;
            Rec r;
            std::copy(data.begin(), data.end(), r.b.begin());
            list.push_back(r);
        }
        return true;
    };
    if (!readList(m_model.exceptions, exc) || !readList(m_model.excSchedules, excSch) ||
        !readList(m_model.excFrames, excFr) || !readList(m_model.excValues, excVal))
        return kReadInvalid;
    // Bytes after the last block are counted; readBytes logs them and verifyImage refuses any.
    m_detail.extraBytes = src.remaining();
    // A freshly read model counts as unmodified even after the rank adjustments changed records.
    store.setModified(false);
    return kReadOk;
}

// Decoded blocks are matched by absolute offset, and m_decodedNext only moves forward, so blocks
// must be asked for in increasing offset, as readBytes and readBody do. A block of another size at
// that offset, or too few bytes left, falls back to readBlock. A matched block is skipped in src
// along with its 4-byte prefix, and its check result comes from the decoding.
BlockRead TFileIO::readNext(ByteSource& src, std::string_view key, std::size_t size,
                            std::vector<std::uint8_t>& data) {
    // An image decoded beforehand (the read-back of a save): the block the reader asks for, when it lies
    // where the writer put one of that size; anything else is read as from a file.
    if (m_decoded != nullptr && key.size() >= 2) {
        const std::size_t at = m_decodedBase + src.position();
        const auto& blocks = m_decoded->blocks;
        while (m_decodedNext < blocks.size() && blocks[m_decodedNext].offset < at)
            ++m_decodedNext;
        if (m_decodedNext < blocks.size() && blocks[m_decodedNext].offset == at &&
            blocks[m_decodedNext].size == size && src.remaining() >= size + 4) {
            const auto plain = std::span(m_decoded->plain).subspan(at + 4, size);
            data.assign(plain.begin(), plain.end());
            src.take(size + 4);
            return {static_cast<long long>(size), m_decoded->checkOk[m_decodedNext++] != 0};
        }
    }
    return readBlock(src, key, size, data);
}

// Streams the same blocks as build through writeBlock, without checkWritable or a read-back.
bool TFileIO::writeTo(ByteSink& sink, std::string_view key) {
    if (!isUsableKey(key))
        return false;
    return forEachBlock([&](std::span<const std::uint8_t> data) { return writeBlock(sink, key, data); });
}

// Writes the version and every count into m_model.header before the first block, so the header
// block always describes the blocks that follow; it also marks each module record as written. It
// stops at the first callback that returns false. build runs checkWritable first, so the narrowing
// casts keep the counts.
bool TFileIO::forEachBlock(const std::function<bool(std::span<const std::uint8_t>)>& block) {
    auto& h = m_model.header;
    const auto& store = m_model.store;
    const auto userOrder = writeOrderOfUserMods(store);
    const auto groupOrder = writeOrderOfGroupMods(store);
    h.setVersion(kWrittenVersion);
    h.setU16(TConfigHeader::kHeaderSize, TConfigHeader::kSize);
    h.setU16(TConfigHeader::kModules, static_cast<std::uint16_t>(m_model.modules.count()));
    h.setU16(TConfigHeader::kUsers, static_cast<std::uint16_t>(store.users().size()));
    h.b[TConfigHeader::kGroups] = static_cast<std::uint8_t>(store.groups().size());
    h.setU32(TConfigHeader::kGroupAssignments, static_cast<std::uint32_t>(store.groupMods().size()));
    h.setU32(TConfigHeader::kUserAssignments, static_cast<std::uint32_t>(store.userMods().size()));
    h.setU16(TConfigHeader::kExceptions, static_cast<std::uint16_t>(m_model.exceptions.size()));
    h.setU16(TConfigHeader::kExcSchedules, static_cast<std::uint16_t>(m_model.excSchedules.size()));
    h.setU16(TConfigHeader::kExcFrames, static_cast<std::uint16_t>(m_model.excFrames.size()));
    h.setU16(TConfigHeader::kExceptionValues, static_cast<std::uint16_t>(m_model.excValues.size()));

    bool ok = block(h.b) && block(m_model.infoNames.b);
    for (std::size_t i = 0; ok && i < store.users().size(); ++i)
        ok = block(writtenUser(store.users()[i]).b);
    for (std::size_t i = 0; ok && i < store.groups().size(); ++i)
        ok = block(store.groups()[i].b);
    for (std::size_t i = 0; ok && i < groupOrder.size(); ++i)
        ok = block(writtenGroupMod(store.groupMods()[groupOrder[i]]).b);
    for (std::size_t i = 0; ok && i < userOrder.size(); ++i)
        ok = block(writtenUserMod(store.userMods()[userOrder[i]]).b);
    // Three blocks per module in load order: record, option bytes, reserved block.
    for (TKloc* k : m_model.modules.loadOrder()) {
        if (!ok)
            break;
        k->record().setRecordState(TRecKloc::kStateWritten);
        ok = block(k->record().b) && block(k->options().bytes()) && block(k->reservedBlock());
    }
    for (std::size_t i = 0; ok && i < m_model.exceptions.size(); ++i)
        ok = block(m_model.exceptions[i].b);
    for (std::size_t i = 0; ok && i < m_model.excSchedules.size(); ++i)
        ok = block(m_model.excSchedules[i].b);
    for (std::size_t i = 0; ok && i < m_model.excFrames.size(); ++i)
        ok = block(m_model.excFrames[i].b);
    for (std::size_t i = 0; ok && i < m_model.excValues.size(); ++i)
        ok = block(m_model.excValues[i].b);
    return ok;
}

// Returns empty when the model fits the file format; otherwise returns a short text naming the
// first limit exceeded, checked in the order below.
std::string TFileIO::checkWritable() const {
    const auto& store = m_model.store;
    auto over = [](const char* what, std::uint64_t count, std::uint64_t limit) {
        return std::string(what) + " " + std::to_string(count) + " > " + std::to_string(limit);
    };
    constexpr std::uint64_t kU8 = 255, kU16 = 65535, kU32 = 0xFFFFFFFFu;
    const std::uint64_t users = store.users().size(), groups = store.groups().size();
    const std::uint64_t modules = static_cast<std::uint64_t>(m_model.modules.count());
    if (users > kMaxUsers)
        return over("users", users, kMaxUsers);
    // Only neighbouring duplicates are refused, the same case the reader skips.
    for (std::size_t i = 1; i < store.users().size(); ++i)
        if (store.users()[i].id() == store.users()[i - 1].id())
            return "users[" + std::to_string(i) + "] repeats id " + std::to_string(store.users()[i].id());
    if (groups > kU8)
        return over("groups", groups, kU8);
    // The reader takes a group assignment count of 0 as groups x modules.
    if (groups > 0 && modules > 0 && store.groupMods().empty())
        return std::to_string(groups) + " groups without per-module records";
    if (store.groupMods().size() > kU32)
        return over("group assignments", store.groupMods().size(), kU32);
    if (store.userMods().size() > kU32)
        return over("user assignments", store.userMods().size(), kU32);
    if (modules > Configuration::kMaxModules)
        return over("modules", modules, Configuration::kMaxModules);
    // Addresses must be in range and unique; the reader skips any others, and the read-back check
    // would then fail.
    std::array<bool, 256> seen{};
    for (const TKloc* k : m_model.modules.loadOrder()) {
        const int a = k->record().address();
        if (a < kMinAddress || a > kMaxAddress || seen[static_cast<std::size_t>(a)])
            return "module address " + std::to_string(a);
        seen[static_cast<std::size_t>(a)] = true;
    }
    const std::pair<const char*, std::uint64_t> lists[] = {
        {"exceptions", m_model.exceptions.size()},
        {"exceptional schedules", m_model.excSchedules.size()},
        {"exceptional frames", m_model.excFrames.size()},
        {"exception values", m_model.excValues.size()},
    };
    for (const auto& [what, count] : lists)
        if (count > kU16)
            return over(what, count, kU16);
    // The whole image must stay within the reader's size limit, so a saved file can be read again.
    const std::uint64_t size = imageSize();
    if (size > kMaxFileSize)
        return over("bytes", size, kMaxFileSize);
    return {};
}

// Exact size of the image build produces: each block is its data plus a 4-byte prefix, each module
// has all three blocks, and assignments use the full record size.
std::uint64_t TFileIO::imageSize() const {
    const auto& store = m_model.store;
    const std::uint64_t modules = static_cast<std::uint64_t>(m_model.modules.count());
    return TConfigHeader::kSize + 4 + TInfoNames::kSize + 4 + store.users().size() * (TRecUsr::kSize + 4) +
           store.groups().size() * (TRecGrupa::kSize + 4) +
           (store.groupMods().size() + store.userMods().size()) * (TRecUsrMod::kSize + 4) +
           modules * (TRecKloc::kSize + 4 + kPageImageSize + 4 + kReservedBlockSize + 4) +
           m_model.exceptions.size() * (TRecWyjatek::kSize + 4) +
           m_model.excSchedules.size() * (TRecSchematWyj::kSize + 4) +
           (m_model.excFrames.size() + m_model.excValues.size()) * 8;
}

// Records the problem, logs the text and returns false, so callers can return its result directly.
bool TFileIO::refuse(WriteProblem problem, const std::string& logText) {
    m_writeProblem = problem;
    logWrite(logText);
    return false;
}

// Turns resolveTarget's verdict into a refusal with its own WriteProblem; Unusable falls through
// to the last refusal.
bool TFileIO::checkTarget(const std::filesystem::path& path, ReplaceTarget& target) {
    switch (resolveTarget(path, target)) {
    case TargetCheck::Ok:
        return true;
    case TargetCheck::NotRegular:
        return refuse(WriteProblem::NotRegular, "err : TFileIO.write not a file " + path.string());
    case TargetCheck::NoFolder:
        return refuse(WriteProblem::NoFolder, "err : TFileIO.write no folder " + path.string());
    case TargetCheck::Unusable:
        break;
    }
    return refuse(WriteProblem::Unusable, "err : TFileIO.write pth" + path.string());
}

// The model is marked unmodified only after both build and writeBytes succeed.
bool TFileIO::write(const std::filesystem::path& path, std::string_view key) {
    std::vector<std::uint8_t> bytes;
    if (!build(key, bytes) || !writeBytes(path, bytes))
        return false;
    m_model.store.setModified(false);
    return true;
}

// Produces the complete sealed image in out. A key, limit, layout or verification failure is
// reported through m_writeProblem and returns false.
bool TFileIO::build(std::string_view key, std::vector<std::uint8_t>& out) {
    m_writeProblem = WriteProblem::None;
    m_lockHolder = {};
    out.clear();
    if (!isUsableKey(key))
        return refuse(WriteProblem::Key, "err : TFileIO.write key");
    if (const std::string beyond = checkWritable(); !beyond.empty())
        return refuse(WriteProblem::Limits, "err : TFileIO.write limit " + beyond);
    // imageSize is exact, so the inserts below never reallocate.
    out.reserve(imageSize());
    // The blocks' data first, then their checks and scrambling, each block on its own (both cores).
    std::vector<BlockSpan> blocks;
    const bool laid = forEachBlock([&](std::span<const std::uint8_t> data) {
        // Each block's data must be at least 4 bytes and fit kMaxBlockSize with its prefix; any
        // other block fails the build.
        if (data.size() < 4 || data.size() + 4 > kMaxBlockSize)
            return false;
        // The recorded offset points at the 4-byte prefix, which stays zero until sealBlocks fills
        // it.
        blocks.push_back({out.size(), data.size()});
        out.insert(out.end(), 4, 0);
        out.insert(out.end(), data.begin(), data.end());
        return true;
    });
    if (!laid)
        return refuse(WriteProblem::Write, "err : TFileIO.write build");
    sealBlocks(out, blocks, key);
    // The image must read back as the model it was made from, or no file is replaced by it.
    if (!verifyImage(out, blocks, key))
        return refuse(WriteProblem::Verify, "err : TFileIO.write verify");
    return true;
}

// The target is checked once before locking for a quick refusal and again under the lock in
// writeLocked.
bool TFileIO::writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    m_writeProblem = WriteProblem::None;
    m_lockHolder = {};
    m_backup = {};
    ReplaceTarget target;
    if (!checkTarget(path, target))
        return false;
    // The caller's lock when it covers this file, else the file's own for the time of this write.
    std::unique_lock<std::mutex> callerLock;
    if (heldLock != nullptr)
        callerLock = heldLock->guardFor(path);
    FileLock ownLock;
    // ownLock lives until this method returns, so writeLocked runs under it; when taking it fails,
    // the holder is kept in m_lockHolder for the caller.
    if (!callerLock.owns_lock()) {
        switch (ownLock.take(path, LockHolder::Use::Save)) {
        case FileLock::Result::Taken:
            break;
        case FileLock::Result::Held:
            m_lockHolder = ownLock.holder();
            return refuse(WriteProblem::Locked, "err : TFileIO.write locked " + path.string());
        case FileLock::Result::Failed:
            return refuse(WriteProblem::Lock, "err : TFileIO.write lock " + path.string());
        }
    }
    // onLocked runs once the lock is held, before the target is examined again.
    if (onLocked)
        onLocked();
    return writeLocked(path, bytes);
}

bool TFileIO::writeLocked(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // Examined again under the lock: the writer before may have created the file.
    ReplaceTarget target;
    if (!checkTarget(path, target))
        return false;
    if (target.readOnly)
        return refuse(WriteProblem::ReadOnly, "err : TFileIO.write read-only " + path.string());
    // Under the lock no other writer of this file runs: a temporary file beside it is a killed writer's.
    if (const int n = removeLeftoverTempFiles(target.path); n > 0)
        logWrite("TFileIO.write removed " + std::to_string(n) + " left-over temporary files of " +
                 path.string());
    auto temp = TempFile::create(target);
    if (!temp)
        return refuse(WriteProblem::Create, "err : TFileIO.write pth" + path.string());
    std::unique_ptr<OutputFile> out;
    // With an openOutput hook, the temporary file's own descriptor is closed and the hook reopens
    // it by path; otherwise PosixOutputFile takes over that descriptor.
    if (openOutput) {
        ::close(temp->takeFd());
        out = openOutput(temp->path());
    } else {
        out = std::make_unique<PosixOutputFile>(temp->takeFd());
    }
    if (!out)
        return refuse(WriteProblem::Create, "err : TFileIO.write pth" + path.string());
    bool ok = out->write(bytes);
    // close() runs even after a failed write, so the file is closed in every case.
    ok = out->close() && ok;
    // Released before verification, so the file is read back only after it was closed.
    out.reset();
    if (!ok)
        return refuse(WriteProblem::Write, "err : TFileIO.write " + path.string());
    if (!verifyWritten(temp->path(), bytes))
        return refuse(WriteProblem::Verify, "err : TFileIO.write verify " + path.string());
    // The previous content is kept as a backup beside the event database; a backup that cannot be made
    // does not stop the save, but is said (lastBackup()).
    if (target.exists) {
        // The backup is made before commit, so it holds the content about to be replaced; a failed
        // backup is logged and the save goes on.
        m_backup = makeBackup(target.path, path, m_clock->localNow(), backupsKept());
        if (!m_backup.made)
            logWrite("err : TFileIO.write backup " + m_backup.folder.string() + " " + m_backup.reason);
    }
    // The target is replaced only after the written bytes were verified and a backup was tried.
    if (!temp->commit())
        return refuse(WriteProblem::Replace, "err : TFileIO.write rename " + path.string());
    return true;
}

// Passes only when the file has exactly the expected size and every byte read back matches.
bool TFileIO::verifyWritten(const std::filesystem::path& written, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    if (std::filesystem::file_size(written, ec) != bytes.size() || ec)
        return false;
    std::ifstream in(written, std::ios::binary);
    std::vector<std::uint8_t> got(bytes.size());
    in.read(reinterpret_cast<char*>(got.data()), static_cast<std::streamsize>(got.size()));
    return in.gcount() == static_cast<std::streamsize>(got.size()) && std::ranges::equal(got, bytes);
}

// Reads the image into a separate Configuration through a quiet second TFileIO, reusing blocks
// decoded once. It then compares each part with the model as forEachBlock wrote it.
bool TFileIO::verifyImage(std::span<const std::uint8_t> image, std::span<const BlockSpan> blocks,
                          std::string_view key) {
    Configuration back(m_model.modules.clock());
    TFileIO reader(back, *m_clock);
    reader.m_quiet = true;
    // The blocks are decoded on both cores first; the reader then takes them as it reads a file.
    const DecodedBlocks decoded = decodeBlocks(image, blocks, key);
    reader.m_decoded = &decoded;
    if (reader.readBytes(image, key) != kReadOk || reader.m_detail.extraBytes != 0)
        return false;
    // Every record read back must be the model's record as written, in the order written.
    const auto& store = m_model.store;
    const auto& got = back.store;
    // The model header already holds the counts forEachBlock set, so equal headers also mean equal
    // counts.
    if (back.header.b != m_model.header.b || back.infoNames.b != m_model.infoNames.b ||
        !sameRecords(got.groups(), store.groups()) || got.users().size() != store.users().size() ||
        got.groupMods().size() != store.groupMods().size() ||
        got.userMods().size() != store.userMods().size())
        return false;
    // Users are compared in store order, after the same rule the reader applied to them.
    for (std::size_t i = 0; i < store.users().size(); ++i)
        if (got.users()[i].b != writtenUser(store.users()[i]).b)
            return false;
    // Assignments are compared against the model's records taken in write order, since the reader
    // stores them in that order.
    const auto groupOrder = writeOrderOfGroupMods(store);
    for (std::size_t i = 0; i < groupOrder.size(); ++i)
        if (got.groupMods()[i].b != writtenGroupMod(store.groupMods()[groupOrder[i]]).b)
            return false;
    const auto userOrder = writeOrderOfUserMods(store);
    for (std::size_t i = 0; i < userOrder.size(); ++i)
        if (got.userMods()[i].b != writtenUserMod(store.userMods()[userOrder[i]]).b)
            return false;
    // Modules are compared in load order on all three blocks.
    const auto mine = m_model.modules.loadOrder();
    const auto read = back.modules.loadOrder();
    if (read.size() != mine.size())
        return false;
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (read[i]->record().b != mine[i]->record().b ||
            !std::ranges::equal(read[i]->options().bytes(), mine[i]->options().bytes()) ||
            !std::ranges::equal(read[i]->reservedBlock(), mine[i]->reservedBlock()))
            return false;
    // Exception lists are compared as stored, since they are written and read without any change.
    return sameRecords(back.exceptions, m_model.exceptions) &&
           sameRecords(back.excSchedules, m_model.excSchedules) &&
           sameRecords(back.excFrames, m_model.excFrames) && sameRecords(back.excValues, m_model.excValues);
}

} // namespace vorta
