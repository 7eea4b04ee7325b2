#pragma once

#include <QList>
#include <QString>

// What a support report copies of one log file: the whole file when it is
// short, otherwise as many of its last lines as fit in the bound. Only the
// bound is read, whatever the file's size, and control characters are
// replaced, so that a line a service supplied cannot steer the terminal the
// report is read on.
struct LogExcerpt
{
    QString problem; // why nothing could be read; empty when read
    qint64 size = 0; // of the whole file
    bool whole = false;
    QStringList lines;
};

// Reads at most `maxBytes` from the end of the file at `path`.
LogExcerpt readLogExcerpt(const QString &path, qint64 maxBytes);

// The rotated copies of a log ("ui.txt_0", "ui.txt_1", ...) in `folder`,
// oldest last, at most `maxFiles` of them; `more` counts the others.
struct RotatedLog
{
    QString name;
    qint64 size = 0;
};
QList<RotatedLog> rotatedLogs(const QString &folder, const QString &logName, int maxFiles, int *more);
