// The window where the locale's decimal separator is the comma: CTest runs this with the German
// locale as the whole locale and for numbers alone. Every number of the window keeps its decimal
// point, and a ',' typed into an input enters the point.
#include "FieldTyping.h"
#include "TestMain.h"
#include "TestWindow.h"

#include "AboutDlg.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

namespace {

// Drives the main window through key and mouse events, then compares its field texts and the
// diagram's accessible description; the About box is built apart from it. The one CTestWindow is
// started before and stopped after each test function and each data row. initTestCase runs once
// ahead of them, and QtTest skips them all when it fails.
const QString kDeg = QString::fromUtf8("°");

} // namespace

class LocaleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startTexts();
    void commaEntersPoint_data();
    void commaEntersPoint();
    void computeWithCommas();
    void diagramInWords();
    void aboutBoxVersion();

private:
    CTestWindow m_window;
};

void LocaleTest::initTestCase()
{
    // Without the locale in effect nothing here would show a fault.
    char text[8];
    // snprintf takes its separator from the C locale, whereas QString::number would write "1.5" in
    // any locale and prove nothing.
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    QVERIFY2(QByteArray(text) == "1,5",
        "the C library does not format in a decimal-comma locale; see tests/locale/make-locale");
}

void LocaleTest::init()
{
    m_window.Start();
}

void LocaleTest::cleanup()
{
    m_window.Stop();
}

void LocaleTest::startTexts()
{
    QCOMPARE(m_window.FieldTexts(),
        QStringList({" 9.0", "000", " 9.2", " 49", " 7.6", "113" + kDeg, "113" + kDeg}));
}

void LocaleTest::commaEntersPoint_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("comma key") << Qt::KeyboardModifiers();
    QTest::newRow("keypad decimal key") << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void LocaleTest::commaEntersPoint()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QLineEdit* field = m_window.Field(IDC_APP_SPEED);
    RetypeField(field, QStringLiteral("4"));
    // Sent apart from the digits so that the keypad modifier falls on this key alone.
    QTest::keyClick(field, Qt::Key_Comma, modifiers);
    QTest::keyClicks(field, QStringLiteral("5"));
    QCOMPARE(field->text(), QStringLiteral("4.5"));
}

void LocaleTest::computeWithCommas()
{
    const QString typed[] = {"6,0", "90", "12,0", "45"};
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(m_window.Field(kFields[i]), Qt::LeftButton);
        // Selects the old text, so that the typed value replaces it.
        QTest::keyClick(m_window.Field(kFields[i]), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(m_window.Field(kFields[i]), typed[i]);
    }
    QTest::keyClick(m_window.Field(IDC_APP_ANGLE), Qt::Key_Return);

    // Checked before the texts, so that a refused input shows up as a message box and not as a
    // mere text mismatch.
    QCOMPARE(m_window.Boxes().Count(), 0);
    // Off the bow, 12 knots at 45 degrees are 8.49 across and 8.49 ahead; less the boat's 6 ahead,
    // 2.49 remain. That gives 8.8 knots at 74 degrees, and with heading 90 the direction 164.
    QCOMPARE(m_window.FieldTexts(),
        QStringList({" 6.0", "090", "12.0", " 45", " 8.8", " 74" + kDeg, "164" + kDeg}));
}

void LocaleTest::diagramInWords()
{
    QAccessibleInterface* diagram
        = QAccessible::queryAccessibleInterface(m_window.View()->GetDlgItem(IDC_DIAGRAM_BOX));
    QVERIFY(diagram);
    const QString words = diagram->text(QAccessible::Description);
    for (const char* number : {"9.0", "9.2", "7.6", "49", "113"})
        QVERIFY2(words.contains(QLatin1String(number)), qPrintable(words));
    // Catches "9,0" and "9,2" alike, but also forbids a 9 followed by a comma as punctuation.
    QVERIFY2(!words.contains(QLatin1String("9,")), qPrintable(words));
}

void LocaleTest::aboutBoxVersion()
{
    const CAboutDlg about;
    const auto* version = qobject_cast<QLabel*>(about.GetDlgItem(IDC_VERSION));
    QVERIFY(version);
    // The leading space makes the whole last word match: "1.2" must not pass for "11.2".
    QVERIFY2(version->text().endsWith(QStringLiteral(" " QUORVANE_VERSION)),
        qPrintable(version->text()));
}

QUORVANE_TEST_MAIN(LocaleTest)
#include "LocaleTest.moc"
