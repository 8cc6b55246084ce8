#pragma once
// "Fotografia użytkownika": the live preview of a camera, "Zrób fotografię" (the next frame becomes the
// still picture), "Kadrowanie" with a 19 : 24 crop frame dragged by its corners or moved whole, and saving
// ("Zastosuj"; "OK" saves and closes) as JPEG or bitmap. A saved file is handed on with photoSaved, which
// the host connects to the shown user's PhotoPanel::setUserPhoto. The rules (crop frame, names, when a
// dialog is asked) are core's (core/users/photo_rules.hpp).
//
// The camera is a CameraSource: Qt Multimedia when the build found it (VORTA_HAVE_CAMERA), otherwise
// none, and the window then says that the camera does not work. Tests give a source of their own.
#include <QDialog>
#include <QImage>
#include <QStringList>
#include <memory>

#include "core/users/photo_rules.hpp"

class QPushButton;

namespace vorta::ui {

/// A camera: frames while started; devices and formats to choose from ("Ustawienia kamery" / "wideo").
class CameraSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// False when no camera can be started.
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual QStringList devices() const { return {}; }
    virtual void selectDevice(int /*index*/) {}
    virtual QStringList formats() const { return {}; }
    virtual void selectFormat(int /*index*/) {}

signals:
    void frame(const QImage& image);
};

/// The program's camera (Qt Multimedia when built with it; else one that never starts).
std::unique_ptr<CameraSource> makeSystemCamera();
/// Whether this build has a camera back end at all.
bool cameraSupportBuilt();

class PhotoCameraWindow final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPreviewLeft = 7;
    static constexpr int kPreviewTop = 7;
    static constexpr int kPreviewWidth = 387;
    static constexpr int kPreviewHeight = 241;

    /// source: nullptr means the program's camera.
    explicit PhotoCameraWindow(std::unique_ptr<CameraSource> source = nullptr, QWidget* parent = nullptr);
    ~PhotoCameraWindow() override;

    /// Starts the camera and shows the window with the shot cleared; false (and the message) when the
    /// camera does not run.
    bool openCamera();
    /// "Zrób fotografię": the next frame becomes the still picture.
    void takePhoto();
    /// "Kadrowanie".
    void toggleCrop();
    /// "Skalowanie".
    void toggleScaling();
    /// "Zastosuj": false when nothing was saved.
    bool apply();

    bool hasStill() const { return !m_still.isNull(); }
    bool photoPending() const { return m_pending; }
    bool scaling() const { return m_scaling; }
    CropFrame& cropFrame() { return m_crop; }
    const QImage& still() const { return m_still; }
    QWidget* preview() const;
    QPushButton* button(const char* objectName) const;

    /// A corner handle or the frame moved by the operator (the preview's mouse handling calls these).
    void dragCorner(CropCorner corner, int x, int y);
    void moveCrop(int dx, int dy);

signals:
    /// A shot was written to `path`.
    void photoSaved(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    class Preview;
    void onFrame(const QImage& image);
    QImage fitted(const QImage& image) const;

    std::unique_ptr<CameraSource> m_source;
    Preview* m_preview = nullptr;
    QImage m_live;
    QImage m_still;
    bool m_wantShot = false;
    bool m_pending = false;
    bool m_scaling = true;
    bool m_running = false;
    CropFrame m_crop;
    PhotoSaveState m_save;
};

} // namespace vorta::ui
