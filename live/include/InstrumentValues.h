#pragma once

#include "Navigation.h"
#include "QuorvaneView.h"

// What the instruments gave at a moment, as the window shows it: the inputs and the true wind
// off the bow in knots and degrees, as the form's fields show them, with the heading's reference
// and the navigation beside the triangle.
struct SInstrumentValues
{
    SFieldValues fields;
    bool headingKnown = false;
    DirectionReference reference = DirectionReference::kCompass;
    SNavigation navigation;
};
