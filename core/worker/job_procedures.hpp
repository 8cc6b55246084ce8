#pragma once
// What the worker dispatches to, as two objects: the job procedures (reading, writing, registering,
// comparing; filled by the transfer jobs) and the event download pass (filled by the event download). The
// defaults do nothing and report failure.
#include <cstdint>

#include "core/worker/kolejka.hpp"

namespace vorta {

class TKloc;
class WorkerLink;

class JobProcedures {
public:
    virtual ~JobProcedures() = default;
    /// Jobs 0, 1, 2, 3, 5.
    virtual bool readJob(const QueueItem&, WorkerLink&) { return false; }
    /// Jobs 9, 10, 12, 13.
    virtual bool writeJob(const QueueItem&, WorkerLink&) { return false; }
    /// Job 14: the transfer that imports a module's changed users.
    virtual bool syncJob(const QueueItem&, WorkerLink&) { return false; }
    /// Jobs 17 and 18.
    virtual bool registerModule(const QueueItem&, WorkerLink&) { return false; }
    virtual bool registerAll(const QueueItem&, WorkerLink&) { return false; }
    /// Job 25, per registered module that answers.
    virtual void massJobStarts() {}
    virtual bool writeSystemId(TKloc&, WorkerLink&) { return false; }
    virtual void massJobEnds() {}
    /// Job 26.
    virtual void compareStarts() {}
    virtual bool readForComparison(TKloc&, WorkerLink&) { return false; }
    virtual void compareEnds() {}
};

/// The event download pass the worker runs after its polling pass (when no job waits).
class DownloadProcedures {
public:
    virtual ~DownloadProcedures() = default;
    /// Asked once per pass.
    virtual bool enabled() { return false; }
    /// A module that is not ours (any more): its download state is forgotten.
    virtual void resetState(TKloc&) {}
    /// One download step of a module: true when records were read or the module is busy (its events wait
    /// to be stored); the worker then pauses 5 ms after the pass instead of 1,500 ms.
    virtual bool step(TKloc&, WorkerLink&) { return false; }
    /// After a busy step: waits until what the module's steps read was taken for storing, so the next step
    /// may read; false when it was not taken in time (the visit ends, the pass goes on with the next
    /// module). The default takes one step per visit.
    virtual bool readMore(TKloc&) { return false; }
    /// The archive check, every 10 s while the event database is ready.
    virtual bool databaseReady() { return false; }
    virtual void checkArchive() {}
};

} // namespace vorta
