#pragma once

#include <QHash>

class QWidget;
struct SColorScheme;

// Gives each control of the form its text colour and background in the scheme's shades: by day
// red for the vessel, green for the apparent wind, blue for the true wind, on the panels, in the
// fields or on the form's own background.
void ApplyFormColors(const QHash<int, QWidget*>& controls, const SColorScheme& colours);
// Writes the text of the control of the identifier in the scheme's disabled shade while the
// instruments no longer keep it fresh, else in its colour.
void MarkStale(int id, QWidget* control, bool stale, const SColorScheme& colours);
