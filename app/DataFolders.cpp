/*
 * Lists the executable's own folder first and the installed data folder second, without checking
 * that either exists.
 */
#include "DataFolders.h"

#include <QCoreApplication>
#include <QDir>

QStringList DataFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(),
        QDir::cleanPath(program.filePath(QStringLiteral(QUORVANE_DATA_DIR_FROM_BIN)))};
}
