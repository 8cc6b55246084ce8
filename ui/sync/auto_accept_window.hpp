#pragma once
// "Automatycznie akceptuj": the three criteria by which the user comparison may accept cases by itself,
// remembered between openings. The window does not close while none is chosen.
#include <QDialog>

#include "core/app/sync/sync_lists.hpp"

class QCheckBox;
class QPushButton;

namespace vorta::ui {

class AutoAcceptWindow final : public QDialog {
    Q_OBJECT
public:
    explicit AutoAcceptWindow(QWidget* parent = nullptr);
    ~AutoAcceptWindow() override;

    /// Loads the remembered criteria into the boxes (done when shown).
    void load();
    /// The criteria as the boxes show them.
    AutoAcceptCriteria criteria() const;

    QCheckBox* presenceBox() const { return m_presence; }
    QCheckBox* cardBox() const { return m_card; }
    QCheckBox* codeBox() const { return m_code; }
    QPushButton* okButton() const { return m_ok; }

    /// Saves and closes; with nothing chosen shows "Nie wybrano żadnej opcji" and stays open.
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* m_presence = nullptr;
    QCheckBox* m_card = nullptr;
    QCheckBox* m_code = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace vorta::ui
