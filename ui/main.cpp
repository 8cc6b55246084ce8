#include <QIcon>

#include "core/sys/sys.hpp"
#include "ui/app/application.hpp"
#include "ui/app/main_program.hpp"
#include "ui/app/quit_signals.hpp"

int main(int argc, char** argv) {
    vorta::ui::VortaApplication app(argc, argv);
    // The installed desktop entry and icon (packaging/) belong to this program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("vortalight"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("vortalight")));
    // A termination signal ends every event loop, so the program stops in order.
    vorta::ui::QuitOnSignals quit([](int) { vorta::ui::VortaApplication::exit(0); });
    // Qt has taken its own options out of argv by now.
    vorta::ui::Program program(vorta::SysEnv::fromProcess(argc, argv), &app);
    if (!program.start())
        return program.exitCode();
    program.show();
    return vorta::ui::VortaApplication::exec();
}
