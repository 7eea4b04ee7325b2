/*
 * Gathers a secret through a caller-supplied chunk reader into the caller's buffer.
 */
#include "secret-read.h"

#include "secret-wipe.h"

bool readSecretBytes(const SecretChunkRead &readChunk, qsizetype limit, SecretReadEnd end, QByteArray *bytes)
{
    char chunk[4096];
    bool read = true;
    // Stops as soon as more than limit bytes are held, so the caller sees an overlong secret by
    // its size without reading it through.
    while (bytes->size() <= limit && !(end == SecretReadEnd::LineEnd && bytes->endsWith('\n'))) {
        const qint64 got = readChunk(chunk, sizeof chunk);
        if (got < 0) {
            read = false;
            break;
        }
        if (got == 0)
            break;
        bytes->append(chunk, int(got));
    }
    wipeMemory(chunk, sizeof chunk);
    return read;
}
