#pragma once

#include <optional>

// The timer's task fields are stored as doubles and read as whole seconds; null reads 0.
inline int focusSeconds(std::optional<double> seconds)
{
    return static_cast<int>(seconds.value_or(0));
}
