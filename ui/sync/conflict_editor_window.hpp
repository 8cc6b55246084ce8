#pragma once
// "Dane użytkowników tworzące konflikty": one case of the user comparison, the module's user above and
// the related program users below (name, identifier, code, schedule, presence, A, P, K editable; cells of
// columns 0 to 4 can be dragged to the other grid), cells coloured by the editor, "OK" only while nothing
// is red. The checks and decisions are core/app/sync/conflict_editor's; the window maps the case to the
// grids and back and shows the messages.
#include <QDialog>
#include <memory>

#include "core/app/sync/conflict_editor.hpp"

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace vorta {
class Configuration;
}

namespace vorta::ui {

class ConflictEditorWindow final : public QDialog {
    Q_OBJECT
public:
    ConflictEditorWindow(Configuration& config, TKloc& module, TUserComparison& comparison, int criteria,
                         QWidget* parent = nullptr);
    ~ConflictEditorWindow() override;

    /// Shows case i of the comparison; false when there is none.
    bool showCase(std::size_t i);
    std::size_t position() const { return m_editor->position(); }

    QTableWidget* moduleGrid() const { return m_module; }
    QTableWidget* programGrid() const { return m_program; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* nextButton() const { return m_next; }

    /// A cell dropped from the other grid onto row toRow of the same column (columns 0 to 4): the text is
    /// committed as an edit; a code is copied as it is (no digit check). False when nothing was dropped.
    bool dropCell(bool fromUpper, int fromRow, int column, int toRow);

    /// What a cell of `column` holding `value` shows: an 11-character identifier without its "*" (a picture
    /// beside it tells the kind), schedule 0 and 255 by name, ticks as boxes.
    static QString shownText(int column, const QString& value);

    /// A click on a tick cell (columns 5 to 8): 0 and 1 swap through the same checks as a typed value.
    /// False when the cell does not toggle (presence of the module's own row, an empty row).
    bool toggleCell(bool upper, int row, int column);

    /// "OK": decides the case; true when decided (the window then closes).
    bool decide();
    /// "Anuluj" and any other way of closing.
    void reject() override;

signals:
    /// A case was decided: the comparison is to be refreshed.
    void caseDecided();
    /// Case i of the comparison is shown: the comparison's list selects it.
    void caseShown(int i);

private:
    void load();
    void paint();
    void cellEdited(QTableWidgetItem* item);
    void commitCell(bool upper, int row, int column, const QString& text, bool dropped);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void removeUser();
    /// Decides the case without closing (questions asked); true when decided.
    bool decideCase();
    /// "Poprzedni" (-1) / "Następny" (1): decides the case when nothing is red, else restores it, and shows
    /// the neighbour (after the last comes the first); closes when no case is left. A refused decision
    /// stays on the case as edited.
    void move(int step);

    Configuration& m_config;
    TUserComparison& m_cmp;
    int m_criteria;
    std::unique_ptr<ConflictEditor> m_editor;
    QTableWidget* m_module = nullptr;
    QTableWidget* m_program = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_remove = nullptr;
    bool m_loading = false;
    QTableWidget* m_pressed = nullptr; ///< the grid a tick cell was pressed in
    int m_pressedRow = -1;
    int m_pressedColumn = -1;
};

} // namespace vorta::ui
