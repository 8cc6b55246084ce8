#pragma once
// The real main window as the operator meets it after starting the program: made for a program folder,
// the login window shown and confirmed with its filled-in values ("vrbex" / "47290"), the window enabled.
#include <QTest>
#include <filesystem>
#include <memory>

#include "ui/app/main_window.hpp"
#include "ui/app/password_dialog.hpp"

namespace vorta::ui::testing {

/// The logged-in main window made with env (its mainPath holds the program folder), or nullptr when the login
/// window did not come or did not let it in within waitMs.
inline std::unique_ptr<MainWindow> loggedInMainWindow(MainWindowEnv env, int waitMs = 30000) {
    if (!env.endProgram)
        env.endProgram = [](int) {};
    auto win = std::make_unique<MainWindow>(env);
    win->prepareLogin();
    win->show();
    win->startIdle();
    if (!QTest::qWaitFor([&] { return win->passwordDialog()->isVisible(); }, waitMs))
        return nullptr;
    QTest::mouseClick(win->passwordDialog()->okButton(), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return win->isEnabled(); }, waitMs))
        return nullptr;
    return win;
}

/// The same with the program's own environment for the program folder.
inline std::unique_ptr<MainWindow> loggedInMainWindow(const std::filesystem::path& mainPath,
                                                      int waitMs = 30000) {
    MainWindowEnv env;
    env.mainPath = mainPath;
    return loggedInMainWindow(std::move(env), waitMs);
}

} // namespace vorta::ui::testing
