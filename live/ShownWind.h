#pragma once

#include "ComputedWind.h"
#include "Corrections.h"
#include "Freshness.h"
#include "Navigation.h"
#include "QuorvaneView.h"
#include "TrueWind.h"

#include <optional>

// What a reading was solved with beside its input: the heel, the track over ground, and the
// current as the mean of the reader's span.
struct SReadingContext
{
    std::optional<double> heel;
    std::optional<SGroundTrack> track;
    std::optional<SFlow> current;
};

// A triangle from the instruments, as the form shows it, and the navigation beside it.
struct SShownWind
{
    CWindTriangle triangle;
    bool headingKnown = false;
    // The heading, and so the true wind direction, is true rather than magnetic.
    bool headingTrue = false;
    // What the fields show instead of the triangle's own values, when the triangle is drawn
    // against the course through the water or from an apparent wind derived from the widened
    // true wind.
    std::optional<SFieldValues> fields;
    SNavigation navigation;
};

// The corrected input solved as quorvane-nmea solves it, with the leeway and the true wind angle
// table of the corrections, and drawn as a triangle whose true wind is that one: against the
// course through the water with leeway, and from the apparent wind that gives the widened true
// wind with the table. Without either, the triangle is the one Compute gives for the input, on
// the smallest scale that it fits.
SShownWind SolveShownWind(const SApparentInput& input, const SReadingContext& context = {},
    const SInstrumentCorrections& corrections = {});

// The values that the form's fields show for the wind.
SFieldValues ShownFields(const SShownWind& wind);

// What a session gives at a moment: the wind to show, if there is one, and whether it is fresh.
struct SInstrumentReading
{
    std::optional<SShownWind> wind;
    Freshness freshness = Freshness::kNoData;
};
