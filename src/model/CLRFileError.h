#pragma once

#include <QString>

// Why a file could not be read or written, worded as the store's failures are
// ("the disk is full."): one translated sentence for an errno value.
namespace CLRFileError {

QString cause(int error);

} // namespace CLRFileError
