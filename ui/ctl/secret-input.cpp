#include "secret-input.h"

#include "core-dump-guard.h"
#include "secret-source.h"
#include "secret-wipe.h"
#include "typed-secret.h"

#include <QByteArray>

namespace {

// Far more than any password or key; a larger input is a mistake, not a secret.
constexpr qsizetype kMaxSecretBytes = 64 * 1024;
// The most one read adds: the buffer never grows, so no copy is left behind.
constexpr qsizetype kReadChunkBytes = 4096;

bool readBytes(const SecretOrigin &origin, const QString &what, QByteArray *bytes, QString *error)
{
    if (!origin.fromStdin)
        return readSecretFromFile(origin.file, what, kMaxSecretBytes, bytes, error);
    // A person at a terminal types one line, which nobody watching may see.
    if (stdinIsTerminal())
        return readTypedSecret(QStringLiteral("Enter the %1 (it is not shown): ").arg(what), kMaxSecretBytes, what,
                               bytes, error);
    return readSecretFromStdin(kMaxSecretBytes, what, bytes, error);
}

} // namespace

bool readSecret(const SecretOrigin &origin, const QString &what, QString *secret, QString *error)
{
    // Before any of it is in memory.
    forbidCoreDumps();
    QByteArray bytes;
    bytes.reserve(kMaxSecretBytes + kReadChunkBytes);
    const WipedAtExit<QByteArray> bytesWiped(bytes);
    if (!readBytes(origin, what, &bytes, error))
        return false;
    if (bytes.size() > kMaxSecretBytes) {
        *error = QStringLiteral("the %1 is longer than %2 bytes").arg(what).arg(kMaxSecretBytes);
        return false;
    }
    if (bytes.endsWith('\n'))
        bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
    *secret = QString::fromUtf8(bytes);
    return true;
}
