#pragma once

#include <QHash>

class QColor;
class QWidget;

// Gives each control of the form its text colour and background: red for the vessel, green for
// the apparent wind, blue for the true wind, on grey panels, white inputs or the form's own
// background.
void ApplyFormColors(const QHash<int, QWidget*>& controls, const QColor& formBackground);
// Writes the text of the control of the identifier in grey while the instruments no longer keep
// it fresh, else in its colour.
void MarkStale(int id, QWidget* control, bool stale);
