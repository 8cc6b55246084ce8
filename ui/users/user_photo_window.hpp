#pragma once
// The photo of one user: the picture area (PhotoPanel) for the user the window was opened for, and the
// camera window behind its camera button. Every path the panel settles on (chosen file, camera shot,
// "X") is stored in that user's record under the model lock; a shot saved after the user was deleted
// goes nowhere. The photo lives only in the program's record: no module record changes.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;

namespace vorta {
class Configuration;
}

namespace vorta::ui {

class CameraSource;
class PhotoCameraWindow;
class PhotoPanel;

class UserPhotoWindow final : public QDialog {
    Q_OBJECT
public:
    /// camera: makes the camera the camera window uses (nullptr or empty: the program's camera).
    UserPhotoWindow(Configuration& config, int userId, std::function<std::unique_ptr<CameraSource>()> camera,
                    QWidget* parent = nullptr);

    int userId() const { return m_userId; }
    PhotoPanel* panel() const { return m_panel; }
    /// The camera window; nullptr before the camera button was first used.
    PhotoCameraWindow* cameraWindow() const { return m_cameraWindow; }
    /// The camera button's action.
    void openCamera();

signals:
    /// The user's photo path was stored (the configuration is modified).
    void photoStored(int userId);

private:
    void store(const QString& path);

    Configuration& m_config;
    int m_userId;
    std::function<std::unique_ptr<CameraSource>()> m_camera;
    PhotoPanel* m_panel = nullptr;
    QLabel* m_name = nullptr;
    QPointer<PhotoCameraWindow> m_cameraWindow;
};

} // namespace vorta::ui
