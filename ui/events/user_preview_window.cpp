/*
 * Draws the user preview grid and answers its questions from TForm2's state. PreviewDelegate
 * paints each of the five rows itself, asking TForm2 for cellText, photo, repeatOf and columnUsed.
 * PreviewGrid then draws the frame of the current column over the cells. TForm2 switches between
 * preview mode (one column from setPreview) and recent-passages mode (the columns of m_passages,
 * fed by showPassage). It keeps the last looked-up data of each user and caches loaded photos by
 * path. Presses set the current column and row, and mouse moves over the viewport set the tooltip.
 */
#include "ui/events/user_preview_window.hpp"

#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/text/ids_events.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"
#include "ui/users/photo_panel.hpp"

namespace vorta::ui {

namespace {

constexpr int kMargin = 2;

/// Draws one cell from the window's data.
class PreviewDelegate final : public QStyledItemDelegate {
public:
    // The delegate keeps a reference to the window. It is parented to the grid, which the window
    // owns.
    PreviewDelegate(const TForm2& owner, QObject* parent) : QStyledItemDelegate(parent), m_owner(owner) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int row = index.row();
        const int column = index.column();
        const QRect cell = option.rect;
        p->save();
        // Every cell is first filled with the button colour, so unused columns show as blank.
        p->fillRect(cell, option.palette.color(QPalette::Button));
        if (!m_owner.columnUsed(column)) {
            p->restore();
            return;
        }
        QFont font = option.font;
        switch (row) {
        case 0:
        case 2: { // centred, bold: the user text in blue, the time in black
            font.setBold(true);
            p->setFont(font);
            p->setPen(row == 0 ? QColor(0, 0, 255) : QColor(0, 0, 0));
            const QString text = m_owner.cellText(row, column);
            // A text wider than the column (the bold time in a large system font) is drawn smaller, not cut.
            while (QFontMetrics(font).horizontalAdvance(text) > cell.width() - 2 && font.pointSizeF() > 6.0) {
                // The font shrinks in 0.5-point steps and stops at 6 points even if the text still
                // does not fit. A font sized in pixels reports -1 here, so it is not shrunk.
                font.setPointSizeF(font.pointSizeF() - 0.5);
                p->setFont(font);
            }
            const QFontMetrics fm(font);
            const int x = cell.left() + centredOffset(cell.width(), fm.horizontalAdvance(text));
            // The baseline is the cell top plus kMargin plus the ascent, so the text's top sits
            // kMargin below the cell's top.
            p->drawText(QPoint(x, cell.top() + kMargin + fm.ascent()), text);
            break;
        }
        case 1: {
            const QPixmap photo = m_owner.photo(column);
            // The photo is drawn only when photoRect returns a rectangle, whose offsets are
            // relative to the cell.
            if (const auto r = photoRect(photo.width(), photo.height(), cell.width(), cell.height()))
                p->drawPixmap(QRect(cell.left() + r->x, cell.top() + r->y, r->width, r->height), photo);
            // The count is drawn 10 pixels in from the cell's top-left corner, over the photo. It
            // appears only when nonzero, and repeatOf is always 0 in preview mode.
            if (const std::uint32_t n = m_owner.repeatOf(column); n > 0) {
                font.setBold(true);
                p->setFont(font);
                p->setPen(Qt::black);
                p->drawText(QPoint(cell.left() + 10, cell.top() + 10 + QFontMetrics(font).ascent()),
                            QString::number(n));
            }
            break;
        }
        case 3: {
            p->setFont(font);
            p->setPen(option.palette.color(QPalette::ButtonText));
            const QFontMetrics fm(font);
            p->drawText(QPoint(cell.left() + kMargin, cell.top() + kMargin + fm.ascent()),
                        m_owner.cellText(row, column));
            break;
        }
        case 4: {
            p->setFont(font);
            p->setPen(option.palette.color(QPalette::ButtonText));
            const QFontMetrics fm(font);
            // Lines are broken by pixel width. The width is the cell's minus both margins, and it
            // is measured with the painter's own font metrics.
            const auto lines =
                wrapWords(m_owner.cellText(row, column).toStdString(), cell.width() - 2 * kMargin,
                          [&fm](const std::string& s) { return fm.horizontalAdvance(q(s)); });
            int y = cell.top() + kMargin + fm.ascent();
            // The clip keeps lines that run past the cell's bottom out of the neighbouring cells.
            // restore() removes the clip again.
            p->setClipRect(cell);
            for (const std::string& line : lines) {
                p->drawText(QPoint(cell.left() + kMargin, y), q(line));
                y += fm.height();
            }
            break;
        }
        default:
            break;
        }
        p->restore();
    }

private:
    const TForm2& m_owner;
};

} // namespace

PreviewGrid::PreviewGrid(TForm2& owner, QWidget* parent) : QTableWidget(parent), m_owner(owner) {}

void PreviewGrid::paintEvent(QPaintEvent* event) {
    QTableWidget::paintEvent(event);
    const int column = m_owner.currentColumn();
    // The frame is placed from row 4's rectangle, so the grid needs all five rows.
    if (column < 0 || column >= columnCount() || rowCount() < 5)
        return;
    // A frame 3 pixels wide around rows 1..4 of the current column: green for the newest passage, else red.
    const QRect bottom = visualRect(model()->index(4, column));
    // The frame's top lies kPreviewBodyHeight + 2 pixels above row 4's bottom edge, and it spans
    // the column's full width.
    const QRect frame(bottom.left(), bottom.bottom() - kPreviewBodyHeight - 2, columnWidth(column),
                      kPreviewBodyHeight + 2);
    QPainter p(viewport());
    const bool green = m_owner.mode() == PreviewMode::RecentPassages && column == 0;
    p.setPen(QPen(green ? QColor(0, 200, 0) : QColor(255, 0, 0), 3));
    p.setBrush(Qt::NoBrush);
    // The rectangle is inset so that the 3-pixel pen stays inside the column's cells.
    p.drawRect(frame.adjusted(1, 1, -2, -2));
}

TForm2::TForm2(PreviewContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_ctx(std::move(context)) {
    setObjectName("Form2");
    setWindowTitle(tx(txt::kEvMenuUserPreview));
    m_grid = new PreviewGrid(*this, this);
    m_grid->setObjectName("PreviewGrid");
    m_grid->setRowCount(5);
    m_grid->setColumnCount(1);
    m_grid->horizontalHeader()->setVisible(false);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setDefaultSectionSize(kPreviewColumnWidth);
    for (int r = 0; r < 5; ++r)
        m_grid->setRowHeight(r, kPreviewRowHeights[r]);
    m_grid->setShowGrid(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    // The delegate is parented to m_grid, which deletes it.
    m_grid->setItemDelegate(new PreviewDelegate(*this, m_grid));
    m_grid->setMouseTracking(true);
    // Mouse tracking plus this filter deliver mouse moves without a pressed button, and
    // eventFilter turns them into tooltips.
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid, &QTableWidget::cellPressed, this, [this](int row, int column) {
        // The current column is kept in m_passages. In preview mode currentColumn() ignores it and
        // returns 0.
        m_currentRow = row;
        m_passages.setCurrentColumn(column);
        m_grid->viewport()->update();
    });
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_grid);
    // The starting height adds each row's height plus one pixel of grid line to 4. A stored
    // placement then replaces this size.
    int height = 4;
    for (const int h : kPreviewRowHeights)
        height += h + 1;
    resize(kPreviewColumnWidth + 24, height + 20);
    restoreWindow(this, "Form2", true);
}

TForm2::~TForm2() { saveWindow(this, "Form2", true); }

void TForm2::setPreview(const PreviewTexts& texts) {
    m_mode = PreviewMode::Preview;
    // m_passages is left untouched, and refreshGrid narrows the grid to one column.
    m_preview = texts;
    setWindowTitle(tx(txt::kEvMenuUserPreview));
    refreshGrid();
}

bool TForm2::showPassage(const DecodedEvent& event, std::uint32_t repeat) {
    // An ignored event changes nothing, not even the mode or the title.
    if (passageIgnored(event.kind, event.detail))
        return false;
    // Without a moduleName callback the title becomes empty.
    setWindowTitle(m_ctx.moduleName ? q(m_ctx.moduleName(event.address)) : QString());
    m_mode = PreviewMode::RecentPassages;
    // m_users is keyed by user and shared by all columns. A user who is no longer found is erased,
    // so older columns of that user also lose name, information and photo.
    if (m_ctx.userOf) {
        if (auto u = m_ctx.userOf(event.user))
            m_users[event.user] = *u;
        else
            m_users.erase(event.user);
    }
    m_passages.showPassage(Passage{event, repeat});
    refreshGrid();
    showWindow();
    return true;
}

void TForm2::showWindow() {
    m_hint.forget();
    show();
    raise();
}

int TForm2::currentColumn() const { return m_mode == PreviewMode::Preview ? 0 : m_passages.currentColumn(); }

void TForm2::refreshGrid() {
    // The grid keeps at least one column even when the passage list is empty.
    const int columns = m_mode == PreviewMode::Preview ? 1 : std::max(1, m_passages.columns());
    if (m_grid->columnCount() != columns)
        m_grid->setColumnCount(columns);
    m_grid->viewport()->update();
}

bool TForm2::columnUsed(int column) const {
    return m_mode == PreviewMode::Preview ? column == 0 : m_passages.atColumn(column) != nullptr;
}

QString TForm2::cellText(int row, int column) const {
    if (m_mode == PreviewMode::Preview) {
        if (column != 0)
            return {};
        switch (row) {
        case 0:
            return q(m_preview.userText);
        case 2:
            return q(m_preview.timeText);
        case 3:
            return q(m_preview.nameText);
        case 4:
            return q(m_preview.descriptionText);
        default:
            return {};
        }
    }
    const Passage* p = m_passages.atColumn(column);
    if (p == nullptr)
        return {};
    // The user is looked up once for rows 3 and 4. A missing user gives an empty name and no
    // information.
    const auto u = m_users.find(p->event.user);
    switch (row) {
    case 0:
        return q(p->event.userText);
    case 2:
        return q(previewTimeText(p->event.time));
    case 3:
        return u != m_users.end() ? q(u->second.name) : QString();
    case 4:
        // The description, details and user information are joined with single spaces. Without a
        // user the text ends in a space.
        return q(p->event.description + " " + p->event.details + " " +
                 (u != m_users.end() ? u->second.info : std::string()));
    default:
        return {};
    }
}

std::uint32_t TForm2::repeatOf(int column) const {
    if (m_mode != PreviewMode::RecentPassages)
        return 0;
    const Passage* p = m_passages.atColumn(column);
    return p != nullptr ? p->repeat : 0;
}

QPixmap TForm2::loadPhoto(const std::string& path) const {
    // An empty path returns a null pixmap without touching the cache, and photo() then substitutes
    // the placeholder.
    if (path.empty())
        return {};
    const QString file = q(path);
    // Failures are cached as null pixmaps, so each path is read from disk at most once for the
    // window's lifetime, including a file that changes later.
    const auto cached = m_photos.constFind(file);
    if (cached != m_photos.constEnd())
        return *cached;
    QPixmap pixmap;
    if (QFileInfo::exists(file)) {
        QImageReader reader(file);
        // The image's orientation metadata, such as EXIF rotation, is applied while reading.
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        // A load error, and a picture without width or height, keep the placeholder.
        if (!image.isNull() && image.width() > 0 && image.height() > 0)
            pixmap = QPixmap::fromImage(image);
    }
    m_photos.insert(file, pixmap);
    return pixmap;
}

QPixmap TForm2::photo(int column) const {
    std::string path;
    if (m_mode == PreviewMode::Preview) {
        path = m_preview.photo;
    } else if (const Passage* p = m_passages.atColumn(column)) {
        if (const auto u = m_users.find(p->event.user); u != m_users.end())
            path = u->second.photo;
    }
    const QPixmap loaded = loadPhoto(path);
    return loaded.isNull() ? placeholderPicture() : loaded;
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseMove) {
        const auto* m = static_cast<QMouseEvent*>(event);
        // columnAt returns -1 outside all columns, and that value is passed on to the hint as it
        // is.
        const int column = m_grid->columnAt(m->position().toPoint().x());
        // The tooltip changes only when over() returns a hint; otherwise the previous tooltip
        // stays.
        if (const auto hint = m_hint.over(m_mode, m_preview.userText, m_passages, column))
            m_grid->viewport()->setToolTip(q(*hint));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vorta::ui
