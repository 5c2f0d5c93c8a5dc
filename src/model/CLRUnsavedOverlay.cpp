/*
 * Builds the overlay from three temporary objects. One is a table of replacement rows with the
 * columns of main.tasks, another is a table of touched ids, and the third is a view named tasks
 * that hides each touched stored row and adds the replacement rows. put marks an id as touched and
 * replaces its row, or leaves no row so the task reads as deleted. dropInTransaction removes all
 * three.
 */
#include "model/CLRUnsavedOverlay.h"

#include "model/sqlite/SqliteDatabase.h"

namespace {

QString columnNames()
{
    // The id column comes first, then each task column in CLRTaskColumns order, matching the bind
    // positions in put.
    QStringList names{QStringLiteral("id")};
    for (const CLRTaskColumn &c : CLRTaskColumns)
        names << QLatin1String(c.name);
    return names.join(QLatin1String(", "));
}

} // namespace

bool CLRUnsavedOverlay::activate()
{
    if (m_active)
        return true;
    m_active =
        m_db->exec(QStringLiteral("CREATE TEMP TABLE overlay_rows AS SELECT * FROM main.tasks WHERE 0")) &&
        m_db->exec(QStringLiteral("CREATE UNIQUE INDEX temp.overlay_rows_id ON overlay_rows (id)")) &&
        m_db->exec(QStringLiteral("CREATE TEMP TABLE overlay_touched (id INTEGER PRIMARY KEY)")) &&
        m_db->exec(QStringLiteral("CREATE TEMP VIEW tasks AS SELECT * FROM main.tasks WHERE id NOT IN "
                                  "(SELECT id FROM temp.overlay_touched) "
                                  "UNION ALL SELECT * FROM temp.overlay_rows"));
    // Cached statements are cleared so later ones are prepared with the view in place.
    m_db->clearStatementCache();
    return m_active;
}

void CLRUnsavedOverlay::put(qint64 id, const CLRTask::Values *values)
{
    if (!m_active)
        return;
    // INSERT OR IGNORE keeps one touched entry per id however often it is put.
    if (SqliteStatementLease touched =
            m_db->statement(QStringLiteral("INSERT OR IGNORE INTO temp.overlay_touched (id) VALUES (?)"))) {
        touched->bind(1, id);
        touched->step();
    }
    // The old overlay row is removed first, so a second put for the same id does not collide with
    // the unique index.
    if (SqliteStatementLease gone =
            m_db->statement(QStringLiteral("DELETE FROM temp.overlay_rows WHERE id = ?"))) {
        gone->bind(1, id);
        gone->step();
    }
    if (!values)
        return;
    // Built once, with one placeholder for the id plus one per stored key; three stored keys would
    // give VALUES (?, ?, ?, ?).
    static const QString insert =
        QStringLiteral("INSERT INTO temp.overlay_rows (%1) VALUES (?%2)")
            .arg(columnNames(), QStringLiteral(", ?").repeated(CLRTaskStoredKeyCount));
    if (SqliteStatementLease row = m_db->statement(insert)) {
        row->bind(1, id);
        for (int i = 0; i < CLRTaskStoredKeyCount; ++i)
            row->bind(i + 2, (*values)[static_cast<std::size_t>(i)]);
        row->step();
    }
}

bool CLRUnsavedOverlay::dropInTransaction()
{
    if (!m_active)
        return true;
    // m_active stays true here; the caller marks the overlay dropped with markDropped, so after a
    // rollback it is still in use.
    m_db->clearStatementCache();
    return m_db->exec(QStringLiteral("DROP VIEW temp.tasks")) &&
           m_db->exec(QStringLiteral("DROP TABLE temp.overlay_rows")) &&
           m_db->exec(QStringLiteral("DROP TABLE temp.overlay_touched"));
}
