/*
 * Keeps the instruments' source, damping and boat file in the settings. The source and the damping
 * are checked by the classes that offer them, so a stored choice that is not on offer gives way to
 * the default, while the boat file's path is returned as it was stored.
 */
#include "InstrumentSettings.h"

#include "ConnectDialog.h"
#include "DampingChoice.h"

#include <QSettings>

namespace {

const QString kSourceKey = QStringLiteral("Instruments/Source");
const QString kDampingKey = QStringLiteral("View/Damping");
const QString kBoatFileKey = QStringLiteral("Instruments/BoatFile");

} // namespace

QString CInstrumentSettings::ReadSource(const QSettings& settings)
{
    const QString source = settings.value(kSourceKey).toString();
    return CConnectDialog::CanShow(source) ? source : CConnectDialog::DefaultSource();
}

int CInstrumentSettings::ReadDamping(const QSettings& settings)
{
    bool number = false;
    const int seconds = settings.value(kDampingKey).toInt(&number);
    // A missing key or text that is no number clears the flag, which gives 0, no damping.
    return number && CDampingChoice::IsChoice(seconds) ? seconds : 0;
}

QString CInstrumentSettings::ReadBoatFile(const QSettings& settings)
{
    return settings.value(kBoatFileKey).toString();
}

void CInstrumentSettings::Write(
    QSettings& settings, const QString& source, int damping, const QString& boatFile)
{
    settings.setValue(kSourceKey, source);
    settings.setValue(kDampingKey, damping);
    // No boat file is kept as no key, so a forgotten file does not return.
    if (boatFile.isEmpty())
        settings.remove(kBoatFileKey);
    else
        settings.setValue(kBoatFileKey, boatFile);
}
