#pragma once

class QSettings;
class QString;

// The instruments' choices as the settings keep them between runs: the Connect dialog's source,
// the damping and the boat file. Each is read on its own, and one that cannot be used gives the
// default.
class CInstrumentSettings
{
public:
    // A source the Connect dialog can show, or its default one.
    static QString ReadSource(const QSettings& settings);
    // One of the damping choices in seconds, or none.
    static int ReadDamping(const QSettings& settings);
    // The boat file's path, empty for none.
    static QString ReadBoatFile(const QSettings& settings);
    static void Write(
        QSettings& settings, const QString& source, int damping, const QString& boatFile);
};
