#pragma once

#include <QString>

// Folders and files that only their owner may read, whatever the umask: the
// tasks are nobody else's business on a shared machine.
namespace CLRPrivateFiles {

// Makes the folder and its missing parents, each 0700 whatever the umask (as XDG
// asks for the base folders); a folder that exists is taken as it is. False when
// it cannot be made or is no folder, errno saying why.
bool makeFolder(const QString &path);

// Creates the folder (and missing parents) or takes the existing one, and makes
// it 0700. False when it cannot be made, is not a folder, or belongs to another user.
bool makePrivateFolder(const QString &path);

// Creates an empty file with mode 0600; false when it exists already or cannot be made.
bool createPrivateFile(const QString &path);

// Narrows an existing file of ours to 0600; files of other users and missing ones are left alone.
void makePrivate(const QString &path);

} // namespace CLRPrivateFiles
