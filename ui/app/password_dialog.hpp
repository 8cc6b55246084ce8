#pragma once
// The password dialog (TFInpPass) in its four modes: login, file key, password change and key change. It
// only shows texts and fields; the main window runs the action of the mode when OK is pressed.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorta::ui {

class PasswordDialog final : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Login, FileKey, PasswordChange, KeyChange };

    explicit PasswordDialog(QWidget* parent = nullptr);

    /// Sets the texts, fields and masking of a mode (the login mode keeps the fields as they are).
    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    /// The width the window title needs in the title bar (the dialog is at least as wide).
    int titleRoom() const;
    QString firstText() const;
    QString secondText() const;
    void setTitleText(const QString& text);
    QString titleText() const;
    void clearSecond();
    void clearFirst();
    QLineEdit* firstField() const { return m_first; }
    QLineEdit* secondField() const { return m_second; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    void okPressed(vorta::ui::PasswordDialog::Mode mode);
    void cancelPressed(vorta::ui::PasswordDialog::Mode mode);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitTitle();
    Mode m_mode = Mode::Login;
    QLabel* m_title;
    QLabel* m_firstLabel;
    QLabel* m_secondLabel;
    QLineEdit* m_first;
    QLineEdit* m_second;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace vorta::ui
