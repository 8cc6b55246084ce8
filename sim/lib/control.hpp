#pragma once
// The simulator's control interface: one text command per line, one reply line ("ok", "error: ...", or
// the asked data). The same commands reach a running vorta-sim through its Unix socket.
//
//   list                                  modules: address serial firmware state
//   add SPEC | remove A                   a module (SPEC as for --module) joins or leaves the bus model
//   off A | on A                          take a module off the bus / put it back
//   card A R HEX10 [D] | card A clear     present a card (R = A or B; 0 U for the converter's reader)
//   status A BYTE MASK on|off             raise or clear status bits
//   edit A on|off                         edit mode (status byte 9 bit 0)
//   event A [HEX16] | events A N          add one event record (generated when no HEX16) / N generated events
//   clear-events A                        erase the event memory and set the event counter to 0
//   counter A                             the event counter (0..24575)
//   cmd1a A                               the value of the last cmd1A request, or "none"
//   change A BIT                          the module changed a category (clears marker bit 0..3)
//   sysid A ID|factory                    the system identifier
//   peek A PAGE RECORD                    the 8 bytes of a record as hex
//   poke A PAGE RECORD HEX16              overwrite the 8 bytes of a record
//   pass A R HEX10 [at YYYY-MM-DD HH:MM]  a card at reader R: the module decides from its memory, stores the
//                                         event and says "granted|denied EVENT16"
//   converter on|off                      the converter answers or not
//   converter reader on|off               the converter's own card reader (control_users.hpp)
//   user A I [clear | FIELD=VALUE...]     a user seen or changed at the keypad (control_users.hpp)
//   fault drop P | corrupt P | noise N | fragment on|off | delay MS | seed N | clear
//   pace on|off
#include <atomic>
#include <string>
#include <thread>

#include "sim/lib/faults.hpp"
#include "sim/lib/sim_bus.hpp"

namespace vorta::sim {

class PtySimulator;

/// Runs one command line; pty may be null (then "pace" is refused).
std::string controlCommand(SimBus& bus, FaultInjector& faults, PtySimulator* pty, const std::string& line);

/// A Unix stream socket at `path` that runs controlCommand for every line of every client.
class ControlServer {
public:
    ControlServer(SimBus& bus, FaultInjector& faults, PtySimulator* pty);
    ~ControlServer();
    bool start(const std::string& path, std::string& error);
    void stop();
    const std::string& path() const { return m_path; }

private:
    void serve();
    SimBus& m_bus;
    FaultInjector& m_faults;
    PtySimulator* m_pty;
    std::string m_path;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

/// Client side: sends one line to the socket and returns the reply (or "error: ..." when unreachable).
std::string sendControlLine(const std::string& path, const std::string& line);

} // namespace vorta::sim
