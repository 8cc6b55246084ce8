#pragma once
// A transport for unit tests: records every write and lets the test answer, either at once from a
// responder (on the writing thread) or later by calling inject() (for example from ManualWaiter's hook).
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/link/transport.hpp"

namespace vorta {

class FakeTransport final : public Transport {
public:
    using Bytes = std::vector<std::uint8_t>;

    bool open(const std::string& device, int /*baud*/) override {
        std::lock_guard lock(m_mutex);
        if (failOpen)
            return false;
        m_device = device;
        m_open = true;
        return true;
    }
    void close() override {
        std::lock_guard lock(m_mutex);
        m_open = false;
    }
    bool isOpen() const override {
        std::lock_guard lock(m_mutex);
        return m_open;
    }
    int write(const std::uint8_t* bytes, int count) override {
        if (count <= 0)
            return -2;
        Bytes written(bytes, bytes + count);
        std::function<void(const Bytes&)> r;
        {
            std::lock_guard lock(m_mutex);
            m_writes.push_back(written);
            if (failWrites)
                return -1;
            r = responder;
        }
        if (r)
            r(written);
        return count;
    }
    /// Hands bytes to the receive path as if they had arrived.
    void inject(const Bytes& bytes) { deliver(bytes.data(), static_cast<int>(bytes.size())); }
    /// Closes as a port does after repeated failures.
    void dropLine() {
        {
            std::lock_guard lock(m_mutex);
            m_open = false;
        }
        noticeClosed();
    }
    std::vector<Bytes> writes() const {
        std::lock_guard lock(m_mutex);
        return m_writes;
    }
    std::string device() const {
        std::lock_guard lock(m_mutex);
        return m_device;
    }

    /// Called with every written request (outside the transport's lock); may call inject().
    std::function<void(const Bytes&)> responder;
    bool failOpen = false;
    bool failWrites = false;

private:
    mutable std::mutex m_mutex;
    bool m_open = false;
    std::string m_device;
    std::vector<Bytes> m_writes;
};

} // namespace vorta
