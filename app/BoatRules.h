#pragma once

#include "ReadingOptions.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

// The rules that the window reads the instruments by: those of the boat file chosen, if any,
// with the command line's other reading options laid over them, whichever file is chosen.
class CBoatRules
{
    Q_DECLARE_TR_FUNCTIONS(CBoatRules)

public:
    explicit CBoatRules(CReadingRulesBuilder options = {})
        : m_options(std::move(options))
        , m_rules(m_options.Rules())
    { }

    // Takes the boat file's corrections; what is wrong with it, for the user, or nothing. The
    // rules and the file stay as they were when something is.
    std::optional<QString> Choose(const QString& path);
    // The options' rules alone.
    void Forget();

    // The boat file in use, empty for none.
    const QString& Path() const { return m_path; }
    const SReadingRules& Rules() const { return m_rules; }

private:
    CReadingRulesBuilder m_options;
    QString m_path;
    SReadingRules m_rules;
};
