#pragma once

class CLRCoreDataController;
class QString;
class QWidget;

// Tells the user that the store is damaged, names the file, and offers the two
// ways forward: keep the file as it is and quit, or move it aside (renamed with
// the date, its -wal file with it) and start again with an empty store.
namespace CLRStoreDamageDialog {

// Asks, then quits; a store moved aside makes the app start again once it has quit.
void ask(QWidget *parent, CLRCoreDataController *store, const QString &message);

// True once the user chose to start with an empty store.
bool restartRequested();

} // namespace CLRStoreDamageDialog
