/*
 * Draws a CColorButton into an image and compares single pixels with the expected colours: bevel
 * rings, focus rectangle and caption in each state. The data functions list the positions and
 * colours, Render makes the image, and the small helpers read or collect pixels from it. A new
 * button is made for each test and data row, with a fixed size on which all pixel positions
 * depend. The last tests leave the drawing and check clicks and the accessible name.
 */
#include "ColorButton.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The face is not a grey, so it cannot be mistaken for any of the bevel greys expected below.
const QColor kFace(173, 235, 255);
const QColor kText(0, 0, 50);
const QColor kDisabledText(128, 128, 128);
const QString kCaption = QStringLiteral("Compute True Wind");
// 200 x 40: the caption stays well inside the bevels and the focus rectangle.
const QSize kSize(200, 40);
// Part of the face that holds the caption but none of the bevels or focus rectangles.
const QRect kCaptionArea(10, 8, 180, 24);

QColor Grey(int value)
{
    return QColor(value, value, value);
}

// The colour of one logical pixel, or an invalid colour when its device pixels differ.
QColor LogicalPixel(const QImage& image, QPoint logical)
{
    // At a ratio of 2 the logical pixel (100, 0) is the block of 2 x 2 device pixels from (200,
    // 0). An uneven block gives the invalid colour, which equals no expected one, so a bevel line
    // that covers only half of a logical pixel fails.
    const int ratio = qRound(image.devicePixelRatio());
    const QRgb first = image.pixel(logical * ratio);
    for (int dy = 0; dy < ratio; ++dy)
        for (int dx = 0; dx < ratio; ++dx)
            if (image.pixel(logical * ratio + QPoint(dx, dy)) != first)
                return {};
    return QColor(first);
}

// How many of `count` pixels from `start` on, `step` apart, are not the face colour.
int CountNonFace(const QImage& image, QPoint start, QPoint step, int count)
{
    // Each comparison adds 0 or 1. Positions are device pixels, so callers pass an image rendered
    // at ratio 1.
    int found = 0;
    for (int i = 0; i < count; ++i)
        found += image.pixel(start + i * step) != kFace.rgb();
    return found;
}

// The pixels of `area` for which `predicate` holds.
template <typename Predicate> QList<QPoint> PixelsWhere(const QRect& area, Predicate predicate)
{
    // The bounds are inclusive, since QRect's bottom() and right() are the last row and column
    // inside: kCaptionArea covers rows 8 to 31. Without a match the list is empty, which callers
    // check before relying on a loop over it.
    QList<QPoint> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (predicate(QPoint(x, y)))
                pixels.append(QPoint(x, y));
    return pixels;
}

} // namespace

class ColorButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bevel_data();
    void bevel();
    void stateLook_data();
    void stateLook();
    void disabledCaptionIsDrawnTwice();
    void mnemonicIsUnderlinedNotPrinted();
    void activation_data();
    void activation();
    void accessibleNameIsCaption();

private:
    QImage Render(qreal ratio = 1) const;
    bool ShowFocused();

    std::unique_ptr<CColorButton> m_button;
};

// The button has no parent, so it is a window of its own that ShowFocused can activate. It is not
// shown here; tests that only draw do without a visible window.
void ColorButtonTest::init()
{
    m_button = std::make_unique<CColorButton>(kCaption);
    m_button->SetColors(kFace, kText, kDisabledText, 2);
    m_button->resize(kSize);
}

// Ends the button with its test, so focus, held-down and disabled states do not reach the next
// row.
void ColorButtonTest::cleanup()
{
    m_button.reset();
}

QImage ColorButtonTest::Render(qreal ratio) const
{
    // The image has kSize times ratio device pixels; with the ratio set before drawing, the button
    // still paints in logical coordinates.
    QImage image(kSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents. Black is not the face colour, so an area the button
    // leaves unpainted shows up in the comparisons.
    image.fill(Qt::black);
    m_button->render(&image);
    return image;
}

// A widget has the keyboard focus only in the active window, and activation arrives later through
// the event loop, hence the wait before setFocus. Returns false if the window does not become
// active in time.
bool ColorButtonTest::ShowFocused()
{
    m_button->show();
    m_button->activateWindow();
    if (!QTest::qWaitForWindowActive(m_button.get()))
        return false;
    m_button->setFocus();
    return m_button->hasFocus();
}

void ColorButtonTest::bevel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<qreal>("ratio");

    struct Sample
    {
        const char* name;
        int width;
        QPoint pixel;
        QColor colour;
    };
    const QColor nearBlack(1, 1, 1);
    // In ring r, counted from 0 at the edge, the right column is 199 - r and the bottom row 39 -
    // r. A positive width is raised, light above and left; a negative one is sunken, with the dark
    // side there; 0 leaves the face up to the edge. In each ring the top and left colour also
    // takes the top-right and bottom-left corners, and only the bottom-right corner has the other
    // colour.
    const Sample samples[] = {
        {"2 outer top", 2, {100, 0}, Grey(255)},
        {"2 outer left", 2, {0, 20}, Grey(255)},
        {"2 outer bottom", 2, {100, 39}, Grey(127)},
        {"2 outer right", 2, {199, 20}, Grey(127)},
        {"2 outer right below the corner", 2, {199, 1}, Grey(127)},
        {"2 outer bottom beside the corner", 2, {1, 39}, Grey(127)},
        {"2 inner top", 2, {100, 1}, Grey(223)},
        {"2 inner left", 2, {1, 20}, Grey(223)},
        {"2 inner bottom", 2, {100, 38}, Grey(85)},
        {"2 inner right", 2, {198, 20}, Grey(85)},
        {"2 face inside top-left", 2, {2, 2}, kFace},
        {"2 face inside bottom-right", 2, {197, 37}, kFace},
        {"2 face in the middle", 2, {20, 20}, kFace},
        {"2 outer top-left corner", 2, {0, 0}, Grey(255)},
        {"2 outer top-right corner", 2, {199, 0}, Grey(255)},
        {"2 outer bottom-left corner", 2, {0, 39}, Grey(255)},
        {"2 outer bottom-right corner", 2, {199, 39}, Grey(127)},
        {"2 inner top-right corner", 2, {198, 1}, Grey(223)},
        {"2 inner bottom-left corner", 2, {1, 38}, Grey(223)},
        {"2 inner bottom-right corner", 2, {198, 38}, Grey(85)},

        {"1 top", 1, {100, 0}, Grey(255)},
        {"1 left", 1, {0, 20}, Grey(255)},
        {"1 bottom", 1, {100, 39}, Grey(128)},
        {"1 right", 1, {199, 20}, Grey(128)},
        {"1 top-right corner", 1, {199, 0}, Grey(255)},
        {"1 bottom-left corner", 1, {0, 39}, Grey(255)},
        {"1 face inside top-left", 1, {1, 1}, kFace},
        {"1 face inside bottom-right", 1, {198, 38}, kFace},

        {"-3 outer top", -3, {100, 0}, Grey(127)},
        {"-3 outer left", -3, {0, 20}, Grey(127)},
        {"-3 outer bottom", -3, {100, 39}, Grey(255)},
        {"-3 outer right", -3, {199, 20}, Grey(255)},
        {"-3 outer top-right corner", -3, {199, 0}, Grey(127)},
        {"-3 outer bottom-left corner", -3, {0, 39}, Grey(127)},
        {"-3 middle top", -3, {100, 1}, Grey(85)},
        {"-3 middle bottom", -3, {100, 38}, Grey(223)},
        {"-3 inner top", -3, {100, 2}, Grey(63)},
        {"-3 inner left", -3, {2, 20}, Grey(63)},
        {"-3 inner bottom", -3, {100, 37}, nearBlack},
        {"-3 inner right", -3, {197, 20}, nearBlack},
        {"-3 inner top-right corner", -3, {197, 2}, Grey(63)},
        {"-3 inner bottom-left corner", -3, {2, 37}, Grey(63)},
        {"-3 inner bottom-right corner", -3, {197, 37}, nearBlack},
        {"-3 face inside top-left", -3, {3, 3}, kFace},
        {"-3 face inside bottom-right", -3, {196, 36}, kFace},

        {"0 top-left corner", 0, {0, 0}, kFace},
        {"0 top", 0, {100, 0}, kFace},
        {"0 right", 0, {199, 20}, kFace},
        {"0 bottom-right corner", 0, {199, 39}, kFace},
    };
    // Every sample runs at both ratios, with names such as "2 outer top @1x" and "2 outer top
    // @2x".
    for (const qreal ratio : {1.0, 2.0})
        for (const Sample& sample : samples)
            QTest::addRow("%s @%gx", sample.name, ratio)
                << sample.width << sample.pixel << sample.colour << ratio;
}

void ColorButtonTest::bevel()
{
    QFETCH(int, width);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    QFETCH(qreal, ratio);

    // Replaces the width of 2 that init has set; the colours stay the same.
    m_button->SetColors(kFace, kText, kDisabledText, width);
    QCOMPARE(LogicalPixel(Render(ratio), pixel), colour);
}

void ColorButtonTest::stateLook_data()
{
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QColor>("outerTopLeft");
    QTest::addColumn<QColor>("outerBottomRight");
    QTest::addColumn<QColor>("secondRing");
    QTest::addColumn<int>("focusInset"); // 0: no focus rectangle
    QTest::addColumn<QPoint>("captionShift");

    QTest::newRow("at rest") << false << false << Grey(255) << Grey(127) << Grey(223) << 0
                             << QPoint(0, 0);
    QTest::newRow("focused") << true << false << Grey(255) << Grey(127) << Grey(223) << 4
                             << QPoint(0, 0);
    // Held down with focus, the bevel is one pixel wide and sunken, so the second ring is face.
    // The focus rectangle moves in from 4 to 5 and the caption goes one pixel right and down.
    QTest::newRow("focused, held down")
        << true << true << Grey(128) << Grey(255) << kFace << 5 << QPoint(1, 1);
    // The same values as at rest: the pressed look requires the focus as well.
    QTest::newRow("held down without focus")
        << false << true << Grey(255) << Grey(127) << Grey(223) << 0 << QPoint(0, 0);
}

void ColorButtonTest::stateLook()
{
    QFETCH(bool, focus);
    QFETCH(bool, down);
    QFETCH(QColor, outerTopLeft);
    QFETCH(QColor, outerBottomRight);
    QFETCH(QColor, secondRing);
    QFETCH(int, focusInset);
    QFETCH(QPoint, captionShift);

    // Taken before the state changes, as the reference for the caption at the end.
    const QImage atRest = Render();
    if (focus)
        QVERIFY(ShowFocused());
    // setDown changes the look without a mouse press and without a clicked signal.
    m_button->setDown(down);
    const QImage image = Render();

    QCOMPARE(image.pixelColor(100, 0), outerTopLeft);
    QCOMPARE(image.pixelColor(0, 20), outerTopLeft);
    QCOMPARE(image.pixelColor(100, 39), outerBottomRight);
    QCOMPARE(image.pixelColor(199, 20), outerBottomRight);
    // The pixel just inside the left edge: the inner ring of a bevel two pixels wide, or face when
    // the bevel has one.
    QCOMPARE(image.pixelColor(1, 20), secondRing);

    // The focus rectangle is dotted: every other pixel of its top and left side, none of the
    // other candidate line.
    for (const int inset : {4, 5}) {
        // Of 20 pixels in a row a dotted line colours 10, whichever it starts with. Both lines are
        // counted in every state, so a rectangle at the wrong inset fails twice: 0 where 10 is
        // expected and 10 where 0 is.
        const int expected = inset == focusInset ? 10 : 0;
        QCOMPARE(CountNonFace(image, {20, inset}, {1, 0}, 20), expected);
        QCOMPARE(CountNonFace(image, {inset, 10}, {0, 1}, 20), expected);
    }

    // The shifted area covers columns 11 to 190 and rows 9 to 32, still inside the focus
    // rectangle, so the two copies can match pixel for pixel.
    QCOMPARE(image.copy(kCaptionArea.translated(captionShift)), atRest.copy(kCaptionArea));
}

void ColorButtonTest::disabledCaptionIsDrawnTwice()
{
    const QImage enabled = Render();
    m_button->setEnabled(false);
    const QImage disabled = Render();

    // Only pixels in the exact text colour count; the blended edges of smoothed letters are left
    // out.
    const QList<QPoint> glyphs
        = PixelsWhere(kCaptionArea, [&](QPoint p) { return enabled.pixel(p) == kText.rgb(); });
    QVERIFY(!glyphs.isEmpty());
    for (const QPoint& p : glyphs)
        QCOMPARE(disabled.pixelColor(p + QPoint(1, 1)), kDisabledText);

    // The caption in the text colour stays under the shifted one.
    QVERIFY(!PixelsWhere(kCaptionArea, [&](QPoint p) {
        // One remaining pixel is enough: the shifted caption covers the first one wherever the two
        // overlap, so not all of its pixels can be asked for.
        return disabled.pixel(p) == kText.rgb();
    }).isEmpty());
}

void ColorButtonTest::mnemonicIsUnderlinedNotPrinted()
{
    const QImage plain = Render();
    // Turns the first letter into the mnemonic. If the ampersand were printed, the letters after
    // it would move and pixels beyond the first character would change.
    m_button->setText("&" + kCaption);
    const QImage marked = Render();

    // Only the columns of the first character may change: it gains its underline.
    const QList<QPoint> caption
        = PixelsWhere(kCaptionArea, [&](QPoint p) { return plain.pixel(p) != kFace.rgb(); });
    QVERIFY(!caption.isEmpty());
    // The left edge is the leftmost pixel that is not face, found in the image, so the test does
    // not need to know how the caption is centred. The advance width of the first letter gives the
    // right limit.
    const int captionLeft
        = std::min_element(caption.begin(), caption.end(), [](QPoint a, QPoint b) {
              return a.x() < b.x();
          })->x();
    const int firstCharRight
        = captionLeft + m_button->fontMetrics().horizontalAdvance(kCaption.front());

    const QList<QPoint> changed
        = PixelsWhere(kCaptionArea, [&](QPoint p) { return marked.pixel(p) != plain.pixel(p); });
    // Without this a button that ignores the mark would pass, as the loop below would have nothing
    // to check.
    QVERIFY(!changed.isEmpty());
    for (const QPoint& p : changed)
        QVERIFY2(p.x() >= captionLeft - 1 && p.x() <= firstCharRight,
            qPrintable(QString("changed pixel at (%1, %2)").arg(p.x()).arg(p.y())));
}

void ColorButtonTest::activation_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("mouse click") << false;
    QTest::newRow("space key") << true;
}

void ColorButtonTest::activation()
{
    QFETCH(bool, byKey);

    // The spy must be connected before the click, since it records only signals sent after that.
    // Exactly one is expected, so a button that fires on both press and release would fail.
    QSignalSpy clicked(m_button.get(), &QPushButton::clicked);
    if (byKey)
        QTest::keyClick(m_button.get(), Qt::Key_Space);
    else
        QTest::mouseClick(m_button.get(), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void ColorButtonTest::accessibleNameIsCaption()
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_button.get());
    QVERIFY(accessible);
    // init sets no accessible name, so a screen reader must get the caption given to the
    // constructor.
    QCOMPARE(accessible->text(QAccessible::Name), kCaption);
}

// Supplies a main with a QApplication, which widgets need before they are created. The moc file is
// included below because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(ColorButtonTest)
#include "ColorButtonTest.moc"
