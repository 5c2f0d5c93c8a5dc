#include "ical/CLRICalText.h"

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

} // namespace CLRICalText
