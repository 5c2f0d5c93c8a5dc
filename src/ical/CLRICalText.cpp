/*
 * Prepares titles for iCalendar TEXT values. Control characters become U+FFFD, and a SUMMARY is
 * written and then parsed back through libical, so the result matches what a reader will get.
 */
#include "ical/CLRICalText.h"

#include "ical/CLRICalHandle.h"

namespace CLRICalText {

QString withoutControls(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            c = QChar::ReplacementCharacter;
    }
    return result;
}

QString summaryOf(const QString &title)
{
    icalproperty *written = icalproperty_new_summary(withoutControls(title).toUtf8().constData());
    const QByteArray line = CLRICalHandle::take(icalproperty_as_ical_string_r(written)).toUtf8();
    icalproperty_free(written);
    // Parsing the written line gives the text after libical's escaping and unescaping; a failed
    // parse gives an empty summary.
    icalproperty *read = icalproperty_new_from_string(line.constData());
    const QString summary = read && icalproperty_get_summary(read)
                                ? QString::fromUtf8(icalproperty_get_summary(read))
                                : QString();
    if (read)
        icalproperty_free(read);
    return summary;
}

} // namespace CLRICalText
