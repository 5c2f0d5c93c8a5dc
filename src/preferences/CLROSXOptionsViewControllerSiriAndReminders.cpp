/*
 * Builds the Reminders pane, which takes over open reminders as Do tasks from one source: a local
 * folder or a task list on the sync server. Setting the folder field resets the list combo, and
 * choosing a list clears the folder field. The combo's first row, "None", holds an empty address,
 * and the other rows hold list addresses. With an importer connected, turning the switch on or
 * choosing a list starts an import at once; the sync controller, if any, fetches the lists
 * asynchronously into showLists.
 */
#include "preferences/CLROSXOptionsViewControllerSiriAndReminders.h"

#include "base/Log.h"
#include "preferences/CLRRemindersImporting.h"
#include "settings/CLROptionsController.h"
#include "sync/CLREnsemblesController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CLROSXOptionsViewControllerSiriAndReminders::CLROSXOptionsViewControllerSiriAndReminders(
    CLROptionsController &options, CLRRemindersImporting *importer, CLREnsemblesController *sync,
    QWidget *parent)
    : CLRPreferencePane(options, tr("Reminders"), QStringLiteral("siri"), parent), m_importer(importer),
      m_sync(sync), m_lists(new QComboBox(this)), m_listsState(new QLabel(this))
{
    QCheckBox *catchReminders =
        addSwitch("siriEnabled", tr("Take over open reminders as Do tasks"),
                  &CLROptionsController::remindersCatch, &CLROptionsController::setRemindersCatch);
    // After the setting is written: the import reads it.
    connect(catchReminders, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            runImport();
    });
    // One source at a time: a folder, or a task list on the sync server.
    m_folder = addText("remindersFolder", tr("Task folder:"), options.remindersFolder(),
                       [this](const QString &folder) {
                           this->options().setRemindersFolder(folder);
                           // A non-empty folder selects None, whose handler empties the list
                           // setting; an emptied folder leaves the list alone.
                           if (!folder.isEmpty())
                               m_lists->setCurrentIndex(0);
                       });
    m_folder->setMinimumWidth(entryWidth);
    auto *choose = new QPushButton(tr("Choose..."), this);
    choose->setObjectName(QStringLiteral("chooseRemindersFolder"));
    connect(choose, &QPushButton::clicked, this, &CLROSXOptionsViewControllerSiriAndReminders::chooseFolder);
    form()->addRow(QString(), choose);

    m_lists->setObjectName(QStringLiteral("remindersList"));
    m_lists->setAccessibleName(tr("Task list on the sync server"));
    m_lists->setMinimumWidth(entryWidth);
    m_lists->addItem(tr("None"), QString());
    if (!options.remindersList().isEmpty())
        m_lists->addItem(options.remindersList(), options.remindersList());
    // Selects the stored list if there is one, else None. This runs before the connect below, so
    // it writes nothing.
    m_lists->setCurrentIndex(m_lists->count() - 1);
    connect(m_lists, &QComboBox::currentIndexChanged, this, [this] {
        const QString list = m_lists->currentData().toString();
        // Reselecting the stored list writes nothing and imports nothing.
        if (list == this->options().remindersList())
            return;
        this->options().setRemindersList(list);
        if (!list.isEmpty()) {
            m_folder->clear();
            runImport();
        }
    });
    form()->addRow(tr("Or a task list:"), m_lists);
    auto *find = new QPushButton(tr("Find Task Lists"), this);
    find->setObjectName(QStringLiteral("findRemindersLists"));
    // Without a sync controller the button stays disabled, which keeps findLists from using a null
    // m_sync.
    find->setEnabled(m_sync != nullptr);
    connect(find, &QPushButton::clicked, this, &CLROSXOptionsViewControllerSiriAndReminders::findLists);
    form()->addRow(QString(), find);
    m_listsState->setObjectName(QStringLiteral("remindersListsState"));
    m_listsState->setWordWrap(true);
    m_listsState->setMinimumWidth(entryWidth);
    form()->addRow(QString(), m_listsState);
    // The setting keeps the list's address; its name comes from the server.
    if (m_sync && !options.remindersList().isEmpty())
        findLists();
}

void CLROSXOptionsViewControllerSiriAndReminders::runImport()
{
    // An import needs both a connected importer and the switch on; with the switch off nothing
    // happens and nothing is logged.
    if (m_importer && options().remindersCatch())
        m_importer->catchSiriReminders();
    else if (!m_importer)
        nivraLog(QStringLiteral("Reminders: no reminders import is connected"));
}

void CLROSXOptionsViewControllerSiriAndReminders::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Task Folder"), m_folder->text());
    // A cancelled dialog returns empty and leaves the field as it was.
    if (!folder.isEmpty())
        m_folder->setText(folder);
}

void CLROSXOptionsViewControllerSiriAndReminders::findLists()
{
    m_listsState->setText(tr("Looking for task lists..."));
    // The reply may come after the pane is gone, and the QPointer then turns the call into
    // nothing.
    m_sync->findTaskLists([pane = QPointer(this)](const std::vector<CLREnsemblesController::TaskList> &lists,
                                                  const QString &error) {
        if (pane)
            pane->showLists(lists, error);
    });
}

void CLROSXOptionsViewControllerSiriAndReminders::showLists(
    const std::vector<CLREnsemblesController::TaskList> &lists, const QString &error)
{
    // Rebuilding fires no currentIndexChanged, so refilling neither writes the setting nor starts
    // an import.
    const QSignalBlocker quiet(m_lists);
    const QString chosen = options().remindersList();
    // Removes every row but None at index 0.
    while (m_lists->count() > 1)
        m_lists->removeItem(1);
    for (const CLREnsemblesController::TaskList &list : lists) {
        // The synced list holds the store's own tasks: offered, it would be emptied into itself.
        if (!list.isSync)
            m_lists->addItem(list.name.isEmpty() ? list.url : list.name, list.url);
    }
    const int index = m_lists->findData(chosen);
    // A stored list the server did not return is kept as a row showing its address, so the setting
    // is not lost. Example: with two lists found and the stored one absent, the rows are None, the
    // two lists and the stored one, selected at index 3.
    if (index < 0 && !chosen.isEmpty())
        m_lists->addItem(chosen, chosen);
    m_lists->setCurrentIndex(index < 0 ? m_lists->count() - 1 : index);
    // An error replaces the status line. Otherwise the line reports how many rows there are after
    // None, or says that no other list exists.
    if (!error.isEmpty())
        m_listsState->setText(error);
    else
        m_listsState->setText(m_lists->count() > 1
                                  ? tr("Task lists found: %1. Choose one above.").arg(m_lists->count() - 1)
                                  : tr("The server has no other task list."));
}
