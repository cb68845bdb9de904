/*
 * Keeps a table from class names to accessible roles and answers Qt's requests for accessible
 * interfaces from it.
 */
#include "AccessibleRole.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

QHash<QString, QAccessible::Role>& Roles()
{
    static QHash<QString, QAccessible::Role> roles;
    return roles;
}

QAccessibleInterface* WidgetWithRole(const QString& className, QObject* object)
{
    const auto role = Roles().constFind(className);
    // A null result leaves the object to Qt's other factories.
    if (role == Roles().cend() || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), *role);
}

} // namespace

void SetAccessibleRole(const char* className, QAccessible::Role role)
{
    // Tested before the insert, so the factory is installed once, with the first role.
    if (Roles().isEmpty())
        QAccessible::installFactory(WidgetWithRole);
    Roles().insert(QString::fromLatin1(className), role);
}
