#pragma once

#include <QtGlobal>

// The process's resident set, as the kernel reports it.
class ResidentMemory
{
public:
    // VmRSS in kibibytes; -1 when it cannot be read.
    static qint64 kilobytes();
};
