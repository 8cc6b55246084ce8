/*
 * Shows a table of modules with two columns: "address name" in column 0 and the number of events
 * still to read in column 1. setModules rebuilds the rows together with m_addresses, a vector in
 * which index i is the address of row i. setCount and count find a row by searching that vector.
 * The count exists only as the cell's text, which count parses back to a number. The window's
 * placement is restored when it is built and saved when it is destroyed.
 */
#include "ui/events/lines_window.hpp"

#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/text/ids_events.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

TFLinesGetEv::TFLinesGetEv(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName("FLinesGetEv");
    setWindowTitle(tx(txt::kEvToReadTitle));
    m_grid = new QTableWidget(0, 2, this);
    m_grid->setObjectName("LinesGrid");
    m_grid->horizontalHeader()->setVisible(false);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_grid);
    resize(320, 300); // first opening; a stored placement replaces it
    restoreWindow(this, "FLinesGetEv", true);
}

TFLinesGetEv::~TFLinesGetEv() { saveWindow(this, "FLinesGetEv", true); }

void TFLinesGetEv::setModules(const std::vector<std::pair<int, std::string>>& modules) {
    // m_addresses is cleared and refilled together with the rows, so that index i keeps naming row
    // i. setRowCount drops the rows beyond the new size.
    m_addresses.clear();
    m_grid->setRowCount(static_cast<int>(modules.size()));
    int r = 0;
    for (const auto& [address, name] : modules) {
        m_addresses.push_back(address);
        m_grid->setItem(r, 0, new QTableWidgetItem(QString::number(address) + QLatin1Char(' ') + q(name)));
        // New rows start at zero. The two trailing spaces keep the right-aligned number off the
        // cell edge, and count() trims them away again.
        auto* n = new QTableWidgetItem(QStringLiteral("0  "));
        n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(r, 1, n);
        ++r;
    }
}

bool TFLinesGetEv::setCount(int address, int count) {
    // This is a linear search, so with a duplicate address only the first matching row is ever
    // found.
    const auto it = std::find(m_addresses.begin(), m_addresses.end(), address);
    if (it == m_addresses.end())
        return false;
    const int r = static_cast<int>(it - m_addresses.begin());
    const QString text = QString::number(count) + QStringLiteral("  ");
    // The text is written only when it changes, so setting the same count again leaves the item
    // untouched.
    if (m_grid->item(r, 1)->text() != text)
        m_grid->item(r, 1)->setText(text);
    return true;
}

int TFLinesGetEv::count(int address) const {
    const auto it = std::find(m_addresses.begin(), m_addresses.end(), address);
    if (it == m_addresses.end())
        return -1;
    // Example: the text "17  " trims to "17" and gives 17. Text that is not a number gives 0 from
    // toInt.
    return m_grid->item(static_cast<int>(it - m_addresses.begin()), 1)->text().trimmed().toInt();
}

void TFLinesGetEv::showWindow() {
    // The maximum height is the available screen height minus 50, but never less than 100. For
    // example, an available height of 1080 gives 1030. The limit is skipped when screen() is null.
    if (const QScreen* s = screen())
        setMaximumHeight(std::max(100, s->availableGeometry().height() - 50));
    show();
    raise();
}

} // namespace vorta::ui
