#pragma once

#include <QAccessible>

// Gives the widgets of a class, by its class name, the plain accessible interface of a widget
// with the role; for classes whose base class would give them a role that does not fit.
void SetAccessibleRole(const char* className, QAccessible::Role role);
