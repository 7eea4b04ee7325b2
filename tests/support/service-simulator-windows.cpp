#include "service-simulator.h"

#include <QCryptographicHash>

// Windows has no way to end a child with its parent short of a job object;
// the destructor ends it, a crash of the test leaves it to CTest's time limit.
void ServiceSimulator::ChildProcess::setupChildProcess() {}

QString ServiceSimulator::privateEndpoint(const QString &path)
{
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("\\\\.\\pipe\\lodestar-test-") + QString::fromLatin1(digest.left(32));
}
