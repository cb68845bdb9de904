// The window by keyboard: refused keys and pastes with their hint, the editing shortcuts of the
// inputs, the results reached and copied as numbers, the radio groups by Tab and arrow keys, the
// mnemonics and Ctrl+Q.
#include "FieldTyping.h"
#include "TestMain.h"
#include "TestWindow.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// The hint texts are compared word for word, so a change of wording in the program has to be made
// here too.
const QString kDigitsOnly = QStringLiteral("Digits and a decimal point only");
const QString kChoosePort
    = QStringLiteral("Digits and a decimal point only: for a wind from port, choose Port");
const QString kNoRoom = QStringLiteral("No room for more in this field");
const QString kDeg = QString::fromUtf8("°");

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedKey_data();
    void refusedKey();
    void hintGoesAway();
    void tooLong_data();
    void tooLong();
    void editingShortcuts();
    void resultCopied_data();
    void resultCopied();
    void resultReadOnly();
    void arrowsInGroups_data();
    void arrowsInGroups();
    void mnemonics_data();
    void mnemonics();
    void menuMnemonics_data();
    void menuMnemonics();
    void quitByCtrlQ();

private:
    // Declared outside the slots, since Qt Test would otherwise run it as a test.
    void Focus(QWidget* widget);

    // One object for the whole run, started and stopped around each row. The clipboard has no such
    // reset and carries over from row to row.
    CTestWindow m_window;
};

void KeyboardTest::init()
{
    m_window.Start();
}

void KeyboardTest::cleanup()
{
    // Qt Test calls this after a failed check too, so a test that returns early still has its
    // window stopped.
    m_window.Stop();
}

void KeyboardTest::Focus(QWidget* widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    // Focus can arrive with a later event, so this polls until the widget has it; keys sent
    // earlier could meet the old focus.
    QTRY_COMPARE(QApplication::focusWidget(), widget);
}

void KeyboardTest::refusedKey_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("hint");

    QTest::newRow("letter in the vessel speed") << int(IDC_VESSEL_SPEED) << "a" << kDigitsOnly;
    QTest::newRow("minus in the heading") << int(IDC_HEADING) << "-" << kDigitsOnly;
    QTest::newRow("exponent in the apparent speed") << int(IDC_APP_SPEED) << "e" << kDigitsOnly;
    QTest::newRow("blank in the apparent speed") << int(IDC_APP_SPEED) << " " << kDigitsOnly;
    // Only the minus gets the hint about Port, because it looks like an attempt at a wind from
    // port. The plus in the same field gets the plain hint.
    QTest::newRow("minus in the apparent angle") << int(IDC_APP_ANGLE) << "-" << kChoosePort;
    QTest::newRow("plus in the apparent angle") << int(IDC_APP_ANGLE) << "+" << kDigitsOnly;
}

void KeyboardTest::refusedKey()
{
    QFETCH(int, field);
    QFETCH(QString, key);
    QFETCH(QString, hint);

    const QStringList before = m_window.FieldTexts();
    QLineEdit* edit = m_window.Field(field);
    QTest::mouseClick(edit, Qt::LeftButton);
    // End drops any selection made by the click, so a key let through by mistake would add to the
    // text and show in the comparison.
    QTest::keyClick(edit, Qt::Key_End);
    // With no hint up beforehand, the one found below must come from this key.
    QVERIFY(!m_window.ShownHint());
    QTest::keyClicks(edit, key);

    // Nothing typed, so nothing edited; the hint stands beside the field.
    QCOMPARE(m_window.FieldTexts(), before);
    QLabel* shown = m_window.ShownHint();
    QVERIFY(shown);
    QCOMPARE(shown->text(), hint);
    const QRect place = shown->geometry();
    // right() is the last pixel inside the rectangle: a field at left 100 with width 50 has right
    // 149, so a hint starting at 150 passes and one at 149 fails. The comparison needs both
    // widgets placed in the same parent, as geometry() is relative to it.
    QVERIFY2(place.left() > edit->geometry().right(), qPrintable(QString::number(place.left())));
    // Together with the next check, the middle of the field must lie within the height of the
    // hint, whatever the two heights are.
    QVERIFY(place.top() <= edit->geometry().center().y());
    QVERIFY(place.bottom() >= edit->geometry().center().y());
    QVERIFY(m_window.View()->Form()->rect().contains(place));
}

void KeyboardTest::hintGoesAway()
{
    QLineEdit* edit = m_window.Field(IDC_VESSEL_SPEED);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("x"));
    QVERIFY(m_window.ShownHint());
    // The test moves the clock itself, so nothing is waited for. 3.9 and 0.1 meet the limit of 4 s
    // from both sides.
    m_window.Clock().Step(3.9);
    QVERIFY(m_window.ShownHint());
    m_window.Clock().Step(0.1);
    QVERIFY(!m_window.ShownHint());

    // A refusal while the note is shown keeps it for 4 s from then.
    QTest::keyClicks(edit, QStringLiteral("x"));
    m_window.Clock().Step(3);
    QTest::keyClicks(edit, QStringLiteral("y"));
    // Counted from the first refusal this is 6 s, past its own limit of 4; the second refusal at 3
    // s moved the end to 7 s, which the last step reaches.
    m_window.Clock().Step(3);
    QVERIFY(m_window.ShownHint());
    m_window.Clock().Step(1);
    QVERIFY(!m_window.ShownHint());
}

void KeyboardTest::tooLong_data()
{
    QTest::addColumn<bool>("paste");
    QTest::newRow("typed") << false;
    QTest::newRow("pasted") << true;
}

void KeyboardTest::tooLong()
{
    QFETCH(bool, paste);

    QLineEdit* edit = m_window.Field(IDC_APP_SPEED);
    RetypeField(edit, QStringLiteral("12"));
    if (paste) {
        // A paste is taken whole or not at all: the 20 sevens do not fit, so the field keeps its
        // "12" with no part of them added.
        QGuiApplication::clipboard()->setText(QString(20, u'7'));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("12"));
    } else {
        QTest::keyClicks(edit, QString(20, u'7'));
        QVERIFY(edit->text().startsWith(QStringLiteral("1277")));
        // Typed keys are taken one by one until the field is full. All of them would give 2 + 20 =
        // 22 characters, so a shorter text proves that some were refused, without fixing the limit
        // here.
        QVERIFY(edit->text().size() < 22);
    }
    QLabel* shown = m_window.ShownHint();
    QVERIFY(shown);
    QCOMPARE(shown->text(), kNoRoom);
}

void KeyboardTest::editingShortcuts()
{
    QLineEdit* edit = m_window.Field(IDC_APP_SPEED);
    RetypeField(edit, QStringLiteral("12.5"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), QStringLiteral("12.5"));
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12.5"));
    // Copying leaves the selection in place, so the cut takes the whole text.
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12.5"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("12.5"));
    // Redo repeats the cut and leaves the field empty for the two pastes, which use the text the
    // cut put on the clipboard.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit->text(), QString());
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // Each character is allowed though the whole is no number: typing and pasting check characters
    // and room, and the value is judged only at Compute.
    QCOMPARE(edit->text(), QStringLiteral("12.512.5"));
    // Commands are no refused characters.
    QVERIFY(!m_window.ShownHint());
    // A paste is an edit, checked at Compute.
    for (int id : kOutputs)
        QCOMPARE(m_window.Field(id)->text(), QString());
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(m_window.Boxes().Count(), 1);
    QCOMPARE(m_window.Boxes().Last().text, QStringLiteral("Please enter a number."));
}

void KeyboardTest::resultCopied_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("copied");

    for (bool byMenu : {false, true}) {
        const char* how = byMenu ? "menu" : "Ctrl+C";
        // The speed is shown with a leading blank and the angles with a degree sign; the copied
        // text has neither. The way of copying is part of the row name to keep the six names
        // distinct.
        QTest::addRow("true wind speed, %s", how)
            << int(IDC_TRUE_SPEED) << byMenu << " 7.6" << "7.6";
        QTest::addRow("true wind angle, %s", how)
            << int(IDC_TRUE_ANGLE) << byMenu << "113" + kDeg << "113";
        QTest::addRow("true wind direction, %s", how)
            << int(IDC_TRUE_DIR) << byMenu << "113" + kDeg << "113";
    }
}

void KeyboardTest::resultCopied()
{
    QFETCH(int, field);
    QFETCH(bool, byMenu);
    QFETCH(QString, shown);
    QFETCH(QString, copied);

    // Reached by Tab, which selects the whole text.
    QLineEdit* edit = m_window.Field(field);
    Focus(m_window.Control(IDC_COMPUTE));
    // The vessel speed ends the round, so a result missing from the tab order fails the comparison
    // below instead of looping for ever.
    while (QApplication::focusWidget() != edit
        && QApplication::focusWidget() != m_window.Control(IDC_VESSEL_SPEED))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit);
    // The selection still holds the blank or the degree sign, so it is the copying that must leave
    // them out.
    QCOMPARE(edit->selectedText(), shown);

    // The angle and the direction both copy as "113", so text left by an earlier row could hide a
    // copy that did nothing.
    QGuiApplication::clipboard()->clear();
    if (byMenu) {
        QContextMenuEvent open(QContextMenuEvent::Keyboard, edit->rect().center(),
            edit->mapToGlobal(edit->rect().center()));
        // sendEvent returns only when the event has been handled, so the menu has to open without
        // blocking for the lines below to run.
        QApplication::sendEvent(edit, &open);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* copy = nullptr;
        // The text must match exactly, mnemonic mark included. An entry worded otherwise leaves
        // the pointer null and fails the check after the loop.
        for (QAction* action : menu->actions())
            if (action->text() == QLatin1String("&Copy"))
                copy = action;
        QVERIFY(copy);
        QVERIFY(copy->isEnabled());
        copy->trigger();
        // Triggering the action does not close the menu, and an open popup would keep taking the
        // keys.
        menu->close();
    } else {
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(edit->text(), shown);
}

void KeyboardTest::resultReadOnly()
{
    const QStringList before = m_window.FieldTexts();
    QLineEdit* edit = m_window.Field(IDC_TRUE_SPEED);
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit);
    // A digit is a character the inputs accept, so it is the read-only state that is tested here
    // and not the refusal of characters.
    QTest::keyClicks(edit, QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_window.FieldTexts(), before);
}

void KeyboardTest::arrowsInGroups_data()
{
    QTest::addColumn<int>("before"); // the tab stop before the group
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("direction"); // the true wind direction afterwards

    // Port stands to the right of Starboard.
    QTest::newRow("right to Port") << int(IDC_APP_ANGLE) << int(IDC_STARBOARD) << int(Qt::Key_Right)
                                   << int(IDC_PORT) << "247" + kDeg;
    QTest::newRow("left on Starboard stays")
        << int(IDC_APP_ANGLE) << int(IDC_STARBOARD) << int(Qt::Key_Left) << int(IDC_STARBOARD)
        << "113" + kDeg;
    QTest::newRow("down to 30 knots") << int(IDC_COMPUTE) << int(IDC_SCALE_20) << int(Qt::Key_Down)
                                      << int(IDC_SCALE_30) << "113" + kDeg;
    // A refused scale puts both the mark and the focus back on 20 knots, and does so without a
    // message box.
    QTest::newRow("up to 10 knots, refused")
        << int(IDC_COMPUTE) << int(IDC_SCALE_20) << int(Qt::Key_Up) << int(IDC_SCALE_20)
        << "113" + kDeg;
}

void KeyboardTest::arrowsInGroups()
{
    QFETCH(int, before);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(QString, direction);

    // Into the group by Tab, on its marked button.
    Focus(m_window.Control(before));
    // Tab must enter at the marked button, not the first one: the scale group is entered at 20
    // knots although 10 comes before it.
    QTest::keyClick(m_window.Control(before), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_window.Control(from));

    QTest::keyClick(m_window.Control(from), Qt::Key(key));
    QVERIFY(m_window.Button(to)->isChecked());
    QCOMPARE(QApplication::focusWidget(), m_window.Control(to));
    QCOMPARE(m_window.Field(IDC_TRUE_DIR)->text(), direction);
    QCOMPARE(m_window.Boxes().Count(), 0);
    // Leaving the group and coming back lands on the marked button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_window.Control(to));
}

void KeyboardTest::mnemonics_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("focus");

    // Half of the fourteen keys lead to fields and half to buttons; the test tells them apart by
    // the type of the control.
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_V, IDC_VESSEL_SPEED}, {Qt::Key_E, IDC_HEADING},
        {Qt::Key_A, IDC_APP_SPEED}, {Qt::Key_N, IDC_APP_ANGLE}, {Qt::Key_P, IDC_PORT},
        {Qt::Key_S, IDC_STARBOARD}, {Qt::Key_C, IDC_COMPUTE}, {Qt::Key_1, IDC_SCALE_10},
        {Qt::Key_2, IDC_SCALE_20}, {Qt::Key_3, IDC_SCALE_30}, {Qt::Key_4, IDC_SCALE_40},
        {Qt::Key_T, IDC_TRUE_SPEED}, {Qt::Key_L, IDC_TRUE_ANGLE}, {Qt::Key_D, IDC_TRUE_DIR}};
    for (const auto& [key, id] : keys)
        QTest::addRow("Alt+%s", qPrintable(QKeySequence(key).toString())) << int(key) << id;
}

void KeyboardTest::mnemonics()
{
    QFETCH(int, key);
    QFETCH(int, focus);

    // After an edit: a button's mnemonic presses it, a label's takes its field.
    RetypeField(m_window.Field(IDC_HEADING), QStringLiteral("45"));
    Focus(m_window.Control(IDC_COMPUTE));
    QTest::keyClick(m_window.Control(IDC_COMPUTE), Qt::Key(key), Qt::AltModifier);

    QWidget* control = m_window.Control(focus);
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        QTRY_COMPARE(QApplication::focusWidget(), control);
        QCOMPARE(field->selectedText(), field->text());
        // Taking a field by its label must not compute, so the results stay blank.
        QCOMPARE(m_window.Field(IDC_TRUE_SPEED)->text(), QString());
        return;
    }
    // Every button here computes, or changes the scale of what has not been computed.
    const bool computes = focus == IDC_COMPUTE || focus == IDC_PORT || focus == IDC_STARBOARD
        || focus == IDC_SCALE_10;
    // One comparison covers both cases: the speed is filled for the keys that compute and blank
    // for the scales 20, 30 and 40. It polls because a button pressed by its mnemonic may click a
    // moment later.
    QTRY_COMPARE(m_window.Field(IDC_TRUE_SPEED)->text().isEmpty(), !computes);
    if (computes)
        QCOMPARE(m_window.Field(IDC_HEADING)->text(), QStringLiteral("045"));
    // Compute is left out because it has no checked state to test.
    if (focus != IDC_COMPUTE) {
        // A scale that does not fit is computed anew and ends, with the focus, on the one that
        // fits.
        const int marked = focus == IDC_SCALE_10 ? IDC_SCALE_20 : focus;
        QTRY_VERIFY(m_window.Button(marked)->isChecked());
        QCOMPARE(QApplication::focusWidget(), m_window.Control(marked));
    }
    QCOMPARE(m_window.Boxes().Count(), 0);
}

void KeyboardTest::menuMnemonics_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << "&File";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "&Help";
}

void KeyboardTest::menuMnemonics()
{
    QFETCH(int, key);
    QFETCH(QString, menu);

    Focus(m_window.Field(IDC_VESSEL_SPEED));
    // The key goes to an input that refuses letters, so Alt has to take it to the menu bar first.
    QTest::keyClick(m_window.Field(IDC_VESSEL_SPEED), Qt::Key(key), Qt::AltModifier);
    QMenu* opened = nullptr;
    QTRY_VERIFY((opened = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QCOMPARE(opened->title(), menu);
    // Closes the popup, which would otherwise still be open when the window is stopped.
    QTest::keyClick(opened, Qt::Key_Escape);
}

void KeyboardTest::quitByCtrlQ()
{
    Focus(m_window.Field(IDC_APP_ANGLE));
    QTest::keyClick(m_window.Field(IDC_APP_ANGLE), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!m_window.App().MainFrame()->isVisible());
    // Quitting asks nothing, so no message box may have appeared.
    QCOMPARE(m_window.Boxes().Count(), 0);
}

QUORVANE_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
