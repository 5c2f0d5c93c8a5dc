#pragma once

#include <QVariant>

// Shows a preference offset as "+2 hours" or "+2 months". Text only: the
// preference controls never turn the text back into a number.
class CLROffsetValueTransformer
{
public:
    // Nothing for no input; a number n gives "+n <unit>"; anything else throws
    // CLRTransformerError.
    QVariant transformedValue(const QVariant &value) const;

protected:
    // The unit is looked up in the translations under the given context.
    CLROffsetValueTransformer(const char *context, const char *unit);

private:
    const char *m_context;
    const char *m_unit;
};
