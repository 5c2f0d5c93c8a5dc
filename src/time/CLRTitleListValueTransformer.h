#pragma once

#include <QList>
#include <QVariant>

#include <initializer_list>

// Binds a pop-up menu to a stored index: a number gives the title at that
// position, a title gives its position back. Titles are translated before
// they are returned or compared.
class CLRTitleListValueTransformer
{
public:
    // Nothing for no input; a number gives a title, a text an index; anything
    // else throws CLRTransformerError.
    QVariant transformedValue(const QVariant &value) const;

protected:
    // What an index outside the list gives.
    enum class OutOfRange { LastTitle, Nothing };

    // Titles are looked up in the translations under the given context; a text
    // that is none of them gives unknownTitleIndex.
    CLRTitleListValueTransformer(const char *context, std::initializer_list<const char *> titles,
                                 int unknownTitleIndex, OutOfRange outOfRange);

private:
    QString title(qsizetype index) const;

    const char *m_context;
    QList<const char *> m_titles;
    int m_unknownTitleIndex;
    OutOfRange m_outOfRange;
};
