#include "FrameGeometry.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <optional>

namespace {

// The frame geometry at the head of saveGeometry()'s bytes, which Qt writes in versions 1 to 3
// of its format; restoreGeometry() moves one that is off every screen back onto one, and so
// hides it.
std::optional<QRect> SavedFrameGeometry(const QByteArray& geometry)
{
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    QRect frame;
    stream >> magic >> major >> minor >> frame;
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB || major < 1 || major > 3)
        return std::nullopt;
    return frame;
}

} // namespace

bool RestoreFrameGeometry(QWidget& frame, const QByteArray& geometry)
{
    const std::optional<QRect> saved = SavedFrameGeometry(geometry);
    if (!saved || !saved->isValid() || !QGuiApplication::screenAt(saved->center()))
        return false;
    // Tried on a window of its own first, which is never shown.
    QWidget probe;
    const QSize fitted = frame.sizeHint();
    if (!probe.restoreGeometry(geometry) || probe.width() < fitted.width() / 2
        || probe.height() < fitted.height() / 2)
        return false;
    return frame.restoreGeometry(geometry);
}
