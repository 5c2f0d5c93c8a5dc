#include "app/lifecycle/CLRStoreDamageDialog.h"

#include "model/CLRCoreDataController.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace CLRStoreDamageDialog {
namespace {

bool restart = false;

// The texts of this file, for the translators under the name CLRStoreDamageDialog.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CLRStoreDamageDialog)
};

} // namespace

void ask(QWidget *parent, CLRCoreDataController *store, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Nivra"),
                    Texts::tr("There was an error creating or loading the application's saved data."),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(message);
    QPushButton *keep = box.addButton(Texts::tr("Keep It and Quit"), QMessageBox::RejectRole);
    QPushButton *moveAside =
        box.addButton(Texts::tr("Move It Aside and Start Empty"), QMessageBox::AcceptRole);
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
