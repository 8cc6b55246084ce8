/*
 * Draws the bus overview as a fixed grid of 32 columns by 8 rows of 25-pixel cells, one per
 * address 0..255, and repaints it every half second while the window is shown. GridWidget only
 * paints. For each cell it asks the window for a colour and two text lines. The window reads these
 * from the Site: the converter flag for address 0, each module's live snapshot for the others, and
 * the link counters from chn(). The radio buttons choose whether the second line shows quality or
 * maxShortfall. "Kasuj" clears the counters and repaints.
 */
#include "ui/link/bus_overview_window.hpp"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/controller/kloc.hpp"
#include "core/site/site.hpp"
#include "core/text/ids_app.hpp"
#include "ui/common/placement.hpp"

namespace vorta::ui {

namespace {

class GridWidget final : public QWidget {
public:
    explicit GridWidget(BusOverviewWindow* owner) : QWidget(owner), m_owner(owner) {
        // The extra pixel makes room for the right and bottom border lines of the last cells. A
        // stroked QRect is one pixel wider and taller than its size.
        setFixedSize(BusOverviewWindow::kColumns * BusOverviewWindow::kCell + 1,
                     BusOverviewWindow::kRows * BusOverviewWindow::kCell + 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QFont f = p.font();
        f.setPointSize(8);
        p.setFont(f);
        constexpr int c = BusOverviewWindow::kCell;
        for (int a = 0; a < BusOverviewWindow::kRows * BusOverviewWindow::kColumns; ++a) {
            // Example: address 37 lands in column 37 % 32 = 5 and row 1, so its cell starts at
            // (125, 25).
            const QRect r((a % BusOverviewWindow::kColumns) * c, (a / BusOverviewWindow::kColumns) * c, c, c);
            p.fillRect(r, m_owner->cellColour(a));
            p.setPen(QColor(64, 64, 64));
            p.drawRect(r);
            p.setPen(Qt::black);
            // Address 0's label starts at the cell edge and the others one pixel in. The second
            // line is drawn 12 pixels lower.
            p.drawText(r.adjusted(a == 0 ? 0 : 1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                       m_owner->cellFirstLine(a));
            p.drawText(r.adjusted(1, 12, 0, 0), Qt::AlignLeft | Qt::AlignTop, m_owner->cellSecondLine(a));
        }
    }

private:
    BusOverviewWindow* m_owner;
};

} // namespace

BusOverviewWindow::BusOverviewWindow(Site& site, QWidget* parent) : QWidget(parent, Qt::Tool), m_site(site) {
    setObjectName("FObecKKD");
    setWindowTitle(tx(txt::kBusTitle));
    m_grid = new GridWidget(this);
    m_quality = new QRadioButton(tx(txt::kQuality));
    m_errors = new QRadioButton(tx(txt::kErrors));
    m_quality->setChecked(true);
    auto* clear = new QPushButton(tx(txt::kClear));
    clear->setObjectName("ButKasuj");
    // The two radio buttons are exclusive siblings, so choosing either one toggles m_quality. This
    // one connection therefore covers both choices.
    connect(m_quality, &QRadioButton::toggled, this, &BusOverviewWindow::refresh);
    connect(clear, &QPushButton::clicked, this, &BusOverviewWindow::clearCounters);
    auto* row = new QHBoxLayout;
    row->addWidget(m_quality);
    row->addWidget(m_errors);
    row->addStretch();
    row->addWidget(clear);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_grid);
    lay->addLayout(row);
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Stopping and restarting makes the next 500 ms count from the end of this refresh.
        m_timer.stop();
        refresh();
        m_timer.start();
    });
    restoreWindow(this, "FObecKKD", false);
}

BusOverviewWindow::~BusOverviewWindow() { saveWindow(this, "FObecKKD", false); }

QColor BusOverviewWindow::cellColour(int a) const {
    if (a == 0)
        return m_site.shared().converterAnswers.load() ? QColor(0, 255, 0) : QColor(128, 128, 128);
    TKloc* k = m_site.configuration().moduleByAddress(a);
    if (k == nullptr)
        return QColor(128, 128, 128);
    const TKlocLive live = k->liveSnapshot();
    // Cells are grey when there is no module and light grey when the identity differs from
    // kIdMatches, whatever the link state. Otherwise a cell is green when the link is nonzero and
    // red when it is zero.
    if (live.identity != kIdMatches)
        return QColor(192, 192, 192);
    return live.link != 0 ? QColor(0, 255, 0) : QColor(255, 0, 0);
}

QString BusOverviewWindow::cellFirstLine(int a) const {
    return a == 0 ? QStringLiteral("Usb") : QString::number(a);
}

QString BusOverviewWindow::cellSecondLine(int a) const {
    const LinkCounters c = m_site.chn().counters(a);
    // The counters come per address, address 0 included. The radio choice decides which of the two
    // counters is shown.
    return QString::number(m_errors->isChecked() ? c.maxShortfall : c.quality);
}

void BusOverviewWindow::showErrors(bool errors) { (errors ? m_errors : m_quality)->setChecked(true); }

void BusOverviewWindow::clearCounters() {
    m_site.chn().clearCounters();
    refresh();
}

void BusOverviewWindow::refresh() { m_grid->update(); }

void BusOverviewWindow::showEvent(QShowEvent* event) {
    // The timer runs only while the window is visible: it starts here and stops in hideEvent.
    m_timer.start();
    QWidget::showEvent(event);
}

void BusOverviewWindow::hideEvent(QHideEvent* event) {
    m_timer.stop();
    QWidget::hideEvent(event);
}

} // namespace vorta::ui
