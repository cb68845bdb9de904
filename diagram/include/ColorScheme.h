#pragma once

#include <QPalette>
#include <QRgb>

// The program's colours in one mode: the application's palette, and the pens of the widgets that
// paint themselves. A widget finds the scheme from its own palette, so that it follows the mode
// that the application's palette was made from.
struct SColorScheme
{
    enum class Mode { kDay, kNight };

    static const SColorScheme& Of(Mode mode);
    // The night scheme on a dark window, else the day one.
    static const SColorScheme& For(const QPalette& palette);
    QPalette ApplicationPalette() const;
    // The figure's colours as a layer must hold them to show in them when inverted over the
    // diagram's background (CInvertingLayer).
    SColorScheme ForInvertingLayer() const;

    Mode mode;

    // The window: its roles of QPalette.
    QRgb window, windowText, base, text, button, buttonText, highlight, highlightedText;
    QRgb toolTipBase, toolTipText, disabledText, placeholderText, link;

    // The form: its background, the panels behind the fields, the panels' edges, and the texts by
    // what they belong to, on the panels and in the fields (base).
    QRgb formBackground, panel, panelEdge, field;
    QRgb formText, vesselText, apparentText, trueText;
    QRgb computeFace, computeText, computeDisabledText, computeBevelTint;

    // The diagram: the three vectors, their labels and the two angle sectors, the boat's outline
    // and the handles at the corners.
    QRgb diagramBackground, diagramEdge;
    QRgb boatSpeedPen, apparentPen, truePen;
    QRgb boatSpeedLabel, apparentLabel, trueLabel;
    QRgb trueSector, apparentSector;
    QRgb hullOutline, boatFill, handle;
    // Laid over a box whose triangle the instruments no longer keep fresh.
    QRgb staleWash;

    // The plots: the lanes' background, titles and ticks, grid, the computed true wind and the
    // instruments' own, the gaps where none was known, and the mark of the shown time.
    QRgb plotBackground, plotText, plotGrid, plotComputed, plotInstruments, plotGap, plotMarker;
};
