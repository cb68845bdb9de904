/*
 * Presents the diagram to assistive tools as a graphic with a readable value. Qt calls the factory
 * to wrap a widget; name and description are then worded afresh from the diagram's current
 * triangle and its blank and greyed state at each query, so nothing is cached here that could go
 * stale.
 */
#include "DiagramAccessible.h"

#include "TriangleWords.h"
#include "VectorDiagram.h"

namespace {

// The true wind of the largest apparent wind and vessel speed, one against the other.
constexpr double kFastestTrueWind = 100;

} // namespace

CDiagramAccessible::CDiagramAccessible(CVectorDiagram* diagram)
    : QAccessibleWidget(diagram, QAccessible::Graphic)
{ }

QAccessibleInterface* CDiagramAccessible::Factory(const QString& className, QObject* object)
{
    // Qt offers an object under its class name and those of its base classes, so the match is what
    // makes the cast below valid. A null result leaves the object to other factories.
    if (className == QLatin1String("CVectorDiagram") && object->isWidgetType())
        return new CDiagramAccessible(static_cast<CVectorDiagram*>(object));
    return nullptr;
}

const CVectorDiagram* CDiagramAccessible::Diagram() const
{
    return static_cast<const CVectorDiagram*>(widget());
}

QString CDiagramAccessible::text(QAccessible::Text t) const
{
    const CVectorDiagram* diagram = Diagram();
    switch (t) {
    case QAccessible::Name:
        return CTriangleWords::Name(diagram->Triangle(), diagram->IsBlank());
    case QAccessible::Description:
        return CTriangleWords::Description(
            diagram->Triangle(), diagram->IsBlank(), diagram->IsGreyed());
    default:
        return QAccessibleWidget::text(t);
    }
}

void* CDiagramAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // With two base classes the value interface may lie at another address than this object, and a
    // void pointer cannot adjust for that later, so the cast must be made here.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant CDiagramAccessible::currentValue() const
{
    return Diagram()->TrueSpeedShown();
}

QVariant CDiagramAccessible::maximumValue() const
{
    return kFastestTrueWind;
}

QVariant CDiagramAccessible::minimumValue() const
{
    return 0.0;
}

QVariant CDiagramAccessible::minimumStepSize() const
{
    return 0.1;
}
