#include "appearance/CLRApplicationIcon.h"

#include <QImageReader>

namespace {
const int bundledSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
}

QIcon CLRApplicationIcon::icon()
{
    return QIcon::fromTheme(QStringLiteral("org.nivra.Nivra"), bundledIcon());
}

QIcon CLRApplicationIcon::bundledIcon()
{
    // Scalable first where the SVG support is installed; the drawn sizes stay crisp where they fit.
    QIcon icon = QImageReader::supportedImageFormats().contains("svg")
                     ? QIcon(QStringLiteral(":/icons/org.nivra.Nivra.svg"))
                     : QIcon();
    for (const int size : bundledSizes)
        icon.addFile(QStringLiteral(":/icons/org.nivra.Nivra-%1.png").arg(size), QSize(size, size));
    return icon;
}
