// vorta-sim: door controllers and the USB converter on a pseudo-terminal, for the program, the tests and
// anyone without hardware. Prints its device path, its COM alias and its control socket, then answers
// until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/text/ids_tool.hpp"
#include "core/text/language_module.hpp"
#include "core/text/text.hpp"
#include "sim/lib/control.hpp"
#include "sim/lib/pty_sim.hpp"

using namespace vorta::sim;
using vorta::tr;
using vorta::trf;
namespace txt = vorta::txt;

namespace {

// A plain decimal number within lo..hi.
bool decimalArg(const std::string& text, int lo, int hi, int& v) {
    // At most nine digits keeps std::stoi below 2^31 (999,999,999 fits), so it cannot throw; an
    // empty text, a sign or any other character is refused before conversion.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    v = std::stoi(text);
    return v >= lo && v <= hi;
}

} // namespace

int main(int argc, char** argv) {
    // The chosen language before any text, as vorta takes it.
    vorta::activateRunningToolLanguage();
    // Module texts are only collected here and parsed after all arguments, so a bad spec is
    // reported after every option has been checked.
    std::vector<std::string> specs;
    PtyOptions options;
    options.createAlias = true;
    std::string controlPath;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        int v = 0;
        if (a == "--help" || a == "-h") {
            std::cout << tr(txt::kSimUsage) << "\n";
            return 0;
        } else if (a == "--send" && i + 2 < argc) {
            std::string line;
            for (int j = i + 2; j < argc; ++j)
                line += (j > i + 2 ? " " : "") + std::string(argv[j]);
            const std::string reply = sendControlLine(argv[i + 1], line);
            std::cout << reply << "\n";
            // rfind with position 0 is a prefix test: it matches "error" only at the start of the
            // reply.
            return reply.rfind("error", 0) == 0 ? 1 : 0;
        } else if (a == "--module" && i + 1 < argc) {
            specs.emplace_back(argv[++i]);
        } else if (a == "--modules" && i + 1 < argc) {
            // A module file holds one spec per line; text from '#' on is a comment.
            std::ifstream in(argv[++i]);
            if (!in) {
                std::cerr << "vorta-sim: " << trf(txt::kSimCannotRead, {argv[i]}) << "\n";
                return 2;
            }
            for (std::string line; std::getline(in, line);) {
                line = line.substr(0, line.find('#'));
                // On a line of only blanks, find_first_not_of gives npos and erase(0, npos)
                // empties the line; find_last_not_of then gives npos, and npos + 1 wraps to 0, so
                // the second erase does nothing and the line is skipped.
                line.erase(0, line.find_first_not_of(" \t\r"));
                line.erase(line.find_last_not_of(" \t\r") + 1);
                if (!line.empty())
                    specs.push_back(line);
            }
        } else if (a == "--pace") {
            options.pace = true;
        } else if (a == "--baud") {
            // The value must follow in the next argument and lie within 50..4,000,000; a missing
            // or bad value exits with status 2 like every argument error.
            if (i + 1 >= argc || !decimalArg(argv[i + 1], 50, 4000000, v)) {
                std::cerr << "vorta-sim: " << tr(txt::kSimBaudRange) << "\n";
                return 2;
            }
            options.baud = v;
            ++i;
        } else if (a == "--drop" || a == "--corrupt" || a == "--noise" || a == "--delay" || a == "--seed") {
            std::string err;
            if (i + 1 >= argc) {
                std::cerr << "vorta-sim: " << trf(txt::kSimNeedsValue, {a}) << "\n";
                return 2;
            }
            // The fault name is the option without its dashes, e.g. "--drop" gives "drop".
            if (!setFault(options.faults, a.substr(2), argv[++i], err)) {
                std::cerr << "vorta-sim: --" << err << "\n"; // the sentence begins with the fault's name
                return 2;
            }
        } else if (a == "--fragment") {
            options.faults.fragment = true;
        } else if (a == "--control" && i + 1 < argc) {
            controlPath = argv[++i];
        } else if (a == "--no-alias") {
            options.createAlias = false;
        } else {
            std::cerr << "vorta-sim: " << trf(txt::kSimBadArgument, {a}) << "\n"
                      << tr(txt::kSimUsage) << "\n";
            return 2;
        }
    }
    // Without any module argument the bus has one module at address 1.
    if (specs.empty())
        specs.emplace_back("1");

    // A control client that goes away before its reply must not end the simulator.
    std::signal(SIGPIPE, SIG_IGN);
    // Signals are taken by sigwait below; every thread started from here on inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // SIGHUP is blocked and waited for too, so a closed terminal also stops the simulator through
    // the normal shutdown below.
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    SimBus bus;
    for (const std::string& s : specs) {
        std::string err;
        const auto spec = parseModuleSpec(s, err);
        if (!spec) {
            std::cerr << "vorta-sim: " << err << "\n";
            return 2;
        }
        // addModule would silently replace a module at the same address, so a repeated address is
        // refused here instead.
        if (bus.module(spec->address) != nullptr) {
            std::cerr << "vorta-sim: " << trf(txt::kSimModuleTwice, {spec->address}) << "\n";
            return 2;
        }
        bus.addModule(*spec);
    }
    PtySimulator pty(bus, options);
    std::string err;
    // Failures to start the servers exit with 1, keeping 2 for bad arguments.
    if (!pty.start(err)) {
        std::cerr << "vorta-sim: " << err << "\n";
        return 1;
    }
    if (controlPath.empty()) {
        const char* dir = std::getenv("XDG_RUNTIME_DIR");
        // E.g. with no XDG_RUNTIME_DIR and process 4242 the socket is /tmp/vorta-sim-4242.sock.
        controlPath = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/vorta-sim-" +
                      std::to_string(getpid()) + ".sock";
    }
    ControlServer control(bus, pty.faults(), &pty);
    if (!control.start(controlPath, err)) {
        std::cerr << "vorta-sim: " << err << "\n";
        return 1;
    }
    // These four lines are the startup report a caller reads; std::endl flushes them so a parent
    // reading through a pipe sees them while the simulator keeps running.
    std::cout << "device " << pty.devicePath() << "\n";
    std::cout << "alias " << (pty.aliasName().empty() ? "-" : pty.aliasName()) << "\n";
    std::cout << "control " << control.path() << "\n";
    std::cout << "modules";
    for (int addr : bus.addresses())
        std::cout << " " << addr;
    std::cout << std::endl;

    int sig = 0;
    // Blocks until SIGINT, SIGTERM or SIGHUP arrives; the control server is stopped before the pty
    // it was given.
    sigwait(&stopSignals, &sig);
    control.stop();
    pty.stop();
    return 0;
}
