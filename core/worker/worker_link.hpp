#pragma once
// What the worker needs of the link: the module requests of the supervision plus the port, the answer
// marks, the converter and the door and clock commands. ChnWorkerLink puts a TChn behind it; unit tests
// use a scripted fake.
#include <array>
#include <cstdint>

#include "core/controller/module_requests.hpp"

namespace vorta {

class WorkerLink : public ModuleRequests {
public:
    virtual bool isOpen() const = 0;
    /// More than 5 writes failed since the port was opened.
    virtual bool linkFaulty() const = 0;
    virtual void Close() = 0;
    /// Opens the port again; true when open afterwards.
    virtual bool init() = 0;
    /// Tick of the last accepted answer, 0 before any.
    virtual std::int64_t lastAnswerTick() const = 0;
    /// True once after an answer from the address was accepted (the mark is consumed).
    virtual bool takeAnswered(int address) = 0;
    virtual void clearCounters() = 0;

    virtual int probeConverter() = 0;
    /// Asks the converter's reader; true for a valid answer, kind gets its kind letter.
    virtual bool converterCard(char& kind, int intervalMs, int totalMs) = 0;
    virtual int converterCmd(const std::array<std::uint8_t, 4>& bytes) = 0;

    virtual int SET_DOOR_UNB_ON(int address) = 0;
    virtual int SET_DOOR_UNB_OFF(int address) = 0;
    virtual int cmd12(int address) = 0;
    virtual int cmd29(int address) = 0;
};

} // namespace vorta
