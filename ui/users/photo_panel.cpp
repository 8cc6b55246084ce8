/*
 * Shows one user's picture in a fixed frame and turns the add, X and camera buttons into path
 * changes, reported through photoPathChanged. showUser and clearUser set whether a user is shown.
 * choosePicture, setUserPhoto and deletePicture act only while a user is shown, and they emit the
 * new path. showFile and showPlaceholder keep the label and m_placeholder in step. The core photo
 * rules decide whether a picture counts as shown, deletable or faulty, and the last used folder is
 * kept in the "img" setting.
 */
#include "ui/users/photo_panel.hpp"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/sys/settings.hpp"
#include "core/text/ids_users.hpp"
#include "core/users/photo_rules.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

/// The built-in placeholder: a grey head and shoulders on a light background.
QPixmap placeholderPicture() {
    // Drawn at the frame size, 152 x 195, with the head centred at x 76.
    QPixmap p(PhotoPanel::kFrameWidth, PhotoPanel::kFrameHeight);
    p.fill(QColor(235, 235, 235));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(170, 170, 170));
    g.drawEllipse(QPointF(76, 72), 32, 38);
    g.drawRoundedRect(QRectF(26, 120, 100, 90), 40, 40);
    return p;
}

PhotoPanel::PhotoPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("PhotoPanel");
    m_picture = new QLabel;
    m_picture->setFixedSize(kFrameWidth, kFrameHeight);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameShape(QFrame::Box);
    m_add = new QToolButton;
    m_add->setText(QStringLiteral("+"));
    m_add->setToolTip(tx(txt::kPhAddHint));
    m_delete = new QToolButton;
    m_delete->setText(QStringLiteral("X"));
    m_delete->setToolTip(tx(txt::kPhDeleteHint));
    m_camera = new QToolButton;
    m_camera->setText(QStringLiteral("◉"));
    m_camera->setToolTip(tx(txt::kPhCameraHint));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_camera);
    buttons->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_picture);
    lay->addLayout(buttons);
    connect(m_add, &QToolButton::clicked, this, &PhotoPanel::choosePicture);
    connect(m_delete, &QToolButton::clicked, this, &PhotoPanel::deletePicture);
    connect(m_camera, &QToolButton::clicked, this, &PhotoPanel::cameraRequested);
    // A new panel starts with the placeholder, and every button stays disabled until showUser.
    clearUser();
}

void PhotoPanel::showPlaceholder() {
    m_picture->setPixmap(placeholderPicture());
    m_placeholder = true;
}

bool PhotoPanel::showFile(const QString& path) {
    QImageReader reader(path);
    // Auto-transform applies the file's orientation before scaling. The picture is then fitted to
    // the frame keeping its proportions, so 640 x 480 becomes 152 x 114.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    m_picture->setPixmap(QPixmap::fromImage(
        image.scaled(kFrameWidth, kFrameHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_placeholder = false;
    return true;
}

void PhotoPanel::clearUser() {
    m_userShown = false;
    m_path.clear();
    showPlaceholder();
    m_add->setEnabled(false);
    m_delete->setEnabled(false);
    m_camera->setEnabled(false);
}

// Add and camera are enabled for any shown user. The file is read only when the path names an
// existing file. The core rule turns "exists" and "loads" into what is shown, whether X is enabled
// and whether to warn. m_path keeps the given path even when the placeholder shows.
void PhotoPanel::showUser(const QString& path) {
    m_userShown = true;
    m_path = path;
    m_add->setEnabled(true);
    m_camera->setEnabled(true);
    const bool exists = !path.isEmpty() && QFileInfo(path).isFile();
    const bool loads = exists && showFile(path);
    const PhotoShown shown = photoShown(path.toStdString(), exists, loads);
    if (!shown.picture)
        showPlaceholder();
    m_delete->setEnabled(shown.deleteEnabled);
    if (shown.loadError)
        messageBoxes().warning(this, tx(txt::kPhCameraTitle), tx(txt::kPhFileError));
}

bool PhotoPanel::acceptPath(const QString& path) {
    const PhotoPathCheck check = checkPhotoPath(path.toStdString());
    if (check == PhotoPathCheck::Ok)
        return true;
    messageBoxes().warning(this, tx(txt::kPhCameraTitle),
                           tx(check == PhotoPathCheck::TooLong ? txt::kPhPathTooLong : txt::kPhPathCodePage));
    return false;
}

// A cancelled dialog changes nothing. It only restores the placeholder when the user has no path.
void PhotoPanel::choosePicture() {
    if (!m_userShown)
        return;
    QString folder = QString::fromStdString(rdSetting("", "img", ""));
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString chosen = fileDialogs().openFile(this, tx(txt::kPhAddHint), folder, tx(txt::kPhOpenFilter));
    if (chosen.isEmpty()) {
        if (m_path.isEmpty())
            showPlaceholder();
        return;
    }
    if (!acceptPath(chosen))
        return;
    // The picture is loaded first so that its result can be passed to the core rule. When
    // choosePhoto reports no change, the method returns with the label as showFile left it.
    const bool loads = showFile(chosen);
    const PhotoChoice choice = choosePhoto(chosen.toStdString(), loads);
    if (!choice.changed)
        return;
    m_path = QString::fromStdString(choice.path);
    // On a load error the new path is still stored and emitted, but the placeholder shows and X is
    // disabled. Only a readable file updates the remembered folder.
    if (choice.loadError) {
        showPlaceholder();
        m_delete->setEnabled(false);
        messageBoxes().warning(this, tx(txt::kPhCameraTitle), tx(txt::kPhFileError));
    } else {
        m_delete->setEnabled(true);
        wrSetting("", "img", choice.folder);
    }
    emit photoPathChanged(m_path);
}

// X is enabled and the folder is remembered even when the saved file cannot be shown.
void PhotoPanel::setUserPhoto(const QString& path) {
    if (!m_userShown || !acceptPath(path))
        return;
    m_path = path;
    if (!showFile(path))
        showPlaceholder();
    m_delete->setEnabled(true);
    wrSetting("", "img", photoFolder(path.toStdString()));
    emit photoPathChanged(m_path);
}

// Emits the empty path as the record's new photo path.
void PhotoPanel::deletePicture() {
    if (!m_userShown)
        return;
    showPlaceholder();
    m_path.clear();
    m_delete->setEnabled(false);
    emit photoPathChanged(m_path);
}

} // namespace vorta::ui
