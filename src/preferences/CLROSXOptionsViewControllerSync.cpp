/*
 * Builds the Sync pane and ties it to the sync controller. Each text entry writes its trimmed
 * setting when editing ends and then tells the controller the back end changed. The password goes
 * straight to the controller and is cleared. The test and wipe buttons call the controller and are
 * disabled when none is given, and the state line follows the controller's stateChanged signal
 * from construction on.
 */
#include "preferences/CLROSXOptionsViewControllerSync.h"

#include "settings/CLROptionsController.h"
#include "sync/CLREnsemblesController.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <functional>

CLROSXOptionsViewControllerSync::CLROSXOptionsViewControllerSync(CLROptionsController &options,
                                                                 CLREnsemblesController *sync,
                                                                 QWidget *parent)
    : CLRPreferencePane(options, tr("Sync"), QStringLiteral("sync"), parent), m_sync(sync),
      m_state(new QLabel(this))
{
    // Writing the setting opts the sync controller in or out.
    addSwitch("dropboxEnabled", tr("Sync your tasks"), &CLROptionsController::iCloudEnabled,
              &CLROptionsController::setICloudEnabled);
    // addEntry returns the field so the caller can add a placeholder, which shows only while the
    // field is empty.
    QLineEdit *server = addEntry("syncServer", tr("CalDAV server:"), options.syncServer(),
                                 &CLROptionsController::setSyncServer);
    server->setPlaceholderText(QStringLiteral("https://dav.example.org"));
    addEntry("syncUser", tr("User name:"), options.syncUser(), &CLROptionsController::setSyncUser);
    // Never shown again nor kept here: the next step keeps it in the keyring once it worked.
    auto *password = new QLineEdit(this);
    password->setObjectName(QStringLiteral("syncPassword"));
    password->setEchoMode(QLineEdit::Password);
    password->setMinimumWidth(entryWidth);
    password->setAccessibleName(tr("Password"));
    // The text goes to the controller only when it is not empty, and the field is cleared either
    // way, so leaving an empty field never calls setPassword.
    connect(password, &QLineEdit::editingFinished, this, [this, password] {
        if (m_sync && !password->text().isEmpty())
            m_sync->setPassword(password->text());
        password->clear();
    });
    form()->addRow(tr("Password:"), password);
    // Its object name, syncFolder, is what chooseFolder looks up to fill in and commit the chosen
    // path.
    addEntry("syncFolder", tr("Or a folder:"), options.syncFolder(), &CLROptionsController::setSyncFolder);
    auto *choose = new QPushButton(tr("Choose..."), this);
    choose->setObjectName(QStringLiteral("chooseSyncFolder"));
    connect(choose, &QPushButton::clicked, this, &CLROSXOptionsViewControllerSync::chooseFolder);
    form()->addRow(QString(), choose);

    auto *test = new QPushButton(tr("Test Connection"), this);
    test->setObjectName(QStringLiteral("testSyncConnection"));
    // The label says Connecting... until the callback arrives; the success flag is ignored and the
    // controller's message is shown as is.
    connect(test, &QPushButton::clicked, this, [this] {
        if (!m_sync)
            return;
        m_state->setText(tr("Connecting..."));
        m_sync->testConnection([this](bool, const QString &message) { m_state->setText(message); });
    });
    form()->addRow(QString(), test);
    m_state->setObjectName(QStringLiteral("syncState"));
    m_state->setWordWrap(true);
    m_state->setMinimumWidth(entryWidth);
    form()->addRow(tr("State:"), m_state);
    auto *wipe = new QPushButton(tr("Delete Synced Tasks..."), this);
    wipe->setObjectName(QStringLiteral("wipeiCloudData"));
    connect(wipe, &QPushButton::clicked, this, &CLROSXOptionsViewControllerSync::wipeiCloudData);
    form()->addRow(QString(), wipe);

    addSwitch("showLine", tr("Show sync progress"), &CLROptionsController::showSyncProgress,
              &CLROptionsController::setShowSyncProgress);
    // Only these two depend on the controller; the entries and switches still edit the settings
    // without one.
    for (QWidget *control : {static_cast<QWidget *>(test), static_cast<QWidget *>(wipe)})
        control->setEnabled(m_sync != nullptr);
    if (m_sync)
        connect(m_sync, &CLREnsemblesController::stateChanged, this,
                &CLROSXOptionsViewControllerSync::showState);
    // Run once now so the label is filled before any stateChanged arrives; without a controller it
    // keeps the fixed notice for good.
    showState();
}

QLineEdit *CLROSXOptionsViewControllerSync::addEntry(const char *property, const QString &title,
                                                     const QString &text,
                                                     void (CLROptionsController::*setter)(QString))
{
    // Written when the entry is done, not per key: each write points sync elsewhere.
    auto *edit = new QLineEdit(text, this);
    edit->setObjectName(QString::fromLatin1(property));
    edit->setMinimumWidth(entryWidth);
    connect(edit, &QLineEdit::editingFinished, this,
            [this, edit, write = std::bind_front(setter, &options())] {
                write(edit->text().trimmed());
                // Called after the write, so by the time the controller hears of the change the
                // setting already holds the new text.
                if (m_sync)
                    m_sync->backEndChanged();
            });
    form()->addRow(title, edit);
    return edit;
}

// The dialog opens at the folder now in the field; a cancelled dialog returns an empty string and
// leaves the field and the setting as they were.
void CLROSXOptionsViewControllerSync::chooseFolder()
{
    auto *field = findChild<QLineEdit *>(QStringLiteral("syncFolder"));
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Sync Folder"), field->text());
    if (!folder.isEmpty()) {
        field->setText(folder);
        // setText does not emit editingFinished, so it is emitted by hand to run addEntry's
        // handler: the path is trimmed, saved and reported to the controller as if it had been
        // typed.
        emit field->editingFinished();
    }
}

void CLROSXOptionsViewControllerSync::wipeiCloudData()
{
    // Cancel is the default button, so pressing Return deletes nothing; only Discard goes on, and
    // only when there is a controller.
    const auto answer = QMessageBox::warning(
        this, tr("Delete Synced Tasks"),
        tr("Delete every task Nivra keeps on the server or in the sync folder, and turn sync off?\n"
           "The tasks on this computer stay; other devices keep theirs until they sync again."),
        QMessageBox::Cancel | QMessageBox::Discard, QMessageBox::Cancel);
    if (answer == QMessageBox::Discard && m_sync)
        m_sync->deleteCloudContainer();
}

// Shows the controller's own state text, or a fixed notice when the pane has no controller.
void CLROSXOptionsViewControllerSync::showState()
{
    m_state->setText(m_sync ? m_sync->stateText() : tr("Sync is not available."));
}
