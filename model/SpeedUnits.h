#pragma once

// The units a speed is shown in. The form's fields and the instruments' values stay in knots.
enum class SpeedUnit { kKnots, kMetresPerSecond, kKilometresPerHour, kBeaufort };

// The international knot is 1852 m an hour, exactly.
inline constexpr double kKilometresPerNauticalMile = 1.852;
inline constexpr double kMetresPerSecondPerKnot = 1852.0 / 3600.0;

// The Beaufort force, 0 to 12, of a wind speed in knots; a negative or NaN speed is calm.
int BeaufortForce(double knots);

// The speed in the unit; in Beaufort, the force as a whole number.
double SpeedInUnit(double knots, SpeedUnit unit);
