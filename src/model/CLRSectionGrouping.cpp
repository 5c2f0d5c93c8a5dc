#include "model/CLRSectionGrouping.h"

qsizetype CLRSectionGrouping::add(const QDateTime &date)
{
    const QString name = date.isValid() ? m_name(date) : QString();
    // Rows of one section come together: most rows name the section just named.
    if (!m_names.isEmpty() && name == m_names.constLast())
        return m_names.size() - 1;
    auto found = m_sectionIndex.constFind(name);
    if (found == m_sectionIndex.constEnd()) {
        found = m_sectionIndex.insert(name, m_names.size());
        m_names << name;
    }
    return *found;
}
