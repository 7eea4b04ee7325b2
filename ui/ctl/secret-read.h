#pragma once

#include <QByteArray>

#include <cstddef>
#include <functional>

// Where a read of a secret stops, besides at `limit` + 1 bytes.
enum class SecretReadEnd { EndOfInput, LineEnd };

// Reads one chunk of at most `size` bytes into `chunk`: the number of bytes
// read, 0 at the end of the input, or -1 on a failure, which it keeps.
using SecretChunkRead = std::function<qint64(char *chunk, std::size_t size)>;

// Gathers a secret into `bytes`, at most `limit` + 1 bytes, until the end of
// the input or, with LineEnd, until a line end: a terminal hands over what
// was typed when Enter is pressed. The buffer it reads through is wiped.
// False when a read failed.
bool readSecretBytes(const SecretChunkRead &readChunk, qsizetype limit, SecretReadEnd end, QByteArray *bytes);
