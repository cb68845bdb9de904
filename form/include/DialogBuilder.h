#pragma once

#include "DialogTemplate.h"
#include "DialogUnits.h"

#include <QHash>
#include <functional>

class QWidget;

// Turns a dialog template into child widgets of a parent, placed in the parent font's dialog
// units, with the template's tab order and its texts translated.
class CDialogBuilder
{
public:
    // Makes the widget for an item that needs a class of its own; nullptr for the standard one.
    using Factory = std::function<QWidget*(const SDialogItem&, QWidget* parent)>;

    CDialogBuilder(const SDialogTemplate& dialog, Factory factory = {});

    // Creates every control of the template on parent; returns them by identifier.
    QHash<int, QWidget*> Build(QWidget* parent) const;

    // The template's whole size in pixels for the parent's font.
    QSize FormSize(const QWidget* parent) const;
    // A text of the template, translated.
    QString Text(const char* text) const;

private:
    QWidget* CreateStandard(const SDialogItem& item, QWidget* parent) const;
    // The area of the hidden group box that holds the item, in pixels; null if none does.
    QRect EnclosingArea(const SDialogItem& item, const CDialogUnits& units) const;

    const SDialogTemplate& m_dialog;
    Factory m_factory;
};
