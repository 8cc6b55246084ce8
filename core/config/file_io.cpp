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

namespace vorta {

namespace {

constexpr std::array<std::string_view, 7> kVersions = {"1.0b", "1.0c", "1.0d", "1.0e",
                                                       "1.0f", "1.0g", "1.0h"};
constexpr int kRankD = 2, kRankE = 3, kRankF = 4, kRankG = 5;
/// Larger files are refused without reading them whole (the largest configuration is about 30 MB).
constexpr std::uintmax_t kMaxFileSize = 256u * 1024u * 1024u;
constexpr std::size_t kOldHeaderSplit = 366; // fields up to here keep their offsets in the older header

class PosixOutputFile final : public OutputFile {
public:
    explicit PosixOutputFile(int fd) : m_fd(fd) { m_buf.reserve(kBuffer); }
    ~PosixOutputFile() override {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool write(std::span<const std::uint8_t> bytes) override {
        if (!m_ok)
            return false;
        if (m_buf.size() + bytes.size() > kBuffer && !flush())
            return false;
        if (bytes.size() >= kBuffer)
            return put(bytes);
        m_buf.insert(m_buf.end(), bytes.begin(), bytes.end());
        return true;
    }
    bool close() override {
        if (m_fd < 0)
            return m_ok;
        m_ok = flush() && m_ok;
        m_ok = ::fsync(m_fd) == 0 && m_ok;
        m_ok = ::close(m_fd) == 0 && m_ok;
        m_fd = -1;
        return m_ok;
    }

private:
    static constexpr std::size_t kBuffer = 1 << 20;
    bool flush() {
        const bool ok = put(m_buf);
        m_buf.clear();
        return ok;
    }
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
    bool m_ok = true;
    std::vector<std::uint8_t> m_buf;
};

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
    std::unordered_map<int, std::vector<std::size_t>> byOwner;
    for (std::size_t i = 0; i < recs.size(); ++i)
        byOwner[byGroup ? recs[i].group() : recs[i].userId()].push_back(i);
    std::vector<std::size_t> out;
    out.reserve(recs.size());
    std::vector<bool> done(recs.size(), false);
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
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (!done[i])
            out.push_back(i);
    return out;
}

} // namespace

std::vector<std::size_t> writeOrderOfUserMods(const TUserStore& s) {
    return groupedOrder(
        s.userMods(), s.users(), [](const TRecUsr& u) { return int(u.id()); }, false);
}

std::vector<std::size_t> writeOrderOfGroupMods(const TUserStore& s) {
    return groupedOrder(
        s.groupMods(), s.groups(), [](const TRecGrupa& g) { return int(g.number()); }, true);
}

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

TFileIO::TFileIO(Configuration& model) : m_model(model), m_clock(&systemClock()) {}
TFileIO::TFileIO(Configuration& model, const Clock& clock) : m_model(model), m_clock(&clock) {}

bool TFileIO::isAcceptedVersion(std::string_view version) {
    return std::find(kVersions.begin(), kVersions.end(), version) != kVersions.end();
}

std::string TFileIO::baseName(const std::filesystem::path& configPath) {
    // Each character counts as its Windows-1250 byte: one of 0x83 or more is shifted down by 0x83 (so
    // "ą" 0xB9 gives "6"), then anything that is not a letter or digit becomes "_".
    const std::string utf8 = configPath.filename().string();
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

std::filesystem::path TFileIO::eventFolder(const std::filesystem::path& configPath) {
    return configPath.parent_path() / baseName(configPath);
}

std::filesystem::path TFileIO::backupPath(const std::filesystem::path& configPath) const {
    return eventFolder(configPath) /
           (configPath.stem().string() + "_" + stampText(m_clock->localNow()) + ".bck");
}

int TFileIO::read(const std::filesystem::path& path, std::string_view key) {
    m_model.clear();
    m_version.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return kReadNoFile;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return kReadNoFile;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return kReadNoFile;
    // A file beyond any configuration's size is judged by its header alone (and then refused).
    const std::size_t take = size > kMaxFileSize ? TConfigHeader::kSize + 4 : static_cast<std::size_t>(size);
    std::vector<std::uint8_t> bytes(take);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(take));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    const int r = readBytes(bytes, key);
    return r == kReadOk && size > kMaxFileSize ? kReadInvalid : r;
}

int TFileIO::readWithFallback(const std::filesystem::path& path, std::string_view dataKey) {
    const int r = read(path, dataKey);
    return r == kReadWrongKey && dataKey != kFixedKey ? read(path, kFixedKey) : r;
}

int TFileIO::readBytes(std::span<const std::uint8_t> bytes, std::string_view key) {
    m_model.clear();
    m_version.clear();
    if (key.size() < 2)
        return kReadWrongKey;
    if (bytes.size() < TConfigHeader::kOldSize + 4)
        return kReadInvalid;
    ByteSource src(bytes);
    std::vector<std::uint8_t> raw;
    bool old = false;
    if (!readBlock(src, key, TConfigHeader::kSize, raw).checkOk) {
        src.seek(0);
        if (!readBlock(src, key, TConfigHeader::kOldSize, raw).checkOk)
            return kReadWrongKey;
        old = true;
    }
    auto& h = m_model.header;
    if (old) {
        if (rec::getU16(&raw[TConfigHeader::kHeaderSize]) != TConfigHeader::kOldSize)
            return kReadInvalid;
        std::copy_n(raw.begin(), kOldHeaderSplit, h.b.begin());
        std::copy(raw.begin() + kOldHeaderSplit + 2, raw.end(), h.b.begin() + TConfigHeader::kSelectedModule);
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
        return kReadVersion;
    }
    const int rank = static_cast<int>(it - kVersions.begin());
    const int r = readBody(bytes.subspan(src.position()), key, rank, raw);
    if (r != kReadOk) {
        m_model.clear();
        return r;
    }
    return kReadOk;
}

int TFileIO::readBody(std::span<const std::uint8_t> rest, std::string_view key, int rank,
                      const std::vector<std::uint8_t>& /*header*/) {
    auto& h = m_model.header;
    auto& store = m_model.store;
    const std::uint64_t modules = h.u16(TConfigHeader::kModules);
    const std::uint64_t users = h.u16(TConfigHeader::kUsers);
    const std::uint64_t groups = h.b[TConfigHeader::kGroups];
    std::uint64_t groupAssign = h.u32(TConfigHeader::kGroupAssignments);
    if (groupAssign == 0)
        groupAssign = groups * modules;
    const std::uint64_t userAssign = h.u32(TConfigHeader::kUserAssignments);
    const std::uint64_t exc = h.u16(TConfigHeader::kExceptions);
    const std::uint64_t excSch = h.u16(TConfigHeader::kExcSchedules);
    const std::uint64_t excFr = h.u16(TConfigHeader::kExcFrames);
    const std::uint64_t excVal = h.u16(TConfigHeader::kExceptionValues);
    const std::size_t asz = rank == kRankD ? 16 : TRecUsrMod::kSize;
    const bool hasReserved = rank >= kRankD;
    const std::uint64_t moduleBytes =
        TRecKloc::kSize + 4 + kPageImageSize + 4 + (hasReserved ? kReservedBlockSize + 4 : 0);
    const std::uint64_t need = TInfoNames::kSize + 4 + users * (TRecUsr::kSize + 4) +
                               groups * (TRecGrupa::kSize + 4) + (groupAssign + userAssign) * (asz + 4) +
                               modules * moduleBytes + exc * (TRecWyjatek::kSize + 4) +
                               excSch * (TRecSchematWyj::kSize + 4) + (excFr + excVal) * 8;
    // Every count must be backed by the bytes present: a damaged header never makes the reader allocate
    // or loop beyond the file.
    if (users > kMaxUsers || need > rest.size())
        return kReadInvalid;

    ByteSource src(rest);
    std::vector<std::uint8_t> data;
    auto block = [&](std::size_t size) { return readBlock(src, key, size, data).checkOk; };

    if (!block(TInfoNames::kSize))
        return kReadInvalid;
    std::copy(data.begin(), data.end(), m_model.infoNames.b.begin());

    int prevId = -1;
    for (std::uint64_t i = 0; i < users; ++i) {
        if (!block(TRecUsr::kSize))
            return kReadInvalid;
        TRecUsr u;
        std::copy(data.begin(), data.end(), u.b.begin());
        std::fill_n(&u.b[480], 4, 0);
        if (u.id() == prevId) {
            logWrite(formatText("Skipped usr id=%d", {int(u.id())}));
            continue;
        }
        prevId = u.id();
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
        r.b.fill(0xFF);
        std::copy(data.begin(), data.end(), r.b.begin());
        return r;
    };
    for (std::uint64_t i = 0; i < groupAssign; ++i) {
        if (!block(asz))
            return kReadInvalid;
        TRecUsrMod r = assignment();
        if (rank == kRankD)
            r.b[16] = 255;
        if ((r.b[17] & 1) == 0 && r.b[0] != 0 && r.b[8] != 0)
            r.b[8] = 5;
        store.appendGroupMod(r);
    }
    for (std::uint64_t i = 0; i < userAssign; ++i) {
        if (!block(asz))
            return kReadInvalid;
        TRecUsrMod r = assignment();
        if (rank <= kRankE) {
            r.b[16] = 255;
            if (!r.present() && r.state() == TRecUsrMod::kEdit)
                r.setState(TRecUsrMod::kSynced);
        }
        if (rec::getU16(&r.b[4]) == 65535)
            r.b[0] = 0;
        if (r.state() > 10 && r.state() != 255)
            r.setState(255);
        store.addUserModRecord(r);
    }

    std::vector<int> addresses;
    std::vector<std::uint8_t> record, options;
    for (std::uint64_t i = 0; i < modules; ++i) {
        if (!block(TRecKloc::kSize))
            return kReadInvalid;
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
        if (a < kMinAddress || a > kMaxAddress)
            continue;
        if (m_model.modules.moduleByAddress(a) != nullptr) {
            logWrite(formatText("KKd duplicate adr=%d", {a}));
            continue;
        }
        logWrite(formatText("KKd adr=%d  sn=%s", {a, identityHex(r)}));
        auto image = std::make_unique<TKloc>(m_model.modules.clock());
        if (!image->loadStored(record, options,
                               hasReserved ? std::span<const std::uint8_t>(data)
                                           : std::span<const std::uint8_t>()))
            continue;
        if (rank <= kRankE)
            image->setOptionByte(9, 48, 1);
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
    store.setModified(false);
    return kReadOk;
}

bool TFileIO::writeTo(ByteSink& sink, std::string_view key) {
    if (!isUsableKey(key))
        return false;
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

    bool ok = writeBlock(sink, key, h.b) && writeBlock(sink, key, m_model.infoNames.b);
    for (std::size_t i = 0; ok && i < store.users().size(); ++i)
        ok = writeBlock(sink, key, store.users()[i].b);
    for (std::size_t i = 0; ok && i < store.groups().size(); ++i)
        ok = writeBlock(sink, key, store.groups()[i].b);
    for (std::size_t i = 0; ok && i < groupOrder.size(); ++i)
        ok = writeBlock(sink, key, store.groupMods()[groupOrder[i]].b);
    for (std::size_t i = 0; ok && i < userOrder.size(); ++i)
        ok = writeBlock(sink, key, store.userMods()[userOrder[i]].b);
    for (TKloc* k : m_model.modules.loadOrder()) {
        if (!ok)
            break;
        k->record().setRecordState(TRecKloc::kStateWritten);
        ok = writeBlock(sink, key, k->record().b) && writeBlock(sink, key, k->options().bytes()) &&
             writeBlock(sink, key, k->reservedBlock());
    }
    for (std::size_t i = 0; ok && i < m_model.exceptions.size(); ++i)
        ok = writeBlock(sink, key, m_model.exceptions[i].b);
    for (std::size_t i = 0; ok && i < m_model.excSchedules.size(); ++i)
        ok = writeBlock(sink, key, m_model.excSchedules[i].b);
    for (std::size_t i = 0; ok && i < m_model.excFrames.size(); ++i)
        ok = writeBlock(sink, key, m_model.excFrames[i].b);
    for (std::size_t i = 0; ok && i < m_model.excValues.size(); ++i)
        ok = writeBlock(sink, key, m_model.excValues[i].b);
    return ok;
}

bool TFileIO::write(const std::filesystem::path& path, std::string_view key) {
    if (!isUsableKey(key)) {
        logWrite("err : TFileIO.write key");
        return false;
    }
    const auto oldPath = path.parent_path() / (path.stem().string() + ".old");
    // The new file keeps the permissions of the file it replaces.
    std::error_code permEc;
    const auto st = std::filesystem::status(path, permEc);
    std::unique_ptr<OutputFile> out;
    if (openOutput)
        out = openOutput(oldPath);
    else if (!permEc && std::filesystem::is_regular_file(st))
        out = openOutputFile(oldPath, static_cast<unsigned>(st.permissions()) & 0777u, true);
    else
        out = openOutputFile(oldPath);
    if (!out) {
        logWrite("err : TFileIO.write pth" + oldPath.string());
        return false;
    }
    bool ok = writeTo(*out, key);
    ok = out->close() && ok;
    out.reset();
    std::error_code ec;
    if (!ok) {
        logWrite("err : TFileIO.write " + oldPath.string());
        std::filesystem::remove(oldPath, ec);
        return false;
    }
    // The previous content is kept as a backup beside the event database; a failed copy (or a new
    // file) does not stop the save.
    if (std::filesystem::exists(path, ec)) {
        const auto backup = backupPath(path);
        std::filesystem::create_directories(backup.parent_path(), ec);
        std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, ec);
    }
    std::filesystem::rename(oldPath, path, ec);
    if (ec) {
        logWrite("err : TFileIO.write rename " + path.string());
        std::filesystem::remove(oldPath, ec);
        return false;
    }
    m_model.store.setModified(false);
    return true;
}

} // namespace vorta
