#pragma once
// The byte transport under the link: the real serial port (TermiosPort), the in-process simulator
// (vorta::sim::SimTransport) or a fake in unit tests. Received bytes are handed to the receiver callback
// on the transport's own thread (or, for in-process transports, on the thread that wrote the request).
#include <cstdint>
#include <functional>
#include <string>

namespace vorta {

class Transport {
public:
    /// Called with every burst of received bytes. Must not be called while the transport holds a lock
    /// that write() or close() also take.
    using Receiver = std::function<void(const std::uint8_t* bytes, int count)>;
    /// Called once when the transport closes by itself (repeated failures, device gone).
    using ClosedNotice = std::function<void()>;

    virtual ~Transport() = default;
    /// Opens the device (a path) at the given speed in baud; true when open afterwards.
    virtual bool open(const std::string& device, int baud) = 0;
    /// Closes the device; idempotent. After it returns the receiver is not called any more.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    /// Writes count bytes: the number written, -1 when the write failed or did not complete within the
    /// wait limit, -2 when count <= 0.
    virtual int write(const std::uint8_t* bytes, int count) = 0;
    /// Changes the speed of an open device (ignored by transports without one).
    virtual void setSpeed(int /*baud*/) {}

    void setReceiver(Receiver receiver) { m_receiver = std::move(receiver); }
    void setClosedNotice(ClosedNotice notice) { m_closed = std::move(notice); }

protected:
    void deliver(const std::uint8_t* bytes, int count) {
        if (m_receiver && count > 0)
            m_receiver(bytes, count);
    }
    void noticeClosed() {
        if (m_closed)
            m_closed();
    }

private:
    Receiver m_receiver;
    ClosedNotice m_closed;
};

} // namespace vorta
