#pragma once

#include <QString>

// Nivra's sound set lives in the "sounds" folder beside the other resources
// (resources/sounds in the source tree, share/nivra/sounds when installed).
namespace SoundResources {

// The sound folder: the first one on the resource search path, or empty when none exists.
QString folder();

// Full path of a file of the sound set, or empty when it is absent or the name is not a plain file name.
QString path(const QString &fileName);

} // namespace SoundResources
