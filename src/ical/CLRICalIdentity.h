#pragma once

#include <QString>

// Which UIDs a task can keep as its uniqueIdentifier: other clients' UIDs are
// taken verbatim (no UUID form is assumed), within the bounds a backup of the
// store accepts back.
namespace CLRICalIdentity {

// 1 to 255 characters, no spaces or control characters.
bool isUsable(const QString &uid);

} // namespace CLRICalIdentity
