/*
 * Builds and runs the event colours window: ten rows, each pairing a label with a combo box of the
 * sixteen standard colours, plus a switch that enables the boxes. showWindow loads the stored
 * indices and the switch into the widgets. Every change of a box repaints the labels as a preview,
 * and applyColours writes the values back under the "c" section. The window's placement is
 * restored when it is built and saved when it is destroyed.
 */
#include "ui/app/colours_window.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/settings_rules.hpp"
#include "core/events/event_colours.hpp"
#include "core/sys/settings.hpp"
#include "core/text/ids_app.hpp"
#include "ui/common/placement.hpp"

namespace vorta::ui {

QColor standardColour(int index) {
    static constexpr unsigned kBgr[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                          0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                          0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // An index outside 0..15 falls back to entry 0 instead of reading past the table.
    const unsigned v = kBgr[index >= 0 && index < 16 ? index : 0];
    // The low byte becomes red, the middle byte green and the high byte blue.
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v >> 16));
}

ColoursWindow::ColoursWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("FKolorki");
    setWindowTitle(tx(txt::kColoursTitle));
    auto* group = new QGroupBox(tx(txt::kEventType), this);
    auto* grid = new QGridLayout(group);
    const int texts[kCategories] = {txt::kColourGlobalBg, txt::kColourModuleBg,     txt::kColourAlarms,
                                    txt::kColourGranted,  txt::kColourDenied,       txt::kColourSystem,
                                    txt::kColourTampers,  txt::kColourModuleParams, txt::kColourUserParams,
                                    txt::kColourProgram};
    // Row i of the grid is category i, and the label, box and text arrays all share that index.
    for (int i = 0; i < kCategories; ++i) {
        auto* label = new QLabel(tx(texts[i]));
        label->setAutoFillBackground(true);
        auto* box = new QComboBox;
        // The items carry only a swatch icon and no text, so a box's current index is the colour
        // index itself.
        for (int c = 0; c < 16; ++c) {
            QPixmap swatch(16, 12);
            swatch.fill(standardColour(c));
            box->addItem(QIcon(swatch), QString());
        }
        m_labels[static_cast<std::size_t>(i)] = label;
        m_boxes[static_cast<std::size_t>(i)] = box;
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
        // Row 1's colour is the background that every later label is painted on, so changing it
        // repaints all rows. Any other row repaints only itself.
        connect(box, &QComboBox::currentIndexChanged, this, [this, i] {
            if (i != 1) {
                paintLabel(i);
                return;
            }
            for (int j = 0; j < kCategories; ++j) // the grid's background is every row's background
                paintLabel(j);
        });
    }
    m_use = new QCheckBox(tx(txt::kUseColours), this);
    connect(m_use, &QCheckBox::toggled, this, &ColoursWindow::updateEnabling);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    auto* cancel = new QPushButton(tx(txt::kCancel));
    auto* apply = new QPushButton(tx(txt::kApply));
    connect(ok, &QPushButton::clicked, this, [this] {
        applyColours();
        hide();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(apply, &QPushButton::clicked, this, &ColoursWindow::applyColours);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_use);
    lay->addWidget(group);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(apply);
    lay->addLayout(buttons);
    restoreWindow(this, "FKolorki", false);
}

ColoursWindow::~ColoursWindow() { saveWindow(this, "FKolorki", true); }

void ColoursWindow::showWindow() {
    for (int i = 0; i < kCategories; ++i) {
        // Keys are one-based: category 0 is stored as "i1" and category 9 as "i10".
        const std::string name = "i" + std::to_string(i + 1);
        // The rules' default for the key is used when there is one, else "0". A stored value that
        // is not a number reads as 0 through atoi, and the clamp keeps setCurrentIndex within the
        // sixteen items.
        const char* def = settingDefault("c", name);
        const int index = std::atoi(rdSetting("c", name, def != nullptr ? def : "0").c_str());
        m_boxes[static_cast<std::size_t>(i)]->setCurrentIndex(std::clamp(index, 0, 15));
        paintLabel(i);
    }
    // A missing value counts as on, so the switch is off only when something other than "+" is
    // stored.
    m_use->setChecked(rdSetting("c", "cke", "+") == "+");
    updateEnabling();
    show();
    raise();
}

void ColoursWindow::paintLabel(int i) {
    QLabel* l = m_labels[static_cast<std::size_t>(i)];
    const QColor c = standardColour(m_boxes[static_cast<std::size_t>(i)]->currentIndex());
    QPalette p = l->palette();
    // Rows 0 and 1 show their own colour as background, with white text when its lightness is
    // under 128 and black otherwise.
    if (i < 2) {
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::WindowText, c.lightness() < 128 ? Qt::white : Qt::black);
    } else {
        // Shown as the grid shows it: on the grid's background, in the colour the rows get there.
        const QColor bg = standardColour(m_boxes[1]->currentIndex());
        const Rgb shown =
            readableTextColour({c.red(), c.green(), c.blue()}, {bg.red(), bg.green(), bg.blue()});
        p.setColor(QPalette::Window, bg);
        p.setColor(QPalette::WindowText, QColor(shown.r, shown.g, shown.b));
    }
    l->setPalette(p);
}

void ColoursWindow::updateEnabling() {
    for (QComboBox* b : m_boxes)
        b->setEnabled(m_use->isChecked());
}

void ColoursWindow::applyColours() {
    // Indices are written only while colours are switched on, so switching off keeps the last
    // stored choices. The switch itself is always written.
    if (m_use->isChecked())
        for (int i = 0; i < kCategories; ++i)
            wrSetting("c", "i" + std::to_string(i + 1),
                      std::to_string(m_boxes[static_cast<std::size_t>(i)]->currentIndex()));
    wrSetting("c", "cke", m_use->isChecked() ? "+" : "-");
}

} // namespace vorta::ui
