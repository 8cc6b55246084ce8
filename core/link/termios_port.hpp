#pragma once
// The real serial port on POSIX termios: raw 8N1 at the chosen speed, held by one of our programs at a time
// (a lock on the device that ends with its holder, see portLockHolder()), a poll()-driven reader
// thread handing received bytes to the receiver, 5,000 ms limit for each write, and closing itself after
// more than three failed reads or writes in a row.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "core/link/transport.hpp"

namespace vorta {

class TermiosPort final : public Transport {
public:
    static constexpr int kWaitLimitMs = 5000;
    static constexpr int kMaxFailuresInRow = 3;

    TermiosPort() = default;
    ~TermiosPort() override;
    bool open(const std::string& device, int baud) override;
    void close() override;
    bool isOpen() const override { return m_fd.load() >= 0; }
    int write(const std::uint8_t* bytes, int count) override;
    void setSpeed(int baud) override;

    /// Failed reads or writes since the last success.
    int failuresInRow() const { return m_failures.load(); }

private:
    void readerLoop();
    void noteFailure();
    void closeSelf();

    std::atomic<int> m_fd{-1};
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_failures{0};
    std::thread m_reader;
    std::mutex m_lifeMutex; // open/close
    std::mutex m_writeMutex;
    int m_devFd = -1; // a device closed by itself, released by close()
};

/// termios speed constant of a baud rate; 0 when the rate has none.
unsigned termiosSpeed(int baud);

} // namespace vorta
