/*
 * Runs the card and iButton identifier dialogue without a window, and provides the helpers around
 * it. prepare takes the link through the hand-over, clears the last results and shows
 * WaitingFirst. run, called directly or on start's thread, performs readingBody, pauses, gives the
 * link back and then clears m_running. readingBody polls the link in loops that test m_stop
 * between requests and at least every 100 ms of pause. Its outcomes reach the view through finish,
 * which, like show, writes the view under m_mutex and then calls m_onChange. Typed identifiers go
 * through the same empty and owner checks without the link, and storeIdentifier writes an accepted
 * one into the user.
 */
#include "core/users/identifier_reading.hpp"

#include <algorithm>
#include <chrono>

#include "core/sys/format.hpp"
#include "core/sys/hex.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_users.hpp"
#include "core/text/text.hpp"
#include "core/model/user_store.hpp"

namespace vorta {

namespace {

// Two readings come from the same reader when both the kind and the letter match; the second
// presentation in take-over is held to this.
bool sameReader(const CardRead& a, const CardRead& b) { return a.kind == b.kind && a.reader == b.reader; }

// Default Pause used when none is injected; it blocks the reading's thread.
void realPause(std::int64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A letter of 0 gives an empty argument instead of a NUL character.
std::string readerLetter(char reader) { return reader == 0 ? std::string() : std::string(1, reader); }

} // namespace

// Both patterns count as "nothing read", so neither is taken as a presented identifier or matched
// against an owner.
bool isEmptyIdentifier(std::span<const std::uint8_t, 5> id) {
    const bool zeros = std::all_of(id.begin(), id.end(), [](std::uint8_t b) { return b == 0x00; });
    const bool ones = std::all_of(id.begin(), id.end(), [](std::uint8_t b) { return b == 0xFF; });
    return zeros || ones;
}

// Linear scan in store order; the first match wins. Empty identifiers return before the scan, so
// they match nobody. Skipping exceptUser keeps a user's own card from being reported as taken
// while it is re-read.
std::optional<CardOwner> findCardOwner(const TUserStore& store, std::span<const std::uint8_t, 5> card,
                                       int exceptUser) {
    if (isEmptyIdentifier(card))
        return std::nullopt;
    for (const TRecUsr& u : store.users())
        if (u.id() != exceptUser && std::equal(card.begin(), card.end(), u.card().begin()))
            return CardOwner{u.id(), u.moduleName()};
    return std::nullopt;
}

// modules is taken by value and sorted here; pairs sort by address, then name. Addresses outside
// 1..255 are dropped. Take-over with a converter reader and modules at 12 and 3 gives: typed card,
// typed iButton, converter, module 3, module 12.
std::vector<ReaderSource> readerSources(ReadingMode mode, bool converterReader,
                                        std::vector<std::pair<int, std::string>> modules) {
    std::vector<ReaderSource> out;
    if (mode == ReadingMode::TakeOver) {
        out.push_back({kSourceManualCard, tr(txt::kRdSourceCard)});
        out.push_back({kSourceManualIButton, tr(txt::kRdSourceIButton)});
    }
    if (converterReader)
        out.push_back({kSourceConverter, tr(txt::kRdSourceConverter)});
    std::sort(modules.begin(), modules.end());
    for (const auto& [address, name] : modules)
        if (address >= 1 && address <= 255)
            out.push_back({address, formatText("%00.2d", {address}) + " " + name});
    return out;
}

// 'U' names no reader letter. Any other kind, including 'N', falls back to the no-reader text.
std::string presentAgainText(char kind, char reader) {
    switch (kind) {
    case 'D':
        return trf(txt::kRdAgainIButton, {tr(txt::kRdToDallas), readerLetter(reader)});
    case 'G':
        return trf(txt::kRdAgainCard, {tr(txt::kRdToHead), readerLetter(reader)});
    case 'M':
        return trf(txt::kRdAgainCard, {tr(txt::kRdToTerminal), readerLetter(reader)});
    case 'W':
        return trf(txt::kRdAgainCard, {tr(txt::kRdToWiegand), readerLetter(reader)});
    case 'U':
        return trf(txt::kRdAgainCard, {tr(txt::kRdToHead), std::string()});
    default:
        return tr(txt::kRdNoReader);
    }
}

// A null pause falls back to realPause, so only tests need to inject one.
IdentifierReading::IdentifierReading(CardReaderLink& link, Clock& clock, CardOwnerLookup owners, Pause pause)
    : m_link(link), m_clock(clock), m_owners(std::move(owners)),
      m_pause(pause ? std::move(pause) : realPause) {
    m_view.help = tr(txt::kRdHelpStart);
}

// stop comes before join so that a running reading abandons its request and its waits end quickly,
// instead of join waiting out the full limits.
IdentifierReading::~IdentifierReading() {
    stop();
    join();
}

void IdentifierReading::join() {
    if (m_thread.joinable())
        m_thread.join();
}

// view, accepted and found return copies taken under m_mutex, so the window's thread never reads a
// half-written view.
ReadingView IdentifierReading::view() const {
    std::lock_guard lock(m_mutex);
    return m_view;
}

std::optional<ReadIdentifier> IdentifierReading::accepted() const {
    std::lock_guard lock(m_mutex);
    return m_accepted;
}

std::optional<CardOwner> IdentifierReading::found() const {
    std::lock_guard lock(m_mutex);
    return m_found;
}

// show marks the view running and clears end, confirm and repeat from a previous ending.
// m_onChange is called after the lock is released because a handler that calls view() would
// otherwise deadlock on the non-recursive mutex.
void IdentifierReading::show(ReadingState state, std::string help, bool red) {
    {
        std::lock_guard lock(m_mutex);
        m_view.state = state;
        m_view.help = std::move(help);
        m_view.helpRed = red;
        m_view.running = true;
        m_view.confirmShown = false;
        m_view.repeatShown = false;
        m_view.end = ReadingEnd::None;
    }
    if (m_onChange)
        m_onChange();
}

// finish is show's counterpart for endings: running goes false and the red help colour is dropped.
void IdentifierReading::finish(ReadingState state, ReadingEnd end, std::string help, bool confirm,
                               bool repeat) {
    {
        std::lock_guard lock(m_mutex);
        m_view.state = state;
        m_view.end = end;
        m_view.help = std::move(help);
        m_view.helpRed = false;
        m_view.running = false;
        m_view.confirmShown = confirm;
        m_view.repeatShown = repeat;
    }
    if (m_onChange)
        m_onChange();
}

// sleepMs(250) pauses 100, 100, then 50 ms, testing the stop flag before each; a stop set during
// the last pause still yields false.
bool IdentifierReading::sleepMs(std::int64_t ms) {
    // The stop flag is tested every 100 ms.
    while (ms > 0) {
        if (m_stop)
            return false;
        const std::int64_t step = std::min<std::int64_t>(ms, 100);
        m_pause(step);
        ms -= step;
    }
    return !m_stop;
}

// A second reading is refused while m_running is set. join reaps a finished thread before m_thread
// can be reassigned. The results are cleared before any refusal, so a refused prepare leaves no
// stale accepted or found value.
bool IdentifierReading::prepare(ReadingMode mode, int source, int userId, ReadingHandOver* handOver) {
    if (m_running.load())
        return false;
    join();
    m_mode = mode;
    m_source = source;
    m_userId = mode == ReadingMode::TakeOver ? userId : 0;
    m_handOver = handOver;
    m_stop = false;
    {
        std::lock_guard lock(m_mutex);
        m_accepted.reset();
        m_found.reset();
    }
    if (source < 0 || source > 255) { // the typed sources are no reading
        m_prepared = false;
        return false;
    }
    // Without a hand-over object, the link counts as taken.
    const HandOverResult taken = handOver != nullptr ? handOver->take() : HandOverResult::Taken;
    if (taken != HandOverResult::Taken) {
        logWrite("TFRdKarta: reading refused, the link is not free");
        // JobTransferring and LinkBusy have their own texts; any other refusal shows the
        // port-closed text. A refusal offers "Powtórz" (repeat).
        const TextId why = taken == HandOverResult::JobTransferring ? txt::kRdJobRunning
                           : taken == HandOverResult::LinkBusy      ? txt::kRdLinkBusy
                                                                    : txt::kRdPortClosed;
        finish(ReadingState::Failed, ReadingEnd::Refused, tr(why), false, true);
        m_prepared = false;
        return false;
    }
    // m_running is set before the view changes, so a stop() from now on also abandons requests on
    // the link.
    m_prepared = true;
    m_running = true;
    show(ReadingState::WaitingFirst, tr(txt::kRdPresent));
    return true;
}

// The thread captures this; the destructor's stop and join keep the object alive until the thread
// ends. finished runs after run has given the link back and cleared m_running.
bool IdentifierReading::start(ReadingMode mode, int source, int userId, ReadingHandOver* handOver,
                              std::function<void()> finished) {
    if (!prepare(mode, source, userId, handOver))
        return false;
    m_thread = std::thread([this, finished = std::move(finished)] {
        run();
        if (finished)
            finished();
    });
    return true;
}

// Clearing m_prepared makes a second run without a new prepare do nothing. m_running goes false
// only after giveBack, so a new prepare is refused until the link is back with the worker.
void IdentifierReading::run() {
    if (!m_prepared)
        return;
    m_prepared = false;
    readingBody();
    // The link goes back to the worker after a pause (a shorter one after "Anuluj").
    m_pause(m_stop ? m_times.cancelPause : m_times.endPause);
    if (m_handOver != nullptr)
        m_handOver->giveBack();
    m_running = false;
    if (m_onChange)
        m_onChange();
}

// NoAnswer ends the wait at once as Silent. A valid identifier at another reader is ignored; the
// first such answer turns the current help red. The limit is checked both before and after the
// pause, so a pause that crosses the limit ends the wait without another request.
IdentifierReading::Wait IdentifierReading::waitForIdentifier(int address, CardRead& out,
                                                             const CardRead* sameReaderAs) {
    const std::int64_t begin = m_clock.tickMs();
    bool red = false;
    for (;;) {
        if (m_stop)
            return Wait::Stopped;
        CardRead c;
        const CardReply r = m_link.readCard(address, c, m_times.presentInterval, m_times.presentTotal);
        if (m_stop)
            return Wait::Stopped;
        if (r == CardReply::NoAnswer)
            return Wait::Silent;
        if (r == CardReply::Valid && !isEmptyIdentifier(c.id)) {
            if (sameReaderAs == nullptr || sameReader(c, *sameReaderAs)) {
                out = c;
                return Wait::Got;
            }
            if (!red) { // another reader answers: shown in red and ignored
                red = true;
                std::string help = view().help;
                show(ReadingState::WaitingSecond, std::move(help), true);
            }
        }
        if (m_clock.tickMs() - begin >= m_times.presentLimit)
            return Wait::Timeout;
        if (!sleepMs(m_times.presentEvery))
            return Wait::Stopped;
        if (m_clock.tickMs() - begin >= m_times.presentLimit)
            return Wait::Timeout;
    }
}

// Removal needs more than 3 consecutive empty answers or more than 3 consecutive failed ones,
// where any non-Valid reply, including NoAnswer, counts as failed. A valid identifier resets both
// counts. For example, empty, empty, failed, then four empties ends on the seventh answer.
IdentifierReading::Wait IdentifierReading::waitForRemoval(int address) {
    const std::int64_t begin = m_clock.tickMs();
    int empty = 0;
    int failed = 0;
    for (;;) {
        if (m_stop)
            return Wait::Stopped;
        CardRead c;
        const CardReply r = m_link.readCard(address, c, m_times.removeInterval, m_times.removeTotal);
        if (m_stop)
            return Wait::Stopped;
        if (r != CardReply::Valid) {
            empty = 0;
            ++failed;
        } else if (isEmptyIdentifier(c.id)) {
            failed = 0;
            ++empty;
        } else {
            empty = 0;
            failed = 0;
        }
        if (empty > 3 || failed > 3)
            return Wait::Got;
        if (m_clock.tickMs() - begin >= m_times.removeLimit)
            return Wait::Timeout;
        if (!sleepMs(m_times.removeEvery))
            return Wait::Stopped;
    }
}

// In take-over, the converter is probed at address 0 before use; search skips the probe. Once the
// converter is switched to reading, every exit goes through end, which releases the acknowledged
// reader and restores the converter's idle signal before finish. The settle exit uses finish
// directly because nothing is held yet.
void IdentifierReading::readingBody() {
    const bool converter = m_source == kSourceConverter;
    const int address = m_source;
    const bool search = m_mode == ReadingMode::Search;
    logWrite(converter ? "TFRdKarta: reading at the converter" : "TFRdKarta: reading at a module");
    if (!sleepMs(search ? m_times.settleSearch : m_times.settleTakeOver)) {
        finish(ReadingState::Aborted, ReadingEnd::Aborted, tr(txt::kRdHelpStart));
        return;
    }

    bool converterUsed = false;
    if (converter) {
        if (!search) {
            CardRead probe;
            const CardReply r = m_link.readCard(0, probe, m_times.converterInterval, m_times.converterTotal);
            if (r != CardReply::Valid) {
                finish(ReadingState::Failed, ReadingEnd::Silent, tr(txt::kRdConverterSilent), false, true);
                return;
            }
            if (probe.kind == 'N') {
                finish(ReadingState::Failed, ReadingEnd::NoReader, tr(txt::kRdNoReader), false, true);
                return;
            }
        }
        m_link.converterCmd(kConverterReading);
        converterUsed = true;
    }

    char usedReader = 0;
    auto end = [&](ReadingState state, ReadingEnd why, std::string help, bool confirm, bool repeat) {
        if (usedReader != 0)
            m_link.readerCommand(address, usedReader, kReaderRelease, converter);
        if (converterUsed)
            m_link.converterCmd(kConverterIdle);
        finish(state, why, std::move(help), confirm, repeat);
    };
    // ended is never called with Got. Stopped aborts without "Powtórz"; a timeout maps to
    // NotRemoved only for the removal text, otherwise to NoIdentifier.
    auto ended = [&](Wait w, TextId timeoutText) {
        if (w == Wait::Stopped)
            end(ReadingState::Aborted, ReadingEnd::Aborted, tr(txt::kRdHelpStart), false, false);
        else if (w == Wait::Silent)
            end(ReadingState::Failed, ReadingEnd::Silent,
                converter ? tr(txt::kRdConverterSilent) : trf(txt::kRdSilent, {address}), false, true);
        else
            end(ReadingState::Failed,
                timeoutText == txt::kRdTimeRemove ? ReadingEnd::NotRemoved : ReadingEnd::NoIdentifier,
                tr(timeoutText), false, true);
    };

    CardRead first;
    Wait w = waitForIdentifier(address, first, nullptr);
    if (w != Wait::Got) {
        ended(w, txt::kRdTimePresent);
        return;
    }
    // usedReader is set before the acknowledgement so that every later end releases this reader.
    usedReader = first.reader;
    m_link.readerCommand(address, first.reader, kReaderAck, converter);

    // Search looks up with exceptUser 0, so any owner counts, and no second reading follows.
    if (search) {
        const auto owner = m_owners ? m_owners(first.id, 0) : std::nullopt;
        if (owner) {
            {
                std::lock_guard lock(m_mutex);
                m_found = owner;
            }
            end(ReadingState::Found, ReadingEnd::Found, std::string(), false, false);
        } else {
            end(ReadingState::Failed, ReadingEnd::Unknown,
                tr(first.kind == 'D' ? txt::kRdUnknownIButton : txt::kRdUnknownCard), false, true);
        }
        return;
    }

    // Take-over excludes the edited user; another user's identifier ends the reading before
    // removal is awaited.
    if (const auto owner = m_owners ? m_owners(first.id, m_userId) : std::nullopt) {
        end(ReadingState::Failed, ReadingEnd::CardTaken, trf(txt::kRdCardTaken, {owner->name, owner->id}),
            false, true);
        return;
    }

    show(ReadingState::WaitingRemoval, tr(first.kind == 'D' ? txt::kRdRemoveIButton : txt::kRdRemoveCard));
    w = waitForRemoval(address);
    if (w != Wait::Got) {
        ended(w, txt::kRdTimeRemove);
        return;
    }
    if (first.kind == 'N') {
        end(ReadingState::Failed, ReadingEnd::NoReader, tr(txt::kRdNoReader), false, true);
        return;
    }
    show(ReadingState::WaitingSecond, presentAgainText(first.kind, first.reader));
    CardRead second;
    // Passing &first limits the second wait to the same kind and letter.
    w = waitForIdentifier(address, second, &first);
    if (w != Wait::Got) {
        ended(w, txt::kRdTimePresent);
        return;
    }
    // The second reader is acknowledged even when its identifier differs.
    m_link.readerCommand(address, second.reader, kReaderAck, converter);
    if (second.id != first.id) {
        end(ReadingState::Failed, ReadingEnd::OtherCard, tr(txt::kRdOtherCard), false, true);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        // The accepted identifier keeps the first reading's kind and reader; iButton means kind
        // 'D'.
        m_accepted = ReadIdentifier{first.id, first.kind, first.reader, m_source, first.kind == 'D'};
    }
    end(ReadingState::Accepted, ReadingEnd::Accepted,
        tr(first.kind == 'D' ? txt::kRdIButtonOk : txt::kRdCardOk), true, false);
}

// Characters for which hexDigit is negative are skipped, and digits are re-emitted from the table
// in upper case. For example, "0a:1b-2c" gives "0A1B2C".
std::string identifierDigits(std::string_view field) {
    std::string out;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (const char c : field)
        if (const int d = hexDigit(c); d >= 0)
            out.push_back(kDigits[d]);
    return out;
}

// Ten hex digits make the five identifier bytes; nine or eleven do not count as complete.
bool manualIdentifierComplete(std::string_view field) { return identifierDigits(field).size() == 10; }

// The checks run in order: incomplete (no identifier and no message), empty identifier, owned by
// another user, then accepted. A typed identifier has kind and reader 0 and is an iButton only for
// the typed iButton source.
ManualCheck checkManualIdentifier(std::string_view field, int source, int userId,
                                  const CardOwnerLookup& owners) {
    ManualCheck out;
    const std::string digits = identifierDigits(field);
    if (digits.size() != 10)
        return out; // "Zatwierdź" is not shown
    const auto bytes = textToCard(digits);
    if (isEmptyIdentifier(bytes)) {
        out.message = tr(txt::kRdEmptyId);
        return out;
    }
    if (const auto owner = owners ? owners(bytes, userId) : std::nullopt) {
        out.message = trf(txt::kRdCardTaken, {owner->name, owner->id});
        return out;
    }
    out.identifier = ReadIdentifier{bytes, 0, 0, source, source == kSourceManualIButton};
    return out;
}

// The model lock is taken here, so the caller must not hold it. Bit 7 of the flags is set for an
// iButton and cleared otherwise, and the other bits are kept. For example, 0x05 becomes 0x85 for
// an iButton, and 0x85 becomes 0x05 for a card.
bool storeIdentifier(TUserStore& store, int userId, const ReadIdentifier& id) {
    const ModelLock lock = store.lock();
    TRecUsr* u = store.userById(userId);
    if (u == nullptr)
        return false;
    std::copy(id.bytes.begin(), id.bytes.end(), u->card().begin());
    const std::uint8_t flags = u->cardFlags();
    u->setCardFlags(static_cast<std::uint8_t>(id.iButton ? (flags | 0x80) : (flags & 0x7F)));
    store.markUserDataChanged(userId, false);
    return true;
}

} // namespace vorta
