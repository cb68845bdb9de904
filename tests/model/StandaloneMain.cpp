// Linked against the model's sources alone, with no other library.
#include "WindTriangle.h"

int main()
{
    CWindTriangle triangle;
    triangle.RecalcLengths();
    triangle.RecalcTrueAngle();
    return triangle.m_trueAngle == 113.19868612848794 ? 0 : 1;
}
