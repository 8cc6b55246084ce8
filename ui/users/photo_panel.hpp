#pragma once
// The picture area of a user: a 152 x 195 frame with the picture centred and scaled proportionally (the
// built-in placeholder when the user has no usable picture), the add button, "X" and the camera button.
// The panel owns no user record: it shows a path (showUser) and tells the host which path the record
// takes (photoPathChanged), which the host stores under the model lock and marks modified. Every rule is
// core's (core/users/photo_rules.hpp).
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

namespace vorta::ui {

/// The picture shown for a user without a usable photo (the users window's and the user preview's).
QPixmap placeholderPicture();

class PhotoPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFrameWidth = 152;
    static constexpr int kFrameHeight = 195;

    explicit PhotoPanel(QWidget* parent = nullptr);

    /// Shows a user's photo path ("" = none). A file that cannot be read shows the placeholder and the
    /// file-opening message; a missing file the placeholder with "X" disabled; the path stays either way.
    void showUser(const QString& path);
    /// No user is shown: the buttons are disabled and a saved shot goes to nobody.
    void clearUser();
    bool userShown() const { return m_userShown; }
    /// A shot saved by the camera window becomes the shown user's picture.
    void setUserPhoto(const QString& path);
    /// The add button's action: choose a picture file (the file-dialog seam).
    void choosePicture();
    /// "X": the placeholder, the path emptied.
    void deletePicture();

    const QString& path() const { return m_path; }
    bool showingPlaceholder() const { return m_placeholder; }
    QLabel* picture() const { return m_picture; }
    QToolButton* addButton() const { return m_add; }
    QToolButton* deleteButton() const { return m_delete; }
    QToolButton* cameraButton() const { return m_camera; }

signals:
    /// The record's photo path becomes `path` (the configuration is modified).
    void photoPathChanged(const QString& path);
    void cameraRequested();

private:
    void showPlaceholder();
    bool showFile(const QString& path);   ///< false when the picture cannot be read
    bool acceptPath(const QString& path); ///< the path check, with its message

    QLabel* m_picture = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_camera = nullptr;
    QString m_path;
    bool m_placeholder = true;
    bool m_userShown = false;
};

} // namespace vorta::ui
