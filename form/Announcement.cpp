/*
 * Passes a message to Qt's accessibility layer as an announcement event, where the Qt version has
 * one.
 */
#include "Announcement.h"

#include <QAccessible>
#include <QString>

void Announce(QObject* source, const QString& message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, message);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(source);
    Q_UNUSED(message);
#endif
}
