#include "BoatRules.h"

#include <QFileInfo>

std::optional<QString> CBoatRules::Choose(const QString& path)
{
    CReadingRulesBuilder rules = m_options;
    if (const std::optional<std::string> error
        = rules.Take(kReadingOptions[kBoatOption], path.toStdString()))
        return QString::fromStdString(*error);
    // Remembered between runs, it must not depend on the folder the program started in.
    m_path = QFileInfo(path).absoluteFilePath();
    m_rules = rules.Rules();
    return std::nullopt;
}

void CBoatRules::Forget()
{
    m_path.clear();
    m_rules = m_options.Rules();
}
