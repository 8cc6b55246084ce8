#pragma once
// A bus session for tools: a Site whose module images come from a configuration file (read, never locked
// or saved) or from a list of addresses, its link on a serial port and its worker running on its thread
// without transfer jobs or event download. Used by the "vorta status", "set-time" and "door" commands.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/site/site.hpp"

namespace vorta {

struct SessionModule {
    int address = 0;
    std::optional<std::array<std::uint8_t, 4>> serial;
};

/// "1,2,5" or "1:0A0B0C0D,2" (address, optionally its serial as 8 hex digits); nothing on a bad text.
std::optional<std::vector<SessionModule>> parseModuleList(const std::string& text);
/// A system identifier: 20 hex digits are the 10 bytes; 4..10 hex digits are the typed identifier (the
/// characters in upper case, the remaining bytes 255), as the configuration stores it.
std::optional<std::array<std::uint8_t, 10>> parseSystemId(const std::string& text);

struct BusSessionOptions {
    std::string port;       // COMn or a device path
    std::string configPath; // a configuration file, or empty
    std::string key;        // its key (empty: the fixed key)
    std::vector<SessionModule> modules;
    std::array<std::uint8_t, 10> systemId{};
    bool systemIdGiven = false;
    bool userSync = false;
};

enum class BusOption {
    NotMine, ///< args[i] is not one of the bus options
    Taken,   ///< taken with its value; i is on the value
    Bad,     ///< one of them, without a value or with a malformed one (error says which)
};
/// Takes args[i] when it is --port P, --config F, --key K, --modules LIST or --system-id HEX, so a
/// command judges every option in the order given, its own and these alike.
BusOption takeBusOption(const std::vector<std::string>& args, std::size_t& i, BusSessionOptions& options,
                        std::string& error);
/// After every option was taken: false with a one-sentence error when the combination is incomplete
/// (--port, and either --config or --modules with --system-id).
bool checkBusOptions(const BusSessionOptions& options, std::string& error);
/// takeBusOption over args (the rest is left in rest), then checkBusOptions.
bool parseBusOptions(const std::vector<std::string>& args, BusSessionOptions& options,
                     std::vector<std::string>& rest, std::string& error);

class BusSession : private WorkerObserver {
public:
    /// options: the site's (benchmarks give the event database a lock name of their own).
    explicit BusSession(SiteOptions options = {});
    ~BusSession() override;

    /// Loads the images, opens the port and starts the worker; false with a one-sentence error.
    bool open(const BusSessionOptions& options, std::string& error);
    /// Stops the worker and closes the port.
    void close();

    TModuleSet& modules() { return m_site.configuration().modules; }
    TKolejka& queue() { return m_site.queue(); }
    WorkerShared& shared() { return m_site.shared(); }
    TChn& chn() { return m_site.chn(); }
    Site& site() { return m_site; }

    /// Waits (on a condition variable, real time) until n more polling passes completed; false on timeout.
    bool waitPasses(int n, std::int64_t timeoutMs);
    /// Waits for the next finished job of the type; its result, or nothing on timeout.
    std::optional<bool> waitJob(std::uint8_t type, std::int64_t timeoutMs);
    /// Waits until the mass job in progress has finished.
    bool waitMassJob(std::int64_t timeoutMs);
    /// Lets the worker run for ms milliseconds.
    void runFor(std::int64_t ms);

private:
    void passCompleted(bool allAnswered) override;
    void jobDone(const QueueItem& item, bool ok) override;

    Site m_site;

    std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_passes = 0;
    std::vector<std::pair<std::uint8_t, bool>> m_jobs;
};

} // namespace vorta
