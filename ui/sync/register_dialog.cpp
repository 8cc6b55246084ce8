#include "ui/sync/register_dialog.hpp"

#include <QMessageBox>
#include <QPushButton>

#include "core/sys/format.hpp"
#include "core/text/ids_structure.hpp"
#include "ui/app/message_box.hpp"

namespace vorta::ui {

namespace {

QString tx(TextId id) { return QString::fromStdString(tr(id)); }

RegisterAsker& asker() {
    static RegisterAsker a;
    return a;
}

} // namespace

void setRegisterAsker(RegisterAsker a) { asker() = std::move(a); }

bool confirmRegisterAll(QWidget* parent) {
    const QString text = tx(txt::kRegisterWarning) + QStringLiteral("\r") + tx(txt::kRegisterAskAll);
    return messageBoxes().question(parent, tx(txt::kJobRegisterAll), text, QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::No) == QMessageBox::Yes;
}

RegisterDecision askRegisterDecision(QWidget* parent, const QString& moduleName) {
    if (asker())
        return asker()(parent, moduleName);
    QMessageBox box(
        QMessageBox::Question, tx(txt::kJobRegisterAll),
        QString::fromStdString(formatText(tr(txt::kRegisterModuleAsk), {moduleName.toStdString()})),
        QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(tx(txt::kRegisterYes), QMessageBox::YesRole);
    QPushButton* all = box.addButton(tx(txt::kRegisterYesToAll), QMessageBox::YesRole);
    QPushButton* skip = box.addButton(tx(txt::kRegisterSkip), QMessageBox::NoRole);
    QPushButton* abort = box.addButton(tx(txt::kProgressAbort), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(abort);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == yes)
        return RegisterDecision::Yes;
    if (clicked == all)
        return RegisterDecision::YesToAll;
    if (clicked == skip)
        return RegisterDecision::Skip;
    return RegisterDecision::Abort;
}

} // namespace vorta::ui
