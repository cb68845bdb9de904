#pragma once

// What the user enters on the form, in its units: the apparent wind off the bow (0 to 180
// degrees) and the side it comes over, the apparent wind and vessel speeds in knots, and the
// heading in degrees.
struct SEnteredValues
{
    double appAngle = 0;
    double appSpeed = 0;
    double boatSpeed = 0;
    double heading = 0;
    // CWindTriangle::Side; any side but starboard builds the wind point on the port side.
    int side = 1;
};
