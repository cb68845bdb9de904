#pragma once

#include "ReadingRules.h"

#include <QDialog>
#include <QStringList>

class CCalibrationRunner;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// File > Calibrate from Logs: calibrates from the logs chosen as quorvane-nmea --calibrate
// does, with a progress bar, then shows the report and the picture of the true wind, and offers
// to save the corrections found as a boat file and to use it at once.
class CCalibrationDialog : public QDialog
{
    Q_OBJECT

public:
    CCalibrationDialog(const QStringList& logs, const SReadingRules& rules, QWidget* parent);
    ~CCalibrationDialog() override;

    // Writes the boat file found; false, told to the user, when it cannot be written.
    bool SaveBoatFile(const QString& path);
    QString Report() const;

signals:
    // The reading is over, whether it found a report or failed.
    void Done();
    // A boat file saved, to be used at once.
    void BoatFileToUse(const QString& path);

private:
    void OnSave();
    void OnFinished(const QString& report, const QString& boatFile, const QByteArray& plotSvg);
    void OnFailed(const QString& error);

    CCalibrationRunner* m_runner;
    QProgressBar* m_progress;
    QPlainTextEdit* m_report;
    QLabel* m_plot;
    QCheckBox* m_use;
    QPushButton* m_save;
    QString m_boatFile;
};
