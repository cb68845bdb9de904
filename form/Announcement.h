#pragma once

class QObject;
class QString;

// Has screen readers speak the message, on behalf of the source, where Qt can announce (6.8 and
// later); elsewhere it does nothing.
void Announce(QObject* source, const QString& message);
