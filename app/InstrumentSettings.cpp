#include "InstrumentSettings.h"

#include "ConnectDialog.h"
#include "DampingChoice.h"

#include <QSettings>

namespace {

const QString kSourceKey = QStringLiteral("Instruments/Source");
const QString kDampingKey = QStringLiteral("View/Damping");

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
    return number && CDampingChoice::IsChoice(seconds) ? seconds : 0;
}

void CInstrumentSettings::Write(QSettings& settings, const QString& source, int damping)
{
    settings.setValue(kSourceKey, source);
    settings.setValue(kDampingKey, damping);
}
