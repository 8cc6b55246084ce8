#pragma once
// The message-box seam: windows show messages and ask questions through messageBoxes(), so tests can
// replace the real dialogs with scripted answers (ScriptedMessageBoxes) and nothing blocks.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace vorta::ui {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton) = 0;
};

/// The current boxes: the real Qt dialogs unless a replacement is installed.
MessageBoxes& messageBoxes();
/// Installs a replacement (nullptr: the real dialogs again); returns the previous replacement.
MessageBoxes* setMessageBoxes(MessageBoxes* boxes);

/// Records every box and answers questions from a script (the default button when the script is empty).
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        QString kind; // "information", "warning" or "question"
        QString title;
        QString text;
    };
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void information(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) override;

    void answer(QMessageBox::StandardButton button) { m_answers.push_back(button); }
    const std::vector<Shown>& shown() const { return m_shown; }

private:
    MessageBoxes* m_previous;
    std::vector<Shown> m_shown;
    std::deque<QMessageBox::StandardButton> m_answers;
};

} // namespace vorta::ui
