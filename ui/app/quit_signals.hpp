#pragma once
// Ends the program in order on SIGTERM, SIGINT and SIGHUP: the signal is carried to the GUI thread through a
// pipe and the handler runs there (the program's handler ends every event loop, also that of an open
// message box, so the start-up or the main loop returns and TSys stops its heartbeat). One at a time.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vorta::ui {

class QuitOnSignals final : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignals(std::function<void(int signal)> handler, QObject* parent = nullptr);
    /// Puts the default signal dispositions back.
    ~QuitOnSignals() override;

private:
    void readSignal();
    std::function<void(int)> m_handler;
    QSocketNotifier* m_notifier = nullptr;
    int m_fds[2] = {-1, -1};
};

} // namespace vorta::ui
