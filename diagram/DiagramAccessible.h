#pragma once

#include <QAccessibleWidget>

class CVectorDiagram;

// The diagram box for screen readers: a graphic named with its scale, whose description states
// the triangle in words and whose value is the true wind speed in knots, as the box shows them.
class CDiagramAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit CDiagramAccessible(CVectorDiagram* diagram);

    // Installed once, before the first diagram is asked for its interface.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    // The value follows the triangle; screen readers cannot set it.
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const CVectorDiagram* Diagram() const;
};
