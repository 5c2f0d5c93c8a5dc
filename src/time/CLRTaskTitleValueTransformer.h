#pragma once

#include <QString>
#include <QVariant>

// A task's title as the list shows it: without the leading "!" that marks an
// important task (the row is bold instead).
class CLRTaskTitleValueTransformer
{
public:
    // Nothing for no input; a text gives its shown title; anything else throws
    // CLRTransformerError.
    QVariant transformedValue(const QVariant &value) const;

    // The one place the importance mark comes off a title.
    static QString displayTitle(const QString &title);
};
