/*
 * Opens on one user id. The constructor reads that user's name and photo path under the model
 * lock, and hands the path to the panel only when the user still exists; a missing user leaves the
 * panel without a user, so the camera button does nothing. Paths the panel reports go to store(),
 * which writes them and emits photoStored only on success.
 */
#include "ui/users/user_photo_window.hpp"

#include <QLabel>
#include <QVBoxLayout>

#include "core/model/configuration.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_users.hpp"
#include "core/users/user_edit.hpp"
#include "core/model/user_store.hpp"
#include "ui/common/ui_text.hpp"
#include "ui/users/photo_camera_window.hpp"
#include "ui/users/photo_panel.hpp"

namespace vorta::ui {

UserPhotoWindow::UserPhotoWindow(Configuration& config, int userId,
                                 std::function<std::unique_ptr<CameraSource>()> camera, QWidget* parent)
    : QDialog(parent), m_config(config), m_userId(userId), m_camera(std::move(camera)) {
    setObjectName("FUserPhoto");
    setWindowTitle(tx(txt::kUfPhoto));
    m_name = new QLabel(this);
    m_panel = new PhotoPanel(this);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_name);
    lay->addWidget(m_panel);
    QString path;
    bool exists = false;
    {
        // The lock is held only while the record is read; the panel is filled after it is
        // released.
        const auto lock = m_config.lock();
        if (const TRecUsr* u = m_config.store.userById(m_userId)) {
            exists = true;
            path = q(u->photo());
            m_name->setText(q(userDisplayName(*u)));
        }
    }
    if (exists)
        m_panel->showUser(path);
    connect(m_panel, &PhotoPanel::photoPathChanged, this, [this](const QString& p) { store(p); });
    connect(m_panel, &PhotoPanel::cameraRequested, this, [this] { openCamera(); });
}

void UserPhotoWindow::openCamera() {
    // No user shown means no camera.
    if (!m_panel->userShown())
        return;
    // The camera window is made once and reused; the QPointer becomes null if it is destroyed, and
    // the next press then makes a new one.
    if (m_cameraWindow == nullptr) {
        m_cameraWindow = new PhotoCameraWindow(m_camera ? m_camera() : nullptr, this);
        // The shot goes to the user this window was opened for, whichever user the users window shows.
        connect(m_cameraWindow, &PhotoCameraWindow::photoSaved, m_panel, &PhotoPanel::setUserPhoto);
    }
    m_cameraWindow->openCamera();
}

void UserPhotoWindow::store(const QString& path) {
    // storeUserPhoto fails when the record is no longer in the store; nothing is emitted then, so
    // the configuration is not marked changed.
    if (!storeUserPhoto(m_config.store, m_userId, path.toStdString())) {
        logWrite("FUserPhoto: the user is gone; the photo path is not stored");
        return;
    }
    emit photoStored(m_userId);
}

} // namespace vorta::ui
