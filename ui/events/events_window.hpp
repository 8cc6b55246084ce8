#pragma once
// The events window (TFEv): the event database newest first, a page of rows at a time. Every database
// read runs on the refresh thread (EventRefresher, which owns the view and its anchors); the window asks
// for views, positions and reloads and takes finished pages on the GUI thread (a short poll timer), so
// neither thread touches the other's objects. The grid draws only from the page taken last.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/events/event_filter.hpp"
#include "core/events/event_refresh.hpp"
#include "core/events/user_preview.hpp"
#include "core/reports/event_export.hpp"
#include "core/reports/events_report.hpp"
#include "core/reports/report_thread.hpp"
#include "ui/events/report_progress.hpp"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace vorta {
class Configuration;
class EventDownloader;
class EventImport;
class TFDataMod;
} // namespace vorta

namespace vorta::ui {

class EventsModel;
class TFFiltr;
class TFLinesGetEv;

/// What the window works on.
struct EventsWindowContext {
    TFDataMod* db = nullptr;
    Configuration* config = nullptr;
    EventDownloader* downloader = nullptr;   ///< events to read and queued events; may be null
    EventImport* import = nullptr;           ///< the storing picture; may be null
    std::function<void()> configChanged;     ///< the readout switch changed the configuration
    std::function<void()> coloursWanted;     ///< "Kolory zdarzeń"
    std::function<std::string()> configPath; ///< the open configuration's file (the report's system name)
    std::function<void()> archiveWanted;     ///< "Eksportuj" after its question: the archive export
    /// The user preview: a row's texts, and whether the preview is to show (Enter, double-click, "Podgląd
    /// użytkownika") or only to follow the selection while it shows. Empty: no preview ("Podgląd
    /// użytkownika" disabled).
    std::function<void(const PreviewTexts& texts, bool show)> preview;
    /// The user behind an event's user number, for the preview (the program answers under the model lock).
    std::function<std::optional<PreviewUser>(int user)> previewUser;
    /// "Raport obecności" and "Kontrola obecności" (empty: the item is off).
    std::function<void()> presenceWanted;
    std::function<void()> presenceControlWanted;
};

class TFEv final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kTimerMs = 500;
    static constexpr int kPagePollMs = 50;

    explicit TFEv(EventsWindowContext context, QWidget* parent = nullptr);
    ~TFEv() override;

    /// Shows the window with the filter it has.
    void showWindow();
    /// Shows the window filtered to one module (the module list's "Zdarzenia").
    void showModule(int address);
    /// A database was opened or closed: the current view is set again.
    void databaseChanged();
    /// A configuration was opened: the readout switch and the events-to-read list follow it.
    void configurationChanged();

    /// Applies a filter: false (and a message) when no category is ticked; the view is then unchanged.
    bool applyFilter(const EventFilter& filter);
    /// "Resetuj": all events again.
    void resetFilter();
    const EventFilter& filter() const { return m_filter; }
    bool filterActive() const { return m_filter.active(); }

    /// "Wykonaj raport": the view (filter and order) as a PDF report beside the event database, made off the
    /// GUI thread behind the "Raport" window ("Przerwij" leaves no file), then shown by the PDF viewer.
    void makeReport();
    /// The manual export of the view: the save dialog proposes the first free "dane%s." in the folder
    /// "exp", the export runs behind a progress window moved every 10 rows, the end names the file.
    void exportView(ExportFormat format);
    /// "Eksportuj": the archive export after its question.
    void archiveEvents();
    /// A report or export is running.
    bool workRunning() const { return m_work.running(); }
    /// Waits until the report or export running has ended (tests).
    void waitForWork() { m_work.join(); }
    ReportProgressWindow* progressWindow() const { return m_progress; }

    /// Re-reads the colour settings ("c") and redraws.
    void reloadColours();
    /// Sizes the columns to their content and the grid's width (on every resize and the first page).
    void fitColumns();

    /// The 500 ms timer's work (tests call it directly).
    void timerTick();
    /// Takes a finished page when there is one; true when one was taken.
    bool takePage();

    QTableView* grid() const { return m_grid; }
    EventsModel* model() const { return m_model; }
    QCheckBox* readoutBox() const { return m_getEv; }
    QCheckBox* trackingBox() const { return m_spyEv; }
    QLabel* panel(int i) const { return m_panels[static_cast<std::size_t>(i)]; }
    QPushButton* toReadPanel() const { return m_toReadButton; }
    TFFiltr* filterWindow();
    TFLinesGetEv* linesWindow();
    QAction* menuAction(const char* name) const;
    std::uint64_t pagesTaken() const { return m_pagesTaken; }
    /// The sum of the events to read shown in panel 2.
    int eventsToRead() const { return m_toReadSum; }

signals:
    /// Double-click, Enter or "Podgląd użytkownika" on a row: the user preview of that row.
    void previewRequested(qint64 autoInc, int user);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();
    void setView();
    std::optional<SqlCondition> conditionOf(const EventFilter& filter) const;
    void updateCaption();
    void onScrolled();
    void onReadoutToggled(bool on);
    void updateToRead();
    void updateTotal();
    /// Double-click, Enter or "Podgląd użytkownika": the preview of the current row.
    void previewCurrent(bool show = true);
    /// Runs work on the report thread behind a progress window of the title.
    void startWork(const QString& title, const std::string& file,
                   std::function<void(const std::atomic<bool>&)> work);
    void workEnded();
    void reportEnded(const EventsReportResult& result, const std::string& path);
    void exportEnded(const EventExportResult& result, const std::string& path);
    /// The progress the running work reports (done, total).
    std::function<bool(std::int64_t, std::int64_t)> progressOf(const std::atomic<bool>& stop);

    EventsWindowContext m_ctx;
    std::unique_ptr<EventRefresher> m_refresher;
    EventsModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QCheckBox* m_getEv = nullptr;
    QCheckBox* m_spyEv = nullptr;
    std::array<QLabel*, 4> m_panels{};
    QPushButton* m_toReadButton = nullptr;
    QTimer m_timer;
    QTimer m_pagePoll;
    QPointer<TFFiltr> m_filterWindow;
    QPointer<TFLinesGetEv> m_lines;
    EventFilter m_filter;
    std::int64_t m_position = 0;   ///< the page position asked for
    bool m_waitingForPage = false; ///< scrolled outside the page: the grid is disabled until it lands
    std::int64_t m_shownTotal = -1;
    std::uint64_t m_pagesTaken = 0;
    int m_toReadSum = -1;
    bool m_syncing = false;
    QPointer<ReportProgressWindow> m_progress;
    QTimer m_progressPoll;
    std::atomic<std::int64_t> m_workDone{0};
    std::atomic<std::int64_t> m_workTotal{0};
    ReportThread m_work; ///< last: it ends first, before the members its work reads
};

} // namespace vorta::ui
