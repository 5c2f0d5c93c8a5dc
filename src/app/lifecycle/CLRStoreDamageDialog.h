#pragma once

class CLRCoreDataController;
class QString;
class QWidget;

// Tells the user that the store is damaged, names the file, and offers the two
// ways forward: keep the file as it is and quit, or move it aside (renamed with
// the date, its -wal file with it) and start again with an empty store. For a
// -wal file that is not the store's own, the way forward sets that file aside
// (renamed with the date) and opens the store as its main file holds it.
namespace CLRStoreDamageDialog {

// Asks, then quits; a store moved aside makes the app start again once it has quit.
void ask(QWidget *parent, CLRCoreDataController *store, const QString &message);

// True once the user chose to start with an empty store.
bool restartRequested();

} // namespace CLRStoreDamageDialog
