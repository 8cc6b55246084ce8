/*
 * Runs the module search over a TChn and formats serial numbers. searchModules holds the channel
 * for the whole run: it cancels any exchange in flight, reopens the port with the scan's settings,
 * asks each address in turn, hands hits and progress to the caller's callbacks, and closes the
 * port after the loop.
 */
#include "core/link/scan.hpp"

#include <algorithm>

#include "core/link/chn.hpp"
#include "core/sys/hex.hpp"
#include "core/sys/log.hpp"

namespace vorta {

// Removes any spaces from the hex text, so the four bytes come out as eight digits in a row.
std::string FoundModule::serialText() const {
    std::string s = bytesToHexText(serial);
    std::erase(s, ' ');
    return s;
}

BusScan searchModules(TChn& chn, const ScanOptions& options, const ScanProgress& progress,
                      const std::atomic<bool>* stop) {
    BusScan result;
    chn.abortExchange();
    if (chn.isOpen())
        chn.Close();
    if (!chn.setPort(options.port, options.speedIndex) || !chn.init()) {
        logWrite("searchModules: port not opened " + options.port);
        result.outcome = ScanOutcome::PortOpenFailed;
        return result;
    }
    // Clamping keeps the table index a - 1 within 0..254. With from above to, e.g. 10 and 5,
    // nothing is asked: the outcome stays Completed and lastAddress 0.
    const int from = std::clamp(options.from, 1, 255);
    const int to = std::clamp(options.to, 1, 255);
    for (int a = from; a <= to; ++a) {
        if (stop != nullptr && stop->load()) {
            result.outcome = ScanOutcome::Stopped;
            break;
        }
        std::array<std::uint8_t, 8> ident{};
        const int r = chn.rdIdent(a, ident, options.intervalMs, options.totalMs);
        result.lastAddress = a;
        if (r == SND_OK) {
            FoundModule m;
            m.address = a;
            // Only the first four of the eight identity bytes become the serial.
            std::copy_n(ident.begin(), 4, m.serial.begin());
            if (options.inspect)
                options.inspect(chn, m);
            if (options.onFound)
                options.onFound(m);
            result.modules.push_back(m);
            result.table[static_cast<std::size_t>(a - 1)] = 1;
        }
        // Checked after every address, answered or not, because the channel can close during
        // rdIdent or inspect.
        if (!chn.isOpen()) {
            // Either the device went away or the stop closed the port.
            result.outcome = stop != nullptr && stop->load() ? ScanOutcome::Stopped : ScanOutcome::PortLost;
            break;
        }
        if (progress)
            progress(a, static_cast<int>(result.modules.size()));
    }
    chn.Close();
    return result;
}

} // namespace vorta
