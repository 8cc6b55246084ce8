#pragma once
// The program's QApplication: an exception that escapes any event handler ends in notify(), is handed to
// the exception handler (TSys::MyException logs "TSys.MyException <class> <message>") and nothing is
// shown; the program keeps running.
#include <QApplication>
#include <functional>
#include <string_view>

namespace vorta::ui {

class VortaApplication final : public QApplication {
    Q_OBJECT
public:
    using ExceptionHandler = std::function<void(std::string_view className, std::string_view message)>;

    VortaApplication(int& argc, char** argv);
    /// Without a handler the line goes to the process log (vorta::logWrite).
    void setExceptionHandler(ExceptionHandler handler) { m_handler = std::move(handler); }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(std::string_view className, std::string_view message);
    ExceptionHandler m_handler;
};

} // namespace vorta::ui
