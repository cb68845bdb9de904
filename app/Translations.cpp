/*
 * Installs the program's and Qt's translators for the locale and removes them on destruction, so
 * the application object must exist before this one and outlive it.
 */
#include "Translations.h"

#include "DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

CTranslations::CTranslations(const QLocale& locale, const QStringList& folders)
{
    for (const QString& folder : folders) {
        // A less specific file will do: for de_DE, quorvane_de.qm is accepted if there is no
        // quorvane_de_DE.qm.
        if (m_program.load(locale, QStringLiteral("quorvane"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(&m_program);
            break;
        }
    }
    if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

CTranslations::~CTranslations()
{
    // Removing a translator that was never installed has no effect, so no record is kept of which
    // ones loaded.
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
}

QStringList CTranslations::Folders()
{
    QStringList folders;
    for (const QString& folder : DataFolders())
        folders << QDir(folder).filePath(QStringLiteral("translations"));
    return folders;
}
