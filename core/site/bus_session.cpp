/*
 * Parses the command-line options for a bus session and runs the session. open loads the module
 * images from a configuration file or builds them from a module list, then opens the serial port
 * and starts the worker in the bus role. The worker reports each completed polling pass and each
 * finished job through the observer callbacks. These record them under one mutex and wake the wait
 * methods, so a command thread can block until the bus has done enough work.
 */
#include "core/site/bus_session.hpp"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <utility>

#include "core/app/settings_apply.hpp"
#include "core/config/block.hpp"
#include "core/config/system_id.hpp"
#include "core/sys/hex.hpp"
#include "core/site/site_texts.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/ids_tool.hpp"
#include "core/text/text.hpp"

namespace vorta {

std::optional<std::vector<SessionModule>> parseModuleList(const std::string& text) {
    std::vector<SessionModule> out;
    std::istringstream in(text);
    std::string item;
    // Items are separated by commas. An empty item, as in "1,,2", fails the address check, and
    // empty text yields no items and is refused below.
    while (std::getline(in, item, ',')) {
        SessionModule m;
        const auto colon = item.find(':');
        const std::string addr = item.substr(0, colon);
        // The address must have one to three digits, so stoi cannot overflow; it is then checked
        // against the range.
        if (addr.empty() || addr.size() > 3 || addr.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        m.address = std::stoi(addr);
        if (m.address < kMinAddress || m.address > kMaxAddress)
            return std::nullopt;
        if (colon != std::string::npos) {
            const std::string hex = item.substr(colon + 1);
            const auto bytes = hexBytes(hex);
            // The serial must be exactly eight hex digits, giving four bytes: "1:0A0B0C0D" gives
            // address 1 with those bytes.
            if (hex.size() != 8 || !bytes)
                return std::nullopt;
            std::array<std::uint8_t, 4> s{};
            std::copy_n(bytes->begin(), s.size(), s.begin());
            if (s == std::array<std::uint8_t, 4>{})
                return std::nullopt; // all zero means "no serial"
            m.serial = s;
        }
        // A repeated address rejects the whole list.
        for (const auto& o : out)
            if (o.address == m.address)
                return std::nullopt;
        out.push_back(m);
    }
    if (out.empty())
        return std::nullopt;
    return out;
}

std::optional<std::array<std::uint8_t, 10>> parseSystemId(const std::string& text) {
    // Exactly 20 hex digits are taken as the raw ten bytes; any other text goes to
    // typedIdentifier.
    if (const auto bytes = hexBytes(text); bytes && bytes->size() == 10) {
        std::array<std::uint8_t, 10> id{};
        std::copy_n(bytes->begin(), id.size(), id.begin());
        return id;
    }
    return typedIdentifier(text);
}

BusOption takeBusOption(const std::vector<std::string>& args, std::size_t& i, BusSessionOptions& o,
                        std::string& error) {
    const std::string& a = args[i];
    if (a != "--port" && a != "--config" && a != "--key" && a != "--modules" && a != "--system-id")
        return BusOption::NotMine;
    // An option that is the last argument has no value and is Bad.
    if (i + 1 >= args.size()) {
        error = trf(txt::kToolNeedsValue, {a});
        return BusOption::Bad;
    }
    // i is moved onto the value, so the caller's loop increment steps past it.
    const std::string& v = args[++i];
    if (a == "--port") {
        o.port = v;
    } else if (a == "--config") {
        o.configPath = v;
    } else if (a == "--key") {
        o.key = v;
    } else if (a == "--modules") {
        auto list = parseModuleList(v);
        if (!list) {
            error = tr(txt::kToolModulesList);
            return BusOption::Bad;
        }
        o.modules = *list;
    } else {
        auto id = parseSystemId(v);
        if (!id) {
            error = tr(txt::kToolSystemIdTyped);
            return BusOption::Bad;
        }
        o.systemId = *id;
        o.systemIdGiven = true;
    }
    return BusOption::Taken;
}

bool checkBusOptions(const BusSessionOptions& o, std::string& error) {
    if (o.port.empty()) {
        error = tr(txt::kToolPortRequired);
        return false;
    }
    // Comparing the two emptiness tests refuses both cases at once: neither --config nor
    // --modules, or both.
    if (o.configPath.empty() == o.modules.empty()) {
        error = tr(txt::kToolConfigOrModules);
        return false;
    }
    if (!o.modules.empty() && !o.systemIdGiven) {
        error = tr(txt::kToolModulesNeedId);
        return false;
    }
    return true;
}

bool parseBusOptions(const std::vector<std::string>& args, BusSessionOptions& o,
                     std::vector<std::string>& rest, std::string& error) {
    // Arguments that are not bus options keep their order in rest. The first Bad option stops
    // parsing, with error already set.
    for (std::size_t i = 0; i < args.size(); ++i) {
        switch (takeBusOption(args, i, o, error)) {
        case BusOption::NotMine:
            rest.push_back(args[i]);
            break;
        case BusOption::Taken:
            break;
        case BusOption::Bad:
            return false;
        }
    }
    return checkBusOptions(o, error);
}

BusSession::BusSession(SiteOptions options) : m_site(std::move(options)) {}

BusSession::~BusSession() { close(); }

bool BusSession::open(const BusSessionOptions& o, std::string& error) {
    Configuration& config = m_site.configuration();
    if (!o.configPath.empty()) {
        // With a file, an empty key falls back to kFixedKey, and the site is opened with
        // SiteLock::None.
        m_site.setKey(o.key.empty() ? std::string(kFixedKey) : o.key);
        const SiteOpened opened = m_site.open(o.configPath, SiteLock::None);
        if (!opened) {
            error = siteOpenSentence(opened, o.configPath);
            return false;
        }
    } else {
        // Without a file, modules are created under the model lock. A serial is set only when
        // creation returned a module and a serial was given.
        const auto lock = config.lock();
        for (const SessionModule& m : o.modules) {
            TKloc* k = config.modules.createModule(m.address, "", "");
            if (k != nullptr && m.serial)
                k->record().setSerial(*m.serial);
        }
        std::copy(o.systemId.begin(), o.systemId.end(), config.header.systemId().begin());
        if (o.userSync)
            config.header.setU16(TConfigHeader::kFlags, kFlagUserSync);
    }
    // This check covers both paths, for example a configuration file that has no modules.
    if (config.modules.count() == 0) {
        error = tr(txt::kToolNoModuleToTalkTo);
        return false;
    }
    m_site.setPortName(o.port);
    if (!m_site.openPort()) {
        error = portOpenSentence(o.port);
        return false;
    }
    // The observer is registered and the queue emptied before the worker starts, so every pass and
    // job reaches this session's counters.
    m_site.setWorkerObserver(this);
    m_site.queue().clear();
    m_site.startWorker(WorkerRole::Bus);
    return true;
}

void BusSession::close() {
    // The module states stay as the worker left them: the commands print them after the session.
    m_site.stopWorker();
    m_site.chn().Close();
}

void BusSession::passCompleted(bool) {
    std::lock_guard lock(m_mutex);
    ++m_passes;
    m_cv.notify_all();
}

void BusSession::jobDone(const QueueItem& item, bool ok) {
    std::lock_guard lock(m_mutex);
    m_jobs.emplace_back(item.type, ok);
    m_cv.notify_all();
}

bool BusSession::waitPasses(int n, std::int64_t timeoutMs) {
    std::unique_lock lock(m_mutex);
    // The target counts from now: with 5 passes done and n equal to 2, it waits for the seventh
    // pass.
    const int target = m_passes + n;
    return m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_passes >= target; });
}

std::optional<bool> BusSession::waitJob(std::uint8_t type, std::int64_t timeoutMs) {
    std::unique_lock lock(m_mutex);
    std::optional<bool> result;
    // Results recorded before the call count too. The first result of the type is removed, so each
    // result is returned once; on timeout result stays empty.
    m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it)
            if (it->first == type) {
                result = it->second;
                m_jobs.erase(it);
                return true;
            }
        return false;
    });
    return result;
}

bool BusSession::waitMassJob(std::int64_t timeoutMs) {
    std::unique_lock lock(m_mutex);
    // The predicate reads the shared atomics only when a pass or job notifies the variable, or at
    // the timeout.
    return m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                         [&] { return shared().massJobFinished.load() || shared().progress.load() <= 0; });
}

void BusSession::runFor(std::int64_t ms) {
    std::unique_lock lock(m_mutex);
    // The predicate is always false, so this returns only after the full ms, whatever
    // notifications arrive.
    m_cv.wait_for(lock, std::chrono::milliseconds(ms), [] { return false; });
}

} // namespace vorta
