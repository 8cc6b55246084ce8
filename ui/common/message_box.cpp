/*
 * Routes information, warning and question boxes to QMessageBox unless setMessageBoxes installed a
 * replacement. The replacement pointer is atomic, and exchange hands back the previous one in the
 * same step. ScriptedMessageBoxes installs itself when built and reinstates its predecessor when
 * destroyed, records each box it is asked for with its kind, title and text, and answers questions
 * from its queue.
 */
#include "ui/common/message_box.hpp"

#include <atomic>

namespace vorta::ui {

namespace {
class QtMessageBoxes final : public MessageBoxes {
public:
    void information(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox::information(parent, title, text);
    }
    void warning(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox::warning(parent, title, text);
    }
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) override {
        return QMessageBox::question(parent, title, text, buttons, defaultButton);
    }
};

std::atomic<MessageBoxes*> g_boxes{nullptr};
} // namespace

MessageBoxes& messageBoxes() {
    // The real boxes are built on the first call and kept until exit; installing a replacement
    // never deletes them.
    static QtMessageBoxes real;
    MessageBoxes* b = g_boxes.load();
    return b != nullptr ? *b : real;
}

MessageBoxes* setMessageBoxes(MessageBoxes* boxes) { return g_boxes.exchange(boxes); }

ScriptedMessageBoxes::ScriptedMessageBoxes() : m_previous(setMessageBoxes(this)) {}
ScriptedMessageBoxes::~ScriptedMessageBoxes() { setMessageBoxes(m_previous); }

void ScriptedMessageBoxes::information(QWidget*, const QString& title, const QString& text) {
    m_shown.push_back({QStringLiteral("information"), title, text});
}

void ScriptedMessageBoxes::warning(QWidget*, const QString& title, const QString& text) {
    m_shown.push_back({QStringLiteral("warning"), title, text});
}

QMessageBox::StandardButton ScriptedMessageBoxes::question(QWidget*, const QString& title,
                                                           const QString& text, QMessageBox::StandardButtons,
                                                           QMessageBox::StandardButton defaultButton) {
    // A question is recorded before it is answered, so a test can check both the prompt text and
    // how many were asked.
    m_shown.push_back({QStringLiteral("question"), title, text});
    // With no scripted answer the caller's default wins: a question with defaultButton No and an
    // empty queue returns No.
    if (m_answers.empty())
        return defaultButton;
    const auto b = m_answers.front();
    m_answers.pop_front();
    return b;
}

} // namespace vorta::ui
