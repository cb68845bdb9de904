#pragma once

#include "FieldFormat.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>

// What the real quorvane-nmea writes of a log as CSV, and the numbers as it writes them.
namespace NmeaCsv {

// One row, by column name.
using Row = QHash<QString, QString>;

// quorvane-nmea --format csv on a file, with more options.
inline QList<Row> CsvOf(const QString& log, const QStringList& options = {})
{
    QProcess program;
    program.start(QStringLiteral(QUORVANE_NMEA_PROGRAM),
        QStringList {"--format", "csv"} + options + QStringList {log});
    if (!program.waitForFinished(30000) || program.exitCode() != 0)
        qFatal("quorvane-nmea failed on %s", qPrintable(log));
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split('\n');
    const QStringList header = lines.first().split(',');
    QList<Row> rows;
    for (const QString& line : lines.mid(1)) {
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(',');
        Row row;
        for (int i = 0; i < header.size(); ++i)
            row[header[i]] = fields.value(i);
        rows << row;
    }
    return rows;
}

// The lines of a log, without their endings.
inline QStringList LogLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QStringList lines = QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line.remove('\r');
    return lines;
}

inline QString Fixed(double value, int decimals)
{
    std::string text;
    AppendFixed(text, value, decimals);
    return QString::fromStdString(text);
}

inline QString Degrees(double value)
{
    std::string text;
    AppendDegrees(text, value, 1);
    return QString::fromStdString(text);
}

} // namespace NmeaCsv
