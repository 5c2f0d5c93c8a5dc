#pragma once

#include <QVariant>

#include <stdexcept>

// Raised by a display transformer handed a value of a kind it does not take:
// a wiring fault in the interface, not something a user can cause.
class CLRTransformerError : public std::logic_error
{
public:
    explicit CLRTransformerError(const QVariant &value);

    // The number a transformer takes; throws for any other kind of value.
    static double floatValue(const QVariant &value);
};
