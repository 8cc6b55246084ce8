#pragma once
// The event filter window (TFFiltr): category boxes, users (name text or a check list of the users and
// groups), modules (text such as "3-5, 9" or a check list), a date range, and saved filters in the event
// database. "Zastosuj" hands the filter to the events window; the window keeps its settings between
// openings and reselects the saved filter chosen last (setting "evFiltr").
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "core/events/event_filter.hpp"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorta {
class Configuration;
class TFDataMod;
} // namespace vorta

namespace vorta::ui {

class TFEv;

class TFFiltr final : public QWidget {
    Q_OBJECT
public:
    TFFiltr(TFEv& events, TFDataMod* db, Configuration* config, QWidget* parent = nullptr);
    ~TFFiltr() override;

    void showWindow();
    /// The filter the controls describe.
    EventFilter formFilter() const;
    void setForm(const EventFilter& filter);

    /// "Zastosuj": false when no category is ticked (the message is shown and the window stays).
    bool apply();
    /// "Resetuj".
    void reset();
    /// "Zapisz": saves under the typed name (the chosen saved filter, or a new one); false when nothing
    /// was saved.
    bool save();
    /// "Usuń": asks, then deletes the chosen saved filter.
    bool remove();
    /// Chooses a saved filter by its place in the list (0: "Nowy filtr") and loads it.
    void choose(int index);
    /// Reloads the saved filter list.
    void reloadList();

    QCheckBox* categoryBox(std::size_t i) const { return m_boxes[i]; }
    QPushButton* toggleButton() const { return m_toggle; }
    QPushButton* invertButton() const { return m_invert; }
    QLineEdit* userText() const { return m_userText; }
    QListWidget* userList() const { return m_users; }
    QLineEdit* moduleText() const { return m_moduleText; }
    QListWidget* moduleList() const { return m_modules; }
    QCheckBox* fromBox() const { return m_fromBox; }
    QCheckBox* toBox() const { return m_toBox; }
    QDateEdit* fromDate() const { return m_from; }
    QDateEdit* toDate() const { return m_to; }
    QComboBox* filterList() const { return m_list; }
    QLineEdit* filterName() const { return m_name; }
    /// The saved filter's number of a list entry (0 for "Nowy filtr").
    std::int64_t savedId(int index) const;

private:
    void fillUsers();
    void fillModules();
    void updateToggleCaption();
    void modulesTicked();

    TFEv& m_events;
    TFDataMod* m_db;
    Configuration* m_config;
    std::array<QCheckBox*, kEventCategoryCount> m_boxes{};
    QPushButton* m_toggle = nullptr;
    QPushButton* m_invert = nullptr;
    QLineEdit* m_userText = nullptr;
    QListWidget* m_users = nullptr;
    QLineEdit* m_moduleText = nullptr;
    QListWidget* m_modules = nullptr;
    QCheckBox* m_fromBox = nullptr;
    QCheckBox* m_toBox = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QComboBox* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    std::vector<std::int64_t> m_ids; ///< per list entry (entry 0: 0)
    bool m_filling = false;
};

} // namespace vorta::ui
