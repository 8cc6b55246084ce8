#pragma once
// The model of the events grid: draws only from the page last handed over by the refresh thread (never
// from the database). Rows outside the page show nothing until the page holding them lands.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <functional>
#include <string>

#include "core/events/event_colours.hpp"
#include "core/events/event_grid.hpp"
#include "core/events/event_refresh.hpp"

namespace vorta::ui {

/// A palette entry as a colour of this desktop (entries 16..45 through the application's palette).
QColor paletteColour(int index);
inline QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

class EventsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit EventsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// Takes a finished page: its rows, its first row's index and the view's total.
    void setPage(EventRefresher::Page page);
    void setColours(const EventColourSettings& colours);
    void setNames(EventGridNames names) { m_names = std::move(names); }
    const EventGridNames& names() const { return m_names; }
    const EventColourSettings& colours() const { return m_colours; }
    /// The row at a grid row, nullptr when it is not in the page.
    const EventRow* rowAt(int row) const;
    std::int64_t total() const { return m_total; }
    std::int64_t pageFirstRow() const { return m_firstRow; }
    std::int64_t pagePosition() const { return m_position; }
    /// The background of the grid: "i2" when colours are on, else invalid (the window colour).
    QColor background() const;

private:
    std::vector<EventRow> m_rows;
    std::int64_t m_firstRow = 0;
    std::int64_t m_position = 0;
    std::int64_t m_total = 0;
    EventColourSettings m_colours;
    EventGridNames m_names;
    QFont m_smallFont;
};

} // namespace vorta::ui
