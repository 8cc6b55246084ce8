/*
 * Shows a camera's frames in a fixed preview area, turns a frame into a still on request, lets the
 * operator drag a crop frame over it, and writes the still, cropped when the frame is on, as JPEG
 * or BMP. Frames flow from a CameraSource's frame signal into onFrame. onFrame fits each one to
 * the preview size in m_live and, after takePhoto, copies it into m_still. The nested Preview
 * paints whichever of the two exists and turns mouse drags into dragCorner and moveCrop calls.
 * m_pending records an unsaved change, set by a shot or a crop change and cleared only by a
 * successful apply; closing the window stops the source.
 */
#include "ui/users/photo_camera_window.hpp"

#include <QBuffer>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/sys/log.hpp"
#include "core/sys/safe_file.hpp"
#include "core/sys/settings.hpp"
#include "core/text/ids_users.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/ui_text.hpp"

#ifdef VORTA_HAVE_CAMERA
#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#endif

namespace vorta::ui {

namespace {

#ifdef VORTA_HAVE_CAMERA
/// Qt Multimedia: the chosen video input with a video sink that hands every frame on.
class QtCamera final : public CameraSource {
public:
    // The sink converts every frame it receives to a QImage and re-emits it. A frame that fails to
    // convert gives a null image and is dropped instead of passed on.
    QtCamera() {
        m_session.setVideoSink(&m_sink);
        connect(&m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& f) {
            const QImage image = f.toImage();
            if (!image.isNull())
                emit frame(image);
        });
    }
    // Falls back to the first input when m_device is out of range, e.g. 2 with one camera gives 0.
    // m_format is applied only when it indexes that device's format list, and -1 keeps the device
    // default. Returns false only when there is no input, or when the camera is not active and
    // reports an error right after start.
    bool start() override {
        const auto inputs = QMediaDevices::videoInputs();
        if (inputs.isEmpty())
            return false;
        if (m_device < 0 || m_device >= inputs.size())
            m_device = 0;
        m_camera = std::make_unique<QCamera>(inputs[m_device]);
        if (m_format >= 0 && m_format < inputs[m_device].videoFormats().size())
            m_camera->setCameraFormat(inputs[m_device].videoFormats()[m_format]);
        m_session.setCamera(m_camera.get());
        m_camera->start();
        return m_camera->isActive() || m_camera->error() == QCamera::NoError;
    }
    // The camera is detached from the session before it is destroyed. With no camera open, only
    // the session's camera is cleared.
    void stop() override {
        if (m_camera)
            m_camera->stop();
        m_session.setCamera(nullptr);
        m_camera.reset();
    }
    // One description per system video input, in the same order as the indices that selectDevice
    // and start use.
    QStringList devices() const override {
        QStringList out;
        for (const QCameraDevice& d : QMediaDevices::videoInputs())
            out << d.description();
        return out;
    }
    // The format goes back to the device default because format indices belong to the previous
    // device's list. The camera restarts only when one is open; otherwise the choice waits for
    // start.
    void selectDevice(int index) override {
        m_device = index;
        m_format = -1;
        if (m_camera) {
            stop();
            start();
        }
    }
    // Lists the current device's formats as labels such as "1280 x 720, 30 fps", in the index
    // order selectFormat expects. An out-of-range device gives an empty list.
    QStringList formats() const override {
        QStringList out;
        const auto inputs = QMediaDevices::videoInputs();
        if (m_device >= 0 && m_device < inputs.size())
            for (const auto& f : inputs[m_device].videoFormats())
                out << QStringLiteral("%1 x %2, %3 fps")
                           .arg(f.resolution().width())
                           .arg(f.resolution().height())
                           .arg(f.maxFrameRate());
        return out;
    }
    // No range check here: start ignores an index outside the device's format list.
    void selectFormat(int index) override {
        m_format = index;
        if (m_camera) {
            stop();
            start();
        }
    }

private:
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    // Recreated on each start and null while stopped.
    std::unique_ptr<QCamera> m_camera;
    int m_device = 0;
    int m_format = -1;
};
#endif

/// A build without a camera back end.
class NoCamera final : public CameraSource {
public:
    // Never starts, so openCamera always shows the no-camera message with this source.
    bool start() override { return false; }
    void stop() override {}
};

// Side in pixels of the square corner handles, each centred on its crop corner.
constexpr int kHandle = 6;

} // namespace

// The back end is chosen at compile time; the window uses it when no source is passed in.
std::unique_ptr<CameraSource> makeSystemCamera() {
#ifdef VORTA_HAVE_CAMERA
    return std::make_unique<QtCamera>();
#else
    return std::make_unique<NoCamera>();
#endif
}

bool cameraSupportBuilt() {
#ifdef VORTA_HAVE_CAMERA
    return true;
#else
    return false;
#endif
}

/// The capture area: the live frame or the still picture, the red crop frame and its four handles.
class PhotoCameraWindow::Preview final : public QWidget {
public:
    // The widget is the preview plus a margin on each side: 7 + 387 + 7 = 401 by 7 + 241 + 7 = 255
    // pixels. Mouse tracking sends moves without a pressed button to mouseMoveEvent, which sets
    // the cursor.
    explicit Preview(PhotoCameraWindow& w) : m_w(w) {
        setFixedSize(kPreviewLeft * 2 + kPreviewWidth, kPreviewTop * 2 + kPreviewHeight);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.fillRect(rect(), Qt::black);
        // Once a shot is taken, the still stays on screen instead of the live frames.
        const QImage& shown = m_w.m_still.isNull() ? m_w.m_live : m_w.m_still;
        if (!shown.isNull())
            g.drawImage(QPoint(kPreviewLeft, kPreviewTop), shown);
        if (!m_w.m_crop.on())
            return;
        const CropRect& r = m_w.m_crop.rect();
        g.setPen(QPen(Qt::red, 1));
        g.setBrush(Qt::NoBrush);
        // A 1-pixel pen outlines width + 1 pixels, so width - 1 keeps the outline on the crop
        // rectangle's own pixels.
        g.drawRect(r.left, r.top, r.width() - 1, r.height() - 1);
        // The dragged corner is red and the others green. The loop index follows the CropCorner
        // order.
        for (int i = 0; i < 4; ++i)
            g.fillRect(handle(static_cast<CropCorner>(i)), m_dragCorner == i ? Qt::red : Qt::green);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (!m_w.m_crop.on() || e->button() != Qt::LeftButton)
            return;
        const QPoint p = e->position().toPoint();
        // Handles are tested first because they overlap the rectangle's edge. A press on a corner
        // therefore resizes instead of moving the whole frame.
        for (int i = 0; i < 4; ++i)
            if (handle(static_cast<CropCorner>(i)).contains(p)) {
                m_dragCorner = i;
                update();
                return;
            }
        if (cropRect().contains(p)) {
            m_moving = true;
            m_last = p;
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        // m_last moves on with each event, so moveCrop gets the step since the previous event, not
        // since the press.
        if (m_dragCorner >= 0) {
            m_w.dragCorner(static_cast<CropCorner>(m_dragCorner), p.x(), p.y());
        } else if (m_moving) {
            m_w.moveCrop(p.x() - m_last.x(), p.y() - m_last.y());
            m_last = p;
        } else {
            setCursor(m_w.m_crop.on() && cropRect().contains(p) ? Qt::SizeAllCursor : Qt::ArrowCursor);
        }
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        // Ends either drag and repaints, so the dragged handle turns green again.
        m_dragCorner = -1;
        m_moving = false;
        update();
    }

private:
    QRect cropRect() const {
        const CropRect& r = m_w.m_crop.rect();
        return QRect(r.left, r.top, r.width(), r.height());
    }
    // A corner at (100, 50) gives QRect(97, 47, 6, 6).
    QRect handle(CropCorner c) const {
        const CropRect& r = m_w.m_crop.rect();
        const int x = (c == CropCorner::TopLeft || c == CropCorner::BottomLeft) ? r.left : r.right;
        const int y = (c == CropCorner::TopLeft || c == CropCorner::TopRight) ? r.top : r.bottom;
        return QRect(x - kHandle / 2, y - kHandle / 2, kHandle, kHandle);
    }

    PhotoCameraWindow& m_w;
    // -1 while no corner is dragged; otherwise a CropCorner value.
    int m_dragCorner = -1;
    bool m_moving = false;
    QPoint m_last;
};

// A null source is replaced by the system camera.
PhotoCameraWindow::PhotoCameraWindow(std::unique_ptr<CameraSource> source, QWidget* parent)
    : QDialog(parent), m_source(source ? std::move(source) : makeSystemCamera()) {
    setObjectName("FFoto");
    setWindowTitle(tx(txt::kPhCameraTitle));
    m_preview = new Preview(*this);
    // Each button gets an object name so that button() can find it later.
    auto make = [this](const char* name, TextId text) {
        auto* b = new QPushButton(tx(text), this);
        b->setObjectName(name);
        return b;
    };
    QPushButton* video = make("video", txt::kPhVideoSettings);
    QPushButton* camera = make("camera", txt::kPhCameraSettings);
    QPushButton* scale = make("scaling", txt::kPhScaling);
    QPushButton* shot = make("shot", txt::kPhTakePhoto);
    QPushButton* crop = make("crop", txt::kPhCropping);
    QPushButton* ok = make("ok", txt::kPhOk);
    QPushButton* cancel = make("cancel", txt::kPhCancel);
    QPushButton* applyButton = make("apply", txt::kPhApply);
    // Checked to match m_scaling's initial true.
    scale->setCheckable(true);
    scale->setChecked(true);
    auto* left = new QVBoxLayout;
    for (QPushButton* b : {video, camera, scale, shot, crop})
        left->addWidget(b);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_preview);
    top->addLayout(left);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    bottom->addWidget(applyButton);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(bottom);

    // Pops up a menu of items just below the button, and choosing entry i calls pick(i). An empty
    // list shows a single disabled dash so the menu still opens.
    auto choose = [this](QPushButton* b, const QStringList& items, const std::function<void(int)>& pick) {
        QMenu menu(this);
        for (int i = 0; i < items.size(); ++i)
            menu.addAction(items[i], this, [pick, i] { pick(i); });
        if (items.isEmpty())
            menu.addAction(QStringLiteral("—"))->setEnabled(false);
        menu.exec(b->mapToGlobal(QPoint(0, b->height())));
    };
    connect(video, &QPushButton::clicked, this, [this, video, choose] {
        choose(video, m_source->formats(), [this](int i) { m_source->selectFormat(i); });
    });
    connect(camera, &QPushButton::clicked, this, [this, camera, choose] {
        choose(camera, m_source->devices(), [this](int i) { m_source->selectDevice(i); });
    });
    connect(scale, &QPushButton::clicked, this, &PhotoCameraWindow::toggleScaling);
    connect(shot, &QPushButton::clicked, this, &PhotoCameraWindow::takePhoto);
    connect(crop, &QPushButton::clicked, this, &PhotoCameraWindow::toggleCrop);
    connect(applyButton, &QPushButton::clicked, this, [this] { apply(); });
    // OK closes the window whether or not apply saved anything.
    connect(ok, &QPushButton::clicked, this, [this] {
        apply();
        close();
    });
    connect(cancel, &QPushButton::clicked, this, &PhotoCameraWindow::close);
    // Each frame the source emits goes to onFrame, which fits it and repaints the preview.
    connect(m_source.get(), &CameraSource::frame, this, &PhotoCameraWindow::onFrame);
    m_crop.reset(kPreviewLeft, kPreviewTop, kPreviewWidth);
}

// Stops the source only if openCamera started it and no close has stopped it since.
PhotoCameraWindow::~PhotoCameraWindow() {
    if (m_running)
        m_source->stop();
}

QWidget* PhotoCameraWindow::preview() const { return m_preview; }

QPushButton* PhotoCameraWindow::button(const char* objectName) const {
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

// An already running source is not restarted. The call still clears the shot, the pending change,
// the shot request and the crop frame, so each opening starts from a fresh preview.
bool PhotoCameraWindow::openCamera() {
    if (!m_running && !m_source->start()) {
        logWrite("TFFoto: the camera does not start");
        messageBoxes().warning(parentWidget(), tx(txt::kPhCameraTitle), tx(txt::kPhNoCamera));
        return false;
    }
    m_running = true;
    m_still = QImage();
    m_live = QImage();
    m_pending = false;
    m_wantShot = false;
    m_crop.setOn(false);
    m_crop.reset(kPreviewLeft, kPreviewTop, kPreviewWidth);
    m_save.opened();
    show();
    m_preview->update();
    return true;
}

QImage PhotoCameraWindow::fitted(const QImage& image) const {
    // A 32-bit picture of the capture area: the frame scaled to it, or at its own size centred in it.
    QImage out(kPreviewWidth, kPreviewHeight, QImage::Format_ARGB32);
    out.fill(Qt::black);
    QPainter g(&out);
    // Unscaled, a 640 x 480 frame is drawn at ((387 - 640) / 2, (241 - 480) / 2) = (-126, -119),
    // so only its central 387 x 241 part is kept.
    if (m_scaling)
        g.drawImage(QRect(0, 0, kPreviewWidth, kPreviewHeight), image);
    else
        g.drawImage(QPoint((kPreviewWidth - image.width()) / 2, (kPreviewHeight - image.height()) / 2),
                    image);
    return out;
}

// A shot requested by takePhoto comes from the first frame that arrives after the request, already
// fitted to the preview.
void PhotoCameraWindow::onFrame(const QImage& image) {
    m_live = fitted(image);
    if (m_wantShot) {
        m_wantShot = false;
        m_still = m_live;
    }
    m_preview->update();
}

// The change counts as pending at once, even before the frame that becomes the still arrives.
void PhotoCameraWindow::takePhoto() {
    m_pending = true;
    m_wantShot = true;
}

void PhotoCameraWindow::toggleCrop() {
    m_crop.toggle(m_pending);
    m_preview->update();
}

// Only frames fitted after the change are affected, and a still already taken keeps its scaling.
// The button is set again because this method can be called without a click.
void PhotoCameraWindow::toggleScaling() {
    m_scaling = !m_scaling;
    if (QPushButton* b = button("scaling"))
        b->setChecked(m_scaling);
}

// A corner move counts as a change only when moveCorner returns true.
void PhotoCameraWindow::dragCorner(CropCorner corner, int x, int y) {
    if (m_crop.moveCorner(corner, x, y))
        m_pending = true;
    m_preview->update();
}

void PhotoCameraWindow::moveCrop(int dx, int dy) {
    if (m_crop.moveBy(dx, dy))
        m_pending = true;
    m_preview->update();
}

// The core rule decides, from whether a still exists and the pending flag, whether there is
// anything to save. Otherwise the last saved path is reused, and the save dialog appears only when
// m_save asks for it.
bool PhotoCameraWindow::apply() {
    if (!PhotoSaveState::wouldSave(hasStill(), m_pending))
        return false;
    QString path = QString::fromStdString(m_save.lastSaved());
    if (m_save.needsDialog()) {
        // The dialog starts in the folder stored under the "img" setting. Cancelling it saves
        // nothing.
        QString folder = QString::fromStdString(rdSetting("", "img", ""));
        const QString chosen =
            fileDialogs().saveFile(this, tx(txt::kPhCameraTitle), folder,
                                   tx(txt::kPhFilterJpeg) + QStringLiteral(";;") + tx(txt::kPhFilterBmp));
        if (chosen.isEmpty())
            return false;
        const std::string name = chosen.toStdString();
        // The chosen name is passed through the core naming rule for its format before it is used.
        path = QString::fromStdString(photoSaveName(name, photoFormatOf(name)));
    }
    const std::string p = path.toStdString();
    QImage image = m_still;
    // The crop rectangle is in preview-widget coordinates, so the 7-pixel margin is subtracted: a
    // crop at left 50, top 20 copies the still from (43, 13).
    if (m_crop.on()) {
        const CropRect& r = m_crop.rect();
        image = m_still.copy(r.left - kPreviewLeft, r.top - kPreviewTop, r.width(), r.height());
    }
    // The final path sets the format: BMP at the default quality, anything else JPEG at quality
    // 90.
    const bool bitmap = photoFormatOf(p) == PhotoFormat::Bitmap;
    // Made in memory and written through the safe replacement: never into a device or a FIFO, never a
    // half-written picture.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const bool encoded =
        buffer.open(QIODevice::WriteOnly) && image.save(&buffer, bitmap ? "BMP" : "JPG", bitmap ? -1 : 90);
    // An encoding or writing failure is logged and shown, and it leaves the pending flag set.
    if (!encoded ||
        replaceFileContents(p, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) !=
            ReplaceProblem::None) {
        logWrite("TFFoto: the picture could not be written");
        messageBoxes().warning(this, tx(txt::kPhCameraTitle), tx(txt::kPhFileError));
        return false;
    }
    // Only a successful write clears the pending change and records the path for the next apply.
    m_pending = false;
    m_save.saved(p);
    emit photoSaved(path);
    return true;
}

// Stops the source on any close; m_running is cleared so the destructor skips the stop.
void PhotoCameraWindow::closeEvent(QCloseEvent* event) {
    if (m_running) {
        m_source->stop();
        m_running = false;
    }
    QDialog::closeEvent(event);
}

// QDialog's own reject only hides the dialog. Sending Escape through close lets closeEvent stop
// the camera.
void PhotoCameraWindow::reject() { close(); }

} // namespace vorta::ui
