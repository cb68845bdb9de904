#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

// The reader's messages in the window's language. The reader writes them in English, system
// texts included; a message is translated whole, or left whole in English when a part of it is
// not known here, so that no message mixes two languages.
class CReaderText
{
    Q_DECLARE_TR_FUNCTIONS(CReaderText)

public:
    static QString Translated(const std::string& message);
};
