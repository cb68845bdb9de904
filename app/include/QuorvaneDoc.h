#pragma once

#include <QCoreApplication>
#include <QString>

// The document: it stores nothing, but a file named on the command line is opened as it and
// gives it its title.
class CQuorvaneDoc
{
    Q_DECLARE_TR_FUNCTIONS(CQuorvaneDoc)

public:
    bool OnNewDocument();
    // Opens the file as a log (CLogFile) and closes it again; on failure, error says why.
    bool OnOpenDocument(const QString& path, QString* error);

    const QString& Title() const { return m_title; }
    const QString& PathName() const { return m_pathName; }

private:
    QString m_title;
    QString m_pathName;
};
