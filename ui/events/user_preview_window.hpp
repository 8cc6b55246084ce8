#pragma once
// The user preview window (TForm2): who passed a door, in a stay-on-top grid of five rows (user text, photo,
// time, name, description with details and the user's information). Mode 0 (preview) shows one column of
// texts the events window hands over; mode 1 (recent passages) keeps the events a site-map point hands it
// (showPassage) as up to 100 columns, newest first, with repeat counts. One instance in mode 0 is made at
// start-up; the site maps make their own in mode 1. The rules are core's (core/events/user_preview.hpp); a
// delegate draws the cells and the grid the frame of the current column.
#include <QHash>
#include <QPixmap>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/events/user_preview.hpp"

namespace vorta::ui {

class TForm2;

/// What the window asks the program: module names for the caption, users for names, information and photos
/// (the program answers under the model lock).
struct PreviewContext {
    std::function<std::string(int address)> moduleName;
    std::function<std::optional<PreviewUser>(int user)> userOf;
};

/// The grid: draws the frame of the current column around rows 1..4 over the cells.
class PreviewGrid final : public QTableWidget {
    Q_OBJECT
public:
    PreviewGrid(TForm2& owner, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TForm2& m_owner;
};

class TForm2 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(PreviewContext context, QWidget* parent = nullptr);
    ~TForm2() override;

    /// Preview mode: the texts of an events-window row, shown in column 0.
    void setPreview(const PreviewTexts& texts);
    /// Recent-passages mode: takes one decoded event of the point's module; false when it is ignored.
    bool showPassage(const DecodedEvent& event, std::uint32_t repeat = 1);
    /// Shows the window (the hint shown last is forgotten).
    void showWindow();

    PreviewMode mode() const { return m_mode; }
    const PassageList& passages() const { return m_passages; }
    const PreviewTexts& preview() const { return m_preview; }
    PreviewGrid* grid() const { return m_grid; }
    /// The column the frame marks (the one last clicked; 0 in preview mode).
    int currentColumn() const;
    /// The row last clicked.
    int currentRow() const { return m_currentRow; }

    // ---- what the delegate and the grid draw ----
    /// The texts of a cell (rows 0, 2, 3, 4); empty beyond the list.
    QString cellText(int row, int column) const;
    /// The photo of a column (the placeholder when the user has none or it does not load).
    QPixmap photo(int column) const;
    /// The repeat count drawn in recent-passages mode, 0 when none.
    std::uint32_t repeatOf(int column) const;
    bool columnUsed(int column) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshGrid();
    QPixmap loadPhoto(const std::string& path) const;

    PreviewContext m_ctx;
    PreviewMode m_mode = PreviewMode::Preview;
    PreviewTexts m_preview;
    PassageList m_passages;
    std::unordered_map<int, PreviewUser> m_users; ///< the users of the passages, looked up as they came
    PreviewHint m_hint;
    int m_currentRow = 0;
    mutable QHash<QString, QPixmap> m_photos; ///< loaded photos by path (a null pixmap: not loadable)
    PreviewGrid* m_grid = nullptr;
};

} // namespace vorta::ui
