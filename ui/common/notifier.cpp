/*
 * Builds the program's desktop notifier: with Qt D-Bus it is a freedesktop notifier, without it
 * one whose notify does nothing. The D-Bus notifier checks the session bus and the service before
 * each notification, so on a desktop without a notification server notify just returns.
 */
#include "ui/common/notifier.hpp"

#include <QVariantMap>

#ifdef VORTA_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#endif

namespace vorta::ui {

namespace {

class NoNotifier final : public DesktopNotifier {
public:
    void notify(const QString&, const QString&) override {}
};

#ifdef VORTA_HAVE_DBUS
class FreedesktopNotifier final : public DesktopNotifier {
public:
    void notify(const QString& summary, const QString& body) override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // bus.interface() is dereferenced below, so a bus without one is treated like no bus at
        // all.
        if (!bus.isConnected() || bus.interface() == nullptr)
            return;
        static const QString kService = QStringLiteral("org.freedesktop.Notifications");
        // This registration check is a blocking bus call, unlike the Notify call below; a missing
        // service ends the call here.
        if (!bus.interface()->isServiceRegistered(kService).value())
            return;
        // The interface object is local, so it is built anew for each notification.
        QDBusInterface notifications(kService, QStringLiteral("/org/freedesktop/Notifications"), kService,
                                     bus);
        QVariantMap hints;
        hints.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(2))); // critical
        // Asynchronous: the program never waits for the desktop.
        notifications.asyncCall(QStringLiteral("Notify"), QStringLiteral("VortaLight"), 0u,
                                QStringLiteral("vortalight"), summary, body, QStringList(), hints, -1);
    }
};
#endif

} // namespace

std::unique_ptr<DesktopNotifier> makeDesktopNotifier() {
#ifdef VORTA_HAVE_DBUS
    return std::make_unique<FreedesktopNotifier>();
#else
    return std::make_unique<NoNotifier>();
#endif
}

} // namespace vorta::ui
