#pragma once

// Seconds on a clock that only goes forward.
double SteadySeconds();
