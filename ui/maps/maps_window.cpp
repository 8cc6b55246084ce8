/*
 * Runs the map list: TFMapy keeps the configuration's maps, one TFEditMaps window per map keyed by
 * the map's address, and the sound player those windows share. TFAddMapa is the modal dialog that
 * names a map and picks its picture. load clears everything, reads the file, binds the maps to the
 * configuration's modules and makes a window for each map. clear and the destructor stop the sound
 * and delete the windows before the maps go, since each window holds a reference to its map. A
 * list row carries its map's number in Qt::UserRole, and each edit path refuses text the file
 * cannot keep before storing it.
 */
#include "ui/maps/maps_window.hpp"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/maps/map_records.hpp"
#include "core/maps/maps_file.hpp"
#include "core/model/configuration.hpp"
#include "core/records/field_text.hpp"
#include "core/text/ids_maps.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

using namespace vorta::maps;

// A file that exists but does not decode is refused. An SVG must parse as valid, and any other
// picture is read in full by QImageReader, so a truncated or mislabelled file fails here rather
// than in a map window.
bool loadablePicture(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    if (path.endsWith(".svg", Qt::CaseInsensitive))
        return QSvgRenderer(path).isValid();
    QImageReader reader(path);
    return !reader.read().isNull();
}

// m_player is built from *m_output, which works because m_output is declared, and so initialised,
// before m_player. The list owns the output object for the player's whole life.
TFMapy::TFMapy(MapsContext context, std::unique_ptr<SoundOutput> output, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ctx(std::move(context)), m_output(std::move(output)),
      m_player(*m_output) {
    setObjectName("FMapy");
    setWindowTitle(tx(txt::kMapsListCaption));
    // makeWindow passes m_ctx by reference to every map window, so these two callbacks, set before
    // any window exists, reach each window: a window's write or refresh-all goes through this
    // list.
    m_ctx.writeMaps = [this] { write(); };
    m_ctx.refreshAll = [this] { refreshAll(); };
    auto* v = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName("ListMaps");
    m_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // The row's map is found by the number kept in Qt::UserRole, not by row position; a number
    // that no map has any more leaves the edit ignored.
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        TMapa* m = m_maps.mapByNumber(static_cast<std::uint16_t>(it->data(Qt::UserRole).toInt()));
        if (m == nullptr)
            return;
        const std::string name = it->text().toStdString();
        // A character the file cannot keep is refused, never stored as "?"; a long name is cut.
        if (const std::string why = fieldTextRefusal(vorta::tr(txt::kMapName), name, 100000);
            !why.empty() || name.empty()) {
            if (!why.empty())
                messageBoxes().warning(this, windowTitle(), q(why));
            // The old name goes back with the list's signals blocked; otherwise setText would fire
            // itemChanged again and re-enter this handler.
            const QSignalBlocker block(m_list);
            it->setText(q(m->name()));
            return;
        }
        // After storing, the row shows m->name() rather than the typed text, so a name the record
        // cut shows cut. The map's open window is then told through refreshMap.
        m->rec.setName(name);
        const QSignalBlocker block(m_list);
        it->setText(q(m->name()));
        if (TFEditMaps* w = windowOf(m->number()))
            w->refreshMap();
        emit mapsChanged();
    });
    row->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    auto button = [&](TextId text, const char* name, auto fn) {
        auto* b = new QPushButton(tx(text), this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, fn);
        buttons->addWidget(b);
        return b;
    };
    button(txt::kMapsAdd, "ButAdd", [this] { editMap(nullptr); });
    button(txt::kMapsRemove, "ButRemove", [this] { removeSelected(); });
    button(txt::kMapsShow, "ButShow", [this] {
        if (QListWidgetItem* it = m_list->currentItem())
            showMap(it->data(Qt::UserRole).toInt());
    });
    button(txt::kMapsSettings, "ButSettings", [this] {
        // Showing or hiding the sound paths resizes the window to 220 pixels plus the panel's size
        // hint, the same 220 the constructor starts with.
        m_settings->setVisible(!m_settings->isVisible());
        resize(width(), 220 + (m_settings->isVisible() ? m_settings->sizeHint().height() : 0));
    });
    button(txt::kMapsClose, "ButClose", [this] { close(); });
    buttons->addStretch();
    row->addLayout(buttons);
    v->addLayout(row, 1);

    m_settings = new QWidget(this);
    m_settings->setObjectName("PanelSettings");
    auto* s = new QVBoxLayout(m_settings);
    auto field = [&](TextId text, const char* name) {
        s->addWidget(new QLabel(tx(text), m_settings));
        auto* line = new QHBoxLayout;
        auto* edit = new QLineEdit(m_settings);
        edit->setObjectName(name);
        auto* choose = new QToolButton(m_settings);
        choose->setText("...");
        // The file dialog opens in the folder of the path already typed; a cancelled dialog gives
        // an empty result and leaves the field as it was.
        connect(choose, &QToolButton::clicked, this, [this, edit, text] {
            const QString f = fileDialogs().openFile(this, tx(text), QFileInfo(edit->text()).absolutePath(),
                                                     tx(txt::kMapsSoundFilter));
            if (!f.isEmpty())
                edit->setText(f);
        });
        line->addWidget(edit, 1);
        line->addWidget(choose);
        s->addLayout(line);
        return edit;
    };
    m_gong = field(txt::kMapsGongSound, "EditGong");
    m_alarm = field(txt::kMapsAlarmSound, "EditAlarm");
    m_settings->hide();
    v->addWidget(m_settings);
    resize(320, 220);
}

TFMapy::~TFMapy() { destroyWindows(); }

// Each window's sound is stopped before the window is deleted, then the shared player is stopped
// too; the map records themselves stay in m_maps.
void TFMapy::destroyWindows() {
    for (auto& [map, w] : m_windows) {
        w->stopSound();
        delete w;
    }
    m_windows.clear();
    m_player.stopSound();
}

void TFMapy::load(const std::filesystem::path& path) {
    // clear runs first, so the old windows go before the maps they refer to, and the list hides
    // and announces the empty state before the new file is read.
    clear();
    m_path = path;
    const MapsReadResult r = readMaps(path, m_maps);
    // A damaged or unreadable file is warned about once, parented to the main window since the
    // list itself may be hidden; loading goes on with whatever m_maps now holds.
    if (r.status == MapsRead::Damaged || r.status == MapsRead::Unreadable)
        messageBoxes().warning(parentWidget(), tx(txt::kMapsListCaption), q(r.message));
    // Maps are bound to modules only when the context has a configuration.
    if (m_ctx.config != nullptr)
        m_maps.bindModules(m_ctx.config->modules);
    for (const auto& m : m_maps.maps)
        makeWindow(*m);
    refreshList();
    emit mapsChanged();
}

void TFMapy::clear() {
    destroyWindows();
    // The windows are destroyed before the maps are cleared, because each window holds a reference
    // to its TMapa.
    m_maps.clearMaps();
    m_path.clear();
    refreshList();
    hide();
    emit mapsChanged();
}

bool TFMapy::write() {
    // With no file loaded (m_path is empty after clear) there is nowhere to write, so the result
    // is false with no message.
    if (m_path.empty())
        return false;
    const MapsWriteResult r = writeMaps(m_path, m_maps);
    if (!r.ok) {
        messageBoxes().warning(this, tx(txt::kMapsListCaption), q(r.message));
        return false;
    }
    // A successful write can still report that the earlier damaged file was kept under another
    // name; that name is shown once.
    if (!r.keptAs.empty())
        messageBoxes().information(this, tx(txt::kMapsListCaption),
                                   q(trf(txt::kMapsDamagedKept, {r.keptAs.string()})));
    return true;
}

void TFMapy::showWindow() {
    refreshList();
    m_gong->setText(q(m_maps.header.gongSound()));
    m_alarm->setText(q(m_maps.header.alarmSound()));
    restoreWindow(this, "FMapy", false);
    show();
    raise();
}

void TFMapy::closeEvent(QCloseEvent* e) {
    // Both sound paths are checked against kSoundChars before either is stored. The first refusal
    // is shown and the close is ignored, so the list stays open with the typed text.
    const std::string gong = m_gong->text().toStdString(), alarm = m_alarm->text().toStdString();
    for (const auto& [field, p] :
         {std::pair{txt::kMapsGongSound, gong}, std::pair{txt::kMapsAlarmSound, alarm}})
        if (const std::string why = fieldTextRefusal(vorta::tr(field), p, kSoundChars); !why.empty()) {
            messageBoxes().warning(this, windowTitle(), q(why));
            e->ignore();
            return;
        }
    // Once both pass, the header takes them and the map file is written on every accepted close.
    m_maps.header.setGongSound(gong);
    m_maps.header.setAlarmSound(alarm);
    write();
    saveWindow(this, "FMapy", false);
    QWidget::closeEvent(e);
}

TFEditMaps* TFMapy::windowOf(int number) const {
    // A number without a map gives a null pointer, which matches no key because the keys are
    // addresses of maps taken in makeWindow; the result is then nullptr.
    const TMapa* m = m_maps.mapByNumber(static_cast<std::uint16_t>(number));
    const auto it = m_windows.find(m);
    return it != m_windows.end() ? it->second : nullptr;
}

void TFMapy::showMap(int number) {
    if (TFEditMaps* w = windowOf(number)) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

TFEditMaps* TFMapy::makeWindow(TMapa& map) {
    // The window's parent is the list's parent, not the list. The list deletes the window itself
    // in destroyWindows or removeSelected.
    auto* w = new TFEditMaps(map, m_maps, m_ctx, m_player, parentWidget());
    // Plan in a map window opens the map dialog for that map, looked up by number at click time.
    connect(w, &TFEditMaps::planRequested, this,
            [this](int number) { editMap(m_maps.mapByNumber(static_cast<std::uint16_t>(number))); });
    m_windows[&map] = w;
    return w;
}

void TFMapy::refreshList() {
    // Blocked so that refilling does not fire itemChanged into the rename handler.
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const auto& m : m_maps.maps) {
        auto* it = new QListWidgetItem(q(m->name()), m_list);
        // The map's number goes in Qt::UserRole; the rename handler, Show, Remove and the dialog's
        // refresh find the map through it.
        it->setData(Qt::UserRole, m->number());
        it->setFlags(it->flags() | Qt::ItemIsEditable);
    }
}

void TFMapy::refreshAll() {
    for (auto& [map, w] : m_windows)
        w->refreshPoints();
}

void TFMapy::removeSelected() {
    QListWidgetItem* it = m_list->currentItem();
    if (it == nullptr)
        return;
    TMapa* m = m_maps.mapByNumber(static_cast<std::uint16_t>(it->data(Qt::UserRole).toInt()));
    if (m == nullptr)
        return;
    // The window stops its sound and is deleted before removeMap, because it refers to the map
    // record.
    if (const auto w = m_windows.find(m); w != m_windows.end()) {
        w->second->stopSound();
        delete w->second;
        m_windows.erase(w);
    }
    m_maps.removeMap(m);
    refreshList();
    // The other windows' module trees and drawings follow the removal.
    refreshAll();
    emit mapsChanged();
}

void TFMapy::editMap(TMapa* map) {
    // Modal: exec returns only after OK or Cancel, and all storing happens in TFAddMapa::ok.
    TFAddMapa dialog(*this, map, this);
    dialog.exec();
}

// ---------------------------------------------------------------------------------------------------------

TFAddMapa::TFAddMapa(TFMapy& owner, TMapa* map, QWidget* parent)
    : QDialog(parent), m_owner(owner), m_map(map) {
    setObjectName("FAddMapa");
    setWindowTitle(tx(txt::kMapDialogCaption));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(tx(txt::kMapName), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName("EditName");
    v->addWidget(m_name);
    v->addWidget(new QLabel(tx(txt::kMapPicture), this));
    auto* line = new QHBoxLayout;
    m_picture = new QLineEdit(this);
    m_picture->setObjectName("EditPicture");
    auto* choose = new QToolButton(this);
    choose->setText("...");
    connect(choose, &QToolButton::clicked, this, [this] {
        const QString f =
            fileDialogs().openFile(this, tx(txt::kMapPicture), QFileInfo(m_picture->text()).absolutePath(),
                                   tx(txt::kMapPictureFilter));
        if (f.isEmpty())
            return;
        // A chosen file that does not decode is refused at once, and the field keeps its old path.
        if (!loadablePicture(f)) {
            messageBoxes().warning(this, windowTitle(), tx(txt::kMapPictureError));
            return;
        }
        m_picture->setText(f);
    });
    line->addWidget(m_picture, 1);
    line->addWidget(choose);
    v->addLayout(line);
    auto* buttons = new QHBoxLayout;
    auto* okButton = new QPushButton(tx(txt::kMapOk), this);
    okButton->setObjectName("ButOk");
    auto* cancel = new QPushButton(tx(txt::kMapCancel), this);
    cancel->setObjectName("ButCancel");
    connect(okButton, &QPushButton::clicked, this, [this] {
        if (ok())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    // A new map is offered a default name numbered one past the current count. With two maps, the
    // field reads the new-map text followed by 3.
    if (map == nullptr)
        m_name->setText(tx(txt::kMapNewName) + " " + QString::number(owner.maps().maps.size() + 1));
    else {
        m_name->setText(q(map->name()));
        m_picture->setText(q(map->rec.picture()));
    }
}

bool TFAddMapa::ok() {
    const std::string name = m_name->text().toStdString();
    const std::string picture = m_picture->text().toStdString();
    // The checks run in order: name present, picture present, picture decodes, both texts
    // keepable. The first failure shows its message and keeps the dialog open.
    if (name.empty()) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kMapName) + "!");
        m_name->setFocus();
        return false;
    }
    if (picture.empty()) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kMapNoPicture) + "!");
        return false;
    }
    if (!loadablePicture(m_picture->text())) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kMapPictureError));
        return false;
    }
    // Characters the file cannot keep are refused, never stored as "?"; the name is cut to 64 characters,
    // a path that long is refused (a cut path would name another file).
    for (const auto& [field, text, chars] : {std::tuple{vorta::tr(txt::kMapName), name, std::size_t{100000}},
                                             std::tuple{vorta::tr(txt::kMapPicture), picture, kPictureChars}})
        if (const std::string why = fieldTextRefusal(field, text, chars); !why.empty()) {
            messageBoxes().warning(this, windowTitle(), q(why));
            return false;
        }
    if (m_map == nullptr) {
        // A new map gets an empty second field and its window is made at once; a null result from
        // addMap ends OK with no message and the dialog stays open.
        TMapa* m = m_owner.maps().addMap(name, "", picture);
        if (m == nullptr)
            return false;
        m_owner.makeWindow(*m);
    } else {
        m_map->rec.setName(name);
        m_map->rec.setPicture(picture);
        if (TFEditMaps* w = m_owner.windowOf(m_map->number()))
            w->refreshMap();
    }
    // New and edited maps end the same way: the list is rebuilt, mapsChanged is sent for the main
    // window, and the map file is written.
    m_owner.refreshList();
    emit m_owner.mapsChanged();
    m_owner.write();
    return true;
}

} // namespace vorta::ui
