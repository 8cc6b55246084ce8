#pragma once
// The map list ("Mapy", TFMapy): it owns the configuration's maps (core/maps), one map window per map and the
// maps' sound player; it reads the map file when a configuration opens, writes it when a map is added or
// changed, when a map window leaves edit mode, when point settings close and when the list closes (after
// storing the two sound paths). The map dialog ("Konfiguracja mapy", TFAddMapa) names a map and chooses
// its picture.
#include <QDialog>
#include <QWidget>
#include <filesystem>
#include <map>
#include <memory>

#include "core/events/alarm_sound.hpp"
#include "core/maps/maps.hpp"
#include "ui/maps/map_window.hpp"

class QLineEdit;
class QListWidget;

namespace vorta::ui {

class TFMapy final : public QWidget {
    Q_OBJECT
public:
    TFMapy(MapsContext context, std::unique_ptr<SoundOutput> output, QWidget* parent = nullptr);
    ~TFMapy() override;

    /// A configuration opened: the sound stops, the maps go and the file at path is read (a damaged one is
    /// named once and kept before the next write).
    void load(const std::filesystem::path& path);
    /// The configuration closes: the sound stops, every map and its window goes.
    void clear();
    /// Writes the map file; a failure is said.
    bool write();
    void showWindow();
    void showMap(int number);
    maps::TMaps& maps() { return m_maps; }
    const std::filesystem::path& path() const { return m_path; }
    TFEditMaps* windowOf(int number) const;
    QListWidget* list() const { return m_list; }
    QLineEdit* gongField() const { return m_gong; }
    QLineEdit* alarmField() const { return m_alarm; }
    /// Opens the map dialog: for a new map (nullptr) or for one.
    void editMap(maps::TMapa* map);
    /// Makes the map's window (a map added or read).
    TFEditMaps* makeWindow(maps::TMapa& map);
    void refreshList();
    /// Every map window's tree and drawing.
    void refreshAll();
    TSynalizator& player() { return m_player; }

signals:
    /// The maps were read, added, renamed or removed: the main window's "Inne" entries follow.
    void mapsChanged();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void removeSelected();
    void destroyWindows();

    MapsContext m_ctx;
    std::unique_ptr<SoundOutput> m_output;
    TSynalizator m_player;
    maps::TMaps m_maps;
    std::filesystem::path m_path;
    std::map<const maps::TMapa*, TFEditMaps*> m_windows;
    QListWidget* m_list = nullptr;
    QWidget* m_settings = nullptr;
    QLineEdit* m_gong = nullptr;
    QLineEdit* m_alarm = nullptr;
};

/// "Konfiguracja mapy": the map's name and picture.
class TFAddMapa final : public QDialog {
    Q_OBJECT
public:
    TFAddMapa(TFMapy& owner, maps::TMapa* map, QWidget* parent = nullptr);
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* pictureField() const { return m_picture; }
    /// "OK": checks and stores; false (the message said) when refused.
    bool ok();

private:
    TFMapy& m_owner;
    maps::TMapa* m_map;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_picture = nullptr;
};

/// Whether a file is a picture the map windows can show (Qt's image formats and SVG).
bool loadablePicture(const QString& path);

} // namespace vorta::ui
