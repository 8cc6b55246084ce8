// The main window's side of the users window's hooks: the card reading window on the program's link, the
// photo of a user and the bulk creator. Each result goes into the model under the model lock (through the
// users window or the core rule) and the users window shows it.
#include <QByteArray>

#include "core/controller/kloc.hpp"
#include "core/sys/log.hpp"
#include "core/users/identifier_reading.hpp"
#include "ui/app/main_window.hpp"
#include "ui/structure/structure_window.hpp"
#include "ui/users/identifier_reading_window.hpp"
#include "ui/users/photo_camera_window.hpp"
#include "ui/users/user_creator_window.hpp"
#include "ui/users/user_photo_window.hpp"
#include "ui/users/users_window.hpp"

namespace vorta::ui {

TFRdKarta* MainWindow::cardReadingWindow() const { return m_cardReading; }
UserPhotoWindow* MainWindow::userPhotoWindow() const { return m_userPhoto; }

void MainWindow::openCardReading(int userId) {
    if (m_cardReading != nullptr) { // one reading at a time: the open window is shown
        m_cardReading->raise();
        m_cardReading->activateWindow();
        return;
    }
    if (!m_readerChoice)
        m_readerChoice = std::make_shared<ReaderChoice>();
    // The link is handed over the way the module search takes it: the worker stops with the link and gets
    // it back after the reading when it had it.
    IdentifierReadingHooks hooks;
    hooks.lastChoice = m_readerChoice;
    hooks.chn = [this] { return &m_site.chn(); };
    hooks.portName = [this] { return m_site.portName(); };
    hooks.linkOpen = [this] { return m_site.linkOpen(); };
    hooks.openCloseLink = [this](bool open) { OpenCloseCom(open); };
    hooks.jobTransferring = [this] { return m_site.jobRunning(); };
    hooks.linkBusy = [this] { return m_site.linkHeldBySearch(); };
    hooks.converterReader = [this] { return m_site.shared().converterReaderReady.load(); };
    int preselect = 0;
    if (m_structure != nullptr)
        if (const TKloc* k = m_structure->selectedModule())
            preselect = k->address();
    const ReadingMode mode = userId > 0 ? ReadingMode::TakeOver : ReadingMode::Search;
    auto* w = new TFRdKarta(m_site.configuration(), mode, userId, std::move(hooks), preselect, {}, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_cardReading = w;
    connect(w, &TFRdKarta::identifierConfirmed, this, [this](int id, const QByteArray& bytes, bool iButton) {
        if (m_usersWindow == nullptr || bytes.size() != 5)
            return;
        // The users window stores it under the model lock (storeIdentifier) and shows the user again.
        m_usersWindow->takeCard(id, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), iButton);
    });
    connect(w, &TFRdKarta::ownerFound, this, [this](int id) {
        if (m_usersWindow != nullptr)
            m_usersWindow->showFoundUser(id);
    });
    w->show();
}

void MainWindow::openUserPhoto(int userId) {
    if (m_userPhoto != nullptr) {
        if (m_userPhoto->userId() == userId) {
            m_userPhoto->raise();
            m_userPhoto->activateWindow();
            return;
        }
        m_userPhoto->close(); // a shot of its camera still goes to its own user until it is gone
    }
    auto* w = new UserPhotoWindow(m_site.configuration(), userId, m_env.camera, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_userPhoto = w;
    connect(w, &UserPhotoWindow::photoStored, this, [this] { setModified(true); });
    w->show();
}

void MainWindow::openUserCreator() {
    if (m_userCreator == nullptr) {
        QWidget* parent = m_usersWindow;
        m_userCreator = new UserCreatorWindow(m_site.configuration(), parent != nullptr ? parent : this);
        connect(m_userCreator, &UserCreatorWindow::usersCreated, this, [this](int firstId, int made) {
            logWrite("TForm1: users made by the creator");
            setModified(true);
            if (m_usersWindow == nullptr || made <= 0)
                return;
            m_usersWindow->selectUser(firstId);
            m_usersWindow->refresh();
        });
    }
    m_userCreator->refill();
    m_userCreator->show();
    m_userCreator->raise();
}

} // namespace vorta::ui
