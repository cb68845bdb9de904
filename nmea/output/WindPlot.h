#pragma once

#include "Corrections.h"
#include "ManoeuvreDetector.h"
#include "WindHistory.h"

#include <string>
#include <vector>

// A picture of the true wind direction and speed over the time of the logs, as SVG: computed
// from the readings as they came, and with the corrections unless they are none, beside the
// instruments' own true wind, with the manoeuvres marked. The time is the local time of this
// computer when the logs give dates, else the logs' time of day.
std::string WindPlotSvg(const CWindHistory& history, const std::vector<SManoeuvre>& manoeuvres,
    const SInstrumentCorrections& corrections);
