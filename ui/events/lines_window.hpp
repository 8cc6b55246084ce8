#pragma once
// The events-to-read window (TFLinesGetEv): per module its address and name and the number of events
// still to read. Stays on top; its height is limited to the screen's.
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

class QTableWidget;

namespace vorta::ui {

class TFLinesGetEv final : public QWidget {
    Q_OBJECT
public:
    explicit TFLinesGetEv(QWidget* parent = nullptr);
    ~TFLinesGetEv() override;

    /// One row per module (address, name), in list order.
    void setModules(const std::vector<std::pair<int, std::string>>& modules);
    /// The count of a module's row; false when the module has no row.
    bool setCount(int address, int count);
    void showWindow();
    QTableWidget* grid() const { return m_grid; }
    /// The count shown for a module; -1 when it has no row.
    int count(int address) const;

private:
    QTableWidget* m_grid;
    std::vector<int> m_addresses;
};

} // namespace vorta::ui
