#pragma once
// Desktop notifications (beyond the design: the alarm window tells the desktop about every newly raised
// alarm). The program's notifier speaks the freedesktop Notifications interface over the session D-Bus when
// the desktop offers it; otherwise, and in a program built without Qt D-Bus, it shows nothing. Tests put a
// recorder in its place.
#include <QString>
#include <memory>

namespace vorta::ui {

class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    /// Shows one notification; nothing when the desktop offers none.
    virtual void notify(const QString& summary, const QString& body) = 0;
};

/// The notifier of the program (the freedesktop service when the session bus has one).
std::unique_ptr<DesktopNotifier> makeDesktopNotifier();

} // namespace vorta::ui
