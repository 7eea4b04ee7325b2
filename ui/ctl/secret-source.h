#pragma once

#include <QByteArray>
#include <QString>

// Where a secret comes from, on this platform's terms. Each reads to the end
// but never more than `limit` + 1 bytes, so that the caller can tell a secret
// that is too long. On failure each returns false with a one-line reason that
// names `what` ("password") and holds nothing of the secret.
bool readSecretFromStdin(qsizetype limit, const QString &what, QByteArray *bytes, QString *error);
// The file must be a regular file of this user's that others cannot use;
// that is checked on the opened file itself, so the path cannot be swapped
// between the check and the read.
bool readSecretFromFile(const QString &path, const QString &what, qsizetype limit, QByteArray *bytes, QString *error);
