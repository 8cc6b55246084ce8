#pragma once
// "Czytanie karty/pastylki" (TFRdKarta): the reader source list, the identifier field for typed
// identifiers, the help line and the buttons "Odczyt", "Anuluj", "Zatwierdź" and "Powtórz". The reading
// itself is core's IdentifierReading on a thread of its own; the window maps its snapshots to the
// controls (delivered queued) and, on "Zatwierdź", emits the identifier for the user it was opened for.
//
// The link: before a reading the worker gives the program's link up (hooks.openCloseLink(false)), the
// port is opened for the reading and closed after it, and the worker gets the link back
// (hooks.openCloseLink(true)) when it had it. A reading is refused while a job transfers.
#include <QByteArray>
#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/users/identifier_reading.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorta {
class Configuration;
}

namespace vorta::ui {

/// The source item chosen last time (kept by the host for the program's lifetime).
struct ReaderChoice {
    int index = -1;
    std::string text;
};

/// What the window needs of the program around it (every member may be empty).
struct IdentifierReadingHooks {
    std::shared_ptr<ReaderChoice> lastChoice;     ///< restored when the list has the same text there
    std::function<TChn*()> chn;                   ///< the program's protocol engine
    std::function<std::string()> portName;        ///< the port the link uses
    std::function<bool()> linkOpen;               ///< the link is open (the worker runs)
    std::function<void(bool open)> openCloseLink; ///< stops or starts the worker with the link
    std::function<bool()> jobTransferring;        ///< a job moves data to or from modules
    std::function<bool()> linkBusy;               ///< another window holds the link (a module search)
    std::function<bool()> converterReader;        ///< the converter reports a reader of its own
};

/// Seams for tests: a link and hand-over in place of the program's, and the clock and pause the reading
/// measures its limits with.
struct IdentifierReadingSeams {
    CardReaderLink* link = nullptr;
    ReadingHandOver* handOver = nullptr;
    Clock* clock = nullptr;
    IdentifierReading::Pause pause;
    std::optional<ReadingTimes> times;
};

class TFRdKarta final : public QDialog {
    Q_OBJECT
public:
    /// `userId`: the user the identifier is taken over for (take-over mode; ignored in search mode).
    /// `preselect`: the module selected in the structure window (0: the item chosen last time).
    TFRdKarta(Configuration& config, ReadingMode mode, int userId, IdentifierReadingHooks hooks,
              int preselect = 0, IdentifierReadingSeams seams = {}, QWidget* parent = nullptr);
    ~TFRdKarta() override;

    ReadingMode mode() const { return m_mode; }
    int userId() const { return m_userId; }
    /// Selects the source item with this value; false when the list has none.
    bool selectSource(int value);
    /// "Odczyt" (and "Powtórz").
    void startReading();
    /// "Zatwierdź" (clicked while the reading still pauses before giving the link back: carried out when
    /// it ends).
    void confirm();
    bool readingRunning() const;

    QComboBox* sourceList() const { return m_sources; }
    QLineEdit* identifierField() const { return m_field; }
    QLabel* helpLine() const { return m_help; }
    QPushButton* readButton() const { return m_read; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* repeatButton() const { return m_repeat; }

signals:
    /// "Zatwierdź": the 5 identifier bytes for `userId`; iButton is identifier flags bit 7.
    void identifierConfirmed(int userId, const QByteArray& identifier, bool iButton);
    /// Search mode: the user that owns the presented identifier.
    void ownerFound(int userId);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    class HandOver;
    void sourceChanged();
    void fieldChanged();
    void showView();
    void readingEnded();
    int currentSource() const;

    Configuration& m_config;
    ReadingMode m_mode;
    int m_userId;
    IdentifierReadingHooks m_hooks;
    IdentifierReadingSeams m_seams;
    std::unique_ptr<CardReaderLink> m_ownLink;
    std::unique_ptr<HandOver> m_handOver;
    std::unique_ptr<IdentifierReading> m_reading;
    bool m_confirmWhenEnded = false; ///< "Zatwierdź" clicked during the pause after the reading

    QComboBox* m_sources = nullptr;
    QLineEdit* m_field = nullptr;
    QLabel* m_help = nullptr;
    QPushButton* m_read = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_confirm = nullptr;
    QPushButton* m_repeat = nullptr;
};

} // namespace vorta::ui
