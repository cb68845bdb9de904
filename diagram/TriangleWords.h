#pragma once

#include <QCoreApplication>

class CWindTriangle;

// The diagram in words, for screen readers: its scale, and the boat speed and both winds with
// their speeds, angles and side.
class CTriangleWords
{
    Q_DECLARE_TR_FUNCTIONS(CTriangleWords)

public:
    static QString Name(const CWindTriangle& triangle, bool blank);
    // A greyed box no longer knows its true wind.
    static QString Description(const CWindTriangle& triangle, bool blank, bool greyed);
};
