#include "preferences/CLROSXOptionsViewControllerSiriAndReminders.h"

#include "platform/Log.h"
#include "preferences/CLRRemindersImporting.h"
#include "time/CLROptionsController.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

CLROSXOptionsViewControllerSiriAndReminders::CLROSXOptionsViewControllerSiriAndReminders(
    CLROptionsController &options, CLRRemindersImporting *importer, QWidget *parent)
    : CLRPreferencePane(options, tr("Reminders"), QStringLiteral("appointment-new"), parent),
      m_importer(importer)
{
    QCheckBox *catchReminders =
        addSwitch("siriEnabled", tr("Take over open reminders as Do tasks"),
                  &CLROptionsController::remindersCatch, &CLROptionsController::setRemindersCatch);
    // After the setting is written: the import reads it.
    connect(catchReminders, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            return;
        if (m_importer)
            m_importer->catchSiriReminders();
        else
            nivraLog(QStringLiteral("Reminders: no reminders import is connected"));
    });
    addText("remindersFolder", tr("Task folder:"), options.remindersFolder(),
            [&options](const QString &folder) { options.setRemindersFolder(folder); });
    auto *choose = new QPushButton(tr("Choose..."), this);
    choose->setObjectName(QStringLiteral("chooseRemindersFolder"));
    connect(choose, &QPushButton::clicked, this, &CLROSXOptionsViewControllerSiriAndReminders::chooseFolder);
    form()->addRow(QString(), choose);
}

void CLROSXOptionsViewControllerSiriAndReminders::chooseFolder()
{
    auto *field = findChild<QLineEdit *>(QStringLiteral("remindersFolder"));
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Task Folder"), field->text());
    if (!folder.isEmpty())
        field->setText(folder);
}
