#pragma once

#include <QRect>
#include <QStaticText>

// A label of the diagram as last written: where, what, and how large, so that it can be
// erased exactly there.
struct SVectorLabel
{
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    // The text, laid out once for as long as it stays the same.
    QStaticText glyphs;
    // The text cell in the box's pixels, with a pixel around it for the glyphs' smoothed edges.
    QRect cell;
};
