#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// The program's translation for a language, and Qt's own for its standard dialogs and menus,
// installed in the application while the object lives. No translation for the language leaves
// the program in English.
class CTranslations
{
public:
    // The program's translation from the first of the folders that has one for the language.
    explicit CTranslations(
        const QLocale& locale = QLocale(), const QStringList& folders = Folders());
    ~CTranslations();
    CTranslations(const CTranslations&) = delete;
    CTranslations& operator=(const CTranslations&) = delete;

    // The folder translations/ in each data folder of the program.
    static QStringList Folders();
    bool IsTranslated() const { return !m_program.isEmpty(); }

private:
    QTranslator m_program;
    QTranslator m_qt;
};
