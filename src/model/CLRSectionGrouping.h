#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// Rows met in list order (sorted on their date), grouped by the name of that
// date, the sections in the order their names first appear; a row without a
// date has the empty name.
class CLRSectionGrouping
{
public:
    using Labeller = std::function<QString(const QDateTime &date)>;

    explicit CLRSectionGrouping(Labeller name) : m_name(std::move(name)) {}

    // The section of the next row.
    qsizetype add(const QDateTime &date);
    const QStringList &names() const { return m_names; }

private:
    Labeller m_name;
    QHash<QString, qsizetype> m_sectionIndex;
    QStringList m_names;
};
