/*
 * Serves the events grid from the page the refresh thread last delivered and turns palette indices
 * into desktop colours. rowCount reports the view's total, capped to an int, while data finds a
 * row through rowAt relative to the page's first row and returns nothing for rows outside it.
 * setPage first tells the view that rows were inserted or removed so m_total changes inside those
 * brackets, then marks every row changed because the page content moved. Colours only affect the
 * foreground and font roles, and only while the colour settings are on.
 */
#include "ui/events/events_model.hpp"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <limits>

#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {

/// The desktop colour of a scheme entry from the application's palette.
QColor schemeColour(SchemeColour c) {
    // The palette is read on every call, so a change of desktop theme shows the next time the grid
    // repaints. Each scheme entry maps onto the nearest role of the application's palette.
    const QPalette p = QApplication::palette();
    using S = SchemeColour;
    switch (c) {
    case S::Window:
    case S::InfoBackground:
        return p.color(QPalette::Base);
    case S::WindowText:
    case S::MenuText:
    case S::CaptionText:
        return p.color(QPalette::Text);
    case S::Highlight:
    case S::MenuHighlight:
    case S::ActiveCaption:
    case S::GradientActiveCaption:
    case S::HotLight:
        return p.color(QPalette::Highlight);
    case S::HighlightText:
        return p.color(QPalette::HighlightedText);
    case S::ButtonText:
    case S::InfoText:
        return p.color(QPalette::ButtonText);
    case S::GrayText:
    case S::InactiveCaptionText:
        return p.color(QPalette::Disabled, QPalette::Text);
    case S::ButtonShadow:
        return p.color(QPalette::Dark);
    case S::DarkShadow3D:
    case S::WindowFrame:
        return p.color(QPalette::Shadow);
    case S::ButtonHighlight:
    case S::Light3D:
        return p.color(QPalette::Light);
    case S::ScrollBar:
    case S::Desktop:
    case S::InactiveCaption:
    case S::GradientInactiveCaption:
    case S::ActiveBorder:
    case S::InactiveBorder:
        return p.color(QPalette::Mid);
    case S::AppWorkspace:
    case S::Menu:
    case S::MenuBar:
    case S::ButtonFace:
        return p.color(QPalette::Window);
    }
    // Reached only when c holds a value outside the listed enumerators; it falls back to the base
    // colour.
    return p.color(QPalette::Base);
}

} // namespace

// Standard entries have fixed RGB values; every other index goes through its scheme entry and so
// follows the desktop.
QColor paletteColour(int index) {
    if (isStandardColour(index))
        return toQColor(standardPaletteColour(index));
    return schemeColour(schemeColourOf(index));
}

EventsModel::EventsModel(QObject* parent) : QAbstractTableModel(parent) {
    m_smallFont = QApplication::font();
    // This font is returned for FontRole only while colours are on; otherwise the grid keeps its
    // own font.
    m_smallFont.setPointSize(8);
}

int EventsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // m_total is 64-bit but Qt counts rows as int, so the count is capped at INT_MAX and rows
    // beyond that cannot be reached.
    return static_cast<int>(std::min<std::int64_t>(m_total, std::numeric_limits<int>::max()));
}

int EventsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kEventColumnCount;
}

const EventRow* EventsModel::rowAt(int row) const {
    // Grid rows are absolute, and the page covers m_firstRow up to m_firstRow plus its size minus
    // one. For example, with a first row of 200 and 100 rows, row 250 gives i = 50, while row 199
    // gives -1 and returns nullptr.
    const std::int64_t i = row - m_firstRow;
    if (i < 0 || i >= static_cast<std::int64_t>(m_rows.size()))
        return nullptr;
    return &m_rows[static_cast<std::size_t>(i)];
}

QColor EventsModel::background() const { return m_colours.on ? paletteColour(m_colours.index[2]) : QColor(); }

QVariant EventsModel::data(const QModelIndex& index, int role) const {
    const EventRow* r = index.isValid() ? rowAt(index.row()) : nullptr;
    if (r == nullptr)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return q(eventCellText(*r, index.column(), m_names));
    case Qt::ForegroundRole: {
        if (!m_colours.on)
            return {};
        // A setting of 0 means a kind that has no colour setting of its own, so it takes the fixed
        // other-kinds colour. The chosen colour is then passed with the background through
        // readableTextColour, and the grid shows that result.
        const int setting = colourSettingOf(r->kind, r->detail);
        const QColor text = setting == 0 ? toQColor(kOtherKindsColour)
                                         : paletteColour(m_colours.index[static_cast<std::size_t>(setting)]);
        const QColor bg = background();
        const Rgb shown =
            readableTextColour({text.red(), text.green(), text.blue()}, {bg.red(), bg.green(), bg.blue()});
        return toQColor(shown);
    }
    case Qt::FontRole:
        return m_colours.on ? QVariant(m_smallFont) : QVariant();
    default:
        return {};
    }
}

QVariant EventsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kEventColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return tx(eventColumns()[static_cast<std::size_t>(section)].header);
}

// oldRows must be read before m_total changes, because rowCount derives from it. For example,
// going from 100 to 150 rows inserts rows 100..149, and going from 150 to 100 removes rows
// 100..149.
void EventsModel::setPage(EventRefresher::Page page) {
    const int oldRows = rowCount();
    m_rows = std::move(page.rows);
    m_firstRow = page.firstRow;
    m_position = page.position;
    const std::int64_t total = page.total;
    const int newRows = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    if (newRows > oldRows) {
        beginInsertRows({}, oldRows, newRows - 1);
        m_total = total;
        endInsertRows();
    } else if (newRows < oldRows) {
        beginRemoveRows({}, newRows, oldRows - 1);
        m_total = total;
        endRemoveRows();
    }
    // Covers the case where the row count is unchanged and no structural signal was sent,
    // including two totals that are both capped at INT_MAX.
    m_total = total;
    // The page's rows replace whatever was shown, so every visible cell must be asked for again.
    if (newRows > 0)
        emit dataChanged(index(0, 0), index(newRows - 1, kEventColumnCount - 1));
}

void EventsModel::setColours(const EventColourSettings& colours) {
    m_colours = colours;
    // A colour change alters the foreground and font of every row, so all rows are re-queried.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kEventColumnCount - 1));
}

} // namespace vorta::ui
