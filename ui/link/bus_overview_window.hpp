#pragma once
// The bus overview window (TFObecKKD, "Komunikacja"): one 25 x 25 cell per bus address in 8 rows of 32,
// coloured from the module images and their live state, with each address's link quality or error count.
// It only reads; "Kasuj" clears the link counters.
#include <QColor>
#include <QTimer>
#include <QWidget>

class QRadioButton;

namespace vorta {
class Site;
}

namespace vorta::ui {

class BusOverviewWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 8;
    static constexpr int kColumns = 32;
    static constexpr int kCell = 25;

    BusOverviewWindow(Site& site, QWidget* parent);
    ~BusOverviewWindow() override;

    /// Background of the cell of an address (0 = the converter).
    QColor cellColour(int address) const;
    QString cellFirstLine(int address) const;
    QString cellSecondLine(int address) const;
    void showErrors(bool errors);
    /// "Kasuj".
    void clearCounters();
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Site& m_site;
    QWidget* m_grid;
    QRadioButton* m_quality;
    QRadioButton* m_errors;
    QTimer m_timer;
};

} // namespace vorta::ui
