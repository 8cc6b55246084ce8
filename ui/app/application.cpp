/*
 * Catches any exception that escapes Qt's event dispatch, reduces it to a class name and a
 * message, and passes both to the installed handler or, with no handler, to the process log.
 */
#include "ui/app/application.hpp"

#include <exception>
#include <string>

#include "core/sys/log.hpp"
#include "core/sys/sys.hpp"

namespace vorta::ui {

VortaApplication::VortaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VortaApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        report(exceptionClassName(e), e.what());
    } catch (...) {
        report("unknown", "");
    }
    // After a caught exception the event counts as not handled.
    return false;
}

void VortaApplication::report(std::string_view className, std::string_view message) {
    if (m_handler) {
        m_handler(className, message);
        return;
    }
    std::string line = "TSys.MyException ";
    line += className;
    line += " ";
    line += message;
    logWrite(line);
}

} // namespace vorta::ui
