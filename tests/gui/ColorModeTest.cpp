// The window by day and by night: every text it shows reaches the contrast of WCAG AA against what
// it is written on, by night in reds on black alone; View, Night switches the form and the
// diagram at once and is remembered.
#include "ColorScheme.h"
#include "ControlIds.h"
#include "MainFrame.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "VectorDiagram.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <cmath>

namespace {

using Mode = SColorScheme::Mode;

// WCAG 2's relative luminance of an sRGB colour.
double Luminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green())
        + 0.0722 * linear(colour.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct STextColours
{
    QString what;
    QColor text;
    QColor background;
};

QString SettingsFile()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
        .filePath(QStringLiteral("Harbrook Quorvane/HarbrookQuorvane.conf"));
}

QColor PixelOf(QWidget* widget, QPoint at)
{
    return widget->grab().toImage().pixelColor(at * widget->devicePixelRatioF());
}

} // namespace

class ColorModeTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formulaGivesKnownRatios_data();
    void formulaGivesKnownRatios();
    void textsReachAA_data();
    void textsReachAA();
    void nightIsRedOnBlack();
    void nightSwitchesTheShownWindow();
    void computeByNight();
    void logoByNight();
    void nightRemembered();

private:
    QAction* Night() const
    {
        return m_window.App().MainFrame()->findChild<QAction*>(QStringLiteral("night"));
    }
    // View, Night, once the form has followed the application's palette.
    void ChooseNight() const
    {
        Night()->trigger();
        QTRY_COMPARE(
            SColorScheme::For(m_window.View()->palette()).mode, SColorScheme::Mode::kNight);
    }
    // The colours of every text the window shows in its mode, as its widgets hold them.
    QList<STextColours> ShownTexts() const;

    CTestWindow m_window;
};

void ColorModeTest::init()
{
    m_window.Start();
}

void ColorModeTest::cleanup()
{
    m_window.Stop();
    QFile::remove(SettingsFile());
}

void ColorModeTest::formulaGivesKnownRatios_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
    // The form's red and green labels on their grey panels before the day mode.
    QTest::newRow("old red on grey") << QColor(250, 0, 0) << QColor(223, 223, 223) << 3.11;
    QTest::newRow("old green on grey") << QColor(0, 128, 0) << QColor(223, 223, 223) << 3.86;
}

void ColorModeTest::formulaGivesKnownRatios()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(Contrast(text, background) - ratio) < 0.01,
        qPrintable(QString::number(Contrast(text, background))));
}

QList<STextColours> ColorModeTest::ShownTexts() const
{
    QList<STextColours> texts;
    const QPalette window = QApplication::palette();
    for (const auto& [name, text, background] :
        {std::tuple {"window", QPalette::WindowText, QPalette::Window},
            std::tuple {"field", QPalette::Text, QPalette::Base},
            std::tuple {"button", QPalette::ButtonText, QPalette::Button},
            std::tuple {"selection", QPalette::HighlightedText, QPalette::Highlight},
            std::tuple {"tool tip", QPalette::ToolTipText, QPalette::ToolTipBase},
            std::tuple {"link", QPalette::Link, QPalette::Window}})
        texts.append({QLatin1String(name), window.color(text), window.color(background)});

    // The form's controls as their palettes paint them: the fields their text on their base,
    // the labels and buttons on the panel or form that they fill.
    for (QWidget* control : m_window.View()->Form()->findChildren<QWidget*>()) {
        if (!control->isVisible() || control == m_window.Control(IDC_COMPUTE))
            continue;
        const QPalette palette = control->palette();
        if (qobject_cast<QLineEdit*>(control))
            texts.append({control->accessibleName(), palette.color(QPalette::Text),
                palette.color(QPalette::Base)});
        else if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control))
            texts.append({control->objectName() + control->accessibleName(),
                palette.color(control->foregroundRole()),
                palette.color(control->backgroundRole())});
    }

    // Compute, and the diagram's labels, on the colours the widgets are seen to paint.
    const SColorScheme& scheme = SColorScheme::For(window);
    QWidget* compute = m_window.Control(IDC_COMPUTE);
    const QColor face = PixelOf(compute, QPoint(compute->width() / 2, 4));
    texts.append({QStringLiteral("Compute"), QColor(scheme.computeText), face});
    const QColor diagram = PixelOf(m_window.Diagram(), QPoint(3, 3));
    for (const auto& [name, label] : {std::pair {"boat speed label", scheme.boatSpeedLabel},
             std::pair {"apparent wind label", scheme.apparentLabel},
             std::pair {"true wind label", scheme.trueLabel}})
        texts.append({QLatin1String(name), QColor(label), diagram});
    for (const auto& [name, text] :
        {std::pair {"plot text", scheme.plotText}, std::pair {"plot computed", scheme.plotComputed},
            std::pair {"plot instruments", scheme.plotInstruments}})
        texts.append({QLatin1String(name), QColor(text), QColor(scheme.plotBackground)});
    return texts;
}

void ColorModeTest::textsReachAA_data()
{
    QTest::addColumn<bool>("night");
    QTest::newRow("day") << false;
    QTest::newRow("night") << true;
}

void ColorModeTest::textsReachAA()
{
    QFETCH(bool, night);
    if (night)
        ChooseNight();
    QCOMPARE(SColorScheme::For(QApplication::palette()).mode, night ? Mode::kNight : Mode::kDay);
    const QList<STextColours> texts = ShownTexts();
    // The window, its fields and buttons, the form's labels, Compute, the labels, the plot.
    QVERIFY(texts.size() > 25);
    for (const STextColours& shown : texts) {
        const double ratio = Contrast(shown.text, shown.background);
        QVERIFY2(ratio >= 4.5,
            qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                    .arg(shown.what, shown.text.name(), shown.background.name())
                    .arg(ratio, 0, 'f', 2)));
    }
}

void ColorModeTest::nightIsRedOnBlack()
{
    ChooseNight();
    for (const STextColours& shown : ShownTexts()) {
        for (const QColor& colour : {shown.text, shown.background})
            QVERIFY2(colour.red() >= colour.green() && colour.red() >= colour.blue(),
                qPrintable(shown.what + QLatin1Char(' ') + colour.name()));
        QVERIFY2(Luminance(shown.background) < 0.05, qPrintable(shown.what));
    }
}

void ColorModeTest::nightSwitchesTheShownWindow()
{
    // The diagram's background, the form's and a panel's, as painted.
    QWidget* form = m_window.View()->Form();
    const QPoint panel = m_window.Control(IDC_VESSEL_PANEL)->geometry().center();
    const QPoint bare = form->rect().bottomLeft() + QPoint(2, -2);
    const auto painted = [&] {
        return QList<QColor> {
            PixelOf(m_window.Diagram(), QPoint(3, 3)), PixelOf(form, bare), PixelOf(form, panel)};
    };
    const QList<QColor> day = painted();
    QCOMPARE(day, (QList<QColor> {Qt::white, QColor(204, 255, 255), QColor(223, 223, 223)}));

    // By the keyboard alone.
    QTest::keyClick(
        m_window.Field(IDC_VESSEL_SPEED), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Night()->isChecked());
    QTRY_VERIFY(painted() != day);
    for (const QColor& colour : painted())
        QVERIFY2(Luminance(colour) < 0.02 && colour.red() >= colour.green()
                && colour.red() >= colour.blue(),
            qPrintable(colour.name()));

    Night()->trigger();
    QTRY_COMPARE(painted(), day);
}

void ColorModeTest::computeByNight()
{
    QWidget* compute = m_window.Control(IDC_COMPUTE);
    compute->setFocus();
    ChooseNight();
    // Its face, bevel, caption and focus rectangle.
    const QImage button = compute->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < button.height(); ++y)
        for (int x = 0; x < button.width(); ++x) {
            const QColor pixel = button.pixelColor(x, y);
            colours << pixel.rgb();
            QVERIFY2(pixel.red() >= pixel.green() && pixel.red() >= pixel.blue(),
                qPrintable(QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(pixel.name())));
        }
    QVERIFY(colours.size() > 3);
}

void ColorModeTest::logoByNight()
{
    // Its pixels: how many are bluer than red, and how many bright red.
    const auto count = [this] {
        const QImage logo = m_window.Control(IDC_LOGO)->grab().toImage();
        int blue = 0, red = 0;
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x) {
                const QColor pixel = logo.pixelColor(x, y);
                blue += pixel.blue() > pixel.red();
                red += pixel.red() > 100 && pixel.green() < pixel.red() / 4 && pixel.blue() == 0;
            }
        return std::pair {blue, red};
    };
    const auto [dayBlue, dayRed] = count();
    QVERIFY(dayBlue > 0);
    ChooseNight();
    const auto [nightBlue, nightRed] = count();
    QCOMPARE(nightBlue, 0);
    // The letters, once dark blue.
    QVERIFY2(nightRed > dayRed, qPrintable(QStringLiteral("%1 %2").arg(nightRed).arg(dayRed)));
}

void ColorModeTest::nightRemembered()
{
    ChooseNight();
    m_window.Exit();
    m_window.Start();
    QVERIFY(Night()->isChecked());
    QCOMPARE(SColorScheme::For(QApplication::palette()).mode, Mode::kNight);

    // A value that is no mode starts by day.
    m_window.Exit();
    {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("View/Colors"), QStringLiteral("Dusk"));
    }
    m_window.Start();
    QVERIFY(!Night()->isChecked());
    QCOMPARE(SColorScheme::For(QApplication::palette()).mode, Mode::kDay);
}

QUORVANE_TEST_MAIN(ColorModeTest)
#include "ColorModeTest.moc"
