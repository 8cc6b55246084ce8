#pragma once
// The user conflict editor without its window: one case of the user comparison shown, both sides
// editable, the module user removable, and "OK" deciding the case by what was changed (write the module
// user into the module-side copies, give it the program's identifier, take it into the program as a new
// person, or update the program user too). Runs under the model lock; talks to no module (the decided
// copies are written back by job 13, kind 8).
#include <cstddef>
#include <string>

#include "core/text/text.hpp"
#include "core/users/user_compare.hpp"

namespace vorta {

class ConflictEditor {
public:
    enum class Outcome {
        Decided,
        Refused,      ///< a full match under another identifier: nothing changes, the editor stays open
        LimitReached, ///< a new person while 1,024 users exist
        NoFreeSlot,   ///< a new person whose former program user finds no free slot in the module
        NeedsAnswer,  ///< the program user may be updated too: ask, then call ok again with the answer
    };
    enum class Answer { Ask, Yes, No, Cancel };
    /// Background of a grid cell.
    enum class Colour { Green, Red, Grey, Silver };
    /// Result of a cell edit: refused edits leave the old value and carry the message to show.
    struct CellEdit {
        bool accepted = true;
        TextId message = 0;
    };

    ConflictEditor(TUserStore& store, TKloc& module, TUserComparison& comparison);

    /// Shows case i (copies the module user for "Anuluj"); false when there is no such case.
    bool show(std::size_t i);
    std::size_t position() const { return m_pos; }
    TRekUseKonflikt& current() { return m_cmp.cases()[m_pos]; }
    /// The module user as edited.
    TRecUserGlowny& moduleUser() { return current().module; }
    /// The related program user of row r (0-based) as edited.
    TRecUserGlowny& programUser(std::size_t r) { return m_cmp.related()[current().candidates[r]].user; }

    /// "Usuń": false for user 1 (it stays in every module). alsoFromProgram: the program user with the
    /// same identifier, name, code and identifier is deleted as well.
    bool removeModuleUser(bool alsoFromProgram);
    /// Whether a program user is the module user's twin (the second question of "Usuń").
    bool hasProgramTwin() const;
    /// "Anuluj" and closing: the module user restored, the removed mark cleared, the program rows refilled.
    void cancel();
    /// "OK" with the automatic criteria for an unchanged case.
    Outcome ok(int criteria, Answer updateProgram = Answer::Ask);

    /// A cell edited in the upper grid (upper, row 0) or in program row `row`, checked when committed.
    /// dropped: the text was dragged from the other grid (a dropped code skips only the digit check and
    /// keeps the target's code state, so a hidden code stays hidden).
    CellEdit editCell(bool upper, std::size_t row, int column, const std::string& text, bool dropped = false);
    /// Background of a cell (columns 1..8; column 0 is always green).
    Colour colour(bool upper, std::size_t row, int column) const;
    /// "OK" is possible while no cell is red.
    bool okEnabled() const;
    /// "Usuń" is possible only with a module user.
    bool removeEnabled() const { return m_cmp.cases()[m_pos].hasModuleUser(); }
    /// The case shown after a step of -1 ("Poprzedni") or +1 ("Następny") from `from`; wraps around.
    std::size_t neighbour(std::size_t from, int step) const;
    /// Why the last "OK" was refused (0: it was not, or the operator cancelled).
    TextId refusal() const { return m_refusal; }

    /// The first related program user fully equal to the module user (row index), or -1.
    int fullMatch() const;
    /// 0 unchanged, 1 name, 2 identifier, 3 code, 6 rights: the first difference from the shown copy.
    int changeKind() const;

private:
    void writeModuleUser();
    void updateProgramUser(const TReckOneKonflikUser& r);
    void updateEditedRows(int skipId);
    /// The comparison of module user m with program row r for column c: red, green, grey or silver.
    Colour rowColour(std::size_t r, int column) const;
    int exactMatch() const;
    /// Two different users with the same code: the module user and the program user get collision flags.
    void markCollisions();
    /// The colliding program users must change their code; with a full match the pair is queued.
    void formUserPair(int fullMatchId);
    bool unrelated(std::size_t r) const;
    bool usedOutside(int column, const std::string& value) const;

    TUserStore& m_store;
    TKloc& m_module;
    TUserComparison& m_cmp;
    std::size_t m_pos = 0;
    TRecUserGlowny m_shown;
    TextId m_refusal = 0;
};

} // namespace vorta
