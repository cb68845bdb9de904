/*
 * Holds the two colour tables, day and night, and derives from them what Qt and the diagram need.
 * A table is picked by mode or recognised from the window colour of a palette, and
 * ApplicationPalette writes that same colour, so a palette made from a scheme leads back to it.
 * ForInvertingLayer gives a copy whose figure colours are converted in advance, so that they come
 * out as listed once they have been inverted over the diagram's background.
 */
#include "ColorScheme.h"

namespace {

// Black and white panels with the three colours of the vessel, the apparent and the true wind,
// each dark enough to be read on the grey panels in sunlight.
SColorScheme Day()
{
    // The braces zero the fields that have no default of their own, so a colour added to the
    // struct must be set both here and in Night; left out, it would come out as black.
    SColorScheme s {};
    s.mode = SColorScheme::Mode::kDay;
    s.window = qRgb(239, 239, 239);
    s.windowText = qRgb(0, 0, 0);
    s.base = qRgb(255, 255, 255);
    s.text = qRgb(0, 0, 0);
    s.button = qRgb(239, 239, 239);
    s.buttonText = qRgb(0, 0, 0);
    s.highlight = qRgb(20, 100, 170);
    s.highlightedText = qRgb(255, 255, 255);
    s.toolTipBase = qRgb(255, 255, 220);
    s.toolTipText = qRgb(0, 0, 0);
    s.disabledText = qRgb(120, 120, 120);
    s.placeholderText = qRgb(110, 110, 110);
    s.link = qRgb(0, 80, 170);
    s.formBackground = qRgb(204, 255, 255);
    s.panel = qRgb(223, 223, 223);
    s.panelEdge = qRgb(0, 0, 0);
    s.field = qRgb(255, 255, 255);
    s.formText = qRgb(0, 0, 0);
    s.vesselText = qRgb(180, 0, 0);
    s.apparentText = qRgb(0, 100, 0);
    s.trueText = qRgb(0, 0, 250);
    s.computeFace = qRgb(173, 235, 255);
    s.computeText = qRgb(0, 0, 50);
    s.computeDisabledText = qRgb(128, 128, 128);
    s.computeBevelTint = qRgb(255, 255, 255);
    s.diagramBackground = qRgb(255, 255, 255);
    s.diagramEdge = qRgb(0, 0, 0);
    s.boatSpeedPen = qRgb(255, 0, 0);
    s.apparentPen = qRgb(0, 204, 0);
    s.truePen = qRgb(0, 0, 255);
    s.boatSpeedLabel = qRgb(180, 0, 0);
    s.apparentLabel = qRgb(0, 120, 0);
    s.trueLabel = qRgb(0, 0, 250);
    s.trueSector = qRgb(0, 0, 250);
    s.apparentSector = qRgb(0, 204, 0);
    s.hullOutline = qRgb(0, 0, 0);
    s.boatFill = qRgb(225, 225, 225);
    s.handle = qRgb(255, 255, 0);
    // The one colour here with an alpha below 255. At 150 of 255 it would turn white beneath it
    // into a grey of about 180 and black into about 75, so the picture stays visible through it.
    s.staleWash = qRgba(128, 128, 128, 150);
    s.plotBackground = qRgb(255, 255, 255);
    s.plotText = qRgb(0, 0, 0);
    s.plotGrid = qRgb(200, 200, 200);
    s.plotComputed = qRgb(0, 0, 255);
    s.plotInstruments = qRgb(180, 80, 0);
    s.plotGap = qRgb(235, 235, 235);
    s.plotMarker = qRgb(200, 0, 0);
    return s;
}

// Red on black alone, which leaves the eyes used to the dark: the roles told apart by
// brightness, the vessel, apparent and true wind by their shade of red.
SColorScheme Night()
{
    SColorScheme s {};
    s.mode = SColorScheme::Mode::kNight;
    s.window = qRgb(0, 0, 0);
    s.windowText = qRgb(255, 60, 40);
    s.base = qRgb(24, 0, 0);
    s.text = qRgb(255, 60, 40);
    s.button = qRgb(40, 0, 0);
    s.buttonText = qRgb(255, 60, 40);
    s.highlight = qRgb(110, 0, 0);
    s.highlightedText = qRgb(255, 170, 150);
    s.toolTipBase = qRgb(40, 0, 0);
    s.toolTipText = qRgb(255, 60, 40);
    s.disabledText = qRgb(130, 30, 20);
    s.placeholderText = qRgb(150, 40, 30);
    s.link = qRgb(255, 110, 80);
    s.formBackground = qRgb(0, 0, 0);
    s.panel = qRgb(34, 0, 0);
    s.panelEdge = qRgb(110, 0, 0);
    s.field = qRgb(24, 0, 0);
    s.formText = qRgb(255, 60, 40);
    // The three text colours share a full red of 255 and differ only in green and blue: 40 and 40
    // for the vessel, 110 and 60 for the apparent wind, 140 and 120 for the true wind.
    s.vesselText = qRgb(255, 40, 40);
    s.apparentText = qRgb(255, 110, 60);
    s.trueText = qRgb(255, 140, 120);
    s.computeFace = qRgb(70, 0, 0);
    s.computeText = qRgb(255, 90, 70);
    s.computeDisabledText = qRgb(130, 30, 20);
    s.computeBevelTint = qRgb(150, 0, 0);
    s.diagramBackground = qRgb(0, 0, 0);
    s.diagramEdge = qRgb(110, 0, 0);
    s.boatSpeedPen = qRgb(230, 0, 0);
    s.apparentPen = qRgb(200, 70, 0);
    s.truePen = qRgb(170, 0, 70);
    s.boatSpeedLabel = qRgb(255, 40, 40);
    s.apparentLabel = qRgb(255, 110, 60);
    s.trueLabel = qRgb(255, 140, 120);
    // By night the sectors are filled much darker than the pens of their winds, 60, 0, 25 against
    // 170, 0, 70 here, whereas by day fill and pen are nearly or exactly the same colour.
    s.trueSector = qRgb(60, 0, 25);
    s.apparentSector = qRgb(55, 20, 0);
    s.hullOutline = qRgb(140, 0, 0);
    s.boatFill = qRgb(50, 0, 0);
    s.handle = qRgb(200, 0, 0);
    // Black instead of the day's grey, so the wash darkens the picture and adds no grey light to
    // it: a red of 255 beneath would drop to about 105.
    s.staleWash = qRgba(0, 0, 0, 150);
    s.plotBackground = qRgb(0, 0, 0);
    s.plotText = qRgb(255, 60, 40);
    s.plotGrid = qRgb(70, 0, 0);
    s.plotComputed = qRgb(255, 40, 40);
    s.plotInstruments = qRgb(200, 90, 0);
    s.plotGap = qRgb(28, 0, 0);
    s.plotMarker = qRgb(255, 150, 110);
    return s;
}

} // namespace

const SColorScheme& SColorScheme::Of(Mode mode)
{
    // Both tables are built on the first call and live until the program ends, so the returned
    // references may be kept.
    static const SColorScheme day = Day(), night = Night();
    return mode == Mode::kNight ? night : day;
}

const SColorScheme& SColorScheme::For(const QPalette& palette)
{
    // Day's window grey has a lightness of 239 and Night's black 0. A change to either window
    // colour must keep them on their own sides of 128, or the scheme would be taken for the other
    // one.
    return Of(palette.color(QPalette::Window).lightness() < 128 ? Mode::kNight : Mode::kDay);
}

QPalette SColorScheme::ApplicationPalette() const
{
    QPalette palette;
    // Sets a role for the active, inactive and disabled groups at once, which is why the disabled
    // texts can only be set after these calls.
    const auto set = [&palette](QPalette::ColorRole role, QRgb colour) {
        palette.setColor(QPalette::All, role, QColor(colour));
    };
    set(QPalette::Window, window);
    set(QPalette::WindowText, windowText);
    set(QPalette::Base, base);
    set(QPalette::AlternateBase, button);
    set(QPalette::Text, text);
    set(QPalette::Button, button);
    set(QPalette::ButtonText, buttonText);
    set(QPalette::BrightText, highlightedText);
    set(QPalette::Highlight, highlight);
    set(QPalette::HighlightedText, highlightedText);
    set(QPalette::ToolTipBase, toolTipBase);
    set(QPalette::ToolTipText, toolTipText);
    set(QPalette::PlaceholderText, placeholderText);
    set(QPalette::Link, link);
    set(QPalette::LinkVisited, link);
    // Fusion draws its bevels from these; by night they stay in the reds.
    const QColor button(this->button);
    set(QPalette::Light, button.lighter(150).rgb());
    set(QPalette::Midlight, button.lighter(125).rgb());
    set(QPalette::Mid, button.darker(130).rgb());
    set(QPalette::Dark, button.darker(200).rgb());
    set(QPalette::Shadow, mode == Mode::kNight ? qRgb(0, 0, 0) : qRgb(118, 118, 118));
    // This has to follow the calls above: setting a role for all groups later would overwrite the
    // disabled colour again.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(disabledText));
    return palette;
}

SColorScheme SColorScheme::ForInvertingLayer() const
{
    // The layer's pixel L turns the background B into B ^ ~L, which is the colour C for
    // L = ~(B ^ C); over white that is C itself.
    const auto through = [this](QRgb colour) {
        // Masking drops the inverted alpha bits and the OR makes the pixel opaque. Over black, a
        // pen of 230, 0, 0 becomes 25, 255, 255 on the layer; its complement 230, 0, 0, XORed into
        // black, gives the pen's colour back.
        return qRgb(0, 0, 0) | (~(diagramBackground ^ colour) & RGB_MASK);
    };
    // Only the colours of the vectors, hull and handles are converted; labels, sectors and the
    // background keep their plain values, so the copy suits nothing but painting the figure on the
    // layer.
    SColorScheme layer = *this;
    for (QRgb* colour : {&layer.boatSpeedPen, &layer.apparentPen, &layer.truePen,
             &layer.hullOutline, &layer.boatFill, &layer.handle})
        *colour = through(*colour);
    return layer;
}
