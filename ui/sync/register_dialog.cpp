/*
 * Shows a modal question for one module with four custom buttons and maps the clicked button to a
 * RegisterDecision.
 */
#include "ui/sync/register_dialog.hpp"

#include <QMessageBox>
#include <QPushButton>

#include "core/sys/format.hpp"
#include "core/text/ids_structure.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {} // namespace

RegisterDecision askRegisterDecision(QWidget* parent, const QString& moduleName) {
    // The text is the register question with the module name filled in; NoButton leaves only the
    // four buttons added below.
    QMessageBox box(
        QMessageBox::Question, tx(txt::kJobRegisterAll),
        QString::fromStdString(formatText(tr(txt::kRegisterModuleAsk), {moduleName.toStdString()})),
        QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(tx(txt::kRegisterYes), QMessageBox::YesRole);
    QPushButton* all = box.addButton(tx(txt::kRegisterYesToAll), QMessageBox::YesRole);
    QPushButton* skip = box.addButton(tx(txt::kRegisterSkip), QMessageBox::NoRole);
    QPushButton* abort = box.addButton(tx(txt::kProgressAbort), QMessageBox::RejectRole);
    // Enter picks the first yes; Escape, and closing the box, count as the abort button.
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
    // Anything other than the first three buttons, including Escape, gives Abort.
    return RegisterDecision::Abort;
}

} // namespace vorta::ui
