#include "app/lifecycle/CLRStoreDamageDialog.h"

#include "model/CLRCoreDataController.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace CLRStoreDamageDialog {
namespace {

bool restart = false;

QString tr(const char *text)
{
    return QApplication::translate("CLRStoreDamageDialog", text);
}

} // namespace

void ask(QWidget *parent, CLRCoreDataController *store, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Nivra"),
                    tr("There was an error creating or loading the application's saved data."),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(message);
    QPushButton *keep = box.addButton(tr("Keep It and Quit"), QMessageBox::RejectRole);
    QPushButton *moveAside = box.addButton(tr("Move It Aside and Start Empty"), QMessageBox::AcceptRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == moveAside) {
        QString error;
        if (store->moveStoreAside(&error).isEmpty())
            QMessageBox::critical(parent, QStringLiteral("Nivra"), error);
        else
            restart = true;
    }
    QApplication::quit();
}

bool restartRequested()
{
    return restart;
}

} // namespace CLRStoreDamageDialog
