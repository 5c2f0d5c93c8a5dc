#pragma once

#include "model/CLRFetchRequest.h"

#include <QString>
#include <QVariantList>

// The SQL of a fetch request over the tasks table, plain SQL with bound values
// (appended to `values`): its rows in order, their count, or whether one row is among them.
class TaskFetchSql
{
public:
    // `what`: the columns to select.
    static QString select(const CLRFetchRequest &request, const QString &what, QVariantList &values);
    // Sort and limit do not change a count, so requests that differ only there share one.
    static QString count(const CLRFetchRequest &request, QVariantList &values);
    static QString matches(const CLRFetchRequest &request, qint64 id, QVariantList &values);
};
