// File > Calibrate from Logs: the dialog on logs of known errors and on a log that is not there.
#include "TestMain.h"

#include "CalibrationDialog.h"
#include "SyntheticLog.h"

#include <QCheckBox>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A race of four hours whose vane reads 3 degrees to starboard and whose log reads 5 per cent
// slow, written to the folder.
QString RaceLog(const QTemporaryDir& folder)
{
    NmeaTest::SSailingPlan plan;
    // A fixed seed gives the same log on each run, so the estimates checked later do not vary.
    plan.seed = 31;
    plan.hours = 4;
    plan.awaOffset = 3;
    plan.stwFactor = 1.05;
    const QString path = folder.filePath(QStringLiteral("race.log"));
    QFile file(path);
    const std::string text = NmeaTest::MakeSyntheticLog(plan).text;
    // Ends the whole run, as no test here could say anything without its log. The file is flushed
    // and closed on return, before a dialog reads it.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

double ReportValue(const QString& report, const QString& key)
{
    // The multiline option lets the key match at the start of any line of the report. "awa-offset:
    // 2.98" gives 2.98.
    const QRegularExpression line(
        QStringLiteral("^%1: (-?[0-9.]+)").arg(key), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(report);
    // A missing line gives NaN, for which every comparison with a tolerance is false, so the
    // caller's check fails.
    return match.hasMatch() ? match.captured(1).toDouble() : qQNaN();
}

// Finds the button by its English text, and gives nullptr when there is none. A mnemonic inside
// the word, as in "S&ave", would hide it.
QPushButton* SaveButton(const CCalibrationDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().contains(QStringLiteral("Save")))
            return button;
    }
    return nullptr;
}

} // namespace

class CalibrationDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void findsTheErrorsAndSavesTheBoatFile();
    void savedWithoutUseIsNotUsed();
    void aLogThatCannotBeReadIsSaid();
};

void CalibrationDialogTest::findsTheErrorsAndSavesTheBoatFile()
{
    QTemporaryDir folder;
    CCalibrationDialog dialog({RaceLog(folder)}, SReadingRules {}, nullptr);
    // Both spies exist before the event loop runs, so no signal is missed.
    QSignalSpy done(&dialog, &CCalibrationDialog::Done);
    QSignalSpy used(&dialog, &CCalibrationDialog::BoatFileToUse);
    dialog.show();
    // There is nothing to save until the calibration is done.
    QVERIFY(SaveButton(dialog) && !SaveButton(dialog)->isEnabled());
    QVERIFY(done.wait(60000));

    const QString report = dialog.Report();
    QVERIFY2(report.contains(QStringLiteral("\nThe estimate rests on ")), qPrintable(report));
    // Accepts 2.7 to 3.3 degrees here, and 1.04 to 1.06 for the factor below, around the errors
    // put into the log.
    QVERIFY(qAbs(ReportValue(report, QStringLiteral("awa-offset")) - 3) <= 0.3);
    QVERIFY(qAbs(ReportValue(report, QStringLiteral("stw-factor")) - 1.05) <= 0.01);
    QCOMPARE(dialog.findChild<QProgressBar*>()->value(), 100);
    QVERIFY(SaveButton(dialog)->isEnabled());

    const QString boat = folder.filePath(QStringLiteral("boat.toml"));
    QVERIFY(dialog.SaveBoatFile(boat));
    QFile file(boat);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains(QStringLiteral("found in race.log")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("\n[speed]\n")));
    // The check box is left as the dialog sets it, and saving then offers the file for use, once
    // and with the path it was saved to.
    QCOMPARE(used.count(), 1);
    QCOMPARE(used.first().first().toString(), boat);
}

void CalibrationDialogTest::savedWithoutUseIsNotUsed()
{
    QTemporaryDir folder;
    CCalibrationDialog dialog({RaceLog(folder)}, SReadingRules {}, nullptr);
    QSignalSpy done(&dialog, &CCalibrationDialog::Done);
    QSignalSpy used(&dialog, &CCalibrationDialog::BoatFileToUse);
    // The dialog is never shown here: the calibration runs without that.
    QVERIFY(done.wait(60000));
    // Unticked before saving, since this choice decides whether the saved file is also announced
    // for use.
    dialog.findChild<QCheckBox*>()->setChecked(false);
    QVERIFY(dialog.SaveBoatFile(folder.filePath(QStringLiteral("boat.toml"))));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("boat.toml"))));
    QCOMPARE(used.count(), 0);
}

void CalibrationDialogTest::aLogThatCannotBeReadIsSaid()
{
    QTemporaryDir folder;
    const QString absent = folder.filePath(QStringLiteral("absent.log"));
    CCalibrationDialog dialog({absent}, SReadingRules {}, nullptr);
    QSignalSpy done(&dialog, &CCalibrationDialog::Done);
    // Done must come after a failure too, or a user would wait for ever. The report then names the
    // log, and Save stays disabled.
    QVERIFY(done.wait(10000));
    QVERIFY2(dialog.Report().contains(QStringLiteral("absent.log")), qPrintable(dialog.Report()));
    QVERIFY(!SaveButton(dialog)->isEnabled());
}

QUORVANE_TEST_MAIN(CalibrationDialogTest)
#include "CalibrationDialogTest.moc"
