// The window in each of its languages, English included: the sailing words of each, every text
// uncut on the fixed form and the About box, no two controls on top of each other, and
// mnemonics that do not clash.
#include "FieldTyping.h"
#include "TestMain.h"
#include "TestWindow.h"

#include "AboutDlg.h"
#include "LogPanel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// The position of a language here is also the column of its texts in sailingWords_data, so both
// lists must keep the same order and length. "C" stands for the untranslated English texts.
constexpr const char* kLanguages[] = {"C", "de", "fr", "es"};

// What a control shows, without the mnemonic's ampersand.
QString ShownText(const QWidget* control)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        text = button->text();
    // A doubled ampersand stands for a real one, so it is set aside under a placeholder before the
    // single ones go. "&Port" becomes "Port", and "A && B" becomes "A & B".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\\x01"))
        .remove(u'&')
        .replace(QStringLiteral("\\x01"), QStringLiteral("&"));
}

// The controls with a text whose width the text needs: labels, radios and push buttons.
bool HasText(const QWidget* control)
{
    return !ShownText(control).isEmpty();
}

// Room the text needs beyond its own width: a radio's indicator; a button's bevel, and a
// character's width between the bevel and each end of the text, so that the text does not touch
// the button's frame.
int Needed(const QWidget* control)
{
    // Measured on the shown text, since the mnemonic's ampersand takes up no width.
    const int text = control->fontMetrics().horizontalAdvance(ShownText(control));
    if (qobject_cast<const QLabel*>(control))
        return text;
    // With an average character 7 pixels wide, a text of 100 pixels needs 100 + 8 + 14 = 122.
    if (qobject_cast<const QPushButton*>(control))
        return text + 8 + 2 * control->fontMetrics().averageCharWidth();
    // Radios end here, and so would a control without text, which would need 8 pixels for nothing.
    // The callers therefore ask HasText first.
    return qMin(control->sizeHint().width(), text + 8);
}

// The control's rectangle in the form's coordinates, so that controls with different parents can
// be compared. The form must be an ancestor of the control, as mapTo demands.
QRect InForm(const QWidget* control, const QWidget* form)
{
    return QRect(control->mapTo(form, QPoint(0, 0)), control->size());
}

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds. A row starts a fresh window
// in its language, and cleanup takes the window down and restores the locale, so no row sees the
// language or the message boxes of the one before.
class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void sailingWords_data();
    void sailingWords();
    void message_data();
    void message();
    void formTextsFit_data();
    void formTextsFit();
    void aboutBoxFits_data();
    void aboutBoxFits();
    void mnemonicsDoNotClash_data();
    void mnemonicsDoNotClash();

private:
    void Start(const QString& language);
    void AddLanguageRows();
    // Each caption has a mnemonic, and no two share one.
    void ExpectDistinctMnemonics(const QStringList& captions);

    QLocale m_systemLocale;
    CTestWindow m_window;
};

void TranslationTest::initTestCase()
{
    // Taken before any test changes the default, as cleanup puts this one back after each row.
    m_systemLocale = QLocale();
}

// Runs after a failed row too. The window goes first, so that the program ends under the locale it
// ran with.
void TranslationTest::cleanup()
{
    m_window.Stop();
    QLocale::setDefault(m_systemLocale);
}

void TranslationTest::Start(const QString& language)
{
    // The default locale is set before the application is built, so that the window comes up in
    // this language rather than having to change over.
    QLocale::setDefault(QLocale(language));
    m_window.Start(QString(), {QStringLiteral(QUORVANE_TRANSLATIONS_DIR)});
}

// The rows shared by the tests that need nothing but a language. The column's name must match the
// QFETCH in those tests.
void TranslationTest::AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const char* language : kLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Seven controls in four languages give 28 rows. The expected texts keep their ampersands, so a
// mnemonic that moves to another letter fails as well as a changed word.
void TranslationTest::sailingWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");

    const struct
    {
        int id;
        const char* texts[4]; // C, de, fr, es
    } words[] = {
        {IDC_PORT, {"&Port", "&Backbord", "&Bâbord", "&Babor"}},
        {IDC_STARBOARD, {"&Starboard", "&Steuerbord", "&Tribord", "&Estribor"}},
        {IDC_HEADING_LABEL, {"Vessel H&eading =", "&Kurs =", "&Cap =", "&Rumbo ="}},
        {IDC_COMPUTE,
            {"&Compute True Wind", "Wahren Wind berech&nen", "Calculer le vent &réel",
                "&Calcular viento real"}},
        {IDC_APP_SPEED_LABEL,
            {"&Apparent Wind Speed =", "Scheinbarer &Wind =", "Vitesse vent a&pparent =",
                "Vel. viento a&parente ="}},
        {IDC_TRUE_DIR_LABEL,
            {"True Wind &Direction =", "Wahre Wind&richtung =", "&Direction vent réel =",
                "&Dirección viento real ="}},
        {IDC_SCALE_40, {"&40 Knots", "&40 Knoten", "&40 nœuds", "&40 nudos"}},
    };
    // The row's name joins language and identifier, which tells the rows of one control apart. The
    // texts are read as UTF-8 for words such as "Bâbord".
    for (const auto& word : words)
        for (int i = 0; i < 4; ++i)
            QTest::addRow("%s %d", kLanguages[i], word.id) << QString::fromLatin1(
                kLanguages[i]) << word.id << QString::fromUtf8(word.texts[i]);
}

void TranslationTest::sailingWords()
{
    QFETCH(QString, language);
    QFETCH(int, id);
    QFETCH(QString, text);

    Start(language);
    QWidget* control = m_window.Control(id);
    // Labels and buttons share no base class with a text, so the cast decides which text is read.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<const QAbstractButton*>(control)->text(), text);
}

void TranslationTest::message_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("C") << "C" << "Please enter a number between 0 and 40.";
    QTest::newRow("de") << "de" << "Bitte eine Zahl zwischen 0 und 40 eingeben.";
    QTest::newRow("fr") << "fr" << "Veuillez saisir un nombre entre 0 et 40.";
    QTest::newRow("es") << "es" << "Introduzca un número entre 0 y 40.";
}

void TranslationTest::message()
{
    QFETCH(QString, language);
    QFETCH(QString, message);

    Start(language);
    // 45 lies above the upper limit of 40 that the message names, so Compute must answer with the
    // message box.
    RetypeField(qobject_cast<QLineEdit*>(m_window.Control(IDC_VESSEL_SPEED)), QStringLiteral("45"));
    QTest::mouseClick(m_window.Control(IDC_COMPUTE), Qt::LeftButton);
    // The catcher is new with each start, so the count covers this click alone: one wrong field
    // gives one box, not several. The title stays the same in all languages.
    QCOMPARE(m_window.Boxes().Count(), 1);
    QCOMPARE(m_window.Boxes().Last().text, message);
    QCOMPARE(m_window.Boxes().Last().title, QStringLiteral("Harbrook Quorvane"));
}

void TranslationTest::formTextsFit_data()
{
    AddLanguageRows();
}

void TranslationTest::formTextsFit()
{
    QFETCH(QString, language);

    Start(language);
    QWidget* form = m_window.View()->Form();
    QList<const QWidget*> shown;
    // Walks the whole range of identifiers. A number without a control gives a null pointer and is
    // passed over, as is a hidden control.
    for (int id = IDC_DIAGRAM_BOX; id <= IDC_FIT_NOTE; ++id) {
        const QWidget* control = m_window.Control(id);
        if (control && control->isVisible())
            shown << control;
    }
    // Guards the loops below, which would pass without checking anything if the list were empty.
    QVERIFY(shown.size() > 20);
    // The fit note shows only now and then, under the box.
    shown << m_window.Control(IDC_FIT_NOTE);

    for (const QWidget* control : shown) {
        const QRect place = InForm(control, form);
        QVERIFY2(form->rect().contains(place), qPrintable(ShownText(control)));
        if (HasText(control))
            QVERIFY2(Needed(control) <= control->width(),
                qPrintable(QString("'%1' needs %2 pixels, has %3")
                        .arg(ShownText(control))
                        .arg(Needed(control))
                        .arg(control->width())));
        // Rectangles that merely touch do not intersect. The comparison with the control itself
        // also covers a fit note that was already visible and so is listed twice. A panel listed
        // here would fail, as its captions lie on it.
        for (const QWidget* other : shown)
            QVERIFY2(other == control || !place.intersects(InForm(other, form)),
                qPrintable(
                    QString("'%1' lies over '%2'").arg(ShownText(control), ShownText(other))));
    }
    // The captions on the grey panels stay inside them.
    const std::pair<int, int> onPanels[] = {{IDC_VESSEL_SPEED_LABEL, IDC_VESSEL_PANEL},
        {IDC_HEADING_LABEL, IDC_VESSEL_PANEL}, {IDC_APP_SPEED_LABEL, IDC_WIND_PANEL},
        {IDC_APP_ANGLE_LABEL, IDC_WIND_PANEL}, {IDC_PORT, IDC_WIND_PANEL},
        {IDC_STARBOARD, IDC_WIND_PANEL}, {IDC_TRUE_SPEED_LABEL, IDC_OUTPUT_PANEL},
        {IDC_TRUE_ANGLE_LABEL, IDC_OUTPUT_PANEL}, {IDC_TRUE_DIR_LABEL, IDC_OUTPUT_PANEL}};
    // The panel is narrowed by one pixel at the left and right, so a caption may not cover its
    // side edges. A panel over columns 10 to 109 leaves 11 to 108.
    for (const auto& [id, panel] : onPanels)
        QVERIFY2(InForm(m_window.Control(panel), form)
                     .adjusted(1, 0, -1, 0)
                     .contains(InForm(m_window.Control(id), form)),
            qPrintable(ShownText(m_window.Control(id))));
}

void TranslationTest::aboutBoxFits_data()
{
    AddLanguageRows();
}

void TranslationTest::aboutBoxFits()
{
    QFETCH(QString, language);

    Start(language);
    // Built after Start, so that its texts are made while the translation is in place.
    CAboutDlg about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QList<QWidget*> texts = about.findChildren<QWidget*>();
    int checked = 0;
    for (const QWidget* control : texts) {
        // Passes over children that show no text of their own, such as containers and pictures.
        if (!HasText(control))
            continue;
        ++checked;
        QVERIFY2(about.rect().contains(control->geometry()), qPrintable(ShownText(control)));
        QVERIFY2(Needed(control) <= control->width(), qPrintable(ShownText(control)));
    }
    // An exact count, so that a text which vanishes or is no longer found cannot slip past the
    // loop. A text added to the box changes this number.
    QCOMPARE(checked, 7);
}

void TranslationTest::mnemonicsDoNotClash_data()
{
    AddLanguageRows();
}

void TranslationTest::mnemonicsDoNotClash()
{
    QFETCH(QString, language);

    Start(language);
    // Every caption of a field and every button of the form has one, and so have each menu, the
    // log's Play button and the caption of its speed box.
    QStringList captions;
    for (int id : {IDC_VESSEL_SPEED_LABEL, IDC_HEADING_LABEL, IDC_APP_SPEED_LABEL,
             IDC_APP_ANGLE_LABEL, IDC_TRUE_SPEED_LABEL, IDC_TRUE_ANGLE_LABEL, IDC_TRUE_DIR_LABEL})
        captions << qobject_cast<QLabel*>(m_window.Control(id))->text();
    for (int id : {IDC_PORT, IDC_STARBOARD, IDC_COMPUTE, IDC_SCALE_10, IDC_SCALE_20, IDC_SCALE_30,
             IDC_SCALE_40})
        captions << qobject_cast<QAbstractButton*>(m_window.Control(id))->text();
    for (const QAction* menu : m_window.App().MainFrame()->menuBar()->actions())
        captions << menu->text();
    const auto* panel = m_window.App().MainFrame()->findChild<CLogPanel*>();
    captions << panel->PlayButton()->text();
    // The caption is known by its buddy, the control that its mnemonic moves to, because its words
    // differ by language.
    for (const QLabel* label : panel->findChildren<QLabel*>())
        if (label->buddy() == panel->SpeedBox())
            captions << label->text();
    // Seven field captions, seven buttons, Play and the speed caption make 16, which leaves three
    // for the menus.
    QCOMPARE(captions.size(), 19);

    ExpectDistinctMnemonics(captions);

    // Within the View menu and each of its submenus, whose entries all have one.
    const QList<QAction*> menus = m_window.App().MainFrame()->menuBar()->actions();
    // Found by object name, since the title is translated. Each entry of the menu bar must have a
    // menu, as the search looks into it.
    const auto view = std::find_if(menus.begin(), menus.end(),
        [](const QAction* menu) { return menu->menu()->objectName() == QLatin1String("view"); });
    QVERIFY(view != menus.end());
    QList<QMenu*> viewMenus {(*view)->menu()};
    for (const QAction* entry : (*view)->menu()->actions())
        if (entry->menu())
            viewMenus << entry->menu();
    // The View menu itself and five submenus. Submenus further down are not followed.
    QCOMPARE(viewMenus.size(), 6);
    for (const QMenu* menu : viewMenus) {
        // A new list for each menu, because the same letter may serve again in another menu.
        QStringList entries;
        for (const QAction* entry : menu->actions())
            if (!entry->isSeparator())
                entries << entry->text();
        ExpectDistinctMnemonics(entries);
    }
}

void TranslationTest::ExpectDistinctMnemonics(const QStringList& captions)
{
    QHash<QKeySequence, QString> taken;
    for (const QString& caption : captions) {
        // Gives Alt and the marked letter in upper case, or an empty sequence without a mark.
        // "&Port" and "a&pparent" both give Alt+P and so clash.
        const QKeySequence key = QKeySequence::mnemonic(caption);
        QVERIFY2(!key.isEmpty(), qPrintable(caption));
        // A failure leaves this helper but not its caller, so the remaining menus are still looked
        // at in a test already marked as failed.
        QVERIFY2(!taken.contains(key),
            qPrintable(
                QString("'%1' and '%2' share %3").arg(caption, taken.value(key), key.toString())));
        taken.insert(key, caption);
    }
}

QUORVANE_TEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
