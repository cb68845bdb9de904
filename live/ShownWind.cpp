#include "ShownWind.h"

SShownWind SolveShownWind(const SApparentInput& input)
{
    return {SolveTriangle(input), input.headingTrue || input.headingMagnetic};
}
