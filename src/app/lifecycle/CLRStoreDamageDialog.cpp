#include "app/lifecycle/CLRStoreDamageDialog.h"

#include "model/CLRCoreDataController.h"

#include <QCoreApplication>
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
    // A -wal file that is not the store's own is set aside alone: the main file's tasks stay.
    const bool walRefused = store->loadFailure().kind() == CLRStoreFailure::Kind::ForeignWal;
    QPushButton *keep =
        box.addButton(walRefused ? Texts::tr("Keep Both and Quit") : Texts::tr("Keep It and Quit"),
                      QMessageBox::RejectRole);
    QPushButton *moveAside =
        box.addButton(walRefused ? Texts::tr("Set the -wal File Aside and Open the Store")
                                 : Texts::tr("Move It Aside and Start Empty"),
                      QMessageBox::AcceptRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == moveAside) {
        QString error;
        const QString movedTo = walRefused ? store->setWalAside(&error) : store->moveStoreAside(&error);
        if (movedTo.isEmpty())
            QMessageBox::critical(parent, QStringLiteral("Nivra"), error);
        else
            restart = true;
    }
    // The event loop ends without asking the windows to close, as every quit of the app
    // does: the main window only hides on a close (or asks whether to keep running).
    QCoreApplication::exit(0);
}

bool restartRequested()
{
    return restart;
}

} // namespace CLRStoreDamageDialog
