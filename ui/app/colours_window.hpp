#pragma once
// The event colours window (TFKolorki): ten event categories, each given one of the 16 standard colours,
// and the switch that turns event colours on. Stored as "c"/"i1".."i10" and "c"/"cke".
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;

namespace vorta::ui {

/// The 16 standard colours (index 0..15) as red, green, blue.
QColor standardColour(int index);

class ColoursWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCategories = 10;
    explicit ColoursWindow(QWidget* parent = nullptr);
    ~ColoursWindow() override;

    void showWindow();
    /// "Zastosuj": stores the switch and the indices.
    void applyColours();
    QComboBox* colourBox(int category) const { return m_boxes[static_cast<std::size_t>(category)]; }
    QCheckBox* useBox() const { return m_use; }
    QLabel* label(int category) const { return m_labels[static_cast<std::size_t>(category)]; }

private:
    void paintLabel(int category);
    void updateEnabling();

    std::array<QComboBox*, kCategories> m_boxes{};
    std::array<QLabel*, kCategories> m_labels{};
    QCheckBox* m_use;
};

} // namespace vorta::ui
